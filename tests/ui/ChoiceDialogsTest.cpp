/*
 * Checks that two choice dialogs, opened in a wide window, lay their title and their cards on
 * boards that really carry them. The fixture opens the dialog through the function in the test's
 * parameter. The test then gathers the visible nodes with shownUnder, brings their boxes to design
 * units with inDesign and compares them.
 */
#include <gmock/gmock.h>

#include <functional>

#include "arena/screens/PvpSkillSelectLayer.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetSelectLayer.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

// Walks the tree depth first, each parent before its children. A hidden node ends the walk of its
// branch, whatever the flags of its children say. The pointers are borrowed from the tree and hold
// only while it stays unchanged.
std::vector<const Node*> shownUnder(const Node& root) {
    std::vector<const Node*> found;
    // A std::function, because the lambda calls itself by name, which a variable declared with
    // auto does not allow.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (!node.isVisible()) return;
        found.push_back(&node);
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(root);
    return found;
}

// Undoes the smaller of the window's scales: at 1.25 a box 500 wide becomes 400. Limits given in
// design units then hold for any window.
Rect inDesign(Rect box) {
    const float scale = 1 / ui::minScale();
    return {box.origin * scale, {box.size.width * scale, box.size.height * scale}};
}

using OpenDialog = std::function<Node*(GameUILayer* owner)>;

/// A veteran's pets and skills, on a wide window, where the cards are spread wider than they are scaled.
SessionOptions wideVeteran() {
    SessionOptions options;
    options.host.size = {1280, 720};
    options.profile = "veteran";
    return options;
}

/// The choice of pets and the choice of arena skills lie over a screen that shows through their shade.
class ChoiceDialogsTest : public testing::TestWithParam<std::pair<const char*, OpenDialog>> {
protected:
    ChoiceDialogsTest() : session_(wideVeteran()) {
        session_.wait(1);
        // The owner must be the screen before the dialog is made for it and laid on top. The waits
        // give each of them time to settle before the next step or the measuring.
        GameUILayer* owner = GameUILayer::create();
        ui::replaceScreen(owner);
        session_.wait(0.5f);
        dialog_ = GetParam().second(owner);
        ui::showOnScene(dialog_);
        session_.wait(1);
    }

    Session session_;
    // Not released here; it may be used only while the scene still holds the dialog.
    Node* dialog_ = nullptr;
};

TEST_P(ChoiceDialogsTest, TheTitleAndTheCardsStandOnBoardsOfTheirOwn) {
    const std::vector<const Node*> shown = shownUnder(*dialog_);
    std::vector<Rect> boards;
    // Each stretched sprite counts as a board, so the checks below ask whether some board fits
    // instead of naming one.
    for (const Node* node : shown)
        if (dynamic_cast<const Scale9Sprite*>(node)) boards.push_back(inDesign(node->getWorldBoundingBox()));

    const auto title = std::ranges::find_if(shown, [&](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->getString() == GetParam().first;
    });
    ASSERT_NE(title, shown.end());
    // Only the middle of the title has to lie on a board, so its ends are not checked.
    const Vec2 titleMiddle = inDesign((*title)->getWorldBoundingBox()).center();
    EXPECT_TRUE(std::ranges::any_of(boards, [&](const Rect& board) { return board.contains(titleMiddle); }));

    // The cards are cut where their board ends, not short of it.
    const auto table =
        std::ranges::find_if(shown, [](const Node* node) { return dynamic_cast<const TableView*>(node); });
    ASSERT_NE(table, shown.end());
    const Rect cards = inDesign((*table)->getWorldBoundingBox());
    // One and the same board must enclose the cards on all four sides and end at most 10 units to
    // their right. For cards that end at 700, a board ending at 708 passes and one ending at 715
    // does not, so a sprite that merely covers everything is no match.
    EXPECT_TRUE(std::ranges::any_of(boards, [&](const Rect& board) {
        return board.minX() <= cards.minX() && board.maxX() >= cards.maxX() && board.maxX() - cards.maxX() <= 10 &&
               board.minY() <= cards.minY() && board.maxY() >= cards.maxY();
    }));
}

// The text of each pair is the title searched for and must equal the label's exactly. The tests
// are named by index, since a title has spaces and a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ChoiceDialogsTest,
    testing::Values(std::pair<const char*, OpenDialog>{"Choose Pets",
                                                       [](GameUILayer* owner) -> Node* {
                                                           return PetSelectLayer::create(owner, {}, kEveryPetLevel, {},
                                                                                         false);
                                                       }},
                    std::pair<const char*, OpenDialog>{
                        "Choose a Skill",
                        [](GameUILayer* owner) -> Node* { return PvpSkillSelectLayer::create(owner); }}),
    [](const auto& info) { return info.index == 0 ? std::string("Pets") : std::string("ArenaSkills"); });

} // namespace
