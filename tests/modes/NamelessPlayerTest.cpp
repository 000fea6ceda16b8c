#include "arena/RankListAdapter.h"
#include "arena/screens/MatchPlayerLayer.h"
#include "arena/screens/PvpMapLayer.h"
#include "arena/screens/PvpReportLayer.h"
#include "drive/Inspector.h"
#include "framework/Format.h"
#include "framework/StringTunables.h"
#include "modes/EndlessRankMgr.h"
#include "modes/ExpeditionRankMgr.h"
#include "modes/screens/RankListLayers.h"
#include "support/BossBattle.h"
#include "support/OnlineTest.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace testing;

namespace {

/// A player who has not chosen a name yet, as on the first visit to the modes that rank players.
class NamelessPlayerTest : public OnlineTest {
protected:
    NamelessPlayerTest() {
        KslPrefs::setEndlessPlayerName("");
        EndlessRankMgr::destroyInstance();
        ExpeditionRankMgr::destroyInstance();
        session_.wait(1.1f);
    }

    static std::vector<std::string> shownTexts() {
        std::vector<std::string> shown;
        for (const inspect::Item& item : inspect::texts()) shown.push_back(item.name);
        return shown;
    }
    /// The texts drawn after the first one that reads `text`, in drawing order.
    static std::vector<std::string> textsAfter(const std::string& text) {
        const std::vector<std::string> shown = shownTexts();
        const auto found = std::ranges::find(shown, text);
        return found == shown.end() ? std::vector<std::string>{} : std::vector<std::string>(found + 1, shown.end());
    }
    /// The text drawn just before the first one that begins with `prefix`.
    static std::string textBefore(const std::string& prefix) {
        const std::vector<std::string> shown = shownTexts();
        const auto found =
            std::ranges::find_if(shown, [&](const std::string& text) { return text.starts_with(prefix); });
        return found == shown.end() || found == shown.begin() ? "(none)" : *(found - 1);
    }

    void openList(const std::function<engine::Node*(GameUILayer*)>& create) {
        GameUILayer* owner = GameUILayer::create();
        ui::pushScreen(owner);
        session_.wait(0.5f);
        ui::showOnScene(create(owner));
        session_.wait(1);
    }
};

// The player's own row under the list: place, name, progress and score.
TEST_F(NamelessPlayerTest, TheRankListsWriteADashForTheName) {
    goOffline();
    const std::function<engine::Node*(GameUILayer*)> lists[] = {
        [](GameUILayer* owner) { return EndlessRankListLayer::create(owner, 1); },
        [](GameUILayer* owner) { return TaskRankListLayer::create(owner); },
    };
    for (const auto& list : lists) {
        openList(list);
        SCOPED_TRACE(inspect::dialogNames().front());
        EXPECT_THAT(textsAfter(StringTunables::getString("dialog_ranklist_score")), ElementsAre("-", "-", "0", "0"));
        ui::replaceScreen(GameUILayer::create());
        session_.wait(0.5f);
    }
}

TEST_F(NamelessPlayerTest, TheArenaAndTheWorldBossWriteADashForTheName) {
    ui::pushScreen(PvpMapLayer::create());
    session_.wait(2);
    // The name heads the player's card, above the arena level.
    EXPECT_EQ(textBefore("LV."), "-");

    openBossLobby(session_);
    session_.wait(2);
    const auto tab = inspect::findNamed("world_boss_rank_normal_us.png");
    ASSERT_TRUE(tab);
    session_.tap(*tab);
    session_.wait(1);
    const std::vector<std::string> after = textsAfter(StringTunables::getString("world_boss_player"));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "-");
}

// Another player may have reached the server before choosing a name, as this one may.
TEST_F(NamelessPlayerTest, AnOpponentWithNoNameReadsADashOnTheCardAndInTheReports) {
    answerWith(R"([{"did":"rival","name":"","region":"us","level":7,"power":900,"score":1000}])");
    openList([](GameUILayer* owner) { return MatchPlayerLayer::create(owner); });
    EXPECT_TRUE(inspect::findText("Lv 7.-"));

    // One that raided the player, and one that the player raided.
    answerWith(corvane::format(
        R"([{"aname":"","dname":"","adid":"rival","ddid":"%s","eregion":"us","elevel":7,"scoredelta":-3},)"
        R"({"aname":"","dname":"","adid":"%s","ddid":"rival","eregion":"us","elevel":8,"scoredelta":4}])",
        RankListAdapter::getUniqueUserId(), RankListAdapter::getUniqueUserId()));
    openList([](GameUILayer* owner) { return PvpReportLayer::create(owner); });
    EXPECT_TRUE(inspect::findText("LV 7 -"));
    EXPECT_TRUE(inspect::findText("LV 8 -"));
}

} // namespace
