/*
 * Runs the lobby of the boss war: it asks the client for match, ranking and status records and
 * rebuilds its two panels from them. The fetch methods send requests, and the replies come back as
 * notifications subscribed in onEnter, so the reply handlers read the client's records and not the
 * notification's value. isFetchingMatch and isFetchingRank let one request of each kind run at a
 * time, and both the success and the failure handler clear the flag. A fight starts only after a
 * new status reply shows an open war, with match info received and the version accepted.
 */
#include "worldboss/screens/WorldBossMapLayer.h"

#include "app/StatisticAdapter.h"
#include "app/VersionCheck.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/screens/CrystalWidget.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/SysUtil.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/MessageDialog.h"
#include "ui/ModeLayer.h"
#include "ui/ProgressLayer.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/ChooseHeroDialog.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kProgressName[] = "ProgressLayer";
constexpr char kVersionErrorOk[] = "version_error_confirm_1";
constexpr char kVersionErrorExit[] = "version_error_confirm_2";
constexpr char kFlagSheet[] = "images/ui/nation_flag.plist";
// Paid in purple crystals: onUnlockBoard checks the balance against it before taking it.
constexpr int kBoardPrice = 10;
constexpr int kLeastHeroes = 2;
// Marks the pending retry of the ranking, so that askForRankingAgainSoon can find and stop it
// before starting another.
constexpr int kRankAgainTag = 0x52414e4b;
constexpr float kRankAgainSeconds = 10;

WorldBossModeMgr& mode() { return *WorldBossModeMgr::getInstance(); }
WDBossMgr& client() { return *WDBossMgr::getInstance(); }

void saveAwards() {
    mode().saveRankAward();
    // Flushed last, so that what saveRankAward has just stored goes out with it.
    corvane::CVUserDefault::flush();
}

void forgetOldWars() {
    mode().cleanMatch();
    saveAwards();
}

int battledHeroNum() {
    // The projection hands isHero the content of each board and leaves out its key, so boards that
    // hold no hero do not count.
    return static_cast<int>(
        std::ranges::count_if(mode().getBoards(), HeroBoards::isHero, &HeroBoards::Table::value_type::second));
}

bool isVersionAccepted() {
    const std::string& least = client().getMatchInfo().version;
    // Match info with an empty version counts as not accepted, and no comparison is made then.
    return !least.empty() && VersionCheck::versionCompare(least, SysUtil::getVersion()) >= 0;
}

std::string newsTabPicture(bool selected) {
    // The picture has its text drawn in, so the locale is part of the name: with "en" the selected
    // tab is world_boss_info_selected_en.png.
    return corvane::format(selected ? "world_boss_info_selected_%s.png" : "world_boss_info_normal_%s.png",
                           KslPrefs::getLocale());
}

std::string rankTabPicture(bool selected) {
    return corvane::format(selected ? "world_boss_rank_selected_%s.png" : "world_boss_rank_normal_%s.png",
                           KslPrefs::getLocale());
}

} // namespace

WorldBossMapLayer* WorldBossMapLayer::create() { return engine::create<WorldBossMapLayer>(); }

bool WorldBossMapLayer::init() {
    if (!GameUILayer::init()) return false;
    // The sheets are loaded before any widget is built, since the buttons and pictures below are
    // looked up by frame name.
    for (const char* sheet : {"images/ui/root_ui_choose_level.plist", "images/ui/dialog.plist", kFlagSheet})
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    addBackground(this, "images/world_boss_bg.png");
    addBackButton(this);
    addChild(CrystalWidget::createWithShopButton());
    newsTabButton =
        addPlainButton(this, newsTabPicture(true), onScreen(371, 547), withSound([this] { onNewsTabClicked(); }));
    rankTabButton =
        addPlainButton(this, rankTabPicture(false), onScreen(591, 547), withSound([this] { onRankTabClicked(); }));
    stretch(newsTabButton);
    stretch(rankTabButton);
    // Both views must exist before initNewsView and initRankView, which start by emptying them.
    // The first build shows whatever the client already holds; onEnter then asks for newer match
    // info.
    newsView = add(this, Node::create(), {0, 0});
    rankView = add(this, Node::create(), {0, 0});
    rankView->setVisible(false);
    initNewsView();
    initRankView();
    return true;
}

