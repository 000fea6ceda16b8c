/*
 * Builds the news half of the lobby: boss art, hero boards, health, last result, and a side pane
 * that switches between the fight and the rules. initNewsView throws the old view away and builds
 * a new one from the match record, so texts written at build time change only with the next
 * rebuild. What depends on time is refreshed by everySecond, which hands each updater a new
 * WarClock. When that clock finds the war neither ahead nor running, the countdown asks the server
 * for news, and the reply leads back to initNewsView.
 */
#include "app/BuildConfig.h"
#include "app/StatManager.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Format.h"
#include "framework/ResolutionMgr.h"
#include "ui/Layout.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/BossInfoDialog.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Color3 kOrchid{232, 163, 214};
constexpr Color3 kAmber{254, 203, 146};
// One operand must be a float: 20 / 24 in integers would be 0, and the text would vanish.
constexpr float kBodyScale = 20 / 24.0f;

// The label is only shown; the amounts come from asking the mode about `best`, the top rank of the
// band. For "11-100" that is rank 11, so the bands must match the steps in rankToScore and
// rankToAward.
struct RankBand {
    const char* label;
    int best;
};
constexpr RankBand kBands[] = {{"1", 1},          {"2-10", 2},         {"11-100", 11},
                               {"101-1000", 101}, {"1001-5000", 1001}, {"5000+", 5001}};

const WDBossMatchInfo& match() { return WDBossMgr::getInstance()->getMatchInfo(); }

/// Where the present lies in the war's window. `open` is what the server said when the panel was built.
struct WarClock {
    // Times are in seconds. With a start in 100 and a length of 3600, toStart is 100 and toEnd
    // 3700, so the war is ahead; 110 seconds later they are -10 and 3590, and it is running. An
    // open war is never ahead, even if the local clock says so. The members are initialized in the
    // order of their declaration, and each uses those before it.
    explicit WarClock(bool open)
        : toStart(match().starttime - StatManager::getInstance()->getCurrentTimeStamp()),
          toEnd(toStart + match().last),
          ahead(!open && toStart > 0),
          running(!ahead && match().starttime != 0 && toEnd > 0) {}

    int toStart;
    int toEnd;
    bool ahead;
    bool running;
};

void everySecond(Node* node, bool open, std::function<void(const WarClock&)> update) {
    // The call comes before the delay, so the first update does not wait a second. `open` keeps
    // its value from the build, while the clock is read again at each tick. The action runs on the
    // very node that the callers capture and update.
    node->runAction(repeatForever(sequence(call([=] { update(WarClock(open)); }), delay(1))));
}

