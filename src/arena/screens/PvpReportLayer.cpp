/*
 * Lists the player's arena fights with their age, outcome and effect on score and rank, and offers
 * revenge on those who attacked. Rows are read straight from ArenaMgr's history when the list is
 * reloaded after the reply. PvpReportMgr keeps the record of avenged fights, and fillRow asks it
 * whether to draw a mark or a button.
 */
#include "arena/screens/PvpReportLayer.h"

#include <algorithm>

#include "app/StatManager.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpReportMgr.h"
#include "arena/RankListAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/SysUtil.h"

using namespace engine;
using namespace ui;

namespace {

const std::vector<ArenaHistoryItem>& history() { return ArenaMgr::getInstance()->getArenaHistoryList(); }

Spot smallPrint(double x, double y, Color3 ink) { return at(x, y).anchored(0, 0.5).scaled(2.0f / 3).tinted(ink); }

std::string timeAgo(int time) {
    const long seconds = long{StatManager::getInstance()->getCurrentTimeStamp()} - time;
    // Whole units, handed over as fractions: the texts take a fraction.
    if (seconds >= kSecondsPerDay)
        return StringTunables::format("pvp_report_day_ago", static_cast<double>(seconds / kSecondsPerDay));
    if (seconds >= kSecondsPerHour)
        return StringTunables::format("pvp_report_hour_ago", static_cast<double>(seconds / kSecondsPerHour));
    // Anything under a minute counts as 1, and so does a time ahead of the clock, which gives a
    // negative difference.
    return StringTunables::format("pvp_report_minute_ago",
                                  static_cast<double>(std::max(1L, seconds / kSecondsPerMinute)));
}

const char* resultIcon(bool attacked, bool won) {
    if (attacked) return won ? "pvp_battlefield_attack_icon.png" : "pvp_battlefield_attack_icon_lost.png";
    return won ? "pvp_battlefield_icon.png" : "pvp_battlefield_icon_lost.png";
}

void saveRevenges() {
    PvpReportMgr::getInstance()->save();
    corvane::CVUserDefault::flush();
}

} // namespace

bool PvpReportLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    addList("pvp_battle_report_title", "pvp_no_report_message", 344);
    ArenaMgr::getInstance()->getHistoryMatchList(whileAlive(this, [this](bool) { onHistoryLoaded(); }));
    return true;
}

// The reply's success flag is not passed on: after a failure the dialog shows whatever history
// ArenaMgr holds.
void PvpReportLayer::onHistoryLoaded() {
    emptyNote_->setVisible(history().empty());
    // back() needs an entry, hence the first test. The timeout is handled before reloadList
    // because the rows ask isRevenge.
    if (!history().empty() && PvpReportMgr::getInstance()->checkTimeout(history().back().time)) saveRevenges();
    reloadList();
    arenaui::dismissLoading(this);
}

void PvpReportLayer::onRevengeButton(const ArenaHistoryItem& fight) {
    // Only rows in which the player was attacked lead here, so the attacker's id and name are the
    // opponent's. The fields with an `e` describe the opponent in either kind of row.
    const ArenaItem attacker{.did = fight.adid,
                             .name = fight.aname,
                             .region = fight.eregion,
                             .level = fight.elevel,
                             .power = fight.epower,
                             .score = fight.escore};
    // The fight is copied because the callback runs later, once the opponent's defence has come. A
    // challenge that never gets that far leaves no revenge on record.
    challenge(attacker, [fight] {
        PvpReportMgr::getInstance()->addRevenge(fight);
        saveRevenges();
    });
}

int PvpReportLayer::countRows() const { return static_cast<int>(history().size()); }

void PvpReportLayer::fillRow(Node* row, int index) {
    const ArenaHistoryItem& fight = history()[index];
    const bool attacked = fight.adid == RankListAdapter::getUniqueUserId();
    addPicture(row, resultIcon(attacked, fight.result > 0), {47, 29});
    // Our flags are wider than the 40 points that the row leaves them.
    const float nameX = std::max(148.0f, 112 + addFlag(row, fight.eregion, {108, 40})->getContentSize().width);
    addLabel(row, timeAgo(fight.time), FntName::Content, smallPrint(108, 15, {113, 101, 0}));
    const std::string opponent =
        corvane::format("LV %d %s", fight.elevel, nameText(attacked ? fight.dname : fight.aname));
    // A flag 50 wide puts the name at 162 and leaves it 138, so it ends by 300, just before the
    // honour column at 306.
    shrinkToWidth(addSystemLabel(row, opponent, 16, at(nameX, 39).anchored(0, 0.5).tinted(kRowInk)), 300 - nameX);
    addChange(row, "pvp_report_honor", 306, fight.scoredelta, fight.scoredelta > 0);
    // A lower rank number is better: going from 10th to 7th is -3 and gets the rising arrow.
    addChange(row, "pvp_report_rank", 459, fight.rankdelta, fight.rankdelta < 0);
    // The mark takes precedence over the button, so an avenged fight cannot be avenged again from
    // its row.
    if (PvpReportMgr::getInstance()->isRevenge(fight)) {
        addPicture(row, "pvp_battlefield_complete.png", {629, 30});
    } else if (!attacked) {
        addButton(row, "pvp_battlefield_btn.png", {629, 30}, withSound([this, fight] { onRevengeButton(fight); }));
    }
}

void PvpReportLayer::addChange(Node* row, const std::string& titleKey, float x, int change, bool isBetter) {
    addText(row, titleKey, FntName::Content, smallPrint(x, 39, kRowInk));
    if (change == 0) {
        addLabel(row, "-", FntName::Content, smallPrint(x, 15, kRowInk));
        return;
    }
    const Node* arrow = addPicture(row, isBetter ? "pvp_battlefield_icon_rise.png" : "pvp_battlefield_icon_down.png",
                                   at(x, 15).anchored(0, 0.5));
    // The sign is left to the arrow and the colour. The change is widened before abs because the
    // lowest int has no positive counterpart in an int.
    addLabel(row, std::to_string(std::abs(long{change})), FntName::Content,
             smallPrint(x + arrow->getContentSize().width, 15, isBetter ? Color3{70, 131, 0} : Color3{202, 29, 0}));
}
