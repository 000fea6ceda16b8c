/*
 * Turns what happens in play into analytics reports. One group of functions calls the Umeng kit
 * through MobClickCpp and leaves breadcrumbs; its pay and level functions can also tell the
 * payment service of channel 360. The other group builds an argument list for the Countly helper
 * on the Java side and sends it through record(), which holds the one check of the build's switch.
 * The groups do not call each other, so a happening that both should know of needs a call to each.
 * init() starts the Umeng kit and keeps its loop scheduled.
 */
#include "app/StatisticAdapter.h"

#include <string_view>
#include <utility>

#include "app/BuildConfig.h"
#include "app/bridges/Breadcrumb.h"
#include "app/bridges/Java.h"
#include "app/bridges/MobClickCpp.h"
#include "app/bridges/Pay.h"
#include "battle/LevelAdapter.h"
#include "economy/PayAdapter.h"
#include "engine/Engine.h"
#include "equipment/EquipmentSystem.h"
#include "framework/Log.h"
#include "pets/PetSystem.h"

using namespace corvane;
using namespace engine;

using umeng::MobClickCpp;

namespace {

using std::to_string;
using Attributes = StatisticAdapter::Attributes;

constexpr int kCoinsPerPurpleCrystal = 100;
constexpr int kBonusSourcePurchase = 1;

void leave(std::string_view pattern, const auto&... values) { Breadcrumb::leaveBreadcrumb(pattern, values...); }

/// The payment service of one channel wants to hear of levels and payments too; null on the others.
const Pay* listeningPayService() {
    return BuildConfig::getInstance()->getChannelId() == "360" ? Pay::getInstance() : nullptr;
}

// Splits the map into two lists in which equal indexes belong together. std::map walks its keys in
// order, capitals first, so action = x and TYPE = get become the keys TYPE, action and the values
// get, x, followed by their number, 2, and the count.
std::vector<java::Argument> countlyArguments(const std::string& name, const Attributes& segmentation, int count) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const auto& [key, value] : segmentation) {
        keys.push_back(key);
        values.push_back(value);
    }
    return {name, keys, values, static_cast<int>(keys.size()), count};
}

// The switch is tested first, so a build without Countly does not cross into Java. The result is
// then false, and the callers skip their log line.
bool record(std::vector<java::Argument> arguments) {
    return BuildConfig::getInstance()->isCountlyEnable() &&
           java::call(java::kCountlyUtils, "record", std::move(arguments));
}

void recordLevel(const std::string& event, int levelIndex) {
    StatisticAdapter::recordCountlyEvent(event, {{"NAME", LevelAdapter::getLevelNameForStat(levelIndex)}});
}

/// For something that has levels: a tower or a tower's skill.
void reportRank(const char* eventId, const std::string& what, const std::string& name, int rank,
                const std::string& level) {
    // For the tower Arrow at rank 2 this sends tower = Arrow and tower_level = Arrow_lv2, so one
    // attribute counts the tower and the other counts it at that rank.
    MobClickCpp::event(eventId,
                       Attributes{{what, name}, {what + "_level", name + "_lv" + to_string(rank)}, {"level", level}});
}

} // namespace

void StatisticAdapter::init(Text appKey, Text channelId) {
    static bool started = false;
    // The kit starts once in a process; its loop goes with the director's calls when a game ends.
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    // The address of the static flag serves as the target of the schedule. It is the same in every
    // call, so the check finds a loop that is still scheduled, and a later call puts back one that
    // was removed.
    if (!scheduler.isScheduled(&started, "analytics"))
        scheduler.schedule(&started, "analytics", 0, MobClickCpp::mainloop);
    // exchange() sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(started, true)) return;
    MobClickCpp::start(appKey, channelId);
}

void StatisticAdapter::onEnterBackground() {
    MobClickCpp::applicationDidEnterBackground();
    leave("applicationDidEnterBackground");
}

void StatisticAdapter::onEnterForeground() {
    MobClickCpp::applicationWillEnterForeground();
    leave("applicationWillEnterForeground");
}

void StatisticAdapter::end() {
    leave("end");
    MobClickCpp::end();
}

void StatisticAdapter::beginLogPageView(Text page) {
    MobClickCpp::beginLogPageView(page);
    leave("%s:onEnter", page);
}

