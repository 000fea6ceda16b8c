/*
 * Tests what of the player's progress carries over from one start of the game to the next, and
 * which server time the game accepts. Each call of run is a fresh process on the same save folder,
 * so a later run sees only what an earlier one wrote to disk, and the test bodies edit or read the
 * files in between. Expectations inside run reach the test through the child's exit status.
 */
#include "Launches.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/bridges/LogIn.h"
#include "battle/UnitFactory.h"
#include "economy/CrystalManager.h"
#include "economy/SupplyTunables.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "framework/KslPrefs.h"
#include "framework/StringUtil.h"
#include "framework/SysUtil.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char kTimePath[] = "/games/mx4/google/login.php";

class LifeCycle : public Launches {
protected:
    /// How far the blue crystals are from a new player's.
    static int gain() {
        return CrystalManager::getInstance()->getCoin(CrystalType::Blue) -
               GlobalConfig::getInstance()->getIntValue("blue_crystal_init_value");
    }
    static void spend(int amount) { EXPECT_TRUE(CrystalManager::getInstance()->addCoin(CrystalType::Blue, -amount)); }
    static void logIn(const std::string& platform, const std::string& id) {
        LogIn::onLogin({{"platform", platform}, {"openid", id}});
        settle();
    }
};

TEST_F(LifeCycle, TheFirstRunsGrantsComeOnceAndEndingSavesWhatNobodyFlushed) {
    run([] {
        EXPECT_EQ(gain(), 0);
        EXPECT_THAT(UnitFactory::getInstance()->getMainHeroNames(), SizeIs(6));
        spend(10);
    });
    // The second run keeps the spent 10, and would show a higher count if the first run's grants
    // came again.
    run([] {
        EXPECT_EQ(gain(), -10);
        EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kLives), 1);
        EXPECT_TRUE(KslPrefs::getHeroHasBuy("Warrior"));
    });
}

TEST_F(LifeCycle, GoingToTheBackgroundSavesWithoutAnotherFrame) {
    run([this] {
        spend(10);
        app_.applicationDidEnterBackground();
        // Leaves without AppDelegate::end and without another frame, so the save must have been
        // made by the call above.
        kill();
    });
    run([] { EXPECT_EQ(gain(), -10); });
}

TEST_F(LifeCycle, AnEditedSaveIsReportedAndKept) {
    run([] { spend(10); });
    std::string save = files::read(folder_ / "qvps.xml").value();
    // The searched text is 11 characters long, so the digit goes in right after the colon.
    save.insert(save.find("\"wnam33dy\":") + 11, "9");
    writeFile("qvps.xml", save);
    run([this] {
        EXPECT_EQ(gain(), 0);
        EXPECT_THAT(log_, Contains(HasSubstr("um_event_pref_md5_verify_failed")));
    });
    EXPECT_EQ(files::read(folder_ / "qvps.xml.rejected"), save);
}

TEST_F(LifeCycle, ASaveThatCannotBeReadIsKeptAndThePlayerIsToldOnceWhere) {
    run([] { spend(10); });
    const std::string save = files::read(folder_ / "qvps.xml").value();
    std::string edited = save;
    // Flips one bit and so keeps the length, while the second damage below cuts the file in half.
    edited[edited.find("\"wnam33dy\":") + 11] ^= 1;
    const std::pair<std::string, std::string> damages[] = {{edited, "qvps.xml.rejected"},
                                                           {save.substr(0, save.size() / 2), "qvps.xml.rejected2"}};
    // The order counts: the first kept file is still there when the second comes, which therefore
    // gets the name ending in 2.
    for (const auto& [damaged, keptAs] : damages) {
        writeFile("qvps.xml", damaged);
        run([&, keptAs = keptAs] {
            EXPECT_EQ(gain(), 0);
            EXPECT_THAT(log_, Contains(AllOf(HasSubstr("message box: Saved progress unreadable: "),
                                             HasSubstr((folder_ / keptAs).string()))));
            EXPECT_THAT(log_, Contains(HasSubstr("message box: ")).Times(1));
        });
        EXPECT_EQ(files::read(folder_ / keptAs), damaged);
    }
    // The run before has replaced the damaged file with a save of its own, so there is nothing
    // left to tell.
    run([this] { EXPECT_THAT(log_, Not(Contains(HasSubstr("message box: ")))) << "told once"; });
}

TEST_F(LifeCycle, OnlyATimeSignedForThisUserCorrectsTheClock) {
    const long tomorrow = SysUtil::currentTimeSeconds() + 86400;
    const auto reply = [&](const char* user) {
        return Page{R"({"ecross":1,"time":")" + strutil::encryptString(user, tomorrow, 321) + "\"}"};
    };
    pages_[kTimePath] = reply("another device");
    run([] { EXPECT_EQ(StatManager::getInstance()->getLastServerTimeStamp(), 0); });
    // This is the id that the fake Java gives for the device in Launches.
    pages_[kTimePath] = reply("device");
    run([&] {
        EXPECT_EQ(StatManager::getInstance()->getLastServerTimeStamp(), tomorrow);
        EXPECT_TRUE(StatManager::getInstance()->getIsCrossEnable());
    });
}

TEST_F(LifeCycle, TheSocialChannelWaitsForALoginAndKeepsEachUserApart) {
    channel_ = "微信手Q";
    // Without a login, Back ends the game and no save appears in the root folder.
    run([] {
        Director::getInstance()->getEventDispatcher()->keyReleased(KeyCode::Back);
        EXPECT_TRUE(Director::getInstance()->hasEnded());
    });
    EXPECT_FALSE(std::filesystem::exists(folder_ / "qvps.xml"));
    run([] {
        logIn("qq", "123");
        spend(10);
        // The same id on another platform is another user.
        logIn("wx", "123");
        EXPECT_EQ(gain(), 0);
        logIn("qq", "123");
        EXPECT_EQ(gain(), -10);
    });
    EXPECT_TRUE(std::filesystem::exists(folder_ / "qq/123/qvps.xml"));
}

TEST_F(LifeCycle, ALoginIdCannotSteerTheSaveOutOfItsFolder) {
    channel_ = "微信手Q";
    run([] { logIn("qq", "../escaped"); });
    run([] {
        logIn("qq", "../escaped");
        spend(10);
    });
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escaped"));
    // Joined to the path as it stands, the id would lead out of qq to a folder beside it. Both
    // runs have to map it to the same single entry in qq.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder_ / "qq")), 1);
}

} // namespace
