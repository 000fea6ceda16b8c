/*
 * Builds the rank half of the lobby: the player's own results on the left and the ranking table on
 * the right. initRankView empties the view and fills it from the client's rank record, the hold on
 * the ranking and the mode's award state. While a hold is on, a notice takes the place of the
 * table. The table's rows are drawn later, on demand, by WDRankDataSource from the same record.
 * Taking the award pays it, marks it as received under the war's key and rebuilds the view.
 */
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "ui/Layout.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Color3 kBlush{255, 218, 254};
constexpr Color3 kLilac{224, 166, 255};
constexpr Color3 kPeach{255, 220, 189};
constexpr float kBodyScale = 20 / 24.0f;
constexpr const char* kMedals[] = {"endless_rank_first.png", "endless_rank_second.png", "endless_rank_third.png"};

const WDBossRankInfo& ranking() { return WDBossMgr::getInstance()->getRankInfo(); }
// Awards are looked up and marked by this key, so reading and writing must both go through it.
std::string warKey() { return std::to_string(ranking().warId); }
// Ranks up to and including kLowestPurpleRank are paid in purple crystals, worse ones in blue.
bool paysBlue(int rank) { return rank > WorldBossModeMgr::kLowestPurpleRank; }

/// Where what follows the node on its line begins.
Spot after(const Node* node, float gap = 0) {
    // The box and the position are in the parent's coordinates, so what follows must be added to
    // the same parent. The gap is given unscaled: 10 becomes 10 * minScale().
    const Vec2 end(node->getBoundingBox().maxX() + gap * minScale(), node->getPositionY());
    return Spot(end, minScale()).anchored(0, 0.5);
}

Label* addArailLabel(Node* parent, const std::string& text, float size, const Spot& spot) {
    return add(parent, Label::createWithSystemFont(text, "Arail", size), spot);
}

void fillRow(Node* cell, int index) {
    // The row count and the rows are read from the live record at different moments, so an index
    // past the end leaves the cell empty instead of reading outside the list.
    if (index >= std::ssize(ranking().rankList)) return;
    const WDBossRankItem& row = ranking().rankList[index];
    // Half of the row height of 46, which cellSizeForTable sets; change the two together.
    const auto column = [](int x) { return Spot({toScreen(Vec2(x, 0)).x, 23 * minScale()}, minScale()); };
    // The place comes from the position in the list, so the record must be sorted. Indexes 0 to 2
    // get a medal, and index 3 is shown as "4".
    if (index < std::ssize(kMedals)) {
        addPicture(cell, kMedals[index], column(52));
    } else {
        addLabel(cell, std::to_string(index + 1), FntName::Content, column(52).scaled(0.75f).tinted(kPeach));
    }
    const std::string flag = row.region + ".png";
    addPicture(cell, SpriteFrameCache::getInstance()->getSpriteFrameByName(flag) ? flag : "unknow.png", column(109));
    // Names vary in length, so a long one is shrunk to stay clear of the damage column.
    shrinkToWidth(addArailLabel(cell, nameText(row.name), 18, column(133).anchored(0, 0.5).tinted(kPeach)),
                  toScreen({124, 0}).x);
    addLabel(cell, std::to_string(row.damage.getValue()), FntName::Content,
             column(262).anchored(0, 0.5).scaled(0.75f).tinted(kPeach));
}

/// In place of the ranking, which is not asked for while damage that it must count is on its way.
void addDamageOnItsWay(Node* view) {
    const Spot middle = onScreen(723, 207).scaled(kBodyScale).tinted(kBlush);
    wrap(addText(view, "world_boss_damage_on_its_way", FntName::Content, middle),
         toScreen({290, 0}).x / (minScale() * kBodyScale), TextAlign::Center);
}

void addTableHeadings(Node* view) {
    // Any status other than open is headed as the final ranking.
    const bool running = ranking().status == WarStatus::kOpen;
    addText(view, running ? "world_boss_now_rank" : "world_boss_final_rank", FntName::Content,
            onScreen(724, 396).scaled(25 / 24.0f).tinted(kBlush));
    const auto column = [](int x) { return onScreen(x, 363).scaled(kBodyScale).tinted(kBlush); };
    addText(view, "world_boss_rank_rank", FntName::Content, column(590));
    addText(view, "world_boss_rank_player", FntName::Content, column(631).anchored(0, 0.5));
    addText(view, "world_boss_rank_damage", FntName::Content, column(801).anchored(0, 0.5));
}

} // namespace

