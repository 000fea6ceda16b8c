/*
 * Maps the typed accessors of KslPrefs onto single entries of corvane::CVUserDefault and keeps no
 * state of its own. A key is either one of the constants below, a hero's name plus a suffix, or a
 * string the caller hands in whole. Yes/no facts are stored in three forms: the store's own bool,
 * an int of 0 or 1, or a Marker number that has to match exactly, and a getter works only while
 * its setter uses the same form. Apart from finishFirstPlayAnimation(), the setters leave flushing
 * to the caller, who calls flush() after a group of changes.
 */
#include "framework/KslPrefs.h"

#include "framework/CVUserDefault.h"
#include "framework/SysUtil.h"

namespace {

using Store = corvane::CVUserDefault;

// These strings are the names under which values lie in the player's save, so their spelling is
// part of the save format. Correct a misspelt one, such as "endleess_player_name", and the getter
// looks under a new key and no longer finds what was stored under the old one.
constexpr char kFirstRunKey[] = "SFBLOd41";
constexpr char kCoinKey[] = "wnam33dy";
constexpr char kPurpleCoinKey[] = "purple_crystal";
constexpr char kSupplyUnlockedKey[] = "KFlvn94l";
constexpr char kInstallTimeKey[] = "game_first_login_time";
constexpr char kStarAlreadyAcquiredKey[] = "Vyksl2f3";
constexpr char kEndlessPlayerNameKey[] = "endleess_player_name";
constexpr char kEndlessHeroBoardInfosKey[] = "endleess_heroboard_infos";
constexpr char kTaskEnergyInfosKey[] = "task_energy_infos";
// Appended to a hero's name, so the hero "a" gets the entries "a_has_buy", "a_has_battle" and
// "a_battle_pet". They share one store with the fixed keys: a hero called "big_gift" would land on
// kBigGiftHasBuyKey.
constexpr char kHeroHasBuySuffix[] = "_has_buy";
constexpr char kHeroHasBattleSuffix[] = "_has_battle";
constexpr char kPetBattleSuffix[] = "_battle_pet";
constexpr char kLocaleKey[] = "ASnasf67";
constexpr char kBgMusicSettingKey[] = "DSF3dv78";
constexpr char kEffectSettingKey[] = "MKsdv78";
constexpr char kFragementBuyWarnKey[] = "FRAGEMENT_BUY_WARN";
constexpr char kStoreXmlModifiedKey[] = "NJlolm345";
constexpr char kNotifyXmlModifiedKey[] = "NOTIFY_XML_MODIFIED";
constexpr char kStoreDownloadKey[] = "Nsi7STORE_XML_DOWNLOAD8las";
constexpr char kFirstBuyKey[] = "game_first_buy";
constexpr char kNewerGiftGetKey[] = "SAFkm92k";
constexpr char kGrownthGiftHasBuyKey[] = "grownth_gift_revieved";
// Holds a count and not a flag, despite its text: see getMysteriousGiftsOwed().
constexpr char kMysteriouGiftHasBuyKey[] = "mysterious_gift_has_buy";
constexpr char kBigGiftHasBuyKey[] = "big_gift_has_buy";
constexpr char kLastBuyBigGiftWeekKey[] = "last_buy_big_gift_week";
constexpr char kBigGiftShowTimeKey[] = "big_gift_show_time";
constexpr char kNewerGiftLastShowTimeKey[] = "new_gift_last_show_time";
constexpr char kGrownGiftLastShowTimeKey[] = "grown_gift_last_show_time";
constexpr char kNotifyLastShowTimeKey[] = "notify_dialog_last_show_time";
constexpr char kDialogLastShowTimeKey[] = "all_dialog_last_show_time";
constexpr char kEnterHeroEqiupmentKey[] = "first_enter_hero_equipment";
constexpr char kEnterHeroBagKey[] = "first_enter_hero_bag";
constexpr char kIntroHasPlayedKey[] = "intro_animation_has_played";
constexpr char kModeChangeAnimationPlayKey[] = "mode_change_animation_play";
constexpr char kAssassHasNewKey[] = "assassin_has_new";
constexpr char kWizardHasNewKey[] = "wizard_has_new";
constexpr char kAwardHasNewKey[] = "award_has_new";

/// The numbers that stand for "yes" in the save.
enum class Marker {
    // Values already written to saves are compared with these numbers, so changing one turns a
    // recorded "yes" into "no". Taken is used under several keys, which does no harm because each
    // key is checked on its own.
    Taken = 1,
    // FirstRun, MissionMode and EndlessMode are all written under kFirstRunKey, so they must
    // differ from each other, or one fact would read as another, and from 0, which getFirstLogin()
    // takes to mean that nothing was recorded.
    FirstRun = 7411,
    MissionMode = 2963,
    EndlessMode = 5807,
    Supply = 3319,
    StoreDownload = 9127,
    UnitUnlock = 4673,
    GrowthGift = 6551,
};

// True for the exact number only. With Marker::Supply a stored 3319 is a yes, while 0, 1 or
// another marker's number is a no, so a plain setIntForKey(key, true) can't stand in for mark().
bool isMarked(const std::string& key, Marker marker) { return Store::getIntForKey(key) == static_cast<int>(marker); }
void mark(const std::string& key, Marker marker) { Store::setIntForKey(key, static_cast<int>(marker)); }

} // namespace

