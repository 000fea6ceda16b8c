/*
 * Supplies the enemy and tower tabs with entries, taking names and order from HandBookTunables,
 * figures from UnitFactory and ratings from HandbookMgr. An entry number is a position in a list
 * of HandBookTunables, whose init() therefore has to run before either catalogue is built. The
 * details of both tabs are a picture, a title and a description, followed by rated attributes if
 * the unit has a record. The enemy tab also takes its large picture out of the texture cache when
 * the details go.
 */
#include "ui/handbook/UnitCatalogues.h"

#include <cmath>

#include "battle/UnitFactory.h"
#include "engine/render/TextureCache.h"
#include "ui/Layout.h"
#include "ui/TabbedLayer.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookMgr.h"
#include "ui/handbook/RatingRow.h"
#include "units/enemies/EnemyProto.h"
#include "units/towers/TowerProto.h"

using namespace engine;
using namespace ui;

namespace {

using enum UnitPropertyType;

constexpr char kLockTile[] = "ui_handbook_lock_bg.png";
constexpr int kEnemyColumns = 4;
constexpr int kEnemiesPerPage = 16;
constexpr float kDotSpacing = 32;
// Indexed by slot: the top tile, the middle one below it, then the left tile and the one under it,
// then the right tile and the one under it. The number of places sets the page size, and
// decoratePage() uses the same indices, so reordering them changes its lines.
constexpr Vec2 kTowerSlots[] = {{305, 374}, {305, 259}, {164, 259}, {164, 139}, {444, 259}, {444, 139}};
constexpr int kTowersPerPage = std::size(kTowerSlots);
/// The page of the towers that send soldiers.
constexpr int kBarracksPage = 1;

Spot pictureSpot() { return onScreen(749, 369); }

// One rated figure; `property` picks the scale by which HandbookMgr grades `value`.
struct Attribute {
    const char* icon;
    UnitPropertyType property;
    float value;
};

// The unit's name serves as a text key: "bunker_name" is the title and "bunker" the description.
void addTitleAndDescription(Node* details, const std::string& unit) {
    addText(details, unit + "_name", FntName::Button, onScreen(749, 291).anchored(0.5, 1));
    wrap(addText(details, unit, FntName::Content, onScreen(610, 255).anchored(0, 1).scaled(0.75f).tinted(kInk)),
         290 * minScale());
}

/// Two to a line.
void addAttributeRows(Node* details, UnitType type, std::initializer_list<Attribute> attributes) {
    int index = 0;
    for (const auto& [icon, property, value] : attributes) {
        // Index 3 falls in the second column of the second line, at x 841 and y 79.
        const Vec2 place(671 + 170 * (index % 2), 115 - 36 * (index / 2));
        const std::string rating = HandbookMgr::getInstance()->getUnitPropertyDes(type, property, value);
        const Sprite* plate = addPicture(details, "handbook_line.png", onScreen(place));
        const Sprite* mark = addPicture(details, icon, onScreen(place - Vec2(58, 0)));
        // A rating that is no text key, such as the dash or the number of a life cost, is shown as
        // it is. The word is fitted last, since that needs the finished icon and plate to measure
        // against.
        fitRating(addLabel(details, StringTunables::hasString(rating) ? StringTunables::getString(rating) : rating,
                           FntName::Title, onScreen(place + Vec2(3, 0)).scaled(0.555f)),
                  mark, plate);
        ++index;
    }
}

} // namespace

bool EnemyCatalogue::init() {
    build(HandBookTunables::getEnemySize(), kEnemiesPerPage, kDotSpacing);
    return true;
}

void EnemyCatalogue::createItem(Node* page, int entry, int slot, bool isSelected) {
    // Slot 6 is column 2 of row 1, at x 348 and y 313.
    const Spot spot = onScreen(148 + 100 * (slot % kEnemyColumns), 403 - 90 * (slot / kEnemyColumns));
    const UIEnemy* enemy = HandBookTunables::getEnemy(entry);
    const bool isMet = enemy->getIsUnlock();
    addPicture(page, isSelected ? "handbook_enemy_select.png" : isMet ? "handbook_enemy_normal.png" : kLockTile, spot);
    // The chosen enemy gets its picture even when unmet, which matters for entry 0, chosen at the
    // start before any enemy may have been met. Other unmet ones stay locked tiles that take no
    // tap.
    if (isMet || isSelected) addPlainButton(page, enemy->getName() + ".png", spot, [this, entry] { select(entry); });
}

