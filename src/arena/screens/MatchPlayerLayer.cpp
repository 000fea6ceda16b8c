/*
 * Deals out the arena's opponents in groups of up to three cards and starts a battle against the
 * one picked. The list itself lives in ArenaMgr. checkForRefresh either pages through that list or
 * fetches a new one, and unless the fetch fails both ways lead to onDataResult, which draws the
 * group that s_group names and then moves s_group on. Because s_group is static, a dialog that is
 * opened again goes on with the next group.
 */
#include "arena/screens/MatchPlayerLayer.h"

#include "arena/ArenaMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"

using namespace arenaui;
using namespace engine;
using namespace ui;

namespace {

constexpr int kGroupSize = 3;
const Vec2 kFightButton{110, 41};

} // namespace

bool MatchPlayerLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    contentPanel_ = addPicture(this, "images/pvp_match_opponent_bg.png", screenCenter());
    addCloseButton({790, 442});
    addText(contentPanel_, "pvp_choose_player", FntName::Button, at(436, 442).scaled(1.2916666f));
    addCaption(addButton(contentPanel_, "pvp_btn_bg.png", {431, 50}, withSound([this] { checkForRefresh(); })),
               "pvp_refresh");
    cards_ = add(contentPanel_, Node::create(), {0, 0});
    addEmptyNote("pvp_no_players");
    checkForRefresh();
    return true;
}

void MatchPlayerLayer::checkForRefresh() {
    if (s_group != 0) return onDataResult();
    showLoading(this);
    ArenaMgr::getInstance()->getChallengeList(whileAlive(this, [this](bool loaded) { onChallengeListLoaded(loaded); }));
}

void MatchPlayerLayer::onChallengeListLoaded(bool loaded) {
    dismissLoading(this);
    const bool isEmpty = ArenaMgr::getInstance()->getChallengeList().empty();
    emptyNote_->setVisible(isEmpty);
    if (!loaded) {
        // A fetch starts only while s_group is 0, and this path leaves it so; the next tap on
        // refresh therefore asks the server again.
        cards_->removeAllChildren();
        return showNetworkError(this);
    }
    s_group = 1;
    onDataResult();
    // This has to follow onDataResult, since the hint is aimed at the first card's button and
    // front() needs a child to exist.
    if (!isEmpty && TutorialAdapter::needTutorial(TutorialKey::kPvpToBattle)) {
        TutorialAdapter::add_pvp_to_battle(this, TutorialAdapter::kZ,
                                           cards_->getChildren().front()->convertToWorldSpace(kFightButton));
    }
}

void MatchPlayerLayer::onDataResult() {
    const auto& opponents = ArenaMgr::getInstance()->getChallengeList();
    const int count = static_cast<int>(opponents.size());
    // s_group must be at least 1 here: group 2 starts at index 3.
    const int first = kGroupSize * (s_group - 1);
    cards_->removeAllChildren();
    for (int slot = 0; slot < kGroupSize && first + slot < count; ++slot) addCard(opponents[first + slot], slot);

    const int groups = (count + kGroupSize - 1) / kGroupSize;
    corvane::cvlog("group %d,max group %d", s_group, groups);
    // Seven opponents make (7 + 2) / 3 = 3 groups, so s_group runs 1, 2, 3 and then 0, which makes
    // the next call fetch. An empty list makes 0 groups and goes back to 0 at once.
    s_group = s_group >= groups ? 0 : s_group + 1;
}

void MatchPlayerLayer::addCard(const ArenaItem& opponent, int slot) {
    Node* card = add(cards_, Node::create(), at(243 * slot + 188, 231).anchored(0.5, 0.5));
    card->setContentSize({220, 285});
    const std::string heading = corvane::format("Lv %d.%s", opponent.level, nameText(opponent.name));
    shrinkToWidth(addSystemLabel(card, heading, 21, at(110, 260).tinted({112, 100, 1})), 210);
    addFigures(card, opponent, at(6, 218).scaled(0.9166667f).tinted({159, 110, 55}), 41.3f);
    const Spot spot = Spot(kFightButton).named(corvane::format("fight_%d", slot + 1));
    // The lambda keeps its own copy of the opponent, so a tap doesn't depend on the list that
    // `opponent` refers to.
    addCaption(addButton(card, "pvp_btn_bg.png", spot, withSound([this, opponent] { onFight(opponent); })),
               "pvp_battle");
}

void MatchPlayerLayer::onFight(const ArenaItem& opponent) {
    if (TutorialAdapter::needTutorial(TutorialKey::kPvpToBattle)) {
        removeChildByName(TutorialAdapter::kLayerName);
        TutorialAdapter::finishTutorial(TutorialKey::kPvpToBattle);
        corvane::CVUserDefault::flush();
    }
    challenge(opponent);
}