void KslPrefs::flush() { Store::flush(); }

int KslPrefs::getCoin() { return Store::getIntForKey(kCoinKey); }
void KslPrefs::setCoin(int value) { Store::setIntForKey(kCoinKey, value); }
int KslPrefs::getPurpleCoin() { return Store::getIntForKey(kPurpleCoinKey); }
void KslPrefs::setPurpleCoin(int value) { Store::setIntForKey(kPurpleCoinKey, value); }
// The key goes to the store as it is, with no prefix to tell upgrades from supplies, levels or
// achievements. Callers must keep those names apart themselves: getUpgrades() and getSupplyCount()
// with the same key read the same entry, and a key equal to one of the constants above would
// overwrite that fact.
int KslPrefs::getUpgrades(const std::string& key) { return Store::getIntForKey(key); }
void KslPrefs::setUpgrades(const std::string& key, int value) { Store::setIntForKey(key, value); }
int KslPrefs::getSupplyCount(const std::string& key) { return Store::getIntForKey(key); }
void KslPrefs::setSupplyCount(const std::string& key, int value) { Store::setIntForKey(key, value); }
bool KslPrefs::getSupplyUnlocked() { return isMarked(kSupplyUnlockedKey, Marker::Supply); }
void KslPrefs::setSupplyUnlocked() { mark(kSupplyUnlockedKey, Marker::Supply); }

// Asks for 0 and not for the absence of Marker::FirstRun, because the same entry may hold an
// unlock instead. After setMissionModeUnlock() it holds 2963, so this still answers false, as it
// should for a player who has got that far.
bool KslPrefs::getFirstLogin() { return Store::getIntForKey(kFirstRunKey) == 0; }
void KslPrefs::setFirstLogin() { mark(kFirstRunKey, Marker::FirstRun); }
bool KslPrefs::isMissionModeUnlock() { return isMarked(kFirstRunKey, Marker::MissionMode); }
// Replaces whatever the shared entry held. Going from 7411 to 2963 and then, through
// setEndlessModeUnlock(), to 5807 makes isMissionModeUnlock() false again, so a true answer means
// that this was the latest of the three steps, not merely that it once happened.
void KslPrefs::setMissionModeUnlock() { mark(kFirstRunKey, Marker::MissionMode); }
bool KslPrefs::isEndlessModeUnlock() { return isMarked(kFirstRunKey, Marker::EndlessMode); }
void KslPrefs::setEndlessModeUnlock() { mark(kFirstRunKey, Marker::EndlessMode); }

