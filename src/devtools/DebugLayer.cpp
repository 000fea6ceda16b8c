/*
 * Fills a table with rows that pair a text with a function, and runs a row's function when its
 * cell is touched. The first five rows start reports and drop tests; the rest, one for each enemy
 * kind, send that enemy into the battle. init builds the rows before it loads the table, which
 * reads its count and cells from them. Feedback comes as a short label that rises and then removes
 * itself.
 */
#include "devtools/DebugLayer.h"

#include <ranges>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/EnemyController.h"
#include "battle/level/EnemyInfo.h"
#include "battle/map/MapInfo.h"
#include "devtools/LevelStatistics.h"
#include "equipment/EquipmentSystem.h"
#include "pets/PetSystem.h"
#include "ui/Layout.h"
#include "units/enemies/EnemyProto.h"

using namespace engine;

namespace {

constexpr float kTextSize = 20;
constexpr int kRoadsPerArenaSide = 5;

bool battleRuns() { return BattleMgr::hasInstance() && BattleMgr::getInstance()->getBattleScene(); }

Size stretched(float width, float height) {
    const Vec2 extent = toScreen({width, height});
    return {extent.x, extent.y};
}

} // namespace

bool DebugLayer::init() {
    const Vec2 corner = toScreen({180, 108});
    auto* panel = ui::add(this, LayerColor::create({0, 0, 0, 180}, stretched(600, 360)), corner);
    panel->addTouchListener([panel](const Touch& touch) { return panel->containsWorldPoint(touch.getLocation()); });
    // The title sits in the strip of 50 that the table leaves free in the panel: 108 + 310 + 25 =
    // 443 is its middle.
    ui::addSystemLabel(this, "  选择一个怪物", kTextSize, ui::Spot(toScreen({180, 443})).anchored(0, 0.5));

    addRows();
    ui::add(this, TableView::create(this, stretched(600, 310), TableView::Direction::Vertical), corner)->reloadData();
    return true;
}

void DebugLayer::addRows() {
    const auto generate = [this](bool onlyUnseeded) {
        LevelStatistics::dumpEndless(onlyUnseeded);
        toast("generate success");
    };
    rows_ = {
        {"print_all_levels_info:",
         [this] {
             LevelStatistics::dumpCampaign();
             toast("print success");
         }},
        {"test_all_egg_drops:", [] { PetSystem::getInstance()->testEggDropsIndex(); }},
        {"test_all_equip_drops:", [] { EquipmentSystem::getInstance()->testEquipmentsDrops(); }},
        {"generate_endless_waves:unset", [=] { generate(true); }},
        {"generate_endless_waves:all", [=] { generate(false); }},
    };
    const auto kinds = LevelStatistics::enemyKinds();
    // Rows run from the bottom up, so the kinds go in backwards to put the first one at the top.
    for (const EnemyProto* kind : kinds | std::views::reverse)
        rows_.push_back({kind->name, [this, name = kind->name] { spawn(name); }});
}

TableViewCell* DebugLayer::tableCellAtIndex(TableView*, int index) {
    auto* cell = TableViewCell::create();
    // The numbers run against the index: of 45 rows, index 0 at the bottom reads 45 and index 44
    // at the top reads 1.
    const std::string text = std::to_string(rows_.size() - index) + ' ' + rows_[index].text;
    ui::addSystemLabel(cell, text, kTextSize, ui::Spot(toScreen({10, 25})).anchored(0, 0.5));
    return cell;
}

void DebugLayer::spawn(const std::string& enemy) {
    const int roads = battleRuns() ? static_cast<int>(BattleMgr::getInstance()->getMapInfo()->getRoads().size()) : 0;
    // Without a battle roads is 0 too, so the managers below are reached only while one runs.
    if (roads == 0) return;

    EnemyInfo entry;
    entry.name = enemy;
    entry.roadIndex = battle::roll(roads);
    if (battle::isPVP()) {
        const bool blueFirst = battle::roll(2);
        entry.roadIndex = battle::roll(3);
        entry.pvpFT = blueFirst ? PVPFaction::Blue : PVPFaction::Red;
        battle::enemies().produceEnemy(entry);
        // The other faction gets the same enemy on the matching road of its own side: 1 becomes 1
        // + 5 = 6. The call after the branch sends it.
        entry.roadIndex += kRoadsPerArenaSide;
        entry.pvpFT = blueFirst ? PVPFaction::Red : PVPFaction::Blue;
    }
    battle::enemies().produceEnemy(entry);
    toast("生成怪物 " + enemy);
}

void DebugLayer::toast(const std::string& text) {
    Label* label = ui::addSystemLabel(this, text, kTextSize, ui::Spot(toScreen({480, 288})).tinted(kYellow).z(8));
    Action* rise = sequence(moveBy(0.7f, {0, 50}), removeSelf());
    if (battleRuns()) return runOnBattleClock(label, rise);
    label->runAction(rise);
}
