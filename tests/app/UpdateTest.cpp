/*
 * Tests the update of the game's data over whole runs of the app: one run downloads an offered
 * archive, and the next unpacks it and plays with its tables. A test puts an archive and its
 * description into pages_ through offer, then calls run or expectRun once for each start of the
 * game. The files in folder_, the save and the wall clock last from run to run, so the order of
 * the runs matters. Two tests call DataUpdater::uncompress directly on a data.zip of their own, to
 * see that a bad archive leaves the old tables alone.
 */
#include <minizip/zip.h>

#include <thread>

#include "Launches.h"
#include "app/DataUpdater.h"
#include "app/GlobalConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/MD5.h"
#include "framework/ResourceUtil.h"
#include "support/Frames.h"
#include "support/SmallDisk.h"

using namespace engine;
using namespace testing;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr char kDescriptionPath[] = "/mx4/updata.xml";
constexpr char kArchivePath[] = "/mx4/data.zip";
// Used both to load the table and as its entry name in an archive, so that the entry lands on the
// very table that the game reads.
constexpr char kTunables[] = "data/global_config.xml";

class Update : public Launches {
protected:
    // The tests encrypt tunables before their first run has started the game, so the key has to be
    // set here already.
    Update() { ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey()); }

    /// Stored without compression, so that a test can find its bytes.
    std::string zipOf(const Entries& entries) const {
        // Each call writes over the same file, since only its bytes are given back.
        const std::string path = folder_ / "made.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            // With no file info there is no time of the moment in the entry, so equal entries give
            // equal bytes and an equal digest. A test that offers the same archive twice counts on
            // that.
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return files::read(path).value();
    }

    /// The packaged tunables, as those of data version 99.
    static std::string newTunables() {
        std::string text = ResourceUtil::loadFile(kTunables).value();
        // The version goes in ahead of the first entry. The text must hold an entry, as inserting
        // at npos throws.
        text.insert(text.find("<i "), R"(<i key="app_data_version" value="99"/>)");
        return ResourceEncryptUtil::encrypt(text).value();
    }

    // The digest is taken from the bytes as passed in. A test that wants a mismatch therefore
    // appends to the page's body after this call, and one that wants a bad archive with a good
    // digest changes the bytes before it.
    void offer(const std::string& archive, const std::string& leastApp = "1.0") {
        pages_[kArchivePath] = {archive};
        pages_[kDescriptionPath] = {
            corvane::format("<root><min_app_version_require>%s</min_app_version_require><data_version>99</data_version>"
                            "<data_md5>%s</data_md5></root>",
                            leastApp, MD5String(archive))};
    }

    /// A run that is, or is not, on the new data, and leaves an archive waiting or none.
    void expectRun(bool updated, bool waiting) {
        run([=] {
            EXPECT_EQ(GlobalConfig::getInstance()->getValue("app_data_version") == "99", updated);
            EXPECT_EQ(DataUpdater::isUpdateReady(), waiting);
        });
    }
};

TEST_F(Update, IsDownloadedInOneRunAndAppliedInTheNext) {
    // No entry of the archive has this name, so it shows that an update is laid over the folder
    // and does not replace it.
    writeFile("data/kept.xml", "old");
    // The folder entry "data/" must be accepted, while data/deep/er is listed nowhere and has to
    // be made for its file.
    offer(zipOf({{"data/", ""}, {kTunables, newTunables()}, {"data/deep/er/a.xml", "new"}}));
    expectRun(false, true);
    expectRun(true, false);
    EXPECT_EQ(files::read(folder_ / "data/deep/er/a.xml"), "new");
    EXPECT_EQ(files::read(folder_ / "data/kept.xml"), "old");
}

TEST_F(Update, IsNotForAnOlderApp) {
    // The app is older than 1.1, so the archive is not even downloaded and none is left waiting.
    offer(zipOf({{kTunables, newTunables()}}), "1.1");
    expectRun(false, false);
}

/// Whether the save holds that an archive failed.
bool savedFailure() {
    // A save that does not exist yet counts as one without a failure.
    return files::read(files::getWritablePath() + "qvps.xml").value_or("").find("app_data_failed") != std::string::npos;
}

/// The tunables of another data version than the description announces.
std::string tunablesOfVersion(const std::string& version) {
    std::string text = ResourceUtil::loadFile(kTunables).value();
    text.insert(text.find("<i "), R"(<i key="app_data_version" value=")" + version + R"("/>)");
    return ResourceEncryptUtil::encrypt(text).value();
}