WorldBossMapLayer::~WorldBossMapLayer() {
    // The names are the middle part of the file name: "boss_bg" stands for
    // images/world_boss_boss_bg.png.
    for (const char* name : {"bg", "boss_bg", "me_bg", "score_rule_bg", "reward_rule_bg"})
        TextureCache::getInstance()->removeTextureForKey(corvane::format("images/world_boss_%s.png", name));
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kFlagSheet);
    if (mode().onAward()) saveAwards();
}

void WorldBossMapLayer::onEnter() {
    GameUILayer::onEnter();
    // The list keeps the name as a bare pointer, so pass constants that outlive the subscription,
    // not temporary strings.
    const auto on = [this](const char* name, Observer observer) {
        corvane::cvlog("subscribe event  >>> %s", name);
        subscriptions_.emplace_back(name, subscribe(name, std::move(observer)));
    };
    on(Notify::kSelectBattleHero, [this](const Value& picked) { onRefreshHeroBoard(picked); });
    on(Notify::kWDBossMatchInfo, [this](const Value&) { onWordbossMatchSynced(); });
    on(Notify::kWDBossMatchInfoFail, [this](const Value&) { onWordbossMatchSyncFailed(); });
    on(Notify::kWDBossRank, [this](const Value&) { onWordbossRankSynced(); });
    on(Notify::kWDBossRankFail, [this](const Value&) { onWordbossRankSyncFailed(); });
    on(Notify::kWDBossStatus, [this](const Value&) { onWordbossStatusSynced(); });
    on(Notify::kWDBossStatusFail, [this](const Value&) { onWordbossStatusSyncFailed(); });
    on(Notify::kConfirmOk, [this](const Value&) { onUnlockBoard(); });
    on(Notify::kConfirmExit, [this](const Value&) { unlockBoardKey.clear(); });
    on(kVersionErrorOk, [this](const Value&) { onBack(); });
    // Both answers to the version dialog leave the screen, so the player cannot stay in the lobby
    // by declining.
    on(kVersionErrorExit, [this](const Value&) { onBack(); });

    // The replies to earlier requests may have come while the shop was open.
    isFetchingMatch = isFetchingRank = false;
    // With the flags reset, a spinner left from an earlier request would have no reply to remove
    // it, and the fetch below adds its own.
    for (Node* waiting : {newsView, rankView, static_cast<Node*>(this)}) dismissProgress(waiting);
    fetchMatchInfo(true);
}

void WorldBossMapLayer::onExit() {
    GameUILayer::onExit();
    for (const auto& [name, subscription] : subscriptions_) corvane::cvlog("unsubscribe event  >>> %s", name);
    // The list is emptied here because onEnter fills it anew; otherwise a second visit would hold
    // each subscription twice.
    subscriptions_.clear();
}

void WorldBossMapLayer::onBack(Ref*) {
    playButtonSound();
    replaceScreen(ModeLayer::create());
}

void WorldBossMapLayer::showTab(bool news) {
    setButtonPicture(newsTabButton, newsTabPicture(news));
    setButtonPicture(rankTabButton, rankTabPicture(!news));
    newsView->setVisible(news);
    rankView->setVisible(!news);
    // The spinner of a fight request hangs on the layer itself, not on a tab's view, so hiding the
    // views would leave it up.
    dismissProgress(this);
}

void WorldBossMapLayer::onNewsTabClicked() {
    showTab(true);
    fetchMatchInfo(true);
}

void WorldBossMapLayer::onRankTabClicked() {
    showTab(false);
    fetchRankInfo();
}

void WorldBossMapLayer::addProgress(Node* parent, bool blocks) {
    add(parent, ProgressLayer::create(this, blocks, blocks), at(0, 0).named(kProgressName));
}

void WorldBossMapLayer::dismissProgress(Node* parent) {
    // Finds the spinner by the name that addProgress gave it, and does nothing when there is none.
    if (Node* spinner = parent->getChildByName(kProgressName)) spinner->removeFromParent();
}

void WorldBossMapLayer::toast(const std::string& key) { UIToast::showKey(this, key, 2); }

void WorldBossMapLayer::fetchMatchInfo(bool blocks) {
    // The exchange sets the flag and tests its old value in one step: a second call while a reply
    // is due sends nothing and adds no second spinner.
    if (std::exchange(isFetchingMatch, true)) return;
    client().fetchMatchInfo();
    addProgress(newsView, blocks);
}

