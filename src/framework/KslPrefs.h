/*
 * Declares the game's single access point to its saved facts, as static methods, so no object is
 * created and any code can ask. Callers read with a getter, change a value with its setter and
 * then call flush(), since the setters leave that step to them; finishFirstPlayAnimation() is the
 * exception and flushes by itself. Where a method takes a key, the caller owns the naming and must
 * pass the same string to the getter and the setter.
 */
#pragma once

#include <string>

/// One pair of accessors for each saved fact of the game. A setter without a value records its fact for good.
/// None of them flushes.
class KslPrefs {
public:
    // One call covers a whole group of changes, so set everything that belongs together, such as a
    // price paid and the item bought, before calling it.
    static void flush();

    /// Crystals, talents and battle props.
    static int getCoin();
    // Stores the new total and does not add to the old one. To spend 30 of 100, read the total and
    // store 70; the value is not checked, so keeping it from going below zero is up to the caller.
    // The same holds for the other counts.
    static void setCoin(int value);
    static int getPurpleCoin();
    static void setPurpleCoin(int value);
    static int getUpgrades(const std::string& key);
    static void setUpgrades(const std::string& key, int value);
    static int getSupplyCount(const std::string& key);
    static void setSupplyCount(const std::string& key, int value);
    static bool getSupplyUnlocked();
    static void setSupplyUnlocked();

    /// The first run and the two unlocks share one key, which holds whichever was recorded last.
    static bool getFirstLogin();
    // Call this before the unlock setters, not after them: it overwrites the shared key, and a
    // recorded unlock would then read as locked.
    static void setFirstLogin();
    static bool isMissionModeUnlock();
    static void setMissionModeUnlock();
    static bool isEndlessModeUnlock();
    static void setEndlessModeUnlock();

    /// Progress.
    static long getInstallTime();
    static void setInstallTime(long time);
    static int getLastFinishedLevel(const std::string& key);
    static void setLastFinishedLevel(const std::string& key, int value);
    static std::string getStarsPerLevel(const std::string& key);
    // The text is stored as given and comes back the same way; its layout is a matter between the
    // callers that write and read it.
    static void setStarsPerLevel(const std::string& key, const std::string& text);
    static std::string getPurpleCrystalPerLevel(const std::string& key);
    static void setPurpleCrystalPerLevel(const std::string& key, const std::string& text);
    static int getStarAlreadyAcquired();
    static void setStarAlreadyAcquired(int value);
    static int getAchievement(const std::string& key);
    static void setAchievement(const std::string& key, int value);
    static bool getAchievementPicked(const std::string& key);
    // Takes false as well, so a pick can be undone, unlike the unlocks recorded by setters without
    // a value.
    static void setAchievementPicked(const std::string& key, bool value);
    static bool getUnitUnlock(const std::string& key);
    static void setUnitUnlock(const std::string& key);
    static std::string getDailyBonus(const std::string& key);
    static void setDailyBonus(const std::string& key, const std::string& text);
    static int getDailyBonusCount(const std::string& key);
    static void setDailyBonusCount(const std::string& key, int value);
    static std::string getEndlessPlayerName();
    static void setEndlessPlayerName(const std::string& text);
    static std::string getEndlessHeroBoardInfos();
    static void setEndlessHeroBoardInfos(const std::string& text);
    static std::string getTaskEnergyInfos();
    static void setTaskEnergyInfos(const std::string& text);

    /// Heroes, by the name of their prototype.
    static bool getHeroHasBuy(const std::string& hero);
    // Independent of setHeroHasBattle(): neither one reads or changes the other's entry.
    static void setHeroHasBuy(const std::string& hero, bool value);
    static bool getHeroHasBattle(const std::string& hero);
    static void setHeroHasBattle(const std::string& hero, bool value);
    static std::string getPetBattle(const std::string& hero);
    static void setPetBattle(const std::string& hero, const std::string& text);

    /// Settings.
    static std::string getLocale();
    static void setLocale(const std::string& text);
    static bool getBgMusicSetting();
    static void setBgMusicSetting(bool on);
    static bool getEffectSetting();
    static void setEffectSetting(bool on);
    static bool getIsFragementBuyWarn();
    static void setIsFragementBuyWarn(bool value);

    /// Downloads.
    static std::string getStoreXmlModified();
    static void setStoreXmlModified(const std::string& text);
    static std::string getNotifyXmlModified();
    static void setNotifyXmlModified(const std::string& text);
    static bool getStoreDownload();
    static void setStoreDownload();

    /// Purchases and gifts.
    static bool getFirstBuy();
    static void setFirstBuy(bool value);
    static bool getIsNewerGiftGet();
    // Has no counterpart that clears it, so call it only once the gift has really been handed
    // over.
    static void setIsNewerGiftGet();
    static bool getGrownthGiftHasBuy();
    static void setGrownthGiftHasBuy();
    static bool getGrownthGiftRecieved(const std::string& key);
    // One entry for each key, separate from setGrownthGiftHasBuy(), which records the purchase
    // itself. Buying does not mark any part as received.
    static void setGrownthGiftRecieved(const std::string& key);
    static bool getMysteriouGiftHasBuy();
    /// Paid for and not yet opened; the getter above says whether there are any.
    static int getMysteriousGiftsOwed();
    // Takes the number still owed after the change: with 3 owed, opening one means storing 2.
    // Storing 0 also turns getMysteriouGiftHasBuy() false.
    static void setMysteriousGiftsOwed(int count);
    static bool getBigGiftHasBuy();
    static void setBigGiftHasBuy(bool value);
    // Gives -1 while no week is recorded, so check for that before working out a difference in
    // weeks.
    static int getLastBuyBigGiftWeek();
    static void setLastBuyBigGiftWeek(int value);
    static long getDiscountItemFinishTime(const std::string& key);
    static void setDiscountItemFinishTime(const std::string& key, long time);

    /// When dialogs were last shown, in seconds since the epoch.
    static long getBigGiftShowTime();
    static void setBigGiftShowTime(long time);
    static long getNewerGiftLastShowTime();
    static void setNewerGiftLastShowTime(long time);
    static long getGrownGiftLastShowTime();
    static void setGrownGiftLastShowTime(long time);
    static long getNotifyLastShowTime();
    static void setNotifyLastShowTime(long time);
    static long getDialogLastShowTime();
    static void setDialogLastShowTime(long time);

    /// What the player has seen, and the "new" badges.
    static bool getHasEnterHeroEqiupment();
    static void setHasEnterHeroEqiupment(bool value);
    static bool getHasEnterHeroBag();
    static void setHasEnterHeroBag(bool value);
    static bool getIntroHasPlayed();
    static void setIntroHasPlayed(bool value);
    /// Each version of the game opens with the introductory battle, once.
    static bool isFirstPlayAnimationDue();
    // Affects the running version only; after an update isFirstPlayAnimationDue() is true again.
    static void finishFirstPlayAnimation();
    static bool getIsModeChangeAnimationPlay();
    static void setIsModeChangeAnimationPlay(bool value);
    static bool getAssassHasNew();
    // Takes both values, so the same setter puts the badge up and removes it.
    static void setAssassHasNew(bool value);
    static bool getWizardHasNew();
    static void setWizardHasNew(bool value);
    static bool getAwardHasNew();
    static void setAwardHasNew(bool value);
};