// Times use the store's encrypted 64-bit calls, where counts use the plain int ones. Move a getter
// and its setter together if either has to change.
long KslPrefs::getInstallTime() { return Store::getEncryptInt64ForKey(kInstallTimeKey); }
void KslPrefs::setInstallTime(long time) { Store::setEncryptInt64ForKey(kInstallTimeKey, time); }
int KslPrefs::getLastFinishedLevel(const std::string& key) { return Store::getIntForKey(key); }
void KslPrefs::setLastFinishedLevel(const std::string& key, int value) { Store::setIntForKey(key, value); }
std::string KslPrefs::getStarsPerLevel(const std::string& key) { return Store::getStringForKey(key); }
void KslPrefs::setStarsPerLevel(const std::string& key, const std::string& text) { Store::setStringForKey(key, text); }
std::string KslPrefs::getPurpleCrystalPerLevel(const std::string& key) { return Store::getStringForKey(key); }
void KslPrefs::setPurpleCrystalPerLevel(const std::string& key, const std::string& text) {
    Store::setStringForKey(key, text);
}
int KslPrefs::getStarAlreadyAcquired() { return Store::getIntForKey(kStarAlreadyAcquiredKey); }
void KslPrefs::setStarAlreadyAcquired(int value) { Store::setIntForKey(kStarAlreadyAcquiredKey, value); }
int KslPrefs::getAchievement(const std::string& key) { return Store::getIntForKey(key); }
void KslPrefs::setAchievement(const std::string& key, int value) { Store::setIntForKey(key, value); }
// Shares its key space with getAchievement(), which reads the same kind of int. Given the same
// key, an achievement value of 5 would read here as picked, so the two need different keys.
bool KslPrefs::getAchievementPicked(const std::string& key) { return Store::getIntForKey(key) != 0; }
void KslPrefs::setAchievementPicked(const std::string& key, bool value) { Store::setIntForKey(key, value); }
// Each unit has its own key but all share one marker, and no method here takes an unlock back.
bool KslPrefs::getUnitUnlock(const std::string& key) { return isMarked(key, Marker::UnitUnlock); }
void KslPrefs::setUnitUnlock(const std::string& key) { mark(key, Marker::UnitUnlock); }
std::string KslPrefs::getDailyBonus(const std::string& key) { return Store::getStringForKey(key); }
void KslPrefs::setDailyBonus(const std::string& key, const std::string& text) { Store::setStringForKey(key, text); }
int KslPrefs::getDailyBonusCount(const std::string& key) { return Store::getIntForKey(key); }
void KslPrefs::setDailyBonusCount(const std::string& key, int value) { Store::setIntForKey(key, value); }
std::string KslPrefs::getEndlessPlayerName() { return Store::getStringForKey(kEndlessPlayerNameKey); }
void KslPrefs::setEndlessPlayerName(const std::string& text) { Store::setStringForKey(kEndlessPlayerNameKey, text); }
std::string KslPrefs::getEndlessHeroBoardInfos() { return Store::getStringForKey(kEndlessHeroBoardInfosKey); }
void KslPrefs::setEndlessHeroBoardInfos(const std::string& text) {
    Store::setStringForKey(kEndlessHeroBoardInfosKey, text);
}
std::string KslPrefs::getTaskEnergyInfos() { return Store::getStringForKey(kTaskEnergyInfosKey); }
void KslPrefs::setTaskEnergyInfos(const std::string& text) { Store::setStringForKey(kTaskEnergyInfosKey, text); }

// Only 1 counts as bought, which is what true becomes when the setter turns its bool into an int;
// false is stored as 0.
bool KslPrefs::getHeroHasBuy(const std::string& hero) { return Store::getIntForKey(hero + kHeroHasBuySuffix) == 1; }
void KslPrefs::setHeroHasBuy(const std::string& hero, bool value) {
    Store::setIntForKey(hero + kHeroHasBuySuffix, value);
}
bool KslPrefs::getHeroHasBattle(const std::string& hero) {
    return Store::getIntForKey(hero + kHeroHasBattleSuffix) == 1;
}
void KslPrefs::setHeroHasBattle(const std::string& hero, bool value) {
    Store::setIntForKey(hero + kHeroHasBattleSuffix, value);
}
std::string KslPrefs::getPetBattle(const std::string& hero) { return Store::getStringForKey(hero + kPetBattleSuffix); }
void KslPrefs::setPetBattle(const std::string& hero, const std::string& text) {
    Store::setStringForKey(hero + kPetBattleSuffix, text);
}

