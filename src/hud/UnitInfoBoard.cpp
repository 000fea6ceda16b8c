/*
 * Shows a small panel about one unit for a few seconds after a notice with its ID arrives. display
 * checks the unit, sets portrait and figures, and starts the slide that ends in hiding; update
 * then refreshes the figures while the panel is visible. The board keeps the ID and looks the unit
 * up again each time instead of holding a pointer, so a unit that has gone is simply no longer
 * read. Its movements run on the battle clock.
 */
#include "hud/UnitInfoBoard.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "framework/Notifications.h"
#include "hud/TowerIcons.h"
#include "pets/Pet.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

// Indexed by Figure::Kind, so the order must follow that enum. A kind added there without a
// picture here would leave a null entry.
constexpr const char* kRowIcons[Figure::kKinds]{"handbook_att_0.png", "handbook_att_2.png", "handbook_att_3.png",
                                                "talent_att_0.png",   "handbook_att_4.png", "handbook_att_5.png",
                                                "handbook_att_6.png"};
constexpr float kRowY = 18;
constexpr float kSecondsToStay = 3;

Vec2 placeAtHeight(float y) { return ui::toScreen({440, y}); }

/// Null unless the unit is there to be looked at.
const Unit* inspectable(int id) {
    // Dead units, pets and units without display info are passed over, and so are roles that are
    // being born or are out of play.
    const Unit* unit = battle::unit(id);
    if (!unit || unit->isDead() || !unit->getDisplayInfo()) return nullptr;
    if (unit->getName() == "WDBossSmallHead" || dynamic_cast<const Pet*>(unit)) return nullptr;
    const auto* role = dynamic_cast<const Role*>(unit);
    return role && (role->getRoleState() == RoleState::Born || role->getRoleState() == RoleState::OutOfPlay) ? nullptr
                                                                                                             : unit;
}

/// Empty for a tower that has none.
std::string portraitOf(const Unit& unit) {
    const std::string& name = unit.getName();
    if (unit.getID() >= kFirstEnemyId) return "icons/icon_" + name + ".png";
    if (unit.getID() >= kFirstHeroId) return "icons_hero/icon_ui_pic_" + name + ".png";
    // Names that begin with shooter borrow the bunker's picture. The fallback arrow is turned into
    // an empty name, so that it isn't shown as a portrait.
    const std::string icon = getTowerIcon(name.starts_with("shooter") ? "bunker" : name);
    return icon == kUpgradeIcon ? "" : icon;
}

} // namespace

bool UnitInfoBoard::init() {
    setVisible(false);
    Node* background = addPanel(this, "info_board_bg.png", {295, 40}, at(0, 0), {16, 16, 16, 16});
    addPicture(background, "ui_skill_bg.png", at(12, 20).scaled(0.6f));
    portrait_ = add(background, Sprite::create(), at(12, 20));
    levelLabel_ = addLabel(background, "", FntName::Title, at(12, 0).scaled(14.0f / 36));
    // Makes one hidden-or-shown row for each kind up front; showFigures later only moves and fills
    // them.
    for (int kind = 0; kind < Figure::kKinds; ++kind) {
        rows_[kind] = {addPicture(background, kRowIcons[kind], at(0, kRowY).scaled(0.65f)),
                       addLabel(background, "", FntName::Title, at(0, kRowY).anchored(0, 0.5).scaled(13.0f / 36))};
    }
    observe(Notify::kDisplayUnitInfo, [this](const Value& payload) {
        if (const int* id = payload.as<int>()) display(*id);
    });
    return true;
}

void UnitInfoBoard::display(int unitId) {
    const Unit* unit = inspectable(unitId);
    if (!unit) return;

    // Must be worked out before unitId_ is overwritten. It also holds while the board is sliding
    // out, since it stays visible until the end.
    const bool again = isVisible() && unitId == unitId_;
    unitId_ = unitId;
    showPortrait(*unit);
    showFigures(UnitFigures::of(*unit));
    // A new unit slides in from below, while the same one asked for again moves on from where the
    // board is and stays 6 seconds instead of 3.
    if (!again) setPosition(placeAtHeight(-9));
    slideIn(again ? 2 * kSecondsToStay : kSecondsToStay);
}

void UnitInfoBoard::update(float) {
    // When the unit dies or leaves, the last figures stay until the timer hides the board.
    if (const Unit* unit = isVisible() ? inspectable(unitId_) : nullptr) showFigures(UnitFigures::of(*unit));
}

void UnitInfoBoard::showPortrait(const Unit& unit) {
    const bool tower = unit.getID() < kFirstHeroId;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(portraitOf(unit));
    portrait_->setSpriteFrame(frame);
    // Hides the previous unit's portrait when there is no frame for this one.
    portrait_->setVisible(frame != nullptr);
    portrait_->setScale(tower ? 0.65f : 1);
    portrait_->setAnchorPoint(tower ? Vec2(0.475, 0.55) : Vec2(0.5, 0.5));
}

void UnitInfoBoard::showFigures(const UnitFigures& unit) {
    levelLabel_->setString(unit.level ? "Lv" + std::to_string(*unit.level) : "");
    // Units differ in the figures they have, so rows left from the last one must go first.
    for (const Row& row : rows_) {
        row.icon->setVisible(false);
        row.label->setVisible(false);
    }
    for (const Figure& figure : unit.figures) {
        const auto [icon, label] = rows_[figure.kind];
        icon->setVisible(true);
        icon->setPositionX(figure.x);
        label->setVisible(true);
        label->setPositionX(figure.x + 15);
        label->setString(figure.text);
        // The span is half open, and equal bounds colour nothing. It indexes the text just set, so
        // the string has to come first.
        for (int letter = figure.colorFrom; letter < figure.colorTo; ++letter)
            label->setLetterColor(letter, figure.color);
    }
}

void UnitInfoBoard::slideIn(float secondsToStay) {
    // Drops the earlier hide timer too, which would otherwise cut the new stay short.
    stopAllActions();
    setVisible(true);
    runOnBattleClock(this, spawn(easeOut(moveTo(0.2f, placeAtHeight(31)), 2), fadeIn(0.2f)));
    // Runs alongside the slide, so the stay includes its 0.2 seconds.
    runOnBattleClock(this, sequence(delay(secondsToStay), call([this] { hide(); })));
}

void UnitInfoBoard::hide() {
    stopAllActions();
    // The engine's hide needs its qualifier, as the plain name would find this member function.
    runOnBattleClock(this, sequence(spawn(moveTo(0.4f, placeAtHeight(-29)), fadeOut(0.4f)), engine::hide()));
}
