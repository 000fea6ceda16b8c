/*
 * Offers the reports as static functions, with no object to make or pass around. They fall into
 * two families that reach different receivers, and neither passes a report on to the other. A
 * caller therefore picks the family that should hear of something, or calls both.
 */
#pragma once

#include <map>
#include <string>

/// The one door through which the game reports what players do. Nothing here changes the game.
/// A `level` that is a text is the level's name.
class StatisticAdapter {
public:
    using Text = const std::string&;
    using Attributes = std::map<std::string, std::string>;

    /// Only the first call acts.
    static void init(Text appKey, Text channelId);
    static void onEnterBackground();
    static void onEnterForeground();
    static void end();
    static void beginLogPageView(Text page);
    static void endLogPageView(Text page);

    // To the native analytics kit, each with a crash-report breadcrumb.
    static void event(Text id, Text label = {});
    static void nextWaveEvent(Text id, Text label, int wave);
    static void use(Text item, int amount, double price);
    static void buy(Text item, int amount, double price);
    // An amount of zero or less is dropped.
    static void bonus(double amount, int source);
    // Where a channel's payment service listens too, it gets cash and coin cut to whole numbers.
    static void pay(double cash, int source, double coin);
    static void pay(double cash, int source, Text item, int amount, double price);
    static void payBlueCrystal(double cash, int source, double coin);
    // Takes a number of crystals, not of coins; the conversion happens inside.
    static void payPurpleCrystal(double amount);
    // Marks the level by its index; levelWin() or levelLose() has to follow with the same one.
    static void levelStart(int levelIndex);
    // Sends the battle's conditions only and does not replace levelStart().
    static void startLevel(Text level, float damageFactor, int loseTimes);
    static void levelWin(Text level, int minutes, int stars, int levelIndex);
    static void levelLose(Text level, int minutes, int levelIndex, bool finished);
    static void restartLevel(int wave, int waveCount, Text level);
    static void upgradeEquip(Text hero, Text equipment, int equipmentLevel, Text level);
    static void mixPet(Text pet, int petLevel, int subLevel, Text level);
    static void hatchPet(Text pet, int subLevel, Text level);
    static void petShow(Text pet, int petLevel, int subLevel, Text level);
    static void heroShow(Text hero, int heroLevel, Text level);
    static void learnTowerSkill(Text skill, int skillLevel, Text level);
    static void buildTower(Text tower, int towerLevel, Text level);
    static void sellTower(Text tower, int towerLevel, Text level);

    // To the analytics kit on the Java side, while the build switches it on.
    static void event_countly(Text name);
    static void recordCountlyEvent(Text name, const Attributes& segmentation);
    // The crystal and payment reports come through here with a count of 1 and their amount or
    // price as the sum; promotionCode() passes a count of its own.
    static void recordCountlyValue(Text name, const Attributes& segmentation, int count, double sum);
    static void promotionCode(Text type, int count, double value);
    static void blueC_get(Text source, int amount);
    static void blueC_use(Text reason, int amount);
    static void purpC_get(Text source, int amount);
    static void purpC_use(Text reason, int amount);
    // The price is looked up by the product id, so the caller passes none.
    static void pay_success(Text productId);
    static void daily(int day);
    static void level_finish_first_time(int levelIndex, int stars);
    static void level_finish_by_3star(int levelIndex);
    static void level_finish(int levelIndex);
    static void endless(int levelIndex);
    static void expedition(int levelIndex);
    static void hero_buy(Text name);
    // This and the four after it use the name as the segment's key and the level as its value.
    static void hero(Text name, int level);
    static void equip(Text name, int level);
    static void pet(Text name, int level);
    static void talent(Text name, int level);
    static void heroSkill(Text name, int level);
    static void buy_gift(Text typeId);
    static void video_watch(Text where);
    static void video_end(Text where);
    static void prop_use(Text prop, int amount);
    static void prop_get(Text prop, int amount);
    static void archivement(Text achievement);
    static void daily_task(Text task);
};
