/*
 * Runs whole game sessions on save folders that cannot be written, because the disk is full, a
 * needed name is taken or the disk is read-only, and checks what the player is told and what is
 * saved in the end. Notices are read from the device's SystemUi and answered there. Since the
 * writer retries in real time, the waiting loops both sleep and run frames. The device id is held
 * by the process and saves are checked against it, so a test that stands for a new start first
 * makes the process forget it.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "drive/Session.h"
#include "engine/platform/Platform.h"
#include "framework/KslPrefs.h"
#include "framework/QVPrefsManager.h"
#include "host/SystemUi.h"
#include "support/SmallDisk.h"

using namespace testing;

namespace {

/// A save folder on a disk of its own, full as the test begins. The folder goes with the test.
class FullDisk : public Test {
protected:
    // The process id keeps test programs that run side by side out of each other's folders.
    FullDisk() : folder_(std::filesystem::temp_directory_path() / ("fenbrook-full-" + std::to_string(getpid()))) {
        disk_.emplace(folder_, 256 * 1024);
    }

    ~FullDisk() override {
        // The order counts: a folder cannot be removed while a disk is mounted on it.
        disk_.reset();
        std::filesystem::remove_all(folder_);
    }

    void SetUp() override {
        // Skipped here rather than in the constructor, since a skip in SetUp also keeps the test
        // body from running.
        if (!disk_->isMounted()) GTEST_SKIP() << disk_->getProblem();
        // Made while there is room, as a new file may find none once the disk is full.
        std::ofstream(folder_ / "lock").flush();
        disk_->fill();
    }

    /// A game on that disk, in no window.
    HostOptions onTheDisk(const std::string& locale) const {
        return {.display = HostOptions::Display::None, .size = {960, 576}, .saveFolder = folder_, .locale = locale};
    }

    const std::filesystem::path folder_;
    std::optional<SmallDisk> disk_;
};

TEST_F(FullDisk, ThePlayerIsToldOnceWhyProgressCannotBeKeptAndTheGameGoesOn) {
    HostOptions host = onTheDisk("us");
    // Leaves out the notice about the online modes, which the next test expects, so that the only
    // prompt is the one about saving.
    host.offline = true;
    Session session({.host = host});
    SystemUi& device = session.host().getSystemUi();
    ASSERT_TRUE(session.waitUntil([&] { return device.getPrompt() != nullptr; }, 5));
    EXPECT_EQ(device.getPrompt()->title, "Progress not saved");
    EXPECT_THAT(device.getPrompt()->text, HasSubstr("as the disk is full"));

    device.answer(true);
    // Another change to save on a disk that is still full: its failure must not bring the notice
    // back.
    KslPrefs::setCoin(KslPrefs::getCoin() + 40);
    KslPrefs::flush();
    session.wait(2);
    EXPECT_EQ(device.getPrompt(), nullptr) << "told once until a save succeeds";

    disk_->empty();
    // The writer tries again on the wall clock, which the session's frames hardly move.
    for (int waited = 0; waited < 100 && QVPrefsManager::getInstance()->getWriteError() != 0; ++waited) {
        // A hundred rounds allow the writer about 5 seconds of real time; the loop ends as soon as
        // the error is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        session.wait(0.1f);
    }
    EXPECT_EQ(QVPrefsManager::getInstance()->getWriteError(), 0) << "the game saves again once there is room";
    // The size shows that a whole save was written, not an empty file left by a failed attempt.
    EXPECT_THAT(std::filesystem::file_size(folder_ / "qvps.xml"), Gt(1000u));
}

TEST_F(FullDisk, ThePlayerIsToldThatTheOnlineModesAreOffAndWhy) {
    HostOptions host = onTheDisk("de");
    // The cache lies on the full disk too, and this session is not offline, so two notices are
    // due: one about saving and one about the online modes.
    host.cacheFolder = folder_ / "cache";
    Session session({.host = host});
    SystemUi& device = session.host().getSystemUi();
    std::map<std::string, std::string> told;
    // Two rounds collect the notices and a third catches one too many. Keyed by title, they may
    // come in either order.
    for (int prompts = 0; prompts < 3 && session.waitUntil([&] { return device.getPrompt() != nullptr; }, 3);
         ++prompts) {
        told[device.getPrompt()->title] = device.getPrompt()->text;
        device.answer(true);
    }
    EXPECT_THAT(told, Contains(Pair("Online-Modi aus", HasSubstr("da die Festplatte voll ist"))));
    EXPECT_THAT(told, Contains(Key("Fortschritt nicht gespeichert")));
    EXPECT_THAT(told, SizeIs(2));
    session.wait(2);
    EXPECT_EQ(device.getPrompt(), nullptr) << "told once";
}

TEST_F(FullDisk, ASaveWrittenOnceThereIsRoomStillPassesItsCheckAtTheNextStart) {
    SessionOptions options{.host = onTheDisk("us")};
    options.host.offline = true;
    int coins = 0;
    {
        // The block ends this session before the next one opens the same folder.
        Session session(options);
        // Runs while the disk is still full, so the device id exists at first only in memory. It
        // has to reach the disk along with the save, or the next start could not check that save.
        session.wait(1);
        disk_->empty();
        coins = KslPrefs::getCoin() + 40;
        KslPrefs::setCoin(coins);
        KslPrefs::flush();
        for (int waited = 0; waited < 100 && !std::filesystem::exists(folder_ / "qvps.xml"); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            session.wait(0.1f);
        }
        ASSERT_TRUE(std::filesystem::exists(folder_ / "qvps.xml"));
    }
    // As a new process, and at another time, which would make another id.
    engine::platform::forgetKeptFiles();
    options.now += 3600;
    {
        Session session(options);
        EXPECT_EQ(KslPrefs::getCoin(), coins);
        // A save that fails its check is put aside under this name, and the coins would then be
        // those of a new player.
        EXPECT_FALSE(std::filesystem::exists(folder_ / "qvps.xml.rejected"));
    }
}

/// A save folder where a folder has taken the name of a file that the saves rely on, or of its draft, as a player's
/// mistake or a sync tool may leave it.
class TakenDeviceId : public Test {
protected:
    ~TakenDeviceId() override {
        // The kept files belong to the process, not to the session, and would pass this test's id
        // on to the next test.
        engine::platform::forgetKeptFiles();
        std::filesystem::remove_all(folder_);
    }

    SessionOptions options() const {
        SessionOptions options{
            .host = {.display = HostOptions::Display::None, .size = {960, 576}, .saveFolder = folder_, .locale = "us"}};
        options.host.offline = true;
        return options;
    }

    /// Waits for the writer, which tries again on the wall clock.
    static bool saved(Session& session, const std::filesystem::path& file) {
        // At most about 5 seconds of real time; the result tells whether the file came, so the
        // caller can stop there.
        for (int waited = 0; waited < 100 && !std::filesystem::exists(file); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            session.wait(0.1f);
        }
        return std::filesystem::exists(file);
    }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("fenbrook-taken-" + std::to_string(getpid()));
};

/// The names that a new player's first save needs free.
constexpr const char* kTakenNames[] = {"device-id", "device-id.part", "settings.xml.part"};

TEST_F(TakenDeviceId, TheFolderIsSetAsideAndANewPlayerIsSavedAndFoundAgain) {
    for (const std::string taken : kTakenNames) {
        SCOPED_TRACE(taken);
        std::filesystem::remove_all(folder_);
        // A folder under the file's own name blocks the write. The note inside shows later whether
        // its contents survived.
        std::filesystem::create_directories(folder_ / taken);
        std::ofstream(folder_ / taken / "notes.txt") << "mine";
        int coins = 0;
        {
            Session session(options());
            coins = KslPrefs::getCoin() + 40;
            KslPrefs::setCoin(coins);
            KslPrefs::flush();
            ASSERT_TRUE(saved(session, folder_ / "qvps.xml"));
            // A name that could be freed is no trouble to the player, so no notice appears.
            EXPECT_EQ(session.host().getSystemUi().getPrompt(), nullptr);
        }
        for (const char* kept : {"device-id", "settings.xml"})
            EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / kept)) << kept;
        // The folder is renamed with its contents: device-id/notes.txt is now
        // device-id.damaged/notes.txt.
        std::ifstream notes(folder_ / (taken + ".damaged/notes.txt"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "mine") << "kept, as it may be the player's";
        engine::platform::forgetKeptFiles();
        SessionOptions again = options();
        // An id made from the clock would differ an hour later, so the coins return only if the
        // written one is read back.
        again.now += 3600;
        Session session(again);
        EXPECT_EQ(KslPrefs::getCoin(), coins) << "the save passes its check with the id written beside it";
        EXPECT_FALSE(std::filesystem::exists(folder_ / "qvps.xml.rejected"));
    }
}

TEST_F(TakenDeviceId, ANameThatCannotBeFreedIsToldAsItIs) {
    for (const std::string taken : kTakenNames) {
        SCOPED_TRACE(taken);
        std::filesystem::remove_all(folder_);
        // A disk mounted there can be neither moved nor written over.
        SmallDisk mount(folder_ / taken, 16 * 1024);
        if (!mount.isMounted()) GTEST_SKIP() << mount.getProblem();
        // Declared after the mount and so destroyed before it: the name stays blocked for as long
        // as the game runs, and the disk is gone when the next round clears the folder.
        Session session(options());
        SystemUi& device = session.host().getSystemUi();
        ASSERT_TRUE(session.waitUntil([&] { return device.getPrompt() != nullptr; }, 5));
        EXPECT_EQ(device.getPrompt()->title, "Progress not saved");
        // The notice names the path in the way, which differs in each round, even when only a
        // draft's name is taken.
        EXPECT_THAT(device.getPrompt()->text,
                    HasSubstr("as the game cannot write " + (folder_ / taken).string() + ", which every save"));
        EXPECT_FALSE(std::filesystem::exists(folder_ / "qvps.xml")) << "no save without the id that its check needs";
        // The id made in this round was never written; the next round must not begin with it in
        // memory.
        engine::platform::forgetKeptFiles();
    }
}

/// A visitor's save that fails its check, in the visitor's folder, which is on a read-only disk of its own.
class UnmovableRejectedSave : public TakenDeviceId {
protected:
    // The folder comes from the base class and is already set here. The disk covers only the
    // visitor's part, so the rest of the save folder stays writable.
    UnmovableRejectedSave() { visitors_.emplace(folder_ / "visitor", 64 * 1024); }
    // Runs before the base destructor, which removes the folder that the disk is mounted in.
    ~UnmovableRejectedSave() override { visitors_.reset(); }

    void SetUp() override {
        if (!visitors_->isMounted()) GTEST_SKIP() << visitors_->getProblem();
        // The temporary stream closes at the end of this statement, so the text is on the disk
        // before it turns read-only.
        std::ofstream(save_) << kDamaged;
        ASSERT_TRUE(visitors_->setReadOnly(true));
    }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static constexpr char kDamaged[] = "<root><md5>0123456789</md5><content>{\"wnam33dy\":9999}</content></root>";
    const std::filesystem::path save_ = folder_ / "visitor/qvps.xml";
    std::optional<SmallDisk> visitors_;
};

TEST_F(UnmovableRejectedSave, TheGameGoesOnWithoutSavingOverItAndSaysSo) {
    SessionOptions signingIn = options();
    signingIn.host.channel = "微信手Q";
    Session session(signingIn);
    SystemUi& device = session.host().getSystemUi();
    // The channel asks for a sign-in as soon as the session exists, so no wait is needed.
    ASSERT_NE(device.getPrompt(), nullptr);
    // The third choice plays as a visitor, whose folder holds the damaged save.
    const engine::Vec2 visitor = device.getButtonRect(2).center();
    device.tap(visitor, visitor);
    // This channel's game speaks Chinese once signed in.
    ASSERT_TRUE(
        session.waitUntil([&] { return device.getPrompt() && device.getPrompt()->title == "存档无法读取"; }, 5));
    EXPECT_THAT(device.getPrompt()->text,
                AllOf(HasSubstr("也无法将其移到一旁：它原封不动地保留在 " + save_.string()), HasSubstr("但不会保存")));
    device.answer(true);

    // From here on the disk would accept a write, so only the game's own decision protects the
    // file. The flush, the second of frames and saveNow each give it an occasion to save.
    ASSERT_TRUE(visitors_->setReadOnly(false));
    KslPrefs::setCoin(KslPrefs::getCoin() + 40);
    KslPrefs::flush();
    session.wait(1);
    QVPrefsManager::getInstance()->saveNow();
    // Compared as a whole, so that even a partial write would show.
    EXPECT_EQ(read(save_), kDamaged) << "where the player was told it is kept";
    EXPECT_EQ(device.getPrompt(), nullptr) << "and no other notice";
}

} // namespace
