/*
 * Shows the ranking that ArenaMgr holds as a scrolling table. init builds the list and its column
 * titles and asks for the data; the reply ends the wait, sets the empty note and has the list draw
 * its rows through countRows and fillRow. These two read ArenaMgr's list directly, without a copy,
 * so reloadList has to follow when it changes.
 */
#include "arena/screens/PvpRankListLayer.h"

#include "arena/ArenaMgr.h"

using namespace engine;
using namespace ui;

namespace {

const std::vector<ArenaItem>& ranking() { return ArenaMgr::getInstance()->getArenaRankInfo().rank; }

Spot column(double x, double y) { return at(x, y).anchored(0, 0.5); }

/// Between a column's title and the next one.
constexpr float kTitleGap = 12;

} // namespace

bool PvpRankListLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    addList("dialog_rank_title", "pvp_no_rank_message", 298);
    addColumnTitle("dialog_ranklist_rank", {87, 364});
    // Each title keeps to its column, up to the next title or the rows' right end.
    const struct {
        const char* key;
        float left, right;
    } columns[]{{"dialog_ranklist_player", 145, 376},
                {"dialog_ranklist_score", 376, 482},
                {"dialog_ranklist_winlose", 482, 637},
                {"dialog_ranklist_combat_energy", 637, 733}};
    for (const auto& [key, left, right] : columns) {
        // The player's title, for instance, gets 376 - 145 - 12 = 219 points, and a longer
        // translation is shrunk to that.
        shrinkToWidth(addColumnTitle(key, column(left, 364)), right - left - kTitleGap);
    }
    ArenaMgr::getInstance()->getRankList(whileAlive(this, [this](bool loaded) { onRankInfoLoaded(loaded); }));
    return true;
}

Label* PvpRankListLayer::addColumnTitle(const std::string& key, const Spot& spot) {
    return addText(contentPanel_, key, FntName::Content, spot.scaled(0.9166667f).tinted({94, 75, 1}));
}

void PvpRankListLayer::onRankInfoLoaded(bool loaded) {
    arenaui::dismissLoading(this);
    emptyNote_->setVisible(ranking().empty());
    reloadList();
    if (!loaded) arenaui::showNetworkError(this);
}

int PvpRankListLayer::countRows() const { return static_cast<int>(ranking().size()); }

void PvpRankListLayer::fillRow(Node* row, int index) {
    constexpr const char* kMedals[] = {"endless_rank_first.png", "endless_rank_second.png", "endless_rank_third.png"};
    const ArenaItem& player = ranking()[index];
    // Indexes 0 to 2 get a medal; index 3 is the first to get a number, 4.
    if (index < std::ssize(kMedals)) {
        addPicture(row, kMedals[index], {55, 28});
    } else {
        addLabel(row, std::to_string(index + 1), FntName::Content, at(55, 28).scaled(0.9166667f).tinted(kRowInk));
    }
    const float nameX = 121 + addFlag(row, player.region, {115, 28})->getContentSize().width;
    // The name starts after the flag and ends by 336, short of the score at 346. A flag 30 wide
    // puts it at 151 and leaves 185.
    shrinkToWidth(addSystemLabel(row, nameText(player.name), 18, column(nameX, 28).tinted(kRowInk)), 336 - nameX);
    // Each x is 30 less than that of its title in init, as with 346 and 376, so the two must be
    // changed together.
    for (const auto& [x, figure] : {std::pair(346, std::to_string(player.score)),
                                    std::pair(452, corvane::format("%d/%d", player.wins, player.losses)),
                                    std::pair(607, std::to_string(player.power))}) {
        addLabel(row, figure, FntName::Content, column(x, 28).scaled(0.75f).tinted(kRowInk));
    }
}