TEST_F(Update, AnArchiveThatFailsAnyCheckIsFetchedAgainOnlyWhenAnotherIsOfferedOrADayLater) {
    std::int64_t now = 1'700'000'000;
    // The clock counts in microseconds and now in seconds. It is captured by reference, so adding
    // to now moves the clock of the runs that follow.
    platform::setWallClock([&now] { return now * 1'000'000; });
    const struct {
        const char* failure;
        Entries entries;
        bool servedDamaged;
        const char* told;
        /// What is in use from the start after the download on, when the archive is unpacked.
        const char* version;
        const char* file;
    } cases[]{
        {"a wrong digest", {{kTunables, newTunables()}}, true, "fails its check", nullptr, nullptr},
        {"tables of another version",
         {{kTunables, tunablesOfVersion("98")}},
         false,
         "tables are of version 98",
         "98",
         nullptr},
        {"no tables of a version", {{"data/a.xml", "new"}}, false, "tables are of no version", "98", "data/a.xml"},
    };
    // The cases build on each other. The third archive brings no tunables, so the version 98
    // expected with it is what the second left in use.
    for (const auto& [failure, entries, servedDamaged, told, version, file] : cases) {
        SCOPED_TRACE(failure);
        offer(zipOf(entries));
        // The description already holds the digest of the undamaged bytes, so only the digest
        // check can fail here.
        if (servedDamaged) pages_[kArchivePath].body += "damage";
        // The first run ends as the system ends it, with no save at the end.
        const auto expectFetches = [&](int fetches, bool killed = false) {
            run([&, this] {
                // The expected count goes from 1 to 0 with no new offer between, so it is the
                // count of one run and not a running total.
                EXPECT_EQ(timesServed(kArchivePath), fetches);
                EXPECT_NE(GlobalConfig::getInstance()->getValue("app_data_version"), "99");
                if (!killed && version) {
                    EXPECT_EQ(GlobalConfig::getInstance()->getValue("app_data_version"), version);
                }
                if (!killed && file) {
                    EXPECT_TRUE(files::exists(folder_ / file)) << "its tables are in use";
                }
                // Given the time that a player has, the writer puts what was asked to be saved on the disk.
                for (int frame = 0; killed && frame < 200 && !savedFailure(); ++frame) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    runFrames();
                }
                if (killed) kill();
            });
        };
        expectFetches(1, true);
        for (int start = 0; start < 3; ++start) {
            // Three starts come to 1800 seconds after the failure, well within the day for which
            // the archive is held back.
            now += 600;
            expectFetches(0);
        }
        run([&, this] { EXPECT_THAT(log_, Not(Contains(HasSubstr(told)))) << "nothing fetched, nothing to tell"; });
        // Now 1800 + 86400 = 88200 seconds after the failure, so the same archive is fetched once
        // more, though nothing new was offered.
        now += 24 * 3600;
        expectFetches(1);
        now += 24 * 3600;
    }
    offer(zipOf({{kTunables, newTunables()}}));
    expectRun(false, true);
    expectRun(true, false);
}

TEST_F(Update, ADroppedArchiveOrOneOfAnotherVersionIsLogged) {
    offer(zipOf({{kTunables, newTunables()}}));
    pages_[kArchivePath].body += "damage";
    run([this] {
        EXPECT_FALSE(DataUpdater::isUpdateReady());
        EXPECT_THAT(log_, Contains(AllOf(HasSubstr(kArchivePath), HasSubstr("fails its check"))));
        EXPECT_THAT(log_, Contains(AllOf(HasSubstr("version 99 was dropped"), HasSubstr("after a day"))));
    });
    // The digest and the announced version agree with what is served here, and only the version
    // inside the tables differs. That is logged, but the update stays in use.
    const std::string older = zipOf({{kTunables, tunablesOfVersion("98")}});
    pages_[kArchivePath] = {older, "Tuesday"};
    pages_[kDescriptionPath] = {corvane::format("<root><min_app_version_require>1.0</min_app_version_require>"
                                                "<data_version>99.1</data_version><data_md5>%s</data_md5></root>",
                                                MD5String(older)),
                                "Tuesday"};
    expectRun(false, true);
    run([&, this] {
        EXPECT_THAT(log_, Contains(AllOf(HasSubstr("version 99.1 is in use, though its tables are of version 98"),
                                         HasSubstr(MD5String(older)))));
        // The value comes from the tables themselves and not from the 99.1 of the description.
        EXPECT_EQ(GlobalConfig::getInstance()->getValue("app_data_version"), "98");
        EXPECT_FALSE(DataUpdater::isUpdateReady());
    });
}

