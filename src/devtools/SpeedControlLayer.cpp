/*
 * Drives the game's speed from a slider and refreshes two text labels on each frame. Slider
 * changes pass through speedAt to the Game's clock. Notifications choose the unit whose dump is
 * shown or hide the dump again, and while it is visible each update rebuilds its text, so the
 * figures stay live. The overlay reads the battle's controllers on each update and so needs a
 * running battle.
 */
#include "devtools/SpeedControlLayer.h"

#include "battle/BattleAccess.h"
#include "battle/EnemyController.h"
#include "devtools/UnitDump.h"
#include "engine/widgets/Slider.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "skills/BufferController.h"
#include "ui/Layout.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/TowerController.h"

using namespace engine;

// Both branches give 1 at 50 percent, so the speed doesn't jump there. 0 stops the clock, 25 gives
// 0.5 * 0.5 = 0.25, 75 gives 1 + 15 * 0.5 = 8.5 and 100 gives 16.
float SpeedControlLayer::speedAt(int percent) {
    const float halves = static_cast<float>(percent) / 50;
    return halves <= 1 ? halves * halves : 1 + 15 * (halves - 1);
}

bool SpeedControlLayer::init() {
    constexpr float kLineHeight = 22;
    addSlider();
    // The labels start at heights 110 and 176. The gap of 66 holds the three lines that showStats
    // writes.
    statsLabel_ = createStatsLabel(5 * kLineHeight);
    dumpLabel_ = createStatsLabel(8 * kLineHeight);

    observe(Notify::kSomeUIGotFocus, [this] { onSomeUIGotFocus(); });
    observe(Notify::kDisplayUnitInfo, [this](const Value& payload) {
        const int* id = payload.as<int>();
        // A payload without an id brings back the unit inspected last.
        onDisplayUnitInfo(id ? *id : inspectedId_);
    });
    addTouchListener([this](const Touch&) {
        onSomeUIGotFocus();
        return false;
    });
    // Comes after the labels are made, since each update writes to them.
    scheduleUpdate();
    return true;
}

void SpeedControlLayer::addSlider() {
    auto* slider = Slider::create(Sprite::createWithSpriteFrameName("sliderTrack.png"),
                                  Sprite::createWithSpriteFrameName("sliderProgress.png"),
                                  Sprite::createWithSpriteFrameName("sliderThumb.png"));
    ui::add(this, slider, ui::Spot({getContentCenter().x, 20}, ui::minScale()).anchored(0.5, 0.5));
    // 50 percent is speed 1, which matches the initial speed_ and the label's "1". It is set
    // before the callback, so placing the thumb can't reach sliderEvent.
    slider->setPercent(50);
    slider->setOpacity(58);
    slider->setOnChanged([this](Slider* changed) { sliderEvent(changed->getPercent()); });
    // Measured after ui::add has scaled the slider, so the label stands beside its size on screen.
    const float right = getContentCenter().x + slider->getBoundingBox().size.width / 2;
    speedLabel_ = ui::addSystemLabel(this, "1", 17, ui::Spot({right + 20, 22}, ui::minScale()));
}

Label* SpeedControlLayer::createStatsLabel(float y) {
    Label* label = ui::addLabel(this, "", FntName::Content, ui::at(0, y).anchored(0, 0).scaled(0.5f));
    label->setOpacity(180);
    return label;
}

void SpeedControlLayer::sliderEvent(int percent) {
    const float speed = speedAt(percent);
    // Stores the new speed and stops if it equals the old one, so repeated events neither log nor
    // set the clock again.
    if (std::exchange(speed_, speed) == speed) return;
    corvane::cvlog("on game speed changed %f", speed);
    speedLabel_->setString(corvane::floatToString(speed, 1));
    corvane::Game::getInstance()->setGameSpeed(speed);
}

void SpeedControlLayer::showStats() {
    statsLabel_->setString(corvane::format(
        "node:     %ld     hero:     %ld\nenemy:     %ld     tower:     %ld\nbullet:    %ld     buffer:    %ld",
        battle::unitLayer()->getChildrenCount(), battle::heroes().getHeros().size(),
        battle::enemies().getEnemies().size(), battle::towers().getTowers().size(),
        battle::bullets().getBullets().size(), battle::buffers().getBuffers().size()));
    if (dumpLabel_->isVisible()) onDisplayUnitInfo(inspectedId_);
}

void SpeedControlLayer::onDisplayUnitInfo(int unitId) {
    dumpLabel_->setVisible(true);
    inspectedId_ = unitId;
    // If the unit no longer exists, the label keeps the last text.
    if (const Unit* unit = battle::unit(unitId)) dumpLabel_->setString(dumpUnit(*unit));
}

void SpeedControlLayer::onSomeUIGotFocus() { dumpLabel_->setVisible(false); }