void StatisticAdapter::endLogPageView(Text page) {
    MobClickCpp::endLogPageView(page);
    leave("%s:onExist", page);
}

void StatisticAdapter::event(Text id, Text label) {
    // The breadcrumb comes before the kit's call, so if that call crashes it has already been
    // left.
    leave("event %s, %s", id, label);
    MobClickCpp::event(id, label);
}

// The wave number goes only into the breadcrumb. The kit gets an id and a label as from event(),
// so its figures are not split by wave.
void StatisticAdapter::nextWaveEvent(Text id, Text label, int wave) {
    leave("event %s(%d), %s", id, wave, label);
    MobClickCpp::event(id, label);
}

void StatisticAdapter::use(Text item, int amount, double price) {
    leave("use %s", item);
    MobClickCpp::use(item, amount, price);
}

void StatisticAdapter::buy(Text item, int amount, double price) {
    leave("buy %s", item);
    MobClickCpp::buy(item, amount, price);
}

void StatisticAdapter::bonus(double amount, int source) {
    // Zero and negative amounts leave neither a report nor a breadcrumb here. This also covers
    // payPurpleCrystal(), which ends in this function.
    if (amount <= 0) return;
    leave("bonus %d, source = %d", amount, source);
    MobClickCpp::bonus(amount, source);
}

// The kit gets the amounts as they come, but the payment service takes whole numbers: a cash of
// 4.99 reaches it as 4.
void StatisticAdapter::pay(double cash, int source, double coin) {
    leave("pay %d", coin);
    MobClickCpp::pay(cash, source, coin);
    if (const Pay* service = listeningPayService())
        service->buy(static_cast<int>(cash), static_cast<int>(coin), source);
}

void StatisticAdapter::pay(double cash, int source, Text item, int amount, double price) {
    leave("pay");
    MobClickCpp::pay(cash, source, item, amount, price);
    if (const Pay* service = listeningPayService()) service->buy(static_cast<int>(cash), amount, source);
}

// Leaves its own breadcrumb and then the one of pay(), so one purchase shows twice on the trail
// but is reported once.
void StatisticAdapter::payBlueCrystal(double cash, int source, double coin) {
    leave("payBlueCrystal %d", coin);
    pay(cash, source, coin);
}

// Crystals are reported in coins: 3 of them become a bonus of 300 with source 1.
void StatisticAdapter::payPurpleCrystal(double amount) {
    leave("payPurpleCrystal %d", amount);
    bonus(amount * kCoinsPerPurpleCrystal, kBonusSourcePurchase);
}

// Opens the level in the kit under its index as text. levelWin() and levelLose() must be given the
// same index, because they pass that text to finishLevel() and failLevel().
void StatisticAdapter::levelStart(int levelIndex) {
    MobClickCpp::startLevel(to_string(levelIndex));
    if (const Pay* service = listeningPayService()) service->startLevel(levelIndex);
    leave("levelStart %d", levelIndex);
}

// Reports the conditions of the battle as a custom event; it does not open the level in the kit,
// as levelStart() does. The factor is sent in whole percent with the rest cut off, so 1.25 becomes
// 125.
void StatisticAdapter::startLevel(Text level, float damageFactor, int loseTimes) {
    leave("startLevel %s", level);
    MobClickCpp::event("event_battle_start", {{"level", level},
                                              {"damageFactor", to_string(static_cast<int>(damageFactor * 100))},
                                              {"loseTimes", to_string(loseTimes)}});
}

// The drop counts of pet eggs and equipment fragments are read from their systems during this
// call, so they must still hold the numbers of the battle being reported.
void StatisticAdapter::levelWin(Text level, int minutes, int stars, int levelIndex) {
    MobClickCpp::event("event_winLevel",
                       {{"level", level},
                        {"timeInMin", to_string(minutes)},
                        {"star", to_string(stars)},
                        {"petEggNum", to_string(PetSystem::getInstance()->getTotalDropCount())},
                        {"equipNum", to_string(EquipmentSystem::getInstance()->getEquipFragmentsDropCountInBattle())}});
    MobClickCpp::finishLevel(to_string(levelIndex));
    if (const Pay* service = listeningPayService()) service->finishLevel(levelIndex);
    leave("levelWin = %s", level);
}