TEST_F(Update, AFailedUnpackingChangesNothingAndTheArchiveIsFetchedAgain) {
    // The second entry climbs out of data/ onto the save file. The digest is right, so the archive
    // is downloaded and waits, and only the unpacking in the next run can refuse it.
    offer(zipOf({{kTunables, newTunables()}, {"data/../qvps.xml", "evil"}}));
    expectRun(false, true);
    offer(zipOf({{kTunables, newTunables()}}));
    // This one run both fails to unpack the first archive and downloads the second, so it ends on
    // the old data with an archive waiting.
    expectRun(false, true);
    expectRun(true, false);
}

TEST_F(Update, AnArchiveThatFailsItsCheckIsLoggedAndNotFetchedAgainUntilAnotherIsOffered) {
    std::int64_t now = 1'700'000'000;
    platform::setWallClock([&now] { return now * 1'000'000; });
    std::string damaged = zipOf({{kTunables, newTunables()}, {"data/b.xml", "second"}});
    // Turns the "s" into an "r" before the digest is taken. The download passes its check, and the
    // CRC that the zip keeps for the entry no longer fits when it is unpacked.
    damaged[damaged.find("second")] ^= 1;
    offer(damaged);
    expectRun(false, true);
    run([this, md5 = MD5String(damaged)] {
        EXPECT_FALSE(DataUpdater::isUpdateReady()) << "not fetched again";
        EXPECT_THAT(log_, Contains(AllOf(HasSubstr("version 99 could not be unpacked"), HasSubstr(md5))));
    });
    now += 3600;
    expectRun(false, false);
    // A day on, in case it was the download that was damaged.
    now += 24 * 3600;
    expectRun(false, true);
    // The same bytes fail to unpack again, which starts another day of waiting.
    expectRun(false, false);

    // Offered with no time added to the clock: another digest is enough to end the wait.
    offer(zipOf({{kTunables, newTunables()}}));
    expectRun(false, true);
    expectRun(true, false);
}

// A failure after the time that the clock now gives, as when the clock is set back, holds the archive back a day from
// now, not a day from then.
TEST_F(Update, AnArchiveThatFailedAheadOfTheClockIsFetchedAgainADayOn) {
    std::int64_t now = 1'700'000'000;
    platform::setWallClock([&now] { return now * 1'000'000; });
    offer(zipOf({{kTunables, newTunables()}}));
    pages_[kArchivePath].body += "damage";
    run([this] { EXPECT_EQ(timesServed(kArchivePath), 1); });
    // The same entries make the same digest, now served undamaged. What holds the archive back is
    // the saved failure alone.
    offer(zipOf({{kTunables, newTunables()}}));
    now -= 30 * 24 * 3600;
    expectRun(false, false);
    // One minute short of a day after the first run on the set-back clock. The 120 seconds added
    // next make it one minute over, and the archive is fetched.
    now += 24 * 3600 - 60;
    expectRun(false, false);
    now += 120;
    expectRun(false, true);
    expectRun(true, false);
}

// Whatever time the save holds for a failure, it holds the archive back a day at most.
TEST_F(Update, NoTimeOfAFailureHoldsAnArchiveBackLongerThanADay) {
    const std::int64_t now = 1'700'000'000;
    platform::setWallClock([now] { return now * 1'000'000; });
    // A failure holds for less than a day, so one of exactly 24 * 3600 seconds ago holds no
    // longer. Times ahead of the clock hold, up to the largest 64-bit number. For the two most
    // negative times a plain now - failedAt would overflow 64 bits, and they must still count as
    // long past.
    const struct {
        std::string failedAt;
        bool heldBack;
    } cases[]{
        {std::to_string(now - 3600), true},
        {std::to_string(now + 30 * 24 * 3600), true},
        {"9223372036854775807", true},
        {std::to_string(now - 24 * 3600), false},
        {"-5", false},
        {"-9223372036854775808", false},
        {"-9223372036000000000", false},
        {"soon", false},
        {"", false},
    };
    run([&] {
        for (const auto& [failedAt, heldBack] : cases) {
            SCOPED_TRACE(failedAt);
            // The saved value is the version, the digest and the time in seconds, parted by
            // spaces.
            corvane::CVUserDefault::setStringForKey("app_data_failed", "99 digest " + failedAt);
            EXPECT_EQ(DataUpdater::hasFailed("99", "digest"), heldBack);
            EXPECT_FALSE(DataUpdater::hasFailed("99", "another"));
        }
    });
}

