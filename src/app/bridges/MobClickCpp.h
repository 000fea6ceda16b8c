#pragma once

#include <map>
#include <string>

namespace umeng {

/// Our stand-in for the native analytics kit. Each report becomes a line of the log, stamped with the seconds played;
/// nothing leaves the machine.
class MobClickCpp {
public:
    using Text = const std::string&;

    MobClickCpp() = delete;

    static void start(Text appKey, Text channelId);
    static void mainloop(float dt);
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
    static void end();

    static void beginLogPageView(Text page);
    static void endLogPageView(Text page);
    static void event(Text id, Text label);
    static void event(Text id, const std::map<std::string, std::string>& attributes);
    static void startLevel(Text level);
    static void finishLevel(Text level);
    static void failLevel(Text level);

    static void pay(double cash, int source, double coin);
    static void pay(double cash, int source, Text item, int amount, double price);
    static void buy(Text item, int amount, double price);
    static void use(Text item, int amount, double price);
    static void bonus(double coin, int source);
};

} // namespace umeng
