/*
 * Shows a leaderboard as a scrolling table with the player's own row beneath it. The shared dialog
 * asks its subclass to fetch, shows at once whatever rows the rank manager holds, and fills
 * everything again when the subclass's notification arrives. Subclasses choose the manager, the
 * notification and the heading of the progress column, and turn their manager's items into common
 * rows. The table reads from rows_, which therefore has to be replaced before each reload.
 */
#include "modes/screens/RankListLayers.h"

#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "modes/EndlessRankMgr.h"
#include "modes/ExpeditionRankMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kSpinner[] = "loading";

// Only adds children, so callers must empty a bar before filling it again. Ranks 1 to 3 get a
// medal, and any other number, 0 included, goes through rankText.
void fillRow(Node* bar, const LeaderboardLayer::Row& row) {
    constexpr const char* kMedals[] = {"endless_rank_first.png", "endless_rank_second.png", "endless_rank_third.png"};
    if (row.rank >= 1 && row.rank <= std::ssize(kMedals)) {
        addPicture(bar, kMedals[row.rank - 1], {50, 21});
    } else {
        addLabel(bar, rankText(row.rank), FntName::Content, at(50, 21).scaled(0.833f).tinted({86, 22, 0}));
    }
    const auto addColumn = [bar](const std::string& text, float x, Color3 ink) {
        return addSystemLabel(bar, text, 20, at(x, 21).anchored(0, 0.5).tinted(ink));
    };
    // The name starts at 91 and may be 150 wide, so it ends by 241, short of the progress column
    // at 249.
    shrinkToWidth(addColumn(nameText(row.name), 91, {107, 22, 0}), 150);
    addColumn(std::to_string(row.progress), 249, {155, 65, 4});
    addColumn(std::to_string(row.score), 374, {95, 101, 0});
}

// The rank is simply the position in the list, so the items must come best first. The member
// pointer selects which field fills the progress column: the wave for endless levels, the level
// for the expedition.
template <class Item>
std::vector<LeaderboardLayer::Row> rowsOf(const std::vector<Item>& items, QVValue<int> Item::*progress) {
    std::vector<LeaderboardLayer::Row> rows;
    rows.reserve(items.size());
    for (int rank = 1; const Item& item : items) rows.push_back({rank++, item.name, item.*progress, item.score});
    return rows;
}

} // namespace

bool LeaderboardLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    Node* panel = addPaperPanel({560, 394});
    addCloseButton({525, 362});
    addTitle(StringTunables::getString("dialog_rank_title"), "popup_props_title_bg.png", 410);
    addHeadings();
    table_ =
        add(panel, TableView::create(this, {496, 188}, ScrollView::Direction::Vertical, TableView::FillOrder::TopDown),
            {28, 88});
    myBar_ = addPicture(panel, "endless_myrank_bg.png", at(28, 35).anchored(0, 0));
    // A false result puts up the spinner, which stays until the notification comes. The rows are
    // shown in either case, so data from an earlier fetch can be read meanwhile.
    if (!fetch()) showLoading();
    showRows();
    popIn();
    return true;
}

void LeaderboardLayer::addHeadings() {
    // Each heading keeps to its column, a gap short of the next heading or of the rows' right end; the first stands
    // in the middle of its column.
    constexpr float kGap = 8, kRowsEnd = 524;
    const auto addHeading = [this](const char* key, float x, float anchor, float width) {
        shrinkToWidth(addText(contentPanel_, key, FntName::Content,
                              at(x, 312).anchored(anchor, 1).scaled(11.f / 12).tinted({102, 55, 0})),
                      width);
    };
    // Centred on 78, this heading may reach to 115 - 8 = 107, which is 29 on each side and 58 in
    // all. The next one starts at its left edge and gets 273 - 8 - 115 = 150. The table begins at
    // 28 and is 496 wide, which gives the rows' end at 524.
    addHeading("dialog_ranklist_rank", 78, 0.5, 2 * (115 - kGap - 78));
    addHeading("dialog_ranklist_player", 115, 0, 273 - kGap - 115);
    addHeading(progressKey_, 273, 0, 400 - kGap - 273);
    addHeading("dialog_ranklist_score", 400, 0, kRowsEnd - kGap - 400);
}

