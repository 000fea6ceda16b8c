/*
 * Exercises the platform layer against a scratch folder: reading, listing and replacing files,
 * settings, the machine id and sound. Most of the file tests first put an obstacle in place, such
 * as a size limit, a folder or a link, then write and check both the result and what is left
 * beside the file. The settings tests show values held in memory until they reach the disk. The
 * sound tests choose an SDL driver through the environment before they open the device.
 */
#include "engine/platform/Platform.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/ScratchAssets.h"

using namespace engine;
using namespace testing;
using namespace std::string_literals;

namespace {

using Files = ScratchAssets;
using Settings = ScratchAssets;
using Sound = ScratchAssets;

TEST_F(Files, ReadsAndListsOnlyFiles) {
    // The s suffix keeps the zero byte inside the string; a plain literal would end at "x".
    writeFile("data/b.bin", "x\0y"s);
    writeFile("data/a.txt", "");
    writeFile("data/deeper/c.txt", "c");
    EXPECT_EQ(files::read("data/b.bin"), "x\0y"s);
    // An empty file reads as an empty string, which must stay distinct from the nullopt given for
    // an empty path, a folder or an absent file.
    EXPECT_EQ(files::read(folder_ / "data/a.txt"), "");
    EXPECT_THAT(files::list("data"), ElementsAre("a.txt", "b.bin"));
    EXPECT_THAT(files::list("absent"), IsEmpty());
    for (const char* path : {"", "data", "absent"}) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_EQ(files::read(path), std::nullopt) << path;
    }
}

// Be the file itself there or a link to the player's copy, which a failed write must not move from its name.
TEST_F(Files, FullDiskLeavesTheOldFile) {
    writeFile("kept/save", "old");
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link" : "a file");
        const std::filesystem::path save = folder_ / (linked ? "linked" : "kept") / "save";
        if (linked) {
            std::filesystem::create_directories(save.parent_path());
            std::filesystem::create_symlink(folder_ / "kept/save", save);
        }
        rlimit room;
        getrlimit(RLIMIT_FSIZE, &room);
        // Two bytes of room let the write of "new" start and fail at its third byte. Only the soft
        // limit is lowered, since a process may raise that again up to the hard one.
        const rlimit full{2, room.rlim_max};
        // Passing the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
        // the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool written = files::write(save, "new");
        // errno is copied at once, before a later call can overwrite it.
        const int reason = errno;
        setrlimit(RLIMIT_FSIZE, &room);
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, EFBIG);
        EXPECT_EQ(files::read(save), "old");
        EXPECT_EQ(std::filesystem::is_symlink(save), linked);
        EXPECT_FALSE(std::filesystem::exists(save.string() + ".part"));
        // symlink_status does not follow links, so a link whose target is gone would be noticed as
        // well.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(save.string() + ".damaged")));
    }
}

// Whatever has taken the name of a file or of its draft, be the draft the usual one or one of its own, is moved aside
// with what it holds, and the file written.
TEST_F(Files, AFolderAtTheNameOfAFileOrOfItsDraftIsSetAside) {
    // An empty draft stands for the usual one, "a.part". The cases put the folder at the usual
    // draft, at the file, at a draft of its own and at the file while such a draft is in use.
    const struct {
        const char* taken;
        const char* draft;
    } cases[]{{"a.part", ""}, {"a", ""}, {"a_temp", "a_temp"}, {"a", "a_temp"}};
    int round = 0;
    for (const auto& [taken, draft] : cases) {
        SCOPED_TRACE(std::string(taken) + " with the draft " + draft);
        const std::filesystem::path folder = folder_ / std::to_string(++round);
        std::filesystem::create_directories(folder / taken / "inside");
        // The name ".damaged" is taken beforehand, so the folder has to move to ".damaged2" and
        // the earlier one is left as it is.
        std::filesystem::create_directories(folder / (std::string(taken) + ".damaged"));
        const std::string draftPath = *draft ? (folder / draft).string() : std::string();
        EXPECT_TRUE(files::write(folder / "a", "new", draftPath));
        EXPECT_EQ(files::read(folder / "a"), "new");
        EXPECT_TRUE(std::filesystem::is_directory(folder / (std::string(taken) + ".damaged2") / "inside"))
            << "beside the one set aside before";
        EXPECT_EQ(files::inTheWayOf(folder / "a", draftPath), "");
    }
}

// A link at the draft's name, left there by a sync tool say, would have the bytes written wherever it leads and then
// take the file's place itself.
TEST_F(Files, ALinkAtTheNameOfADraftIsNeitherWrittenThroughNorKept) {
    for (const char* draft : {"", "a_temp"}) {
        SCOPED_TRACE(*draft ? draft : "a.part");
        const std::filesystem::path folder = folder_ / (*draft ? "own" : "usual");
        std::filesystem::create_directories(folder);
        writeFile(folder / "theirs", "theirs");
        writeFile(folder / "a", "old");
        const std::string draftPath = *draft ? (folder / draft).string() : std::string();
        // draftOf gives the name the write is going to use, whether usual or chosen, so the link
        // lies exactly in its path.
        std::filesystem::create_symlink(folder / "theirs", files::draftOf(folder / "a", draftPath));
        EXPECT_TRUE(files::write(folder / "a", "new", draftPath));
        EXPECT_EQ(files::read(folder / "theirs"), "theirs");
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "a"));
        EXPECT_EQ(files::read(folder / "a"), "new");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(files::draftOf(folder / "a", draftPath))));
    }
}