// Every reply builds a new countdown, which would ask again at once.
void WorldBossMapLayer::pollMatchInfo() {
    // The countdown calls this every second once the war's time is over. The timer runs on the
    // layer, because a reply throws away the news view's children.
    if (std::exchange(polledLately_, true)) return;
    runAction(sequence(delay(1), call([this] { polledLately_ = false; })));
    fetchMatchInfo(false);
}

void WorldBossMapLayer::fetchRankInfo() {
    if (std::exchange(isFetchingRank, true)) return;
    client().fetchRankInfo();
    // Rebuilt without waiting for the reply, so that the tab shows the records and the hold as
    // they are now.
    initRankView();
}

void WorldBossMapLayer::onWordbossMatchSynced() {
    // The rebuild also removes the spinner, which is a child of the news view; the failure handler
    // has to dismiss it itself.
    initNewsView();
    if (!isVersionAccepted() && !versionErrorShown_) showVersionError();
    const int status = client().getMatchInfo().status;
    // A closed war has a final ranking, so it is fetched even if the player never opens the rank
    // tab; its reply is what settles the award.
    if (status == WarStatus::kClosed) fetchRankInfo();
    if (status == WarStatus::kOpen) forgetOldWars();
    matchInfoReceived = true;
    isFetchingMatch = false;
    tipHeroesOnce();
}

void WorldBossMapLayer::onWordbossMatchSyncFailed() {
    dismissProgress(newsView);
    toast("network_error");
    isFetchingMatch = false;
    tipHeroesOnce();
}

void WorldBossMapLayer::onWordbossRankSynced() {
    const WDBossRankInfo& ranking = client().getRankInfo();
    // A rank of 0 means no place in the war, so nothing is finished for it. This comes before
    // initRankView, which asks the mode for the state of the award.
    if (ranking.status == WarStatus::kClosed && ranking.myRank.getValue() > 0) {
        mode().onBattleFinished();
        saveAwards();
    }
    if (ranking.status == WarStatus::kOpen) forgetOldWars();
    initRankView();
    rankInfoReceived = true;
    isFetchingRank = false;
}

void WorldBossMapLayer::onWordbossRankSyncFailed() {
    const WDBossMgr::RankHold hold = client().getRankHold();
    // Damage that is still on its way is said on the panel; the server is only said to be out of reach when it is.
    if (hold != WDBossMgr::RankHold::kNone) initRankView();
    // With no hold the panel stays as it is and only the toast appears. Damage on its way rebuilds
    // the panel without a toast, and any other hold does both.
    if (hold != WDBossMgr::RankHold::kDamageOnItsWay) toast("network_error");
    isFetchingRank = false;
    // The tab says that the ranking comes as soon as the damage is in.
    if (hold == WDBossMgr::RankHold::kDamageOnItsWay) askForRankingAgainSoon();
}

void WorldBossMapLayer::askForRankingAgainSoon() {
    // Stopping the earlier timer first keeps at most one retry pending, however often the request
    // fails.
    stopActionByTag(kRankAgainTag);
    Action* again = sequence(delay(kRankAgainSeconds), call([this] {
                                 // Checked when the timer fires, not when it is set. If the tab is
                                 // hidden by then the chain ends, and opening the tab starts a new
                                 // request.
                                 if (rankView->isVisible()) fetchRankInfo();
                             }));
    again->setTag(kRankAgainTag);
    runAction(again);
}

void WorldBossMapLayer::onWordbossStatusSynced() {
    dismissProgress(this);
    // The order matters: the version is read from the match info, so it is judged only once that
    // info has been received.
    if (client().getStatus().status != WarStatus::kOpen) return toast("world_boss_unopen");
    forgetOldWars();
    if (!matchInfoReceived) return toast("network_error");
    if (!isVersionAccepted()) return showVersionError();
    LevelTunables::toBattle(1, 1, GameMode::kWorldBoss, BattleKind::WorldBoss);
}

void WorldBossMapLayer::onWordbossStatusSyncFailed() {
    dismissProgress(this);
    toast("network_error");
}

