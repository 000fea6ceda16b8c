#include <gmock/gmock.h>

#include "framework/Singleton.h"

namespace {

std::string order;

struct Made final : Singleton<Made> {
    ~Made() { order += "made "; }
};

/// Asks for another as it goes, as a manager that saves on the way out might.
struct Needy final : Singleton<Needy> {
    Needy() { Made::getInstance(); }
    ~Needy() {
        order += "needy ";
        Made::getInstance();
    }
};

struct Later final : Singleton<Later> {
    ~Later() { order += "later "; }
};

TEST(Singletons, AllGoTheLastMadeFirstAndOneAskedForOnTheWayOutGoesToo) {
    Needy::getInstance();
    Later::getInstance();
    Made::destroyInstance();
    Made::getInstance();
    order.clear();
    Singletons::destroyAll();
    EXPECT_EQ(order, "made later needy made ");
    EXPECT_FALSE(Made::hasInstance());
    EXPECT_FALSE(Needy::hasInstance());
    EXPECT_FALSE(Later::hasInstance());
}

} // namespace
