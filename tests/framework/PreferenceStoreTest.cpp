/*
 * Checks that the player's save survives whatever happens to its file: edits, full or read-only
 * disks, names that are already taken and a kill in the middle of a write. Changes go into one
 * shared store, a flush followed by a frame hands them to a writer thread, and saveNow and
 * waitForQuit write without that wait. The file goes through a draft and carries a check value
 * tied to the user. Opening the store again in a test stands for a new start of the game.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVPrefsManager.h"
#include "framework/Xml.h"
#include "support/Frames.h"
#include "support/ScratchAssets.h"
#include "support/SmallDisk.h"

using namespace corvane;
using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class PreferenceStore : public ScratchAssets {
protected:
    PreferenceStore() { open(); }
    // Finishes outstanding writes, so that none is left over for the next test, which shares the
    // same store.
    ~PreferenceStore() override { store_.waitForQuit(); }

    // The user is set before init, because the check value of the file that init loads depends on
    // it.
    static void open(const std::string& user = "wren", const std::string& folder = "") {
        CVUserDefault::_globalKey = user;
        CVUserDefault::init(folder);
    }
    std::string file() const { return files::read(path_).value_or(""); }

    QVPrefsManager& store_ = *QVPrefsManager::getInstance();
    const std::string path_ = folder_ / "qvps.xml";
    int alarms_ = 0;
    // Member initializers run before the constructor's body, so the alarm is already being counted
    // when open() loads the first file.
    Subscription alarm_ = subscribe(Notify::kPrefMd5VerifyFailed, [this] { ++alarms_; });
};

TEST_F(PreferenceStore, WritesIntsThenTextsAndReadsThemBack) {
    store_.setString("a", "<&\"\n名");
    store_.setInt("b", -2);
    store_.setInt("a", 1);
    store_.setInt64("c", 5000000000);
    // No save was asked for: opening again first writes what is still pending and then reads the
    // file.
    open();
    const xml::Element root = xml::parse(file());
    // An int and a text may share the key a, since the two are kept apart. The 64-bit number is
    // stored as a text.
    EXPECT_EQ(root.child("content").text(), R"({"a":1,"b":-2,"a":"<&\"\n名","c":"5000000000"})");
    EXPECT_THAT(root.child("md5").text(), MatchesRegex("[0-9a-f]{10}"));
    EXPECT_EQ(store_.getString("a"), "<&\"\n名");
    EXPECT_TRUE(store_.getBool("a"));
    // -2 reads as false although the default is true; the default is for keys that are absent.
    EXPECT_FALSE(store_.getBool("b", true));
    EXPECT_EQ(store_.getInt64("c"), 5000000000);
    EXPECT_EQ(alarms_, 0);
}

TEST_F(PreferenceStore, AChangeReachesTheFileAfterAFlushAndAFrame) {
    KslPrefs::setCoin(7);
    runFrames();
    KslPrefs::flush();
    // The flush only marks the changes. The next frame passes them to the writer's thread, which
    // is why the test then polls for up to about 20 seconds.
    EXPECT_EQ(file(), "");
    runFrames();
    for (int waited = 0; waited < 20000 && file().empty(); ++waited) std::this_thread::sleep_for(1ms);
    EXPECT_THAT(file(), HasSubstr("\"wnam33dy\":7"));

    KslPrefs::setCoin(7);
    KslPrefs::flush();
    EXPECT_FALSE(store_.getNeedFlush()) << "nothing has changed";
}

TEST_F(PreferenceStore, AnEditedSaveIsSetAsideAndTheGameStartsEmpty) {
    KslPrefs::setCoin(100);
    store_.waitForQuit();
    std::string edited = file();
    // 999 has as many digits as 100, so the length of the file does not change and only the check
    // value can show the edit.
    edited.replace(edited.find(":100"), 4, ":999");
    KslPrefs::setCoin(999);
    // Saves 999 properly to learn the check value that belongs to the edited content. It also
    // leaves nothing pending that open() could write over the edited file.
    store_.saveNow();
    const std::string rightCheck = xml::parse(file()).child("md5").text();
    writeFile("qvps.xml", edited);

    open();
    EXPECT_EQ(KslPrefs::getCoin(), 0);
    EXPECT_EQ(alarms_, 1);
    EXPECT_EQ(files::read(path_ + ".rejected"), edited);
    EXPECT_THAT(log_, Not(Contains(HasSubstr(rightCheck))));

    writeFile("qvps.xml", "<root");
    open();
    EXPECT_EQ(alarms_, 1) << "only a wrong check value raises the alarm";
    // The broken file has not replaced the copy that was set aside first.
    EXPECT_EQ(files::read(path_ + ".rejected"), edited);
}

TEST_F(PreferenceStore, ARejectedSaveIsSetAsideBesideWhateverHasTakenTheNameBefore) {
    const std::string edited = R"(<root><md5>0123456789</md5><content>{"wnam33dy":9999}</content></root>)";
    std::filesystem::create_directories(path_ + ".rejected/inside");
    // The link points to nothing. A test for existence that follows links would call the name
    // free, but it is taken, so the save has to move on to the third name.
    std::filesystem::create_symlink(folder_ / "gone", path_ + ".rejected2");
    writeFile("qvps.xml", edited);
    open();
    EXPECT_FALSE(store_.isHeldBack()) << "the folder takes writes";
    EXPECT_EQ(files::read(path_ + ".rejected3"), edited);
    EXPECT_TRUE(std::filesystem::is_directory(path_ + ".rejected/inside"));
    EXPECT_TRUE(std::filesystem::is_symlink(path_ + ".rejected2"));
    KslPrefs::setCoin(5);
    store_.saveNow();
    EXPECT_THAT(file(), HasSubstr("\"wnam33dy\":5"));
}

TEST_F(PreferenceStore, AFolderThatTakesTheNameOfTheSaveOrItsDraftIsSetAside) {
    for (const std::string name : {"qvps_temp.xml", "qvps.xml"}) {
        SCOPED_TRACE(name);
        // In the second round the save of the first round lies here and would stop the folder from
        // being created.
        std::filesystem::remove(path_);
        std::filesystem::create_directories(folder_ / name / "inside");
        KslPrefs::setCoin(KslPrefs::getCoin() + 1);
        store_.saveNow();
        EXPECT_EQ(store_.getWriteError(), 0);
        EXPECT_THAT(file(), HasSubstr("\"wnam33dy\":" + std::to_string(KslPrefs::getCoin())));
        EXPECT_TRUE(std::filesystem::is_directory(folder_ / (name + ".damaged") / "inside"));
    }
}

TEST_F(PreferenceStore, ASaveBelongsToItsUser) {
    const std::string copy = folder_ / "copy.xml";
    KslPrefs::setCoin(100);
    store_.saveNow();
    CVUserDefault::backupPref(copy);
    KslPrefs::setCoin(5);

    // The coins were set to 5 without a save, and the switch to another user must not lose them:
    // they are expected when the first user returns.
    open("finch", "qq/finch/");
    CVUserDefault::restorePref(copy);
    // The copy's check value was made for the first user, so under another one it is refused and
    // raises the alarm.
    EXPECT_EQ(KslPrefs::getCoin(), 0);
    EXPECT_EQ(alarms_, 1);

    open();
    EXPECT_EQ(KslPrefs::getCoin(), 5);
    CVUserDefault::restorePref(copy);
    EXPECT_EQ(KslPrefs::getCoin(), 100);
}

TEST_F(PreferenceStore, AFullDiskLeavesTheOldFileAndTheWriteIsMadeUpFor) {
    KslPrefs::setCoin(1);
    store_.saveNow();
    const std::string before = file();

    rlimit room;
    getrlimit(RLIMIT_FSIZE, &room);
    // Limits files to 20 bytes, so that a write breaks off as on a full disk. The hard limit stays
    // as it is, since an ordinary process could not raise it again.
    const rlimit full{20, room.rlim_max};
    // Going over the limit sends this signal, which would end the process; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    KslPrefs::setCoin(2);
    store_.saveNow();
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(file(), before);

    open();
    // The failed write has not lost the change: opening the store again wrote it before loading.
    EXPECT_EQ(KslPrefs::getCoin(), 2);
}

TEST_F(PreferenceStore, NoSaveIsWrittenBeforeTheFilesItReliesOn) {
    KslPrefs::setCoin(1);
    store_.saveNow();
    const std::string before = file();
    // The folder is missing, so the file cannot be written yet. It is remembered all the same, and
    // saves are held up until it is there.
    EXPECT_FALSE(platform::keepFile(folder_ / "later/id", "7"));

    KslPrefs::setCoin(2);
    store_.saveNow();
    EXPECT_EQ(file(), before) << "a save tied to an id that may be lost";
    EXPECT_EQ(store_.getWriteError(), ENOENT);

    std::filesystem::create_directory(folder_ / "later");
    // Writes the outstanding file first and the save after it, so that the save never refers to an
    // id that is not on disk.
    store_.saveNow();
    EXPECT_EQ(files::read(folder_ / "later/id"), "7");
    EXPECT_THAT(file(), HasSubstr("\"wnam33dy\":2"));
    EXPECT_EQ(store_.getWriteError(), 0);
}

// Runs the store on a disk of 64 KiB that can be filled or made read-only. It has its own path_
// and file(), which hide those of the base class, because the save now lies below the mount.
class PreferenceStoreOnASmallDisk : public PreferenceStore {
protected:
    PreferenceStoreOnASmallDisk() {
        if (disk_.isMounted()) open("wren", "disk/");
        // Not what earlier tests left to be told.
        runFrames();
        tell_ = subscribe(Notify::kPrefWriteFailed,
                          [this](const engine::Value& error) { told_.push_back(*error.as<int>()); });
    }
    void SetUp() override {
        // GTEST_SKIP returns from the function it stands in, so it cannot be used in the
        // constructor, which only leaves the store unopened on the disk.
        if (!disk_.isMounted()) GTEST_SKIP() << disk_.getProblem();
    }
    std::string file() const { return files::read(path_).value_or(""); }
    /// Runs frames until the save holds the coins, or gives up after a few seconds.
    bool savedCoins(int coins) {
        for (int waited = 0; waited < 400 && !holdsCoins(coins); ++waited) {
            runFrames();
            std::this_thread::sleep_for(10ms);
        }
        return holdsCoins(coins);
    }
    bool holdsCoins(int coins) const {
        // The character after the number must not be a digit, or 1 coin would also be found in a
        // save of 10.
        return std::regex_search(file(), std::regex("\"wnam33dy\":" + std::to_string(coins) + "[^0-9]"));
    }

    SmallDisk disk_{folder_ / "disk", 64 * 1024};
    const std::string path_ = folder_ / "disk/qvps.xml";
    std::vector<int> told_;
    Subscription tell_;
};

TEST_F(PreferenceStoreOnASmallDisk, AFailedSaveIsTriedAgainUntilItSucceedsAndThePlayerIsToldOnce) {
    KslPrefs::setCoin(1);
    store_.saveNow();
    ASSERT_TRUE(savedCoins(1));

    disk_.fill();
    KslPrefs::setCoin(2);
    store_.saveNow();
    KslPrefs::setCoin(3);
    store_.saveNow();
    // The failure is told during a frame, so one has to run before the list is checked.
    runFrames();
    EXPECT_EQ(store_.getWriteError(), ENOSPC);
    EXPECT_THAT(told_, ElementsAre(ENOSPC)) << "once, however often it fails";
    EXPECT_TRUE(holdsCoins(1));

    disk_.empty();
    // Waiting runs frames but changes no value, so the write that succeeds here is the writer's
    // own new attempt, and it carries the latest value.
    EXPECT_TRUE(savedCoins(3)) << "without another change, the writer tries again by itself";
    EXPECT_EQ(store_.getWriteError(), 0);

    disk_.fill();
    KslPrefs::setCoin(4);
    store_.saveNow();
    runFrames();
    EXPECT_THAT(told_, ElementsAre(ENOSPC, ENOSPC)) << "told again after a save had succeeded";
    disk_.empty();
    // The disk has room again, and quitting writes what is still outstanding.
    store_.waitForQuit();
    EXPECT_TRUE(holdsCoins(4)) << "and at the end";
}

// A folder at the draft's name is no reason to take a full or read-only disk's refusal for success, nor to lose the
// save or what the folder holds; a save that fails as the game goes to the background is tried again by the writer,
// which waited for a change, once the disk takes it.
TEST_F(PreferenceStoreOnASmallDisk, ASaveThatTheDiskRefusesLeavesTheOldOneAndIsWrittenOnceTheDiskTakesIt) {
    // As in a game, the writer has saved once and waits.
    KslPrefs::setCoin(1);
    KslPrefs::flush();
    ASSERT_TRUE(savedCoins(1));
    // Each case pairs a way for the disk to refuse writes with the error it should give and the
    // way to lift it.
    const struct {
        const char* refusal;
        int error;
        std::function<void(SmallDisk&)> refuse, allow;
    } cases[]{
        {"full", ENOSPC, [](SmallDisk& disk) { disk.fill(); }, [](SmallDisk& disk) { disk.empty(); }},
        {"read-only", EROFS, [](SmallDisk& disk) { ASSERT_TRUE(disk.setReadOnly(true)); },
         [](SmallDisk& disk) { ASSERT_TRUE(disk.setReadOnly(false)); }},
    };
    const std::filesystem::path draft = folder_ / "disk/qvps_temp.xml";
    for (const auto& [refusal, error, refuse, allow] : cases) {
        SCOPED_TRACE(refusal);
        // Frees the name from the round before, or this round's folder would be set aside under a
        // numbered one.
        std::filesystem::remove_all(folder_ / "disk/qvps_temp.xml.damaged");
        KslPrefs::setCoin(KslPrefs::getCoin() + 1);
        const int saved = KslPrefs::getCoin();
        store_.saveNow();
        ASSERT_TRUE(savedCoins(saved));
        // Put there before the disk refuses writes, as it could not be created afterwards. The
        // file inside shows that the folder is moved with its contents and not replaced.
        std::filesystem::create_directories(draft);
        ASSERT_TRUE(files::write(draft / "inside", "mine"));

        refuse(disk_);
        KslPrefs::setCoin(saved + 1);
        store_.saveNow();
        EXPECT_EQ(store_.getWriteError(), error);
        EXPECT_TRUE(holdsCoins(saved));
        allow(disk_);
        EXPECT_TRUE(savedCoins(saved + 1));
        EXPECT_EQ(store_.getWriteError(), 0);
        EXPECT_EQ(files::read(folder_ / "disk/qvps_temp.xml.damaged/inside"), "mine");
    }
}

TEST_F(PreferenceStoreOnASmallDisk, ARejectedSaveThatCannotBeSetAsideIsNotLoaded) {
    KslPrefs::setCoin(100);
    store_.saveNow();
    std::string edited = file();
    // Without a match, replace would be given an invalid position and throw, so the test stops
    // here instead.
    ASSERT_NE(edited.find(":100"), std::string::npos);
    edited.replace(edited.find(":100"), 4, ":999");
    ASSERT_TRUE(files::write(path_, edited));

    // A read-only disk does not allow the rename that sets a rejected save aside.
    ASSERT_TRUE(disk_.setReadOnly(true));
    open("wren", "disk/");
    EXPECT_EQ(KslPrefs::getCoin(), 0);
    EXPECT_EQ(alarms_, 1);
    EXPECT_THAT(log_, Contains(HasSubstr("could not set the file aside")));
    EXPECT_TRUE(store_.isHeldBack());

    ASSERT_TRUE(disk_.setReadOnly(false));
    // Although the disk takes writes again, the store stays held back until it is opened anew, so
    // these 5 coins must not reach the file.
    KslPrefs::setCoin(5);
    store_.saveNow();
    EXPECT_EQ(file(), edited) << "its only copy, which the game was told to keep";
    EXPECT_EQ(store_.getWriteError(), 0);
    open("wren", "disk/");
    EXPECT_FALSE(store_.isHeldBack());
    EXPECT_EQ(files::read(path_ + ".rejected"), edited) << "set aside once it can be";
}

// At the file's own name or at its draft's.
TEST_F(PreferenceStore, AFolderInTheWayOfAFileTheSavesRelyOnIsSetAside) {
    // The second name is that of the draft through which the file is written. The folder that
    // already bears the name with .damaged forces the numbered one.
    for (const std::string taken : {"id", "id.part"}) {
        SCOPED_TRACE(taken);
        std::filesystem::remove(folder_ / "id");
        std::filesystem::create_directories(folder_ / taken / "inside");
        std::filesystem::create_directories(folder_ / (taken + ".damaged"));
        EXPECT_TRUE(platform::keepFile(folder_ / "id", taken));
        EXPECT_EQ(files::read(folder_ / "id"), taken);
        EXPECT_TRUE(std::filesystem::is_directory(folder_ / (taken + ".damaged2/inside")))
            << "beside the one set aside before";
        KslPrefs::setCoin(KslPrefs::getCoin() + 1);
        store_.saveNow();
        EXPECT_EQ(store_.getWriteError(), 0);
        EXPECT_THAT(file(), HasSubstr("\"wnam33dy\":" + std::to_string(KslPrefs::getCoin())));
        EXPECT_EQ(platform::blockedKeptFile(), "");
    }
}

// What holds the name, be it the file's or its draft's, is what the player is told of.
TEST_F(PreferenceStoreOnASmallDisk, AFileTheSavesRelyOnWhoseNameCannotBeFreedIsNamed) {
    for (const std::string taken : {"disk/id", "disk/id.part"}) {
        SCOPED_TRACE(taken);
        // A mounted disk serves as the obstacle because a mount point cannot be renamed, so the
        // name cannot be freed.
        SmallDisk mount(folder_ / taken, 16 * 1024);
        if (!mount.isMounted()) GTEST_SKIP() << mount.getProblem();
        EXPECT_FALSE(platform::keepFile(folder_ / "disk/id", "7"));
        KslPrefs::setCoin(KslPrefs::getCoin() + 1);
        store_.saveNow();
        EXPECT_NE(store_.getWriteError(), 0);
        EXPECT_EQ(platform::blockedKeptFile(), folder_ / taken);
        // The file would otherwise go on holding up later saves, in the next round and in other
        // tests.
        platform::forgetKeptFiles();
    }
}

TEST_F(PreferenceStore, KilledWhileSavingItLoadsWithTheLastOrThePreviousWrite) {
    // Makes each write longer, which gives the kill a better chance of landing inside one.
    store_.setString("ballast", std::string(4000, 'x'));
    store_.saveNow();
    std::minstd_rand random;
    for (int round = 0; round < 1000; ++round) {
        // The child sends a byte as it begins each write.
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const int before = KslPrefs::getCoin();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // Saves without end until it is killed. The byte is sent after the coin is raised and
        // before the save, so the parent counts a write that may not have finished.
        while (child == 0) {
            KslPrefs::setCoin(KslPrefs::getCoin() + 1);
            if (write(begun[1], "w", 1) != 1) _exit(1);
            store_.saveNow();
        }
        // Unless the parent closes its own writing end, the loop that counts the bytes would never
        // see the end of the pipe.
        close(begun[1]);
        char byte;
        // Blocks until the child has begun its first write, so the delay of up to 3 milliseconds
        // starts from there.
        int writes = static_cast<int>(read(begun[0], &byte, 1));
        std::this_thread::sleep_for(random() % 3000 * 1us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(begun[0], &byte, 1) == 1) ++writes;
        close(begun[0]);

        open();
        // If five writes had begun, the file holds the fifth or, if that was cut off, the fourth;
        // anything else means a lost or mixed save.
        ASSERT_THAT(KslPrefs::getCoin() - before, AnyOf(writes, writes - 1)) << "round " << round;
        ASSERT_THAT(store_.getString("ballast"), SizeIs(4000));
    }
}

// A run that is to come out the same each time waits for the writes before its frame: that frame runs what waits for
// them, however late the writer's thread hands it over, and whether a frame has asked for the write or not yet. Other
// threads post to the main thread meanwhile, as the requests do, so that the writer is often held up there.
TEST_F(PreferenceStore, AFrameThatWaitedForAWriteRunsWhatWaitsForIt) {
    std::atomic<bool> isBusy = true;
    std::jthread poster([&isBusy] {
        while (isBusy) {
            Director::getInstance()->getScheduler()->post([] {});
            std::this_thread::yield();
        }
    });
    constexpr int kWrites = 1000;
    // Outlives the test, as a waiter that never ran would.
    const auto ran = std::make_shared<int>(0);
    int late = 0;
    for (int write = 0; write < kWrites; ++write) {
        // A new value each time, so that there is something to write and whenWritten has a write
        // to wait for.
        KslPrefs::setCoin(write + 1);
        store_.whenWritten([ran] { ++*ran; });
        // Half the time the draw asks the writer first.
        if (write % 2 == 0) runFrames();
        store_.waitUntilWritten();
        runFrames();
        // After write number n, counted from 0, the counter should stand at n + 1; anything less
        // means the frame came too early.
        if (*ran <= write) ++late;
        // Caught up before the next write, so that each counts its own.
        for (int frame = 0; *ran <= write && frame < 1000; ++frame) {
            std::this_thread::sleep_for(1ms);
            runFrames();
        }
    }
    // Ends the loop of the posting thread, which the jthread joins when the test is left.
    isBusy = false;
    EXPECT_EQ(late, 0);
    EXPECT_EQ(*ran, kWrites);
}

TEST_F(PreferenceStore, TheFacadesKeepTheirConventions) {
    CVUserDefault::setStringForKey("odd", "yes");
    // A text that is present but is not a bool gives false, not the default.
    EXPECT_FALSE(CVUserDefault::getBoolForKey("odd", true));
    EXPECT_TRUE(KslPrefs::getIsFragementBuyWarn());
    // The getters here have defaults of their own for a value that was never set: -1 for the week,
    // and level 1 but 0 hit points for an unknown hero.
    EXPECT_EQ(KslPrefs::getLastBuyBigGiftWeek(), -1);
    EXPECT_EQ(FileStorage::getHeroLevel("Nobody"), 1);
    EXPECT_EQ(FileStorage::getHeroBaseHp("Nobody"), 0);

    KslPrefs::setMissionModeUnlock();
    KslPrefs::setEndlessModeUnlock();
    EXPECT_FALSE(KslPrefs::getFirstLogin() || KslPrefs::isMissionModeUnlock());

    // Counts up to 100000 read back unchanged. Above that the last three digits remain, so 123456
    // gives 456, and a negative count loses its sign.
    for (const auto& [stored, read] : {std::pair{100000, 100000}, {123456, 456}, {-7, 7}}) {
        FileStorage::setPetEggsCount(stored);
        EXPECT_EQ(FileStorage::getPetEggsCount(), read);
    }
}

} // namespace