std::string KslPrefs::getLocale() { return Store::getStringForKey(kLocaleKey); }
void KslPrefs::setLocale(const std::string& text) { Store::setStringForKey(kLocaleKey, text); }
// The second argument is the fallback for a player who has not chosen yet, so music and effects
// start switched on.
bool KslPrefs::getBgMusicSetting() { return Store::getBoolForKey(kBgMusicSettingKey, true); }
void KslPrefs::setBgMusicSetting(bool on) { Store::setBoolForKey(kBgMusicSettingKey, on); }
bool KslPrefs::getEffectSetting() { return Store::getBoolForKey(kEffectSettingKey, true); }
void KslPrefs::setEffectSetting(bool on) { Store::setBoolForKey(kEffectSettingKey, on); }
// Stored as an int, unlike the two sound settings, with 1 as the fallback: the warning stays on
// until a 0 is stored by setIsFragementBuyWarn(false).
bool KslPrefs::getIsFragementBuyWarn() { return Store::getIntForKey(kFragementBuyWarnKey, 1) == 1; }
void KslPrefs::setIsFragementBuyWarn(bool value) { Store::setIntForKey(kFragementBuyWarnKey, value); }

std::string KslPrefs::getStoreXmlModified() { return Store::getStringForKey(kStoreXmlModifiedKey); }
void KslPrefs::setStoreXmlModified(const std::string& text) { Store::setStringForKey(kStoreXmlModifiedKey, text); }
std::string KslPrefs::getNotifyXmlModified() { return Store::getStringForKey(kNotifyXmlModifiedKey); }
void KslPrefs::setNotifyXmlModified(const std::string& text) { Store::setStringForKey(kNotifyXmlModifiedKey, text); }
bool KslPrefs::getStoreDownload() { return isMarked(kStoreDownloadKey, Marker::StoreDownload); }
void KslPrefs::setStoreDownload() { mark(kStoreDownloadKey, Marker::StoreDownload); }

bool KslPrefs::getFirstBuy() { return Store::getIntForKey(kFirstBuyKey) != 0; }
void KslPrefs::setFirstBuy(bool value) { Store::setIntForKey(kFirstBuyKey, value); }
bool KslPrefs::getIsNewerGiftGet() { return isMarked(kNewerGiftGetKey, Marker::Taken); }
void KslPrefs::setIsNewerGiftGet() { mark(kNewerGiftGetKey, Marker::Taken); }
bool KslPrefs::getGrownthGiftHasBuy() { return isMarked(kGrownthGiftHasBuyKey, Marker::GrowthGift); }
void KslPrefs::setGrownthGiftHasBuy() { mark(kGrownthGiftHasBuyKey, Marker::GrowthGift); }
bool KslPrefs::getGrownthGiftRecieved(const std::string& key) { return isMarked(key, Marker::Taken); }
void KslPrefs::setGrownthGiftRecieved(const std::string& key) { mark(key, Marker::Taken); }
// Worked out from the count, so there is no flag that could disagree with it and no setter of its
// own. With 2 gifts owed this is true; once setMysteriousGiftsOwed(0) is called it is false.
bool KslPrefs::getMysteriouGiftHasBuy() { return getMysteriousGiftsOwed() > 0; }
int KslPrefs::getMysteriousGiftsOwed() { return Store::getIntForKey(kMysteriouGiftHasBuyKey); }
void KslPrefs::setMysteriousGiftsOwed(int count) { Store::setIntForKey(kMysteriouGiftHasBuyKey, count); }
bool KslPrefs::getBigGiftHasBuy() { return Store::getIntForKey(kBigGiftHasBuyKey) != 0; }
void KslPrefs::setBigGiftHasBuy(bool value) { Store::setIntForKey(kBigGiftHasBuyKey, value); }
// The fallback of -1 keeps "no purchase recorded" apart from a recorded week 0.
int KslPrefs::getLastBuyBigGiftWeek() { return Store::getIntForKey(kLastBuyBigGiftWeekKey, -1); }
void KslPrefs::setLastBuyBigGiftWeek(int value) { Store::setIntForKey(kLastBuyBigGiftWeekKey, value); }
long KslPrefs::getDiscountItemFinishTime(const std::string& key) { return Store::getEncryptInt64ForKey(key); }
void KslPrefs::setDiscountItemFinishTime(const std::string& key, long time) { Store::setEncryptInt64ForKey(key, time); }

