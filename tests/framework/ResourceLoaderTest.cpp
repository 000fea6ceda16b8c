/*
 * Runs loads to their end, or cuts one short, and checks the order of the steps, their threads and
 * the progress reported. The fixture's callback must be set before load(), since the first report
 * comes at once. It notes each figure and the finished flag, which ends the frame loop.
 */
#include <future>

#include "framework/CVResourceLoader.h"
#include "support/Frames.h"
#include "support/ScratchAssets.h"

using namespace corvane;
using namespace testing;

namespace {

class ResourceLoader : public ScratchAssets {
protected:
    ResourceLoader() {
        loader_->setCallback([this](float progress, bool finished) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            reports_.push_back(progress);
            finished_ = finished;
        });
    }

    void runToTheEnd() {
        loader_->load();
        // The limit turns a load that never finishes into a failure instead of a hang.
        for (int frame = 0; frame < 20000 && !finished_; ++frame) {
            runFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(finished_);
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::optional<CVResourceLoader> loader_{std::in_place};
    std::vector<float> reports_;
    bool finished_ = false;
};

TEST_F(ResourceLoader, AnEmptyLoadEndsAtOnce) {
    loader_->load();
    EXPECT_THAT(reports_, ElementsAre(0, 1));
}

TEST_F(ResourceLoader, CountsEveryItemAndHoldsStepsBackForTheTextures) {
    writePicture("a.png", {{kR}}, 4);
    std::string order;
    loader_->addTextures({"a.png", "absent.png"});
    loader_->addAsyncLoaderAfterAllTexturesLoaded("last", [&] { order += '3'; });
    loader_->addAsyncLoader("second", [&] { order += std::this_thread::get_id() == mainThread_ ? '!' : '2'; });
    loader_->addSyncLoader("first", [&] { order += '1'; });
    runToTheEnd();
    EXPECT_EQ(order, "123");
    // Two textures and three steps make five items of 0.2 each; the absent picture counts too.
    EXPECT_THAT(reports_, Pointwise(FloatEq(), {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
}

TEST_F(ResourceLoader, StepsDoNotWaitForTexturesThatNobodyAdded) {
    loader_->addAsyncLoaderAfterAllTexturesLoaded("step", [] {});
    runToTheEnd();
}

TEST_F(ResourceLoader, MayBeDestroyedInTheMiddleOfALoad) {
    std::promise<void> running;
    loader_->addTexture("absent.png");
    loader_->addAsyncLoader("step", [&] { running.set_value(); });
    loader_->load();
    // Waiting here makes sure that the load is under way when the loader goes. The frames run
    // afterwards would deliver any report still queued for it.
    running.get_future().wait();
    loader_.reset();
    runFrames(10);
    EXPECT_THAT(reports_, ElementsAre(0));
}

} // namespace
