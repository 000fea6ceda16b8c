/*
 * Supplies what is particular to the endless mode's map: the places of the flags, the badges for a
 * changed rank, the first lesson and the card that a level opens. ModeMapLayer drives it, calling
 * decorateFlag while it builds the flags, onTeach when the screen is entered and createLevelCard
 * when an open level is tapped. The rank changes come from EndlessRankMgr, which is asked for the
 * player's ranking before the flags are built.
 */
#include "modes/screens/EndlessMapLayer.h"

#include "modes/EndlessRankMgr.h"
#include "modes/screens/EndlessLevelLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/campaign/GameMode.h"

using namespace engine;
using namespace ui;

namespace {

// The entry at index n - 1 belongs to level n, so the order matters. ModeMapLayer turns y upside
// down: level 1 at 170 from the top ends up at 576 - 170 = 406.
constexpr std::array<Vec2, kRankedLevels> kFlags{{{185, 170},
                                                  {152, 312},
                                                  {197, 432},
                                                  {329, 472},
                                                  {436, 384},
                                                  {319, 295},
                                                  {444, 223},
                                                  {368, 132},
                                                  {623, 158},
                                                  {560, 281},
                                                  {566, 429},
                                                  {717, 467},
                                                  {815, 366},
                                                  {714, 258},
                                                  {823, 183}}};

// Expects a delta other than 0; a positive one means a rise. Arrow and number are first placed at
// the middle, then moved so that the pair is centred: with an arrow 20 wide and a number 37 wide,
// the pair takes 60, the arrow starts 30 left of the middle and the number 7 left of it.
void addRankChangeBadge(Node* flag, int delta) {
    constexpr int kMostShown = 1000;
    constexpr float kGap = 3;
    const Spot middle(flag->getContentCenter().x, 145);
    const int places = std::abs(delta);
    addPicture(flag, "endless_rank_change_bg.png", middle);
    Sprite* arrow = addPicture(flag, delta > 0 ? "rank_up.png" : "rank_down.png", middle.anchored(0, 0.5));
    // 1000 places are still shown exactly; from 1001 on the text is "1000+".
    Label* number = addLabel(
        flag, places > kMostShown ? corvane::format("%d+", kMostShown) : std::to_string(places), FntName::Content,
        middle.anchored(0, 0.5).scaled(2.f / 3).tinted(delta > 0 ? Color3{255, 61, 9} : Color3{26, 208, 43}));
    const float lead = arrow->getContentSize().width + kGap;
    const float left = middle.position.x - (lead + number->getBoundingBox().size.width) / 2;
    arrow->setPositionX(left);
    number->setPositionX(left + lead);
}

} // namespace

EndlessMapLayer::EndlessMapLayer() : ModeMapLayer({GameMode::kEndless, "um_page_EndlessScene", kFlags, 0}) {}

// The base init already decorates the flags, so the request goes out first, and a badge shows the
// change that the manager holds at that moment.
bool EndlessMapLayer::init() {
    EndlessRankMgr::getInstance()->fetchMyRanking();
    return ModeMapLayer::init();
}

// Returning true keeps ModeMapLayer::onEnter from putting a promotion or the video prompt on top
// of the lesson.
bool EndlessMapLayer::onTeach() {
    if (!TutorialAdapter::needTutorial(TutorialKey::kStartEndlessFirstLevel)) return false;
    TutorialAdapter::add_start_endless_first_level(this, TutorialAdapter::kZ);
    return true;
}

void EndlessMapLayer::decorateFlag(Node* flag, int level) {
    if (const int delta = EndlessRankMgr::getInstance()->getRankDelta(level)) addRankChangeBadge(flag, delta);
}

// The lesson's layer goes before the base opens a card, whichever level was tapped.
void EndlessMapLayer::onLevelSelected(int level) {
    if (TutorialAdapter::needTutorial(TutorialKey::kStartEndlessFirstLevel))
        removeChildByName(TutorialAdapter::kLayerName);
    ModeMapLayer::onLevelSelected(level);
}

Node* EndlessMapLayer::createLevelCard(int level) { return EndlessLevelLayer::create(this, level); }
