#include <gmock/gmock.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "support/InEveryLanguage.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/screens/DailyTaskLayer.h"

using namespace engine;

namespace {

using DailyTaskLinesTest = ScreenInEveryLanguage;

// A task's line runs above the crystal of its award, and its letters stay clear of the crystal in every language, with
// the longest tasks of a day: winning a level with three stars and winning it at all.
TEST_P(DailyTaskLinesTest, ATaskLineKeepsAboveTheCrystalOfItsAward) {
    DailyTaskLayer* dialog = show([] { return DailyTaskLayer::create(nullptr); });
    std::vector<Task>& tasks = DailyTaskMgr::getInstance()->getTasks();
    tasks = {Task(TaskKind::kThreeStars, 1), Task(TaskKind::kWinLevel, 1), Task(TaskKind::kTotal, 1)};
    for (Task& task : tasks) task.blueCrystal = 150;
    dialog->onBackground();
    session_.wait(1);

    int rows = 0;
    forEachNode(*dialog, [&](const Node& row) {
        const Label* line = nullptr;
        const Sprite* crystal = nullptr;
        for (const auto& child : row.getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->getString().find('.') == 1) line = label;
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == "bonus_blue_crystal_0.png")
                crystal = sprite;
        }
        if (!line || !crystal) return;
        ++rows;
        const Rect ink = line->getNodeToWorldTransform().apply(line->getInkRect());
        const Rect mark = crystal->getNodeToWorldTransform().apply(
            Rect(crystal->getOffsetPosition(), crystal->getSpriteFrame()->getTrimmedRect().size));
        EXPECT_TRUE(ink.minY() >= mark.maxY() || ink.maxX() <= mark.minX())
            << line->getString() << " runs " << mark.maxY() - ink.minY() << " points into its crystal";
    });
    EXPECT_EQ(rows, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyTaskLinesTest, kEveryLanguage);

} // namespace
