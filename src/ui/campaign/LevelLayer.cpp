/*
 * Shows a map's card with a button for each of its levels, playable or locked according to the
 * mode's mission chain. A tap on a playable one goes through onStart to LevelTunables::toBattle.
 * While a selection tutorial is pending, a hint is laid over the button concerned.
 */
#include "ui/campaign/LevelLayer.h"

#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/Mission.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

// Levels 1, 2 and 3 lie at heights 309, 222 and 135. The hint uses the same positions, so it
// follows the buttons if they are moved.
Vec2 buttonPosition(int subLevel) { return Vec2(599, 309 - 87 * (subLevel - 1)); }

} // namespace

bool LevelLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    Node* panel = addCard();
    wrap(addText(panel, format("map_%d_des", mapIndex_), FntName::Content,
                 at(55, 88).anchored(0, 1).scaled(0.833f).tinted(kInk)),
         650);
    createLevelList();
    scheduleHint();
    popIn();
    return true;
}

void LevelLayer::createLevelList() {
    // Without a chain for the mode every level is locked and no boss flag is drawn.
    const Mission* chain = LevelTunables::getMission(mode_);
    for (int subLevel = 1; subLevel <= Mission::kLevelsPerMap; ++subLevel) {
        // The level's place in the whole chain is compared: with three levels to a map, 2-2 is
        // number 5 and needs unlockSubLevel to be at least 5.
        const bool playable = chain && Mission::kLevelsPerMap * (mapIndex_ - 1) + subLevel <= chain->unlockSubLevel();
        Node* button = playable ? addPlayableLevel(subLevel) : addLockedLevel(subLevel);
        button->setTag(subLevel);
        if (chain && chain->isBossLevel(mapIndex_, subLevel)) {
            addPicture(button, playable ? "ui_level_boss_flag.png" : "ui_level_boss_gray_flag.png",
                       at(button->getContentCenter().x, button->getContentSize().height - 5));
        }
    }
}

Node* LevelLayer::addPlayableLevel(int subLevel) {
    MenuItem* button = addButton(contentPanel_, "ui_level_btn.png", buttonPosition(subLevel),
                                 withSound([this, subLevel] { onStart(subLevel); }));
    const float middle = button->getContentCenter().y;
    addLabel(button, format("%d-%d", mapIndex_, subLevel), FntName::Button, at(43, middle));
    const int stars =
        LevelTunables::getLevelInfoByGlobal(LevelTunables::getGlobalLevel(mapIndex_, subLevel, mode_)).stars;
    // Three stars are always drawn; a record of 2 gives two bright ones and a dark one.
    for (int star = 0; star < 3; ++star) {
        addPicture(button, star < stars ? "ui_level_star.png" : "ui_level_lock_star.png", at(100 + 39 * star, middle));
    }
    return button;
}

Node* LevelLayer::addLockedLevel(int subLevel) {
    MenuItem* button = addPlainButton(contentPanel_, "ui_level_lock_btn.png", buttonPosition(subLevel), {});
    button->setEnabled(false);
    addPicture(button, "ui_level_lock.png", centerOf(button));
    return button;
}

// The hint for the first level goes before that for the second. The back key works only when
// neither is due.
void LevelLayer::scheduleHint() {
    const bool isFirst = TutorialAdapter::needTutorial(TutorialKey::kSelectSublevel);
    if (!isFirst && !TutorialAdapter::needTutorial(TutorialKey::kSelectSecondSublevel)) return setKeyBackListener();
    const auto addHint = isFirst ? TutorialAdapter::add_select_sublevel : TutorialAdapter::add_select_second_sublevel;
    const Vec2 button = buttonPosition(isFirst ? 1 : 2);
    // The position is converted when the hint appears and not now, since init starts the panel's
    // popIn after this method.
    runAction(sequence(delay(0.3f), call([=, this] {
                           addHint(this, TutorialAdapter::kZ, contentPanel_->convertToWorldSpace(button));
                       })));
    removeKeyBackListener();
}

void LevelLayer::onStart(int subLevel) {
    // These are not the keys that scheduleHint asks about, but LevelTunables finishes both keys of
    // a level together when its result is recorded.
    if ((subLevel == 1 && TutorialAdapter::needTutorial(TutorialKey::kSelectFirstLevel)) ||
        (subLevel == 2 && TutorialAdapter::needTutorial(TutorialKey::kSelectSecondLevel))) {
        removeChildByName(TutorialAdapter::kLayerName);
    }
    LevelTunables::toBattle(mapIndex_, subLevel, mode_);
}