void EnemyCatalogue::addDetails(Node* details, int entry) {
    const std::string& name = HandBookTunables::getEnemy(entry)->getName();
    // Kept so that releaseDetails() knows which texture to drop.
    loadedPicture_ = corvane::format("images/ui/enemy_big/%s_big.png", name);
    addPicture(details, loadedPicture_, pictureSpot());
    addTitleAndDescription(details, name);

    const EnemyProto* proto = UnitFactory::getInstance()->getEnemyProto(name);
    if (!proto) return;
    addAttributeRows(details, UnitType::Enemy,
                     {{"handbook_att_0.png", HitPoints, static_cast<float>(proto->hp)},
                      {"handbook_att_1.png", LifeCost, static_cast<float>(proto->lifeCost)},
                      {"handbook_att_2.png", Attack, proto->baseAttack},
                      {"handbook_att_3.png", MoveSpeed, static_cast<float>(proto->speed)}});
}

void EnemyCatalogue::releaseDetails() {
    // The path is emptied as it is handed over, so a repeated call, as when a hidden tab is hidden
    // again, does nothing.
    if (!loadedPicture_.empty()) TextureCache::getInstance()->removeTextureForKey(std::exchange(loadedPicture_, {}));
}

bool TowerCatalogue::init() {
    build(HandBookTunables::getTowerSize(), kTowersPerPage, kDotSpacing);
    return true;
}

void TowerCatalogue::decoratePage(Node* page, int pageIndex) {
    // Pairs of slots: top to middle, left to right through the middle tile, and down from the left
    // and the right one. They are drawn even on a page with fewer towers than slots.
    for (const auto& [from, to] : {std::pair{0, 1}, {2, 4}, {2, 3}, {4, 5}}) {
        TabbedLayer::createTreeLine(page, kTowerSlots[from], kTowerSlots[to], 9);
    }
    // The text keys count pages from 1, so page 0 is headed by "tower_handbook_1".
    addText(page, corvane::format("tower_handbook_%d", pageIndex + 1), FntName::Button,
            onScreen(67, 428).anchored(0, 1).scaled(1.083f));
}

void TowerCatalogue::createItem(Node* page, int entry, int slot, bool isSelected) {
    const Spot spot = onScreen(kTowerSlots[slot]);
    const UITower* tower = HandBookTunables::getTower(entry);
    const bool isMet = tower->getIsUnLock();
    addPicture(page, isSelected ? "handbook_tower_select.png" : isMet ? "handbook_tower_normal.png" : kLockTile, spot);
    // Unlike an enemy, an unmet tower gets no picture here even while it is chosen.
    if (isMet) addPlainButton(page, tower->getName() + ".png", spot.scaled(0.4f), [this, entry] { select(entry); });
}

void TowerCatalogue::addDetails(Node* details, int entry) {
    const UITower* tower = HandBookTunables::getTower(entry);
    addPicture(details, "handbook_tower_info_bg.png", pictureSpot());
    addPicture(details, tower->getName() + ".png", pictureSpot().scaled(0.8f));
    addTitleAndDescription(details, tower->getName());

    // The figures are those of the prototype at level 1, whereas picture and texts go by the
    // entry's own name.
    const TowerProperty* level = UnitFactory::getInstance()->getTowerProperty(tower->getBelongName(), 1);
    if (!level) return;
    const Attribute attack{"handbook_att_2.png", Attack, std::trunc(static_cast<float>(level->baseAttack))};
    // Rests on the order of the data file: entries 6 to 11 make up this page. Their attackInterval
    // is graded as a soldier interval, where 13 is normal; as an attack interval it would be slow.
    // Moving a tower to or from this page changes which rows it shows.
    if (entry / kTowersPerPage == kBarracksPage) {
        addAttributeRows(details, UnitType::Tower,
                         {attack,
                          {"handbook_att_6.png", SoldierInterval, level->attackInterval},
                          {"handbook_att_0.png", HitPoints, static_cast<float>(level->hp)}});
    } else {
        addAttributeRows(details, UnitType::Tower,
                         {attack,
                          {"handbook_att_4.png", AttackInterval, level->attackInterval},
                          {"handbook_att_5.png", Range, static_cast<float>(level->range)}});
    }
}