std::string formateTime(const char* key, int seconds) {
    // 3725 seconds give 1, 2 and 5: the hours are not wrapped into days, so 90000 seconds give 25
    // hours.
    return StringTunables::format(key, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string healthText() {
    long total = 0;
    // The health is a list of parts behind a pointer that may be null; the sum is then "0".
    if (match().hp) {
        for (const auto& part : *match().hp) total += part.getValue();
    }
    return std::to_string(total);
}

void updateHpBar(Node* health, const WarClock& war) { health->setVisible(war.running); }

/// The last war's result is shown while the next is still far off.
void updateKilledLabel(Node* plate, const WarClock& war, int newsHideWindow) {
    // The plate goes away once the next war is nearer than the window: with 43200, it shows at
    // 50000 seconds to go and is hidden at 43199.
    plate->setVisible(war.ahead && war.toStart >= newsHideWindow);
}

void updateFightButton(MenuItem* fight, const WarClock& war) { fight->setEnabled(war.running); }

void updateBattlePersonLabel(Label* players, const WarClock& war) {
    // Between the end of a war and the next reply there is no count to show. Nothing here makes
    // the label visible again; the rebuilt panel brings a new one.
    if (!war.ahead && !war.running) return players->setVisible(false);
    players->setString(StringTunables::format(war.ahead ? "world_boss_last_battle_person" : "world_boss_battle_person",
                                              match().count));
}

void initHpBar(Node* view, bool open) {
    Node* health = add(view, Node::create(), {0, 0});
    // Hidden until the first tick decides, so that the bar does not flash up outside a war.
    health->setVisible(false);
    const Spot center = onScreen(300, 121);
    // The width of the placed picture is needed for the caption, whose right edge is anchored to
    // the bar's left end.
    const float width = addPicture(health, "world_boss_bar_bg.png", center)->getBoundingBox().size.width;
    addText(health, "world_boss_hp", FntName::Content, center.shifted(-width / 2, 0).anchored(1, 0.5).scaled(0.875f));
    addBar(health, "world_boss_bar.png", center, 100);
    addLabel(health, healthText(), FntName::Content, center.scaled(17 / 24.0f).tinted({35, 6, 0}).named("bossHpLb"));
    everySecond(health, open, [health](const WarClock& war) { updateHpBar(health, war); });
}

void addResultPlate(Node* view, bool open) {
    const auto* build = BuildConfig::getInstance();
    // In seconds: 5.5 hours for Google Play and iOS builds, 12 hours for the rest.
    const int newsHideWindow = build->isGooglePlayChannel() || build->isIOS() ? 19800 : 43200;
    Node* plate = addPicture(view, "world_boss_status_bg.png", onScreen(260, 176));
    plate->setVisible(false);
    const float scale = StringTunables::isLocaleRussian() ? 0.4644f : 0.6111f;
    // The outcome is read once, at the build; the ticks change only whether the plate is visible.
    addText(plate, match().dead ? "world_boss_killed" : "world_boss_not_killed", FntName::Title,
            centerOf(plate).scaled(scale).tinted({255, 218, 254}).named("killed_label"));
    everySecond(plate, open, [=](const WarClock& war) { updateKilledLabel(plate, war, newsHideWindow); });
}

void addPaneHeading(Node* pane, const std::string& key) {
    addText(pane, key, FntName::Content, onScreen(724, 378).scaled(25 / 24.0f).tinted(kOrchid));
}

void addRuleRow(Node* table, int y, const std::string& rank, int amountX, int amount) {
    addLabel(table, rank, FntName::Content, at(87, y).scaled(0.75f).tinted({255, 220, 189}));
    addLabel(table, std::to_string(amount), FntName::Content, at(amountX, y).scaled(kBodyScale).tinted({41, 13, 0}));
}

void fillScoreTable(Node* table) {
    // Six bands, 38 apart, run from 210 down to 20. A new band needs a taller table picture.
    int y = 210;
    for (const RankBand& band : kBands) {
        addRuleRow(table, y, band.label, 261, WorldBossModeMgr::rankToScore(band.best));
        y -= 38;
    }
}

void fillAwardTable(Node* table) {
    // Starts one row higher than the score table, for the last kill at 248; the bands then fall on
    // the same heights, 210 to 20.
    int y = 248;
    const auto addRow = [&](const std::string& rank, int amount, bool blue) {
        addRuleRow(table, y, rank, 239, amount);
        addPicture(table, blue ? "blue_crystal.png" : "purple_crystal.png", at(275, y));
        y -= 38;
    };
    addRow(StringTunables::getString("world_boss_rule_last_kill"), WorldBossModeMgr::getKillAward(), false);
    // The same test as paysBlue in the rank panel; the two must agree, or the table would promise
    // another crystal than the one paid.
    for (const RankBand& band : kBands)
        addRow(band.label, WorldBossModeMgr::rankToAward(band.best), band.best > WorldBossModeMgr::kLowestPurpleRank);
}

/// Stacked from the bottom up.
void addRules(Node* pane) {
    const Size view = screenSize(366, 268);
    auto* scroll = add(pane, ScrollView::create(view, ScrollView::Direction::Vertical), toScreen({540, 73}));
    Node* page = scroll->getContainer();
    // The bottom edge of the next node. The calls below therefore run against the reading order:
    // the score table lies lowest and the title comes last, on top.
    float y = 10;
    const auto stack = [&y](Node* node) {
        // A node 200 high placed at 10 moves y to 220. The height must be final by now, which is
        // why texts are wrapped before they are stacked.
        y += node->getBoundingBox().size.height + 10;
        return node;
    };
    const auto table = [&](const char* picture) {
        return stack(addPicture(page, picture, Spot({view.width / 2, y}, minScale()).anchored(0.5, 0)));
    };
    const auto text = [&](const char* key, Color3 color) {
        const Spot spot = Spot({toScreen({12, 0}).x, y}, minScale() * kBodyScale).anchored(0, 0).tinted(color);
        stack(wrap(addText(page, key, FntName::Content, spot), toScreen({345, 0}).x));
    };
    fillScoreTable(table("images/world_boss_score_rule_bg.png"));
    text("world_boss_score_rule", kAmber);
    fillAwardTable(table("images/world_boss_reward_rule_bg.png"));
    text("world_boss_award_rule", kAmber);
    text("world_boss_rule_content", kOrchid);
    text("world_boss_rule_title", kAmber);
    // Set last, as the height is known only when everything is stacked; it includes the gap of 10
    // above the title.
    scroll->setContainerSize({view.width, std::trunc(y)});
}

} // namespace

void WorldBossMapLayer::initNewsView() {
    // Takes along a spinner left by fetchMatchInfo and the nodes that carry the ticking updates.
    // The rebuilt view starts on the fight pane, whichever pane was up before.
    newsView->removeAllChildren();
    addPicture(newsView, "images/world_boss_boss_bg.png", onScreen(259, 214));
    addPlainButton(newsView, "world_boss_boss_manual_btn.png", onScreen(594, 370),
                   withSound([this] { showOnScene(BossInfoDialog::create(this, BossInfoDialog::kDevourer)); }));
    auto* skeletons = corvane::ResolutionMgr::getInstance();
    loopAnimation(add(newsView, skeletons->makeSkeletonAnimation("spine/ui/json/worldboss_show.json", "spine/ui.atlas"),
                      onScreen(259, 214)));
    loopAnimation(add(newsView, skeletons->makeSkeletonAnimation("spine/ui/json/worldboss_ui.json", "spine/ui.atlas"),
                      onScreen(259, 226)));

    // Read once and handed to each part, so that all their clocks start from the same answer.
    const bool open = WorldBossModeMgr::getInstance()->getWordBossStaue() == WarStatus::kOpen;
    initHeroBoard();
    initHpBar(newsView, open);
    addResultPlate(newsView, open);

    Node* infoPane = add(newsView, Node::create(), {0, 0});
    Node* rulePane = add(newsView, Node::create(), {0, 0});
    rulePane->setVisible(false);
    addPaneToggle(infoPane, rulePane);
    initFightPanel(infoPane, open);
    addPaneHeading(rulePane, "dialog_rule_btn");
    addListPlate(rulePane);
    addRules(rulePane);
}

void WorldBossMapLayer::addPaneToggle(Node* infoPane, Node* rulePane) {
    addPlainButton(newsView, "world_boss_info_select.png", onScreen(848, 372).named("rules"), [=](Ref* button) {
        playButtonSound();
        // The visible pane is the only record of the state. With the fight pane up, showsRules is
        // true: the panes swap and the button takes the "normal" picture.
        const bool showsRules = infoPane->isVisible();
        infoPane->setVisible(!showsRules);
        rulePane->setVisible(showsRules);
        setButtonPicture(static_cast<MenuItem*>(button),
                         showsRules ? "world_boss_info_normal.png" : "world_boss_info_select.png");
    });
}

void WorldBossMapLayer::initFightPanel(Node* pane, bool open) {
    const std::string boss = BossInfoDialog::kDevourer;
    addPaneHeading(pane, boss);
    addListPlate(pane);
    // The boss's name doubles as a text key: "Devourer" is the heading, "Devourer_des" the
    // description.
    wrap(addText(pane, boss + "_des", FntName::Content,
                 onScreen(551, 332).anchored(0, 1).scaled(kBodyScale).tinted(kOrchid)),
         toScreen({345, 0}).x);

    MenuItem* fight = addPlainButton(pane, "world_boss_fight_btn.png", onScreen(724, 138),
                                     withSound([this] { onFightClicked(); }), {}, "world_boss_fight_btn_2.png");
    addCaption(fight, "world_boss_begin");
    everySecond(fight, open, [fight](const WarClock& war) { updateFightButton(fight, war); });

    const auto addNote = [pane](int y, Color3 color) {
        const float scale = 0.75f * (StringTunables::isLocaleRussian() ? 0.86f : 1);
        // Made without text; the first tick of everySecond fills it in.
        return addLabel(pane, {}, FntName::Content, onScreen(724, y).anchored(0.5, 1).scaled(scale).tinted(color));
    };
    Label* players = addNote(108, {138, 99, 128});
    everySecond(players, open, [players](const WarClock& war) { updateBattlePersonLabel(players, war); });
    Label* countdown = addNote(192, kAmber);
    everySecond(countdown, open, [this, countdown, open](const WarClock&) { updateCountdownLabel(countdown, open); });
}

void WorldBossMapLayer::updateCountdownLabel(Label* countdown, bool open) {
    // At a start time of 0 seconds to go the label turns from the next war to the end of this one
    // without asking the server. The server is asked only when the end has passed, or when no war
    // is known.
    const WarClock war(open);
    if (war.ahead) return countdown->setString(formateTime("world_boss_next_battle_countdown", war.toStart));
    if (war.running) return countdown->setString(formateTime("world_boss_over_countdown", war.toEnd));
    countdown->setVisible(false);
    // Reached at every tick from then on, even though the label is hidden; pollMatchInfo and
    // isFetchingMatch keep the requests from piling up.
    pollMatchInfo();
}

void WorldBossMapLayer::getBossImageDes(const std::string& boss, std::string& out) {
    // Replaces what `out` held; "Devourer" gives images/world_boss_Devourer.png. Whether such a
    // picture exists is not checked.
    out = corvane::format("images/world_boss_%s.png", boss);
}