// The name lets onRankDataReady find and remove the picture. Half a turn in 1.5 seconds, repeated,
// makes a steady spin.
void LeaderboardLayer::showLoading() {
    addPicture(contentPanel_, "spinner.png", centerOf(contentPanel_).named(kSpinner))
        ->runAction(repeatForever(rotateBy(1.5f, 180)));
}

void LeaderboardLayer::showRows() {
    // The new rows must be in place before reloadData, because tableCellAtIndex indexes them
    // without a check.
    rows_ = getRows();
    table_->reloadData();
    myBar_->removeAllChildren();
    fillRow(myBar_, getMyRow());
}

void LeaderboardLayer::onRankDataReady() {
    contentPanel_->removeChildByName(kSpinner);
    showRows();
}

// A recycled cell still holds the row it showed before, so it is emptied first; a new one is made
// only when none can be reused.
TableViewCell* LeaderboardLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    cell->removeAllChildren();
    fillRow(addPicture(cell, "task_rank_cell_bg.png", {248, 23}), rows_[index]);
    return cell;
}

// The observer lives from onEnter to onExit, so its captured `this` is not called once the dialog
// has left the screen.
void LeaderboardLayer::onEnter() {
    NoTouchLayer::onEnter();
    corvane::cvlog("subscribe event  >>> %s", notification_);
    observe(notification_, [this] { onRankDataReady(); });
}

void LeaderboardLayer::onExit() {
    NoTouchLayer::onExit();
    corvane::cvlog("unsubscribe event  >>> %s", notification_);
    unobserve(notification_);
}

EndlessRankListLayer::EndlessRankListLayer(GameUILayer* owner, int level)
    : LeaderboardLayer(owner, "dialog_ranklist_wave", Notify::kEndlessRankListFetched), level_(level) {}

bool EndlessRankListLayer::fetch() { return EndlessRankMgr::getInstance()->fetchLevelRanking(level_, 1, kRowCount); }

std::vector<LeaderboardLayer::Row> EndlessRankListLayer::getRows() const {
    return rowsOf(EndlessRankMgr::getInstance()->getRankListByLevelIndex(level_), &EndlessRankItem::wave);
}

LeaderboardLayer::Row EndlessRankListLayer::getMyRow() const {
    const MyEndlessLevelRankItem mine = EndlessRankMgr::getInstance()->getMyRankInfoByLevelIndex(level_);
    // The player's name comes from the local preferences, while rank, wave and score come from the
    // manager's record for this level.
    return {mine.rank, KslPrefs::getEndlessPlayerName(), mine.wave, mine.score};
}

TaskRankListLayer::TaskRankListLayer(GameUILayer* owner)
    : LeaderboardLayer(owner, "dialog_ranklist_level", Notify::kExpeditionRankListFetched) {}

bool TaskRankListLayer::fetch() { return ExpeditionRankMgr::getInstance()->fetchRankList(1, kRowCount); }

std::vector<LeaderboardLayer::Row> TaskRankListLayer::getRows() const {
    return rowsOf(ExpeditionRankMgr::getInstance()->getExpeditionRankings(), &ExpeditionRankItem::level);
}

LeaderboardLayer::Row TaskRankListLayer::getMyRow() const {
    const ExpeditionRankMgr& ranks = *ExpeditionRankMgr::getInstance();
    const ExpeditionRankItem mine = ranks.getMyRank();
    // Two records are combined: the rank comes from getMyExpeditionRankItem, the name, level and
    // score from getMyRank.
    return {ranks.getMyExpeditionRankItem().rank, mine.name, mine.level, mine.score};
}
