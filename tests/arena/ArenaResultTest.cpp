#include "arena/ArenaMgr.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "drive/Inspector.h"
#include "engine/net/HttpClient.h"
#include "framework/StringTunables.h"
#include "support/OnlineTest.h"
#include "ui/Layout.h"

using namespace testing;

namespace {

struct Outcome {
    const char* name;
    bool won;
    bool online;
};

/// The result screen of an arena fight, and the arena's answer to it, which may come at any moment: even before the
/// screen has been drawn, or after it has gone.
class ArenaResultTest : public OnlineTest, public WithParamInterface<Outcome> {
protected:
    ArenaResultTest() {
        arena_.setEnemyInfo({.did = "rival-3"});
        std::optional<bool> fetched;
        arena_.fetchEnemyDefense("rival-3", [&fetched](bool ok) { fetched = ok; });
        session_.waitUntil([&fetched] { return fetched.has_value(); }, 2);
        EXPECT_EQ(fetched, true);
        session_.startBattle(LevelAdapter::kPVPLevel, {"Warrior"});
        session_.wait(1);
        before_ = arena_.getUserInfo();
        if (!GetParam().online) goOffline();
    }

    /// Outside a frame, as a fight's last blow would: the screen is built and the result sent.
    void endFight() {
        BattleMgr* battle = BattleMgr::getInstance();
        GetParam().won ? battle->win() : battle->lose();
        ASSERT_TRUE(screen());
    }
    static engine::Node* screen() {
        return BattleMgr::getInstance()->getBattleScene()->getChildByTag(BattleMgr::kResultTag);
    }
    static bool isWaiting() { return inspect::findNamed("colorLayer").has_value(); }
    static bool readsText(const std::string& text) { return inspect::findText(text).has_value(); }
    /// A result that could not be sent is kept, to be sent again, and the player is told so.
    static std::string keptText() { return StringTunables::getString("pvp_submit_kept"); }

    ArenaMgr& arena_ = *ArenaMgr::getInstance();
    ArenaItem before_;
};

TEST_P(ArenaResultTest, AnAnswerBeforeTheFirstFrameLeavesTheBannerWholeAndFillsInTheRows) {
    endFight();
    // The answer is queued before the screen's first frame, and so comes in that frame, ahead of the drawing.
    engine::http::waitUntilIdle();
    session_.step();

    EXPECT_FALSE(isWaiting());
    // The rows hang on the banner, so they show only while it is there.
    EXPECT_TRUE(readsText(StringTunables::getString("pvp_score")));
    EXPECT_TRUE(readsText(StringTunables::getString("pvp_rank")));
    EXPECT_FALSE(readsText("?"));
    const bool accepted = arena_.getMatchResult().status == ArenaMatchResult::kAccepted;
    EXPECT_EQ(accepted, GetParam().online);
    EXPECT_EQ(readsText(keptText()), !GetParam().online);
    EXPECT_FALSE(readsText(StringTunables::getString("pvp_submit_ret_fail")));
    const int score = accepted ? int{arena_.getMatchResult().score} : int{before_.score};
    const int rank = accepted ? int{arena_.getMatchResult().rank} : int{before_.rank};
    EXPECT_TRUE(readsText(std::to_string(score))) << score;
    EXPECT_TRUE(readsText(ui::rankText(rank))) << rank;
    if (accepted) {
        EXPECT_NE(score, int{before_.score});
    }
}

TEST_P(ArenaResultTest, AnAnswerAfterTheScreenHasGoneTouchesNothing) {
    endFight();
    EXPECT_TRUE(isWaiting());
    screen()->removeFromParent();
    // Nothing else holds the screen, so it is destroyed here.
    engine::drainFramePool();
    engine::http::waitUntilIdle();
    session_.wait(0.5f);

    EXPECT_FALSE(screen());
    EXPECT_FALSE(readsText(keptText()));
    // The arena has still counted the fight.
    EXPECT_EQ(arena_.getMatchResult().status == ArenaMatchResult::kAccepted, GetParam().online);
    EXPECT_THAT(session_.getMissing(), IsEmpty());
}

TEST_F(OnlineTest, AFightWhoseResultIsNotTakenIsNotShownAsAcceptedByAnEarlierOne) {
    ArenaMgr& arena = *ArenaMgr::getInstance();
    arena.setEnemyInfo({.did = "rival-3"});
    for (const bool online : {true, false}) {
        if (!online) goOffline();
        std::optional<bool> fetched;
        arena.fetchEnemyDefense("rival-3", [&fetched](bool ok) { fetched = ok; });
        session_.waitUntil([&fetched] { return fetched.has_value(); }, 2);
        std::optional<bool> taken;
        arena.submitMatchResult(true, [&taken](bool ok) { taken = ok; });
        session_.waitUntil([&taken] { return taken.has_value(); }, 2);
        EXPECT_EQ(taken, online);
        EXPECT_EQ(arena.getMatchResult().status == ArenaMatchResult::kAccepted, online);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ArenaResultTest,
                         Values(Outcome{"WonOnline", true, true}, Outcome{"LostOnline", false, true},
                                Outcome{"WonOffline", true, false}, Outcome{"LostOffline", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
