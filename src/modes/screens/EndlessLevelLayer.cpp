/*
 * Shows one endless level with its three hero boards, the player's record and the fight button.
 * EndlessModeMgr owns the state of the boards; the slots only mirror it and are refreshed after
 * anything that may have changed it. A tap on a board leads to an unlock question, a toast or the
 * hero picker, depending on that state. The answer to the question comes back as a notification,
 * which is heard only between onEnter and onExit.
 */
#include "modes/screens/EndlessLevelLayer.h"

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "modes/EndlessModeMgr.h"
#include "modes/EndlessRankMgr.h"
#include "modes/screens/EndlessChooseHeroLayer.h"
#include "modes/screens/RankListLayers.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;
using namespace ui;

namespace {

constexpr int kBoardPrice = 10;
constexpr Vec2 kFirstSlot{80, 55};
constexpr char kHintTimer[] = "hint";

EndlessModeMgr& boards() { return *EndlessModeMgr::getInstance(); }

void saveBoards() {
    boards().onSave();
    KslPrefs::flush();
}

} // namespace

bool EndlessLevelLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    addButton(addCard(224), "endless_rank_icon.png", {102, 385},
              withSound([this] { showOnScene(EndlessRankListLayer::create(this, mapIndex_)); }));
    createLevelView();
    if (TutorialAdapter::needTutorial(TutorialKey::kEndlessToSelectHero)) {
        // The target is worked out now, before popIn starts, and not when the timer fires 0.3
        // seconds later.
        scheduleOnce(kHintTimer, 0.3f, [this, target = contentPanel_->convertToWorldSpace(kFirstSlot)] {
            TutorialAdapter::add_start_endless_to_select_hero(this, TutorialAdapter::kZ, target);
        });
    }
    popIn();
    return true;
}

void EndlessLevelLayer::createLevelView() {
    // Boards count from 1 and slots from 0. The three buttons stand at x 80, 152 and 224 and carry
    // the tags 101 to 103.
    for (int board = 1; board <= std::ssize(slots_); ++board) {
        slots_[board - 1] = addPlainButton(contentPanel_, "endless_hero_unknown.png",
                                           Spot(kFirstSlot).shifted(72 * (board - 1), 0).tagged(100 + board),
                                           withSound([this, board] { onBoardClicked(board); }));
    }
    updateSelectedHero();

    const MyEndlessLevelRankItem best = EndlessRankMgr::getInstance()->getMyRankInfoByLevelIndex(mapIndex_);
    addRecordBox(
        225, corvane::format("endless_des_level_%d", mapIndex_),
        {{"dialog_endless_player_rank", rankText(best.rank), 223},
         {"dialog_endless_player_record", StringTunables::format("dialog_endless_player_wave", best.wave), 179, 0.833f},
         {"dialog_endless_player_score", std::to_string(best.score), 136}},
        {.scale = 0.82f});
    addFightButton([this] { LevelTunables::toBattle(mapIndex_, 0, GameMode::kEndless); });
}

// Each slot keeps its board's state as its node name, and the picture is chosen from that name, so
// the name must be set first. All slots must exist by now, which is why createLevelView calls this
// after its loop.
void EndlessLevelLayer::updateSelectedHero() {
    for (int board = 1; MenuItem * slot : slots_) {
        slot->setName(boards().getHeroBoardStatus(mapIndex_, board++));
        setButtonPicture(slot, HeroBoards::getBoardImage(slot->getName()));
    }
}

void EndlessLevelLayer::onBoardClicked(int board) {
    // A hint that came after the tap would still block the card when the lesson is over.
    unschedule(kHintTimer);
    removeChildByName(TutorialAdapter::kLayerName);
    const std::string state = boards().getHeroBoardStatus(mapIndex_, board);
    if (state == BoardState::kLocked) {
        // The confirmation does not say which board it is for, so the number is kept here until
        // onUnlockHeroBoard takes it.
        unlockBoardIndex_ = board;
        showOnScene(ConfirmDialog::create(this, StringTunables::getString("dialog_title_unlock"),
                                          StringTunables::getString("dialog_unlock_hero_board")));
    } else if (state == BoardState::kInvisible) {
        UIToast::showKey(this, "toast_endless_board_invisible");
    } else {
        showOnScene(EndlessChooseHeroLayer::create(this, mapIndex_));
    }
}

// Taking the number also clears it, so a confirmation with no board waiting, or a second one for
// the same question, charges nothing. It is cleared when the crystals do not suffice as well:
// after buying some, the player has to tap the board again.
void EndlessLevelLayer::onUnlockHeroBoard() {
    const int board = std::exchange(unlockBoardIndex_, 0);
    if (board == 0) return;
    CrystalManager& wallet = *CrystalManager::getInstance();
    if (!wallet.canAfford(CrystalType::Purple, kBoardPrice))
        return showOnScene(BuyMaxCrystalDialog::create(this, false));

    wallet.addCoin(CrystalType::Purple, -kBoardPrice);
    boards().unlockHeroBoard(mapIndex_, board);
    saveBoards();
    // The slots do not follow the manager by themselves; without this the board would still look
    // locked.
    updateSelectedHero();
    StatisticAdapter::use("um_buy_unlock_hero_num", 1, kBoardPrice * 100);
    StatisticAdapter::purpC_use("countly_pc_use_unlock_hero_num", kBoardPrice);
}

void EndlessLevelLayer::onEnter() {
    ModeLevelCard::onEnter();
    corvane::cvlog("subscribe event  >>> %s", Notify::kConfirmOk);
    observe(Notify::kConfirmOk, [this] { onUnlockHeroBoard(); });
}

void EndlessLevelLayer::onExit() {
    ModeLevelCard::onExit();
    corvane::cvlog("unsubscribe event  >>> %s", Notify::kConfirmOk);
    unobserve(Notify::kConfirmOk);
    // Picks made in EndlessChooseHeroLayer go to EndlessModeMgr without a save there, so leaving
    // the card writes them out.
    saveBoards();
}