long KslPrefs::getBigGiftShowTime() { return Store::getEncryptInt64ForKey(kBigGiftShowTimeKey); }
void KslPrefs::setBigGiftShowTime(long time) { Store::setEncryptInt64ForKey(kBigGiftShowTimeKey, time); }
long KslPrefs::getNewerGiftLastShowTime() { return Store::getEncryptInt64ForKey(kNewerGiftLastShowTimeKey); }
void KslPrefs::setNewerGiftLastShowTime(long time) { Store::setEncryptInt64ForKey(kNewerGiftLastShowTimeKey, time); }
long KslPrefs::getGrownGiftLastShowTime() { return Store::getEncryptInt64ForKey(kGrownGiftLastShowTimeKey); }
void KslPrefs::setGrownGiftLastShowTime(long time) { Store::setEncryptInt64ForKey(kGrownGiftLastShowTimeKey, time); }
long KslPrefs::getNotifyLastShowTime() { return Store::getEncryptInt64ForKey(kNotifyLastShowTimeKey); }
void KslPrefs::setNotifyLastShowTime(long time) { Store::setEncryptInt64ForKey(kNotifyLastShowTimeKey, time); }
long KslPrefs::getDialogLastShowTime() { return Store::getEncryptInt64ForKey(kDialogLastShowTimeKey); }
void KslPrefs::setDialogLastShowTime(long time) { Store::setEncryptInt64ForKey(kDialogLastShowTimeKey, time); }

bool KslPrefs::getHasEnterHeroEqiupment() { return Store::getIntForKey(kEnterHeroEqiupmentKey) != 0; }
void KslPrefs::setHasEnterHeroEqiupment(bool value) { Store::setIntForKey(kEnterHeroEqiupmentKey, value); }
bool KslPrefs::getHasEnterHeroBag() { return Store::getIntForKey(kEnterHeroBagKey) != 0; }
void KslPrefs::setHasEnterHeroBag(bool value) { Store::setIntForKey(kEnterHeroBagKey, value); }
bool KslPrefs::getIntroHasPlayed() { return Store::getIntForKey(kIntroHasPlayedKey) != 0; }
void KslPrefs::setIntroHasPlayed(bool value) { Store::setIntForKey(kIntroHasPlayedKey, value); }
// The version is part of the key, so an update finds no entry of its own and gets the fallback,
// true. Version "1.2" asks for "first_play_animation_1.2", and what was stored for "1.1" has no
// say in it.
bool KslPrefs::isFirstPlayAnimationDue() {
    return corvane::CVUserDefault::getBoolForKey("first_play_animation_" + SysUtil::getVersion(), true);
}
void KslPrefs::finishFirstPlayAnimation() {
    // Must build exactly the key that isFirstPlayAnimationDue() reads, or the animation would stay
    // due. The entries of earlier versions are left in the store.
    corvane::CVUserDefault::setBoolForKey("first_play_animation_" + SysUtil::getVersion(), false);
    // Flushed at once, unlike the other setters, so the caller need not follow up with flush() for
    // the animation to count as played.
    flush();
}
bool KslPrefs::getIsModeChangeAnimationPlay() { return Store::getIntForKey(kModeChangeAnimationPlayKey) != 0; }
void KslPrefs::setIsModeChangeAnimationPlay(bool value) { Store::setIntForKey(kModeChangeAnimationPlayKey, value); }
bool KslPrefs::getAssassHasNew() { return Store::getIntForKey(kAssassHasNewKey) != 0; }
void KslPrefs::setAssassHasNew(bool value) { Store::setIntForKey(kAssassHasNewKey, value); }
bool KslPrefs::getWizardHasNew() { return Store::getIntForKey(kWizardHasNewKey) != 0; }
void KslPrefs::setWizardHasNew(bool value) { Store::setIntForKey(kWizardHasNewKey, value); }
bool KslPrefs::getAwardHasNew() { return Store::getIntForKey(kAwardHasNewKey) != 0; }
void KslPrefs::setAwardHasNew(bool value) { Store::setIntForKey(kAwardHasNewKey, value); }
