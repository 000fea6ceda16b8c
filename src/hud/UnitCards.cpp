/*
 * Writes the introduction card of a unit by adding pictures and labels to a node that the caller
 * provides. fillUnitCard sends each unit type to a filler of its own, and the fillers share
 * helpers for headings, descriptions and rated figures. Numbers come from the unit tables, texts
 * from string keys built out of the unit's name, sometimes with a level digit added. Nothing
 * already on the card is removed, so a card can't be reused by filling it again.
 */
#include "hud/UnitCards.h"

#include "battle/UnitFactory.h"
#include "equipment/TalentItem.h"
#include "framework/Log.h"
#include "hud/TowerIcons.h"
#include "ui/Layout.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookMgr.h"
#include "ui/handbook/RatingRow.h"
#include "ui/handbook/UIUnit.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/UIHeroController.h"
#include "units/enemies/EnemyProto.h"
#include "units/towers/TowerProto.h"

using namespace engine;
using namespace ui;
using Property = UnitPropertyType;

namespace {

constexpr float kMiddle = kUnitCardSize.width / 2;
constexpr float kMargin = 33;
constexpr float kTextWidth = 290;
constexpr float kPictureY = 378;
// Two columns by two rows, counted from the upper left, so place 2 starts the lower row.
constexpr Vec2 kStatPlaces[]{{110, 86}, {245, 86}, {110, 46}, {245, 46}};
/// The handbook's type of the towers that send soldiers.
constexpr int kBarracksType = 2;

Spot lineAt(float x, float y) { return at(x, y).anchored(0, 0.5).scaled(0.75f).tinted(kInk); }

void addTitleLabel(Node* card, const std::string& key) {
    addText(card, key, FntName::Button, at(kMiddle, 300).anchored(0.5, 1));
}

// The top is the upper edge of the text: anchored there, a longer description grows downwards.
Label* addDescriptionLabel(Node* card, const std::string& key, float top = 265, float scale = 1) {
    return wrap(addText(card, key, FntName::Content, lineAt(kMargin, top).anchored(0, 1).scaled(scale)), kTextWidth);
}

// Places the icon 59 left of the plate's middle and the rating 7 right of it: for place 0 at x 110
// they stand at 51 and 117. The scale shrinks or enlarges the rating alone.
void addStatRow(Node* card, int place, int icon, UnitType type, Property property, float value, float scale = 1) {
    const Spot spot = kStatPlaces[place];
    const Sprite* plate = addPicture(card, "handbook_line.png", spot);
    const Sprite* mark = addPicture(card, corvane::format("handbook_att_%d.png", icon), spot.shifted(-59, 0));
    const std::string rating = HandbookMgr::getInstance()->getUnitPropertyDes(type, property, value);
    const Spot text = spot.shifted(7, 0).scaled(0.555f * scale);
    // A rating is a key, unless it is a plain number.
    const auto addRating = StringTunables::hasString(rating) ? addText : addLabel;
    fitRating(addRating(card, rating, FntName::Title, text), mark, plate);
}

void addSkillsHeader(Node* card, float y) {
    addLabel(card, StringTunables::getString("dialog_skill_of_hero"), FntName::Button,
             at(kMargin, y).anchored(0, 0.5).scaled(5.0f / 6));
}

/// The picture, the name and the description of a handbook entry. Returns the last.
Label* addTowerHeading(Node* card, const std::string& entry) {
    addTitleLabel(card, entry + "_name");
    addPicture(card, "handbook_tower_info_bg.png", {kMiddle, kPictureY});
    addPicture(card, entry + ".png", at(kMiddle, kPictureY).scaled(0.8f));
    return addDescriptionLabel(card, entry);
}

bool fillEnemyCard(Node* card, const std::string& name) {
    const EnemyProto* enemy = UnitFactory::getInstance()->getEnemyProto(name);
    // Leaves before anything is added, so an unknown name keeps the card blank and isn't entered
    // in the handbook.
    if (!enemy) return false;

    addTitleLabel(card, name + "_name");
    addDescriptionLabel(card, name, 265, StringTunables::isLocaleEnglish() && name == "Wurm" ? 0.9f : 1);
    addPicture(card, bigPortraitOf(name), {kMiddle, kPictureY});
    addStatRow(card, 0, 0, UnitType::Enemy, Property::HitPoints, enemy->hp.getValue());
    // Only the life cost takes a text scale from the string tables, looked up under the
    // handbook_very_high key whatever the rating turns out to be.
    addStatRow(card, 1, 1, UnitType::Enemy, Property::LifeCost, enemy->lifeCost,
               StringTunables::getStringScale("handbook_very_high"));
    addStatRow(card, 2, 2, UnitType::Enemy, Property::Attack, enemy->baseAttack.getValue());
    addStatRow(card, 3, 3, UnitType::Enemy, Property::MoveSpeed, enemy->speed);
    HandBookTunables::saveEnemyUnlock(name);
    return true;
}

bool fillTowerCard(Node* card, const std::string& name) {
    const TowerProperty* tower = UnitFactory::getInstance()->getTowerProperty(name, 1);
    // Handbook entries of towers carry their level in the name, as in cannon1. The cast gives null
    // for an entry of another type, and then the card stays blank.
    const auto* entry = dynamic_cast<const UITower*>(HandBookTunables::getUnit(name + "1"));
    if (!tower || !entry) return false;

    addTowerHeading(card, name + "1");
    addStatRow(card, 0, 2, UnitType::Tower, Property::Attack, tower->baseAttack.getValue());
    // Both branches read attackInterval, but a barracks has it rated as the time between soldiers.
    // Its third figure is hit points in place of range.
    if (entry->getShowType() == kBarracksType) {
        addStatRow(card, 1, 6, UnitType::Tower, Property::SoldierInterval, tower->attackInterval);
        addStatRow(card, 2, 0, UnitType::Tower, Property::HitPoints, tower->hp);
    } else {
        addStatRow(card, 1, 4, UnitType::Tower, Property::AttackInterval, tower->attackInterval);
        addStatRow(card, 2, 5, UnitType::Tower, Property::Range, tower->range.getValue());
    }
    return true;
}

void fillHeroCard(Node* card, const std::string& name) {
    Sprite* band = addPicture(card, "hero_unlock_title_bg.png", {kMiddle, kUnitCardSize.height - 32});
    addCaption(band, "ui_header_tab_new_hero", FntName::Title, 0.8055f);
    addPicture(card, bigPortraitOf(name), {kMiddle, 320});
    // The band only says that a hero has come; the name stands under the portrait.
    shrinkToWidth(addText(card, name + "_name", FntName::Button, at(kMiddle, 253).scaled(0.85f)), kTextWidth);
    addDescriptionLabel(card, "handbook_hero_" + name + "_des", 235);
    addSkillsHeader(card, 145);
    // Each skill is marked by its own icon, as on the hero's skill page.
    float y = 120;
    // Rows go down from 120 in steps of 25, so three skills stand at 120, 95 and 70. A skill
    // without an item is skipped before the step and leaves no gap.
    for (const std::string& skill : UIHeroController::getInstance()->getHeroSkills(name)) {
        const TalentItem* item = HeroFactory::getInstance()->produceSkill(name, skill);
        if (!item) continue;
        addPicture(card, item->getName() + ".png", at(kMargin + 10, y).scaled(0.26f));
        addLabel(card, StringTunables::getString(item->getTitle()), FntName::Content, lineAt(kMargin + 26, y));
        y -= 25;
    }
}

// The name is the handbook entry as it stands, with no level digit. Apart from wareHouse, the text
// under the _skill key follows the description.
void fillSpecialTowerCard(Node* card, const std::string& name) {
    const Label* description = addTowerHeading(card, name);
    if (name == "wareHouse") return;
    // Measured after the description has been wrapped, so the skill text starts at its lower edge
    // however many lines it takes.
    const Spot below = at(kMargin, description->getBoundingBox().origin.y).anchored(0, 1);
    wrap(addLabel(card, StringTunables::getString(name + "_skill"), FntName::Content,
                  below.scaled(0.833f).tinted({80, 92, 0})),
         kTextWidth);
}

void fillTowerSkillsCard(Node* card, const std::string& name) {
    // The handbook's text goes on to list the skills, each after an asterisk. Here they get rows of their own.
    Label* description = addTowerHeading(card, name + "2");
    // Without an asterisk find returns npos, and substr then keeps the whole text.
    description->setString(description->getString().substr(0, description->getString().find('*')));
    addSkillsHeader(card, 170);

    // The heading is already on the card here, so a tower without level 2 properties still gets a
    // card, only with no skill rows.
    const TowerProperty* tower = UnitFactory::getInstance()->getTowerProperty(name, 2);
    if (!tower) return;
    float y = 134;
    for (const SkillInfo& skill : tower->getSkillInfos()) {
        const std::string icon = getTowerSkillIcon(skill.name);
        // The fallback arrow means that the skill has no picture. It is logged and skipped before
        // y moves, so the rows below close up.
        if (icon == kUpgradeIcon) {
            corvane::cvlog("UnitUnlockLayer not found tower skill name:%s", skill.name);
            continue;
        }
        const Spot spot = at(30, y).anchored(0, 0.5).scaled(0.425f);
        addPicture(card, "ui_tower_skill_bg.png", spot);
        addPicture(card, icon, spot);
        addLabel(card, StringTunables::getString(skill.getDescNameKey(2)), FntName::Content, lineAt(68, y));
        y -= 32;
    }
}

} // namespace

// Heroes share the enemies' folder: Wurm gives images/ui/enemy_big/Wurm_big.png.
std::string bigPortraitOf(const std::string& name) { return "images/ui/enemy_big/" + name + "_big.png"; }

// Only the enemy and tower cards can answer false. The others report success even when some of
// their content, such as the skill rows, is left out.
bool fillUnitCard(Node* card, const std::string& name, UnitType type) {
    switch (type) {
        case UnitType::Enemy: return fillEnemyCard(card, name);
        case UnitType::Tower: return fillTowerCard(card, name);
        case UnitType::Hero: fillHeroCard(card, name); break;
        case UnitType::SpecialTower: fillSpecialTowerCard(card, name); break;
        case UnitType::TowerSkills: fillTowerSkillsCard(card, name); break;
    }
    return true;
}
