#pragma once

#include "engine/scene/Layer.h"

// Parts of the game for a developer to look at in isolation. The game itself uses none of this.

/// Shows the next of its pages at every touch, which it leaves to whatever lies beneath.
class PagedTest : public engine::Layer {
protected:
    explicit PagedTest(int pages);
    virtual void showPage(int index) = 0;

private:
    int next_ = 0;
};

/// The banner of each achievement.
class AchievementTest final : public PagedTest {
public:
    AchievementTest();

private:
    void showPage(int index) override;
};

/// The card of each evolved tower.
class UnitUnlocTest final : public PagedTest {
public:
    UnitUnlocTest();

private:
    void showPage(int index) override;
};

namespace corvane {

/// Logs values on their way through the encoder, or the preference store, and back.
class CVTest {
public:
    static void testBase64();
    /// Leaves five keys in the store.
    static void testCVUserDefault();
};

} // namespace corvane