void WorldBossMapLayer::initRankView() {
    rankView->removeAllChildren();
    stretch(addPicture(rankView, "images/world_boss_me_bg.png", onScreen(264, 238)));
    const auto heading = [this](const char* key, int x, int y, Color3 color) {
        const Spot spot = onScreen(x, y).anchored(0, 0.5).scaled(kBodyScale).tinted(color);
        // Returns the spot right behind the caption, so the value follows it however long the
        // translation is.
        return after(addText(rankView, key, FntName::Content, spot)).tinted(kLilac);
    };
    const auto line = [&](const char* key, int y, Color3 color, const std::string& value) {
        return addLabel(rankView, value, FntName::Content, heading(key, 105, y, color).scaled(kBodyScale));
    };

    const std::string& killer = ranking().terminator.name;
    const int rank = ranking().myRank.getValue();
    const bool isFinal = ranking().status == WarStatus::kClosed;
    // Only a closed war with a rank above 0 pays. Until then the award is 0, which shows as "-"
    // and leaves out the crystal and the button.
    const int award = isFinal && rank > 0 ? WorldBossModeMgr::rankToAward(rank) : 0;
    addSystemLabel(rankView, nameText(killer), 20, heading("world_boss_award_last_kill", 102, 405, kBlush));
    addArailLabel(rankView, nameText(KslPrefs::getEndlessPlayerName()), 20,
                  heading("world_boss_player", 105, 356, kLilac));
    line("world_boss_rank", 317, kLilac, rankText(rank));
    const bool isHeldBack = WDBossMgr::getInstance()->getRankHold() != WDBossMgr::RankHold::kNone;
    // While the ranking is held back, the recorded damage does not yet count everything, so a dash
    // is shown in its place.
    line("world_boss_myrank_damage", 279, kLilac, isHeldBack ? "-" : std::to_string(ranking().myDamage.getValue()));
    const bool isScored = isFinal && !isHeldBack;
    line("world_boss_score", 241, kLilac, isScored ? std::to_string(WorldBossModeMgr::rankToScore(rank)) : "-");
    Node* amount = line("world_boss_battle_award", 183, kBlush, award > 0 ? std::to_string(award) : "-");
    if (award > 0) addAward(amount, rank, award);
    line("world_boss_total_score", 124, kBlush, std::to_string(WorldBossModeMgr::getInstance()->getTotalScore()));

    if (isHeldBack) {
        // The notice gets the same plate as the table, but no headings and no table, hence the
        // early return.
        addListPlate(rankView);
        return addDamageOnItsWay(rankView);
    }
    addTableHeadings(rankView);
    addListPlate(rankView);
    // The table gets a plain pointer while the layer keeps ownership, so every rebuild uses the
    // same source.
    auto* table = TableView::create(rankDataSource.get(), screenSize(366, 270), ScrollView::Direction::Vertical,
                                    TableView::FillOrder::TopDown);
    add(rankView, table, toScreen({540, 73}));
    table->reloadData();
}

// As wide as the table's own view, so that rows scroll only vertically.
Size WDRankDataSource::cellSizeForTable(TableView*) { return {screenSize(366, 270).width, 46 * minScale()}; }

Size WDRankDataSource::tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }

int WDRankDataSource::numberOfCellsInTableView(TableView*) { return static_cast<int>(ranking().rankList.size()); }

TableViewCell* WDRankDataSource::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the row it showed before; without this the new row would be
    // drawn over it.
    cell->removeAllChildren();
    fillRow(cell, index);
    return cell;
}

void WorldBossMapLayer::addAward(Node* value, int rank, int award) {
    Node* icon = addPicture(rankView, paysBlue(rank) ? "blue_crystal.png" : "purple_crystal.png", after(value, 10));
    bool exists = false;
    // Fills `exists` as well. Without an entry for this war, the amount and crystal are shown, but
    // neither the button nor the note.
    const bool received = WorldBossModeMgr::getInstance()->getAwardReceived(warKey(), exists);
    if (!exists) return;
    if (received) {
        addText(rankView, "daily_bonus_has_picked", FntName::Content, after(icon, 10).tinted(kLilac));
    } else {
        addCaption(addButton(rankView, "world_boss_receive_btn.png", after(icon, 10),
                             [=, this] { onReceiveRankAward(rank, award); }),
                   "ui_button_receive");
    }
}

void WorldBossMapLayer::onReceiveRankAward(int rank, int award) {
    corvane::playEffect("ui_add_crystal");
    const bool blue = paysBlue(rank);
    CrystalManager::getInstance()->addCoin(blue ? CrystalType::Blue : CrystalType::Purple, award);
    GlobalAwardUtil::show(this, blue ? "blue_crystal" : "purple_crystal", award);
    if (blue) {
        StatisticAdapter::blueC_get("countly_bc_get_worldboss_bonus", award);
    } else {
        StatisticAdapter::purpC_get("countly_pc_get_worldboss_bonus", award);
    }
    auto* mode = WorldBossModeMgr::getInstance();
    // Marked, saved and flushed before the rebuild, which asks for this mark and then shows the
    // note in place of the button.
    mode->setAwardReceived(warKey(), true);
    mode->saveRankAward();
    corvane::CVUserDefault::flush();
    // Last, because it removes the button whose tap is being handled.
    initRankView();
}
