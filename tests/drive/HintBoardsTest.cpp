#include <gmock/gmock.h>

#include "drive/Pupil.h"
#include "drive/Session.h"
#include "tutorial/TutorialStep.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

using namespace engine;
using namespace tutorial;

namespace {

/// A hint that points, from a board whose tail stands at `tip`, at a control in the middle of a bare screen.
class HintBoardsTest : public testing::TestWithParam<std::pair<float, bool>> {
protected:
    HintBoardsTest() {
        screen_ = GameUILayer::create();
        ui::replaceScreen(screen_);
        session_.wait(1);
    }

    void showHint(Vec2 tip) {
        const Rect control = boxAround(ui::screenCenter().position, {60, 60});
        Step step{{{"Tap here.", Tail::Left, tip, {250, 100}}}, {{control.center()}}, control};
        step.onTouch = [](Node& overlay) {
            overlay.removeFromParent();
            return true;
        };
        addShadowLayer(screen_, 10, step);
        session_.wait(0.5f);
    }

    Session session_;
    GameUILayer* screen_ = nullptr;
};

TEST_P(HintBoardsTest, AHintIsObeyedOnlyIfItsBoardLeavesTheMiddleOfWhatItShowsInView) {
    const auto [fromMiddle, isObeyed] = GetParam();
    showHint(ui::screenCenter().position + Vec2(fromMiddle, 0));
    if (isObeyed) {
        EXPECT_TRUE(answerHint(session_));
        EXPECT_FALSE(showsHint());
    } else {
        EXPECT_THROW(answerHint(session_), DriveError);
    }
}

// Beside the control, with the tail ending over its middle, and with the board over its middle.
INSTANTIATE_TEST_SUITE_P(Tips, HintBoardsTest,
                         testing::Values(std::pair(40.0f, true), std::pair(-12.0f, true), std::pair(-80.0f, false)));

} // namespace