void StatisticAdapter::levelLose(Text level, int minutes, int levelIndex, bool finished) {
    MobClickCpp::event("event_loseLevel",
                       {{"level", level}, {"finished", finished ? "1" : "0"}, {"timeInMin", to_string(minutes)}});
    MobClickCpp::failLevel(to_string(levelIndex));
    if (const Pay* service = listeningPayService()) service->failLevel(levelIndex);
    leave("levelLose = %s", level);
}

void StatisticAdapter::restartLevel(int wave, int waveCount, Text level) {
    leave("restartLevel %s", level);
    MobClickCpp::event("btn_restart", Attributes{{"wave", format("%d/%d", wave, waveCount)}, {"level", level}});
}

void StatisticAdapter::upgradeEquip(Text hero, Text equipment, int equipmentLevel, Text level) {
    leave("upgradeEquip %s, %s", hero, equipment);
    MobClickCpp::event(
        "event_upgrade_equip",
        {{"heroName", hero}, {"equipName", equipment}, {"equipLevel", to_string(equipmentLevel)}, {"level", level}});
}

void StatisticAdapter::mixPet(Text pet, int petLevel, int subLevel, Text level) {
    leave("mixPet %s", pet);
    MobClickCpp::event(
        "event_mix_pet",
        {{"petName", pet}, {"petLevel", to_string(petLevel)}, {"subLevel", to_string(subLevel)}, {"level", level}});
}

void StatisticAdapter::hatchPet(Text pet, int subLevel, Text level) {
    leave("hatchPet %s", pet);
    MobClickCpp::event("event_hatch_pet", {{"petName", pet}, {"subLevel", to_string(subLevel)}, {"level", level}});
}

void StatisticAdapter::petShow(Text pet, int petLevel, int subLevel, Text level) {
    leave("petShow %s", pet);
    MobClickCpp::event(
        "event_pet_show",
        {{"pet", pet}, {"petLevel", to_string(petLevel)}, {"petSubLevel", to_string(subLevel)}, {"level", level}});
}

void StatisticAdapter::heroShow(Text hero, int heroLevel, Text level) {
    leave("heroShow %s", hero);
    MobClickCpp::event("event_hero_show", {{"hero", hero}, {"hero_level", to_string(heroLevel)}, {"level", level}});
}

void StatisticAdapter::learnTowerSkill(Text skill, int skillLevel, Text level) {
    leave("learnTowerSkill %s", skill);
    reportRank("event_learnTowerSkill", "skill", skill, skillLevel, level);
}

void StatisticAdapter::buildTower(Text tower, int towerLevel, Text level) {
    leave("buildTower %s", tower);
    reportRank("event_buildTower", "tower", tower, towerLevel, level);
}

void StatisticAdapter::sellTower(Text tower, int towerLevel, Text level) {
    leave("sellTower %s", tower);
    reportRank("event_sellTower", "tower", tower, towerLevel, level);
}

// Without segmentation the Java side gets just the name and a count of 1, a shorter list than
// countlyArguments() builds. Each list must fit a record method there in the number, order and
// types of its arguments.
void StatisticAdapter::event_countly(Text name) {
    if (record({name, 1})) cvlog("CountlyEvent() event = %s", name);
}

void StatisticAdapter::recordCountlyEvent(Text name, const Attributes& segmentation) {
    if (record(countlyArguments(name, segmentation, 1))) cvlog("CountlyEvent() event = %s", name);
}

// The sum goes last, after the count, which makes the list one longer than that of
// recordCountlyEvent(). The list is moved into record(), so it must not be used afterwards.
void StatisticAdapter::recordCountlyValue(Text name, const Attributes& segmentation, int count, double sum) {
    auto arguments = countlyArguments(name, segmentation, count);
    arguments.emplace_back(sum);
    if (record(std::move(arguments))) cvlog("CountlyEvent() event = %s, value = %f", name, sum);
}

void StatisticAdapter::promotionCode(Text type, int count, double value) {
    recordCountlyValue("EXCHANGE_GIFT", {{"TYPE", type}}, count, value);
}

// The amount travels as the sum while the count stays 1, so ten crystals gained at once are one
// event worth 10.
void StatisticAdapter::blueC_get(Text source, int amount) {
    recordCountlyValue("DIAMOND_BLUE", {{"TYPE", "get"}, {"action", source}}, 1, amount);
}

