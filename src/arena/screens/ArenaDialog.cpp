/*
 * Holds what the arena's dialogs share: the spinner, the notices, a player's figures, the way into
 * a fight and the frame of a dialog with a list. challenge leads from the daily allowance through
 * the opponent's defence into battle. addList builds its list around countRows and fillRow, which
 * supply the content. The answers arrive through callbacks held by ArenaMgr, which onExit clears.
 */
#include "arena/screens/ArenaDialog.h"

#include "arena/ArenaMgr.h"
#include "arena/PvpBattleTimesManager.h"
#include "battle/BattleNodes.h"
#include "framework/Notifications.h"
#include "ui/ConfirmDialog.h"
#include "ui/ListView.h"
#include "ui/ProgressLayer.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace arenaui;
using namespace engine;
using namespace ui;

namespace {

constexpr char kSpinner[] = "loading";
constexpr float kToastSeconds = 2;

} // namespace

void arenaui::showLoading(GameUILayer* screen) {
    // The name tells whether a spinner is already there, so repeated calls add just one and a
    // single dismissal removes it.
    if (!screen->getChildByName(kSpinner)) add(screen, ProgressLayer::create(screen), at(0, 0).named(kSpinner));
}

void arenaui::dismissLoading(GameUILayer* screen) {
    if (Node* spinner = screen->getChildByName(kSpinner)) spinner->removeFromParent();
}

void arenaui::showNetworkError(Node* screen) { UIToast::showKey(screen, "network_error", kToastSeconds); }

// Only asks the question. Neither the price nor the fights are touched here, and kPvpBuyTimes goes
// to the dialog with the offer.
void arenaui::offerFights(GameUILayer* owner) {
    const std::string offer = StringTunables::format("pvp_buy_times_des", PvpBattleTimesManager::kBattlesPerPurchase,
                                                     PvpBattleTimesManager::kPurchasePrice);
    showOnScene(
        ConfirmDialog::create(owner, StringTunables::getString("dialog_tip_title"), offer, Notify::kPvpBuyTimes));
}

void arenaui::addFigures(Node* card, const ArenaItem& player, const Spot& first, float pitch) {
    const std::string lines[] = {StringTunables::format("pvp_ranklist_rank", rankText(player.rank)),
                                 StringTunables::format("pvp_ranklist_score", player.score),
                                 StringTunables::format("pvp_ranklist_winlose", player.wins, player.losses),
                                 StringTunables::format("pvp_ranklist_combat_energy", player.power)};
    for (int line = 0; const std::string& text : lines) {
        // Each line sits one pitch further along than the last: a pitch of 20 shifts the four
        // lines by 0, -20, -40 and -60.
        addLabel(card, text, FntName::Content, first.anchored(0, 0.5).shifted(0, -pitch * line++));
    }
}

void ArenaDialog::onBack(Ref* sender) {
    postNotification(Notify::kPvpShowBottomButton);
    NoTouchLayer::onBack(sender);
}

void ArenaDialog::onExit() {
    NoTouchLayer::onExit();
    auto* arena = ArenaMgr::getInstance();
    // ArenaMgr lives on after the dialog, so a late answer could otherwise call into a dialog that
    // is gone.
    arena->setChallengeListCallback({});
    arena->setGetRankListCallback({});
    arena->setGetHistoryListtCallback({});
    arena->setFetchEnemyDefenseCallback({});
}

void ArenaDialog::addEmptyNote(const std::string& key) {
    emptyNote_ = addText(contentPanel_, key, FntName::Content, centerOf(contentPanel_).scaled(0.833f).tinted(kInk));
    // Hidden at first, so that a list still waiting for its answer is not shown as empty.
    emptyNote_->setVisible(false);
}

// Starts a fight if the allowance permits. With no fights left it offers a purchase, and if that
// is used up too, or the day is unknown, it only shows a notice.
void ArenaDialog::challenge(const ArenaItem& opponent, std::function<void()> onStart) {
    auto* allowance = PvpBattleTimesManager::getInstance();
    if (allowance->getBattleTimes() <= 0) {
        if (allowance->canBuy()) return offerFights(this);
        UIToast::showKey(this, "pvp_short_battle_times", kToastSeconds);
        return;
    }
    showLoading(this);
    ArenaMgr::getInstance()->fetchEnemyDefense(opponent.did,
                                               whileAlive(this, [=, this, onStart = std::move(onStart)](bool fetched) {
                                                   dismissLoading(this);
                                                   if (!fetched) return showNetworkError(this);
                                                   ArenaMgr::getInstance()->setEnemyInfo(opponent);
                                                   // The fight is taken off only now that the defence
                                                   // has arrived, so a failed fetch costs the player
                                                   // nothing.
                                                   allowance->battle();
                                                   // Runs before the switch to battle, while this
                                                   // dialog can still be used.
                                                   if (onStart) onStart();
                                                   LevelTunables::toBattle(1, 1, GameMode::kPvp, BattleKind::Arena);
                                               }));
}

Node* ArenaListDialog::addFlag(Node* row, const std::string& region, Vec2 left) {
    SpriteFrame* flag = findSpriteFrame(region + ".png");
    // The placeholder goes in first and sets the expected size. It stays when no flag is found for
    // the region or the sizes differ.
    Sprite* picture = addPicture(row, "unknow.png", Spot(left).anchored(0, 0.5));
    // The region is a stranger's text, and could name any picture of the game.
    if (flag && flag->getOriginalSize() == picture->getContentSize()) picture->setSpriteFrame(flag);
    return picture;
}

void ArenaListDialog::addList(const std::string& titleKey, const std::string& emptyKey, float height) {
    addPaperPanel({761, 473});
    addCloseButton({725, 441});
    addTitle(StringTunables::getString(titleKey), "popup_props_title_bg.png", 489);
    const auto fill = [this](Node* cell, int index) {
        // The number of rows is asked for afresh each time, so a cell whose index is past the
        // current end stays empty.
        if (index < countRows()) fillRow(addPicture(cell, "pvp_battlefield_bg.png", {349, 31}), index);
    };
    list_ = add(contentPanel_,
                ListView::create(
                    {699, height}, {699, 62}, [this] { return countRows(); }, fill),
                {34, 40});
    reloadList();
    addEmptyNote(emptyKey);
    // Nothing here takes the spinner away again; that is left to whoever handles the answer, along
    // with reloading the list.
    showLoading(this);
    popIn();
}

void ArenaListDialog::reloadList() { list_->reloadData(); }