TEST_F(Files, WhatStandsInTheWayOfAFileIsNamed) {
    EXPECT_EQ(files::inTheWayOf("a"), "");
    writeFile("a", "old");
    writeFile("a.part", "left by a write that was cut short");
    EXPECT_EQ(files::inTheWayOf("a"), "") << "files, which a write replaces";
    std::filesystem::remove(folder_ / "a.part");
    std::filesystem::create_directory(folder_ / "a.part");
    EXPECT_EQ(files::inTheWayOf("a"), folder_ / "a.part");
    // With "b" as the draft, the folder still standing at "a.part" no longer matters.
    EXPECT_EQ(files::inTheWayOf(folder_ / "a", folder_ / "b"), "");
    std::filesystem::create_symlink(folder_ / "gone", folder_ / "b");
    EXPECT_EQ(files::inTheWayOf(folder_ / "a", folder_ / "b"), "") << "links, which a write deletes or replaces";
    std::filesystem::remove(folder_ / "b");
    std::filesystem::create_directory(folder_ / "b");
    EXPECT_EQ(files::inTheWayOf(folder_ / "a", folder_ / "b"), folder_ / "b");
}

TEST_F(Settings, KeepAnyTextAndOutliveADamagedFile) {
    // The XML breaks off in the middle of an attribute. Such a file counts as holding no settings,
    // so the default is returned.
    writeFile("settings.xml", "<settings><setting key=");
    EXPECT_EQ(platform::getSetting("a", "none"), "none");
    platform::setSetting("a", "<\"&中>");
    platform::setSetting("b", "");
    EXPECT_EQ(platform::getSetting("a"), "<\"&中>");
    // A value stored as empty is a value, and the default must not replace it.
    EXPECT_EQ(platform::getSetting("b", "none"), "");
}

TEST_F(Settings, ThatCannotBeWrittenAreHeldAndWrittenOnceTheyCanBe) {
    // The folder does not exist yet, which is why writing fails with ENOENT until it is created
    // below.
    files::setWritablePath(folder_ / "later");
    platform::setSetting("a", "1");
    EXPECT_EQ(platform::getSetting("a"), "1") << "held";
    EXPECT_FALSE(platform::writeKeptFiles());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(platform::writeKeptFiles()) << "held until written";

    std::filesystem::create_directory(folder_ / "later");
    EXPECT_TRUE(platform::writeKeptFiles());
    // Forgetting drops the copies in memory, so the next read has to come from the disk. Done
    // before a successful write, it would lose the value.
    platform::forgetKeptFiles();
    EXPECT_EQ(platform::getSetting("a"), "1") << "on the disk";
    EXPECT_TRUE(platform::writeKeptFiles()) << "nothing is left to write";
}

TEST_F(Files, TheMachineIdIsTheMachinesUnlessTheHostGivesOne) {
    const std::string own = platform::machineId();
    EXPECT_THAT(own, AnyOf(IsEmpty(), MatchesRegex("[0-9a-f]{32}")));
    // An empty id is one the host has given; nullopt takes the host's id back and brings the
    // machine's own to light again.
    platform::setMachineId("");
    EXPECT_EQ(platform::machineId(), "");
    platform::setMachineId(std::nullopt);
    EXPECT_EQ(platform::machineId(), own);
}

TEST_F(Sound, WithoutADeviceIsSilentButStillNamesWhatIsMissing) {
    // SDL knows no driver of this name, so opening fails. The calls that follow must cope with
    // that and still report the files they lack.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(audio::open());
    audio::playEffect("absent.ogg");
    audio::playMusic("tune.ogg", true);
    audio::pauseAll();
    audio::close();
    EXPECT_THAT(missing_, ElementsAre("sound absent.ogg", "sound tune.ogg"));
}

TEST_F(Sound, PlaysWhatItCanReadAndNamesTheRest) {
    const std::string format = "fmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s;
    // The lengths in the header have to agree with the data: 4 for WAVE, 24 for the format chunk,
    // 8 for the data header and 0x1000 samples make 0x1024 after RIFF. The samples are all 0x80,
    // the middle of the unsigned 8-bit range, which is silence.
    writeFile("tone.wav", "RIFF\x24\x10\0\0WAVE"s + format + "data\0\x10\0\0"s + std::string(0x1000, '\x80'));
    writeFile("noise.ogg", "no sound");
    // The dummy driver takes sound without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());

    audio::playEffect("tone.wav");
    audio::unloadEffect("tone.wav");
    audio::playMusic("tone.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_THAT(log_, IsEmpty());

    audio::playEffect("noise.ogg");
    audio::playMusic("noise.ogg", true);
    // Music that cannot be read does not leave the previous tune playing. As the file exists, the
    // complaint goes to the log, once for the effect and once for the music.
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(log_, ElementsAre(HasSubstr("noise.ogg"), HasSubstr("noise.ogg")));
    audio::close();
}

} // namespace
