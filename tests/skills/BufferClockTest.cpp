/*
 * Checks when a BufferController starts, ticks and ends its buffers. Ticking only records its
 * calls; the tests feed controller.update frame lengths of their choice and then read the record.
 * Steps such as 0.125 and 0.75 are exact in binary, so the ticks can be compared for equality.
 */
#include <gtest/gtest.h>

#include "skills/AreaBuffer.h"
#include "skills/BufferController.h"
#include "skills/LastForever.h"

using namespace engine;

namespace {

struct Ticking final : AreaBuffer {
    using AreaBuffer::AreaBuffer;
    void firstTick() override {
        ++firsts;
        if (onFirstTick) onFirstTick();
    }
    void triggle(float dt) override { ticks.push_back(dt); }
    void lastTick() override { ++lasts; }

    std::function<void()> onFirstTick;
    std::vector<float> ticks;
    int firsts = 0;
    int lasts = 0;
};

class BufferClock : public testing::Test {
protected:
    Ticking* add(float duration, float interval) {
        auto* buffer = make<Ticking>(duration, interval);
        buffer->startWithTarget(kNoUnit);
        controller.addBuffer(buffer);
        return buffer;
    }

    BufferController controller;
};

TEST_F(BufferClock, TicksCoverTheDurationAndNoneFallsOnTheFirstFrame) {
    const Ticking* area = add(1.25f, 0.5f);
    controller.update(9);
    EXPECT_TRUE(area->ticks.empty());
    // The 9 seconds of the first frame count for nothing. These 20 steps make 2.5 seconds, past
    // the duration of 1.25, so ticks fall at 0.5, 1.0 and 1.25, the last covering just the 0.25
    // left.
    for (int i = 0; i < 20; ++i) controller.update(0.125f);
    EXPECT_EQ(area->ticks, (std::vector{0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(area->firsts, 1);
    EXPECT_EQ(area->lasts, 1);
    EXPECT_TRUE(controller.getBuffers().empty());
}

TEST_F(BufferClock, ALongFrameIsOneTick) {
    const Ticking* area = add(10, 0.1f);
    controller.update(0);
    controller.update(0.75f);
    EXPECT_EQ(area->ticks, std::vector{0.75f});
}

TEST_F(BufferClock, AnEntryWithoutADurationEndsInItsFirstFrame) {
    Ticking* area = add(5, 0.1f);
    area->init({{"pos", "{12,-3.5}"}});
    controller.update(0);
    EXPECT_EQ(area->getPos(), Vec2(12, -3.5));
    EXPECT_EQ(area->firsts, 1);
    EXPECT_EQ(area->lasts, 1);
}

TEST_F(BufferClock, TakesAdditionsAndRemovalsDuringItsPass) {
    Ticking* first = add(1, 0.1f);
    const Ticking* doomed = add(1, 0.1f);
    first->onFirstTick = [&] {
        for (int i = 0; i < 100; ++i) add(1, 0.1f);
        controller.removeBufferById(doomed->getID());
    };
    controller.update(0);
    // Two at first, plus 100, less the one removed, which ends without ever having started.
    EXPECT_EQ(controller.getBuffers().size(), 101u);
    EXPECT_EQ(doomed->firsts, 0);
    EXPECT_EQ(doomed->lasts, 1);
}

TEST_F(BufferClock, LastForeverCarriesTheOvershootAndEndsItsInnerBufferOnce) {
    auto* inner = make<Ticking>(1.0f, 0.1f);
    auto* forever = LastForever::create(inner);
    forever->startWithTarget(kNoUnit);
    controller.addBuffer(forever);
    // The first frame adds no time, so the clock gets 3 times 0.75, or 2.25: two full rounds of
    // 1.0 and 0.25 over. One start and two restarts make three first ticks.
    for (int i = 0; i < 4; ++i) controller.update(0.75f);
    EXPECT_EQ(inner->firsts, 3);
    EXPECT_EQ(inner->getElapsed(), 0.25f);
    EXPECT_EQ(inner->lasts, 0);
    controller.removeBufferById(forever->getID());
    controller.update(0);
    EXPECT_EQ(inner->lasts, 1);
}

} // namespace
