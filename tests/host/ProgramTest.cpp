/*
 * Runs the built program as a child process through a shell and judges it by its exit status and
 * by what it wrote to "out". start() and finish() work in pairs: start() keeps the child's process
 * id, and finish() waits for that child and then reads its output, so one must be finished before
 * the next is started. The texts of a failed start are also checked inside the test process,
 * without a child.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "host/HostOptions.h"
#include "host/SaveFolder.h"
#include "host/StartupAlert.h"
#include "support/ScratchAssets.h"

using namespace testing;

namespace {

constexpr char kOffscreen[] = "SDL_VIDEODRIVER=offscreen";

/// Runs the program that a player runs, in the scratch folder and without a display.
class Program : public ScratchAssets {
protected:
    void start(const std::string& environment, const std::string& flags) {
        // Through "exec" and env the program takes over the shell's process, so process_ is the
        // program itself: a signal reaches it directly and its exit status arrives unchanged. The
        // caller's variables come after the "-u" options, which lets kOffscreen set
        // SDL_VIDEODRIVER again.
        const std::string command = "exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
                                    environment + " " FENBROOK_PROGRAM " " + flags + " >out 2>&1";
        if ((process_ = fork()) != 0) return;
        std::filesystem::current_path(folder_);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // Reached only when the shell could not be run. _exit leaves out the exit handlers that
        // the child copied from the test process.
        _exit(127);
    }

    /// The exit status; -1 for a crash.
    int finish() {
        int status = 0;
        waitpid(process_, &status, 0);
        output_ = engine::files::read("out").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t process_ = 0;
    std::string output_;
};

TEST_F(Program, SaysInTheDevicesLanguageWhyItCannotStart) {
    writeFile("file", "not a folder");
    // A regular file stands where the parent folder should be, so the folder cannot be created
    // whatever rights the user has.
    const std::filesystem::path unwritable = folder_ / "file/saves";
    const auto alertOf = [&](const std::string& locale) {
        try {
            const SaveFolder saves(unwritable);
        } catch (const std::exception& error) {
            return StartupAlert::of({.locale = locale}, error);
        }
        // Reached only if the folder was usable after all; the empty alert then fails the
        // comparisons below.
        return StartupAlert();
    };
    const StartupAlert german = alertOf("de");
    EXPECT_EQ(german.title, "Das Spiel kann nicht starten");
    EXPECT_THAT(german.text, AllOf(StartsWith("Dein Fortschritt kann nicht in " + unwritable.string()),
                                   HasSubstr("da der Speicherordner nicht beschreibbar ist")));
    const StartupAlert chinese = alertOf("cn");
    EXPECT_EQ(chinese.title, "游戏无法启动");
    EXPECT_THAT(chinese.text, HasSubstr("存档文件夹无法写入"));

    const StartupAlert english =
        StartupAlert::of({.assetsFolder = folder_, .locale = "de"},
                         SaveFolder::Unusable(SaveFolder::Unusable::Reason::InUse, "/saves", 0, "in use"));
    EXPECT_EQ(english.title, "The game cannot start") << "without its texts";
    EXPECT_THAT(english.text, HasSubstr("already running with the saves in /saves"));
}

TEST_F(Program, PrintsItsVersionAndItsDefaults) {
    start("", "--version");
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(output_, "Fenbrook " FENBROOK_VERSION "\n");
    start("", "--help");
    EXPECT_EQ(finish(), 0);
    EXPECT_THAT(output_, ContainsRegex("--size WxH +Size of the picture \\(1280x768\\)"));
}

TEST_F(Program, RefusesToStartWithOneClearLine) {
    const SaveFolder taken(folder_ / "taken");
    writeFile("file", "not a folder");
    const std::pair<const char*, const char*> cases[] = {
        {"--sise 800x600", "--sise"},
        {"--size 800", "--size"},
        {"--size 1x1", "--size"},
        {"--server ftp://here", "--server"},
        {"--offline --server http://here", "excludes"},
        {"--assets nowhere", "assets are not in nowhere"},
        {"--save-dir file/saves", "cannot write to the save folder"},
        {"--save-dir taken", "already running"},
        {"--save-dir free", "no display"},
    };
    for (const auto& [flags, complaint] : cases) {
        start("", flags);
        // Above 0 rather than unlike 0, since finish() gives -1 for a crash, which is no orderly
        // refusal.
        EXPECT_GT(finish(), 0) << flags;
        EXPECT_THAT(output_, AllOf(MatchesRegex("fenbrook: [^\n]+\n"), HasSubstr(complaint)));
    }
}

TEST_F(Program, SavesUnderTheDataHomeAndEndsInOrderOnASignal) {
    start(kOffscreen + (" XDG_DATA_HOME=" + folder_.string()), "--offline --mute --size 480x288");
    // Waits for the first save for at most 1200 times 50 ms, a minute.
    for (int tries = 0; tries < 1200 && !engine::files::exists("fenbrook/qvps.xml"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(process_, SIGTERM);
    // A program that left SIGTERM unhandled would be killed by it and give -1 here.
    EXPECT_EQ(finish(), 0) << output_;
    EXPECT_TRUE(engine::files::exists("fenbrook/qvps.xml"));
}

} // namespace
