/*
 * Walks the node tree of the boss dialog and compares its label texts, in order, with a list built
 * from the string table. The expected list is put together here from the keys, so a change to the
 * dialog's paragraphs or headings has to be repeated in it.
 */
#include "engine/render/Label.h"
#include "framework/StringTunables.h"
#include "support/Player.h"
#include "worldboss/screens/BossInfoDialog.h"

using namespace testing;

namespace {

// The paragraphs of the boss's manual, top to bottom: her six normal skills, then her two advanced ones.
constexpr const char* kParagraphs[] = {
    "Devourer_skill_FuryFlame",    "Devourer_skill_VenomBeach", "Devourer_skill_Shock", "Devourer_skill_Netting",
    "Devourer_skill_BreathLarvae", "Devourer_skill_Devour",     "Devourer_skill_Rage",  "Devourer_skill_DeathRush",
};

/// Every text of the dialog in the order it was written, scrolled into view or not.
void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
    // A node's own text goes in before those of its children, so a heading has to precede its
    // paragraphs in the tree.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) texts.push_back(label->getString());
    for (const auto& child : node.getChildren()) collectTexts(*child, texts);
}

std::vector<std::string> textsOf(const engine::Node& dialog) {
    std::vector<std::string> texts;
    collectTexts(dialog, texts);
    return texts;
}

std::vector<std::string> manualOfTheDevourer() {
    std::vector<std::string> texts{StringTunables::getString("world_boss_skill_dialog_title"),
                                   StringTunables::getString("world_boss_normal_skill")};
    for (const char* key : kParagraphs) {
        texts.push_back(StringTunables::getString(key));
        // The second heading follows the sixth paragraph: with eight different texts the list has
        // 11 entries, and this heading is at index 8.
        if (texts.back() == StringTunables::getString("Devourer_skill_Devour"))
            texts.push_back(StringTunables::getString("world_boss_advanced_skill"));
    }
    return texts;
}

TEST(BossManualTest, ListsEachOfHerSkillsInOrderUnderItsHeading) {
    Player player("3");
    engine::RefPtr<BossInfoDialog> manual(BossInfoDialog::create(nullptr, BossInfoDialog::kDevourer));
    player.show(manual.get());
    EXPECT_THAT(textsOf(*manual), ElementsAreArray(manualOfTheDevourer()));
    // Both lists above look up the same keys, so a lookup that merely gave back the key would
    // still match.
    for (const char* key : kParagraphs) EXPECT_NE(StringTunables::getString(key), key) << "no text for it";
    EXPECT_TRUE(player.reads(StringTunables::getString(kParagraphs[0])));
}

TEST(BossManualTest, AnUnknownBossHasAnEmptyManual) {
    Player player("3");
    engine::RefPtr<BossInfoDialog> manual(BossInfoDialog::create(nullptr, "Nobody"));
    player.show(manual.get());
    // The title stays, but even the heading of the normal skills is absent.
    EXPECT_THAT(textsOf(*manual), ElementsAre(StringTunables::getString("world_boss_skill_dialog_title")));
}

} // namespace
