#include "engine/platform/Platform.h"

#include <cerrno>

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
    writeFile("data/b.bin", "x\0y"s);
    writeFile("data/a.txt", "");
    writeFile("data/deeper/c.txt", "c");
    EXPECT_EQ(files::read("data/b.bin"), "x\0y"s);
    EXPECT_EQ(files::read(folder_ / "data/a.txt"), "");
    EXPECT_THAT(files::list("data"), ElementsAre("a.txt", "b.bin"));
    EXPECT_THAT(files::list("absent"), IsEmpty());
    for (const char* path : {"", "data", "absent"}) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_EQ(files::read(path), std::nullopt) << path;
    }
}

TEST_F(Files, FullDiskLeavesTheOldFile) {
    writeFile("save", "old");
    std::filesystem::create_symlink("/dev/full", folder_ / "save.part");
    EXPECT_FALSE(files::write("save", "new"));
    EXPECT_EQ(files::read("save"), "old");
}

TEST_F(Settings, KeepAnyTextAndOutliveADamagedFile) {
    writeFile("settings.xml", "<settings><setting key=");
    EXPECT_EQ(platform::getSetting("a", "none"), "none");
    platform::setSetting("a", "<\"&中>");
    platform::setSetting("b", "");
    EXPECT_EQ(platform::getSetting("a"), "<\"&中>");
    EXPECT_EQ(platform::getSetting("b", "none"), "");
}

TEST_F(Settings, ThatCannotBeWrittenAreHeldAndWrittenOnceTheyCanBe) {
    files::setWritablePath(folder_ / "later");
    platform::setSetting("a", "1");
    EXPECT_EQ(platform::getSetting("a"), "1") << "held";
    EXPECT_FALSE(platform::writeKeptFiles());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(platform::writeKeptFiles()) << "held until written";

    std::filesystem::create_directory(folder_ / "later");
    EXPECT_TRUE(platform::writeKeptFiles());
    platform::forgetKeptFiles();
    EXPECT_EQ(platform::getSetting("a"), "1") << "on the disk";
    EXPECT_TRUE(platform::writeKeptFiles()) << "nothing is left to write";
}

TEST_F(Files, TheMachineIdIsTheMachinesUnlessTheHostGivesOne) {
    const std::string own = platform::machineId();
    EXPECT_THAT(own, AnyOf(IsEmpty(), MatchesRegex("[0-9a-f]{32}")));
    platform::setMachineId("");
    EXPECT_EQ(platform::machineId(), "");
    platform::setMachineId(std::nullopt);
    EXPECT_EQ(platform::machineId(), own);
}

TEST_F(Sound, WithoutADeviceIsSilentButStillNamesWhatIsMissing) {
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
    writeFile("tone.wav", "RIFF\x24\x10\0\0WAVE"s + format + "data\0\x10\0\0"s + std::string(0x1000, '\x80'));
    writeFile("noise.ogg", "no sound");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());

    audio::playEffect("tone.wav");
    audio::unloadEffect("tone.wav");
    audio::playMusic("tone.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_THAT(log_, IsEmpty());

    audio::playEffect("noise.ogg");
    audio::playMusic("noise.ogg", true);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(log_, ElementsAre(HasSubstr("noise.ogg"), HasSubstr("noise.ogg")));
    audio::close();
}

} // namespace
