/*
 * Formats each analytics event as text and writes it to the engine's log through `report`. The
 * time stamp comes from a running total that `mainloop` advances, so it stands still while
 * `mainloop` is not called.
 */
#include "app/bridges/MobClickCpp.h"

#include <string_view>

#include "engine/core/Log.h"
#include "framework/Format.h"
#include "framework/StringUtil.h"

using namespace corvane;

namespace umeng {
namespace {

// A double, because a float would begin to lose short frame times as the sum grows.
double secondsPlayed = 0;

void report(std::string_view pattern, const auto&... values) {
    engine::log("analytics at %.0f s: %s", secondsPlayed, format(pattern, values...).c_str());
}

} // namespace

// The app key is left unnamed and stays out of the log.
void MobClickCpp::start(Text, Text channelId) { report("start on %s", channelId); }

void MobClickCpp::mainloop(float dt) { secondsPlayed += dt; }

void MobClickCpp::applicationDidEnterBackground() { report("background"); }

void MobClickCpp::applicationWillEnterForeground() { report("foreground"); }

void MobClickCpp::end() { report("end"); }

void MobClickCpp::beginLogPageView(Text page) { report("enter %s", page); }

void MobClickCpp::endLogPageView(Text page) { report("leave %s", page); }

void MobClickCpp::event(Text id, Text label) { report("event %s %s", id, label); }

// Flattens the attributes into one label and hands it to the overload above. The map orders them
// by key, so {b: 2, a: 1} is logged as "a,1|b,2".
void MobClickCpp::event(Text id, const std::map<std::string, std::string>& attributes) {
    std::vector<std::string> pairs;
    pairs.reserve(attributes.size());
    for (const auto& [key, value] : attributes) pairs.push_back(key + ',' + value);
    event(id, strutil::joint(pairs, "|"));
}

void MobClickCpp::startLevel(Text level) { report("start level %s", level); }

void MobClickCpp::finishLevel(Text level) { report("finish level %s", level); }

void MobClickCpp::failLevel(Text level) { report("fail level %s", level); }

// Cash is shown with two decimals, coins rounded to a whole number.
void MobClickCpp::pay(double cash, int source, double coin) { report("pay %.2f by %d for %.0f", cash, source, coin); }

// The line names the amount before the item, the reverse of the parameters: 1.99 from source 2 for
// three "gem" at 0.5 reads "pay 1.99 by 2 for 3 gem at 0.50".
void MobClickCpp::pay(double cash, int source, Text item, int amount, double price) {
    report("pay %.2f by %d for %d %s at %.2f", cash, source, amount, item, price);
}

void MobClickCpp::buy(Text item, int amount, double price) { report("buy %d %s at %.2f", amount, item, price); }

void MobClickCpp::use(Text item, int amount, double price) { report("use %d %s at %.2f", amount, item, price); }

void MobClickCpp::bonus(double coin, int source) { report("bonus %.0f from %d", coin, source); }

} // namespace umeng
