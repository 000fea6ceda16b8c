#include "drive/Session.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/KslPrefs.h"
#include "framework/StringTunables.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialStep.h"

namespace {

/// The label of that text at any depth under the node, and the node that holds it.
std::pair<engine::Node*, engine::Label*> findLabel(engine::Node& node, const std::string& text) {
    for (const auto& child : node.getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        if (label && label->getString() == text) return {&node, label};
        if (auto found = findLabel(*child, text); found.second) return found;
    }
    return {nullptr, nullptr};
}

// The word hangs 36 units under the top of its board, below the tail, in every language that has it, and the board
// is no taller than the word needs.
TEST(MenuLessonTest, TheLanguageWordSitsUnderTheTailOfItsBoard) {
    Session session;
    for (const auto& [locale, word] :
         {std::pair{"us", "Language"}, {"de", "Sprache"}, {"ru", "Язык"}, {"", "Language"}, {"xx", "Language"}}) {
        KslPrefs::setLocale(locale);
        engine::Node* parent = engine::Director::getInstance()->getRunningScene();
        TutorialAdapter::remove_shadowLayer(parent);
        TutorialAdapter::add_language(parent, 9999);
        const auto [board, label] = findLabel(*parent, word);
        ASSERT_NE(label, nullptr) << locale;
        EXPECT_FLOAT_EQ(board->getContentSize().height - label->getPositionY(), 36) << locale;
        const engine::Rect box = label->getBoundingBox();
        EXPECT_LT(box.origin.y, 20) << locale << ": a blank line under the word";
        EXPECT_GE(box.origin.y, 0) << locale;
        EXPECT_LE(box.origin.x + box.size.width, board->getContentSize().width) << locale;
    }

    KslPrefs::setLocale("cn");
    engine::Node* parent = engine::Director::getInstance()->getRunningScene();
    TutorialAdapter::remove_shadowLayer(parent);
    TutorialAdapter::add_language(parent, 9999);
    EXPECT_EQ(parent->getChildByTag(TutorialAdapter::kLayerTag), nullptr);
}

// A menu screen's board that hangs below what it shows has its words 36 units under its top, clear of its tail.
TEST(MenuLessonTest, TheWordsOfABoardBelowItsControlStartClearOfTheTail) {
    Session session;
    KslPrefs::setLocale("us");
    engine::Node* parent = engine::Director::getInstance()->getRunningScene();
    for (const auto& [step, key] :
         {std::pair{&TutorialAdapter::add_select_talent_tower, "tutorial_choose_talent_tower"},
          {&TutorialAdapter::add_select_skill_item, "tutorial_choose_skill_item"},
          {&TutorialAdapter::add_start_task_mode, "tutorial_start_task_mode"}}) {
        step(parent, 9999);
        const auto [board, label] = findLabel(*parent, StringTunables::getString(key));
        ASSERT_NE(label, nullptr) << key;
        EXPECT_FLOAT_EQ(board->getContentSize().height - label->getPositionY(), 36) << key;
        TutorialAdapter::remove_shadowLayer(parent);
    }
    KslPrefs::setLocale("cn");
}

// A hint board is as tall as its words: one line leaves no blank lines under it, and more lines grow the board.
TEST(HintBoardTest, IsAsTallAsItsWords) {
    Session session;
    const auto height = [](const std::string& words, tutorial::Tail tail) {
        return tutorial::makeBoard({words, tail, {}, {250, 125}})->getContentSize().height;
    };
    for (const auto tail : {tutorial::Tail::Down, tutorial::Tail::Up, tutorial::Tail::UpRight}) {
        const float oneLine = height("Tap again.", tail);
        EXPECT_LT(oneLine, 75);
        EXPECT_GT(height("Tap again.\nAnd again.\nAnd once more.", tail), oneLine + 40);
    }
    EXPECT_FLOAT_EQ(height("Tap again.", tutorial::Tail::Left), 92) << "the tail keeps its place on the left edge";
}

} // namespace