void WorldBossMapLayer::initHeroBoard() {
    const Spot anchor = onScreen(263, 56);
    Node* plate = addPicture(newsView, "world_boss_hero_bg.png", anchor);
    engine::log("zeroHeroPoint x:%f y:%f", anchor.position.x, anchor.position.y);
    for (int slot = 0; slot < mode().getBoardSize(); ++slot) {
        // Board keys count from 1 and slots from 0. A board without content is skipped but keeps
        // its place, as x follows the slot: slot 0 is at 83, slot 2 at 217.
        const std::string key = TeamBoards::getBoardDes(slot + 1);
        const std::string content = mode().getBoardInfo(key);
        if (content.empty()) continue;
        addButton(plate, HeroBoards::getBoardImage(content), at(83 + 67 * slot, 49).named(key),
                  withSound([this, key] { onHeroBoardClicked(key); }));
    }
}

void WorldBossMapLayer::onHeroBoardClicked(const std::string& key) {
    // Read again at the tap, not captured when the button was built. A locked board asks for
    // payment, an empty or disabled one does nothing, and the rest open the hero choice.
    const std::string content = mode().getBoardInfo(key);
    if (content == BoardState::kLocked) {
        unlockBoardKey = key;
        showOnScene(ConfirmDialog::create(this, StringTunables::getString("dialog_title_unlock"),
                                          StringTunables::getString("dialog_unlock_hero_board")));
    } else if (!content.empty() && content != BoardState::kDisabled) {
        addChild(ChooseHeroDialog::create(this, mode().getBoards()));
    }
}

void WorldBossMapLayer::onRefreshHeroBoard(const Value& picked) {
    mode().setSelectHeroInfo(picked);
    saveBoards();
}

void WorldBossMapLayer::onUnlockBoard() {
    // Taking the key out spends the confirmation, so a repeated one cannot pay for the same board
    // again. The state is checked once more, as the notification may belong to another dialog.
    const std::string key = std::exchange(unlockBoardKey, {});
    if (mode().getBoardInfo(key) != BoardState::kLocked) return;
    auto* crystals = CrystalManager::getInstance();
    if (!crystals->canAfford(CrystalType::Purple, kBoardPrice))
        return showOnScene(BuyMaxCrystalDialog::create(this, false));
    crystals->addCoin(CrystalType::Purple, -kBoardPrice);
    mode().unlockBoard(key);
    saveBoards();
    StatisticAdapter::use("um_buy_unlock_hero_num", 1, 1000.0);
    StatisticAdapter::purpC_use("countly_pc_use_unlock_hero_num", kBoardPrice);
}

void WorldBossMapLayer::saveBoards() {
    mode().save();
    corvane::CVUserDefault::flush();
    // The hero boards are drawn only as part of the news view, so a change to them needs the whole
    // view rebuilt.
    initNewsView();
}

void WorldBossMapLayer::onFightClicked() {
    // Checked locally before asking the server; the battle itself starts in
    // onWordbossStatusSynced.
    if (battledHeroNum() < kLeastHeroes) return showShortOfHeroes();
    addProgress(this, true);
    client().syncStatus(true);
}

void WorldBossMapLayer::showShortOfHeroes() {
    addChild(MessageDialog::create(this, StringTunables::getString("dialog_tip_title"),
                                   StringTunables::getString("word_boss_short_hero_battle"), 20));
}

void WorldBossMapLayer::tipHeroesOnce() {
    // The flag is set on the first call even when there are heroes enough, so the tip has one
    // chance, at the first match reply or failure.
    if (!std::exchange(shortHeroTipShown, true) && battledHeroNum() < kLeastHeroes) showShortOfHeroes();
}

void WorldBossMapLayer::showVersionError() {
    versionErrorShown_ = true;
    // The dialog gets its own two event names, because the usual kConfirmOk would run
    // onUnlockBoard.
    showOnScene(ConfirmDialog::create(this, StringTunables::getString("dialog_tip_title"),
                                      StringTunables::getString("world_boss_version_error"), kVersionErrorOk,
                                      kVersionErrorExit));
}

void WorldBossMapLayer::addListPlate(Node* parent) {
    addPanel(parent, "world_boss_word_rank_bg.png", screenSize(366, 272), Spot(toScreen({540, 71})).anchored(0, 0),
             {21, 19, 21, 19});
}
