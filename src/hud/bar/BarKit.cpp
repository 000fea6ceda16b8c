/*
 * Gives the pieces of the control bar their common placing, figures, dials and effects, and keeps
 * no state of its own. Sizes are multiplied by minScale(), and the effects run on the battle
 * clock. offerCrystals and finishHint also act on the game's pause.
 */
#include "hud/bar/BarKit.h"

#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/level/LevelInfo.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/Game.h"
#include "tutorial/TutorialAdapter.h"

using corvane::Game;
using namespace engine;
using namespace ui;

namespace bar {

Spot onBottomBar(float x, float height, int z) {
    return Spot({toScreen({x, 0}).x, height * minScale()}, minScale()).anchored(0, 0).z(z);
}

Label* addFigures(Node* parent, const std::string& text, float points, const Spot& spot) {
    constexpr float kTitleFontPoints = 36;
    // The font is drawn at 36 points, so 18 points give a scale of 0.5.
    return addLabel(parent, text, FntName::Title, spot.scaled(points / kTitleFontPoints));
}

ProgressTimer* addDial(Node* parent, const std::string& picture, const Spot& spot) {
    auto* dial = add(parent, ProgressTimer::create(makePicture(picture)), spot);
    dial->setReverseDirection(true);
    dial->setPercentage(100);
    return dial;
}

void showShare(ProgressTimer* timer, float part, float whole) {
    // An empty whole counts as 0 percent, which avoids a division by zero.
    const float percentage = whole > 0 ? 100 * part / whole : 0;
    if (std::abs(timer->getPercentage() - percentage) > 0.1) timer->setPercentage(percentage);
}

void pulse(Node* icon) {
    constexpr float kBeat = 1.0f / 15;
    // Stops a pulse still running, so that two do not fight over the scale. Three beats of 2/15
    // second last 0.4 seconds and end at the normal size.
    icon->stopAllActions();
    runOnBattleClock(icon,
                     repeat(sequence(easeOut(scaleTo(kBeat, 1.14f * minScale()), 2), scaleTo(kBeat, minScale())), 3));
}

void showSpending(Node* layer, const std::string& crystal, Vec2 point, int amount, float points, float gap) {
    const Spot spot = Spot(point, minScale()).z(999);
    Node* icon = addPicture(layer, crystal, spot.scaled(0.6f));
    const float shift = icon->getContentSize().width * gap * minScale();
    Node* figures = addFigures(layer, "-" + std::to_string(amount), points, spot.shifted(shift, 0).anchored(0, 0.5));
    for (Node* node : {icon, figures}) {
        // The wait and the fade, 0.3 and 1.2 seconds, add up to the 1.5 of the rise, after which
        // the node removes itself.
        runOnBattleClock(node, sequence(delay(0.3f), fadeOut(1.2f)));
        runOnBattleClock(node, sequence(easeOut(moveBy(1.5f, {0, 15}), 2), removeSelf()));
    }
}

void offerCrystals(Node* layer, bool blue) {
    constexpr int kAboveTheBars = 1000;
    // Otherwise closing the offer would resume a battle that something else had paused.
    if (Game::getInstance()->isPause()) return;
    auto* offer = BuyMaxCrystalDialog::create(nullptr, blue);
    if (!offer) return;
    // Paused only once the dialog exists, as its exit is what resumes the battle.
    Game::getInstance()->pause();
    offer->setOnExitCallback([] { Game::getInstance()->resume(); });
    layer->addChild(offer, kAboveTheBars);
}

bool finishHint(const char* key) {
    if (!TutorialAdapter::needTutorial(key)) return false;
    TutorialAdapter::remove_shadowLayer(&battle::scene());
    TutorialAdapter::finishTutorial(key);
    Game::getInstance()->resume();
    return true;
}

void reportEvent(const char* event) { StatisticAdapter::event(event, battle::level().name); }

} // namespace bar