TEST_F(Update, ADamagedTableOfAnUpdateTakesTheGameBackToItsOwnTablesUntilTheUpdateComesAgain) {
    const std::string audio = files::read(files::fullPath("data/audio_config.xml")).value();
    offer(zipOf({{kTunables, newTunables()}, {"data/audio_config.xml", audio}}));
    expectRun(false, true);
    expectRun(true, false);

    // Damaged between two runs, after the update was applied, so neither the digest nor the
    // unpacking can notice it.
    files::write(folder_ / "data/audio_config.xml", "damaged in place");
    run([this] {
        EXPECT_FALSE(files::exists(folder_ / kTunables)) << "the update is withdrawn whole";
        EXPECT_NE(DataUpdater::getCrruentDataVersion(), "99");
    });
    EXPECT_EQ(files::read(folder_ / "data/audio_config.xml.damaged"), "damaged in place");
    // No clock is moved here: damage on the disk does not make the archive count as failed, so it
    // is fetched without a day's wait.
    expectRun(false, true);
    expectRun(true, false);
    EXPECT_EQ(files::read(folder_ / "data/audio_config.xml"), audio);
}

TEST_F(Update, AnArchiveWithOneBadEntryIsRefusedWhole) {
    // The good entry comes first, so unpacking straight into place would already have replaced
    // data/a.xml when the second entry fails.
    const auto withEntry = [this](const std::string& name) { return zipOf({{"data/a.xml", "new"}, {name, "second"}}); };
    std::string damaged = withEntry("data/b.xml");
    damaged[damaged.find("second")] ^= 1;
    writeFile("data/a.xml", "old");
    // Makes data/folder a folder that is not empty, which the entry of that name cannot replace as
    // a file.
    writeFile("data/folder/file", "old");
    // In turn: a climb out of the folder, an absolute path, a name outside data/, a folder in the
    // way, a name too long for a file, a wrong CRC, and an archive cut off before the directory at
    // its end.
    for (const std::string& archive :
         {withEntry("../b.xml"), withEntry("/tmp/b.xml"), withEntry("b.xml"), withEntry("data/folder"),
          withEntry("data/" + std::string(600, 'x')), damaged, damaged.substr(0, 60)}) {
        writeFile("data.zip", archive);
        EXPECT_FALSE(DataUpdater::uncompress());
        EXPECT_EQ(files::read(folder_ / "data/a.xml"), "old");
    }
}

TEST_F(Update, AMoveThatFailsHalfwayPutsBackTheTablesItHadReplaced) {
    // Another file system, which a table cannot be renamed into.
    const SmallDisk late(folder_ / "data/late", 64 * 1024);
    if (!late.isMounted()) GTEST_SKIP() << late.getProblem();
    // Written after the disk is mounted, so that data/late/c.xml lies on that disk and not beneath
    // it.
    writeFile("data/a.xml", "old");
    writeFile("data/late/c.xml", "old");
    writeFile("data.zip", zipOf({{"data/a.xml", "new"}, {"data/b.xml", "new"}, {"data/late/c.xml", "new"}}));

    EXPECT_FALSE(DataUpdater::uncompress());
    EXPECT_EQ(files::read(folder_ / "data/a.xml"), "old");
    // This table had no older one, so putting things back means removing it.
    EXPECT_FALSE(files::exists(folder_ / "data/b.xml"));
    EXPECT_EQ(files::read(folder_ / "data/late/c.xml"), "old");
    // Neither the tables set aside nor the unpacked ones may be left over.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data_previous"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data_staging"));
}

TEST_F(Update, ANewerAppIsAnnouncedInALaterRunAndOnceInAnInterval) {
    pages_[kDescriptionPath] = {
        "<root><new_version>1.1</new_version><prompt_interval>100</prompt_interval><final>no</final>"
        "<us><title>News</title><content>Update</content></us></root>"};
    // The first run prompts nothing, as the announcement comes in a later run. After the prompt at
    // 1, a start at 101 is exactly 100 seconds on and still quiet, and one at 102 prompts again.
    for (const auto& [time, prompts] : {std::pair{0, 0}, {1, 1}, {101, 0}, {102, 1}}) {
        platform::setWallClock([now = 1'700'000'000LL + time] { return now * 1'000'000; });
        run([this, count = prompts] {
            EXPECT_THAT(java_->takeCalls(java::kMXUtil),
                        Contains("showUpdateDialog(News, Update, en, no)").Times(count));
        });
    }
}

} // namespace