void StatisticAdapter::blueC_use(Text reason, int amount) {
    recordCountlyValue("DIAMOND_BLUE", {{"action", reason}}, 1, amount);
}

// Gains and uses of purple crystals share one event and are told apart by TYPE, not by the sign of
// the amount.
void StatisticAdapter::purpC_get(Text source, int amount) {
    recordCountlyValue("DIAMOND_PURPLE", {{"TYPE", "get"}, {"action", source}}, 1, amount);
}

void StatisticAdapter::purpC_use(Text reason, int amount) {
    recordCountlyValue("DIAMOND_PURPLE", {{"TYPE", "use"}, {"action", reason}}, 1, amount);
}

void StatisticAdapter::pay_success(Text productId) {
    recordCountlyValue("IAP_PAY_SUCCESS", {{"TYPE", productId}}, 1, PayAdapter::priceInDollars(productId));
}

void StatisticAdapter::daily(int day) { recordCountlyEvent("SIGNIN", {{"DAY", to_string(day)}}); }

// The index is part of the event's name, so level 12 has an event of its own, GOAL_C_12, split by
// stars.
void StatisticAdapter::level_finish_first_time(int levelIndex, int stars) {
    recordCountlyEvent(format("GOAL_C_%d", levelIndex), {{"STAR", to_string(stars)}});
}

void StatisticAdapter::level_finish_by_3star(int levelIndex) {
    recordLevel(format("CAMPAIGN_A_%d", levelIndex), levelIndex);
}

void StatisticAdapter::level_finish(int levelIndex) { recordLevel("CAMPAIGN_CLEAR", levelIndex); }

void StatisticAdapter::endless(int levelIndex) { recordLevel("TRIAL_ENDLESS", levelIndex); }

void StatisticAdapter::expedition(int levelIndex) { recordLevel("EXPEDITION", levelIndex); }

void StatisticAdapter::hero_buy(Text name) { recordCountlyEvent("HERO_RECRUIT", {{"NAME", name}}); }

// The name itself is the key and the level its value: Wizard at level 5 sends Wizard = 5. A fixed
// key would need a second entry to say which hero it was.
void StatisticAdapter::hero(Text name, int level) { recordCountlyEvent("HERO_LEVEL", {{name, to_string(level)}}); }

void StatisticAdapter::equip(Text name, int level) {
    recordCountlyEvent("EQUIPMENT_LEVEL", {{name, to_string(level)}});
}

void StatisticAdapter::pet(Text name, int level) { recordCountlyEvent("PET_LEVEL", {{name, to_string(level)}}); }

void StatisticAdapter::talent(Text name, int level) { recordCountlyEvent("TALENT_LEVEL", {{name, to_string(level)}}); }

void StatisticAdapter::heroSkill(Text name, int level) {
    recordCountlyEvent("HERO_SKILL_LEVEL", {{name, to_string(level)}});
}

void StatisticAdapter::buy_gift(Text typeId) { recordCountlyEvent("VALUABLE_PACKAGE", {{"TYPEID", typeId}}); }

// video_end() reports under a name of its own with the same FROM key, so starts and completions
// can be compared for each place.
void StatisticAdapter::video_watch(Text where) { recordCountlyEvent("WATCHVIDEO", {{"FROM", where}}); }

void StatisticAdapter::video_end(Text where) { recordCountlyEvent("COMPLETE_WATCHVIDEO", {{"FROM", where}}); }

void StatisticAdapter::prop_use(Text prop, int) { recordCountlyEvent("ITEM", {{"TYPE", "use"}, {"NAME", prop}}); }

void StatisticAdapter::prop_get(Text prop, int) { recordCountlyEvent("ITEM", {{"TYPE", "get"}, {"NAME", prop}}); }

void StatisticAdapter::archivement(Text achievement) {
    recordCountlyEvent("GOAL_ACHIEVEMENT", {{"NAME", achievement}});
}

void StatisticAdapter::daily_task(Text task) {
    cvlog("StatisticAdapter::daily_task, name = %s", task);
    recordCountlyEvent("GOAL_DAILYEVENTS", {{"EVENTID", task}});
}
