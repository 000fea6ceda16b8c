/*
 * Checks that a skill's card lights as many stars as its level, and none while the skill is
 * locked. It opens the selection over a lobby, walks the running scene's nodes to count the lit
 * stars, and compares them with the catalogue.
 */
#include <gmock/gmock.h>

#include "arena/ArenaAdapter.h"
#include "arena/PvpSkillMgr.h"
#include "arena/screens/PvpSkillSelectLayer.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

/// The lit stars that each card in view shows, by the skill's title.
std::map<std::string, int> litStarsByCard() {
    std::map<std::string, int> stars;
    std::vector<const Node*> cards;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (dynamic_cast<const TableViewCell*>(&node)) cards.push_back(&node);
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*Director::getInstance()->getRunningScene());
    for (const Node* card : cards) {
        const PvpSkillMgr& catalogue = *PvpSkillMgr::getInstance();
        // A card's tag is the index of its skill in the catalogue's list.
        const std::string& name = catalogue.getSkillNames().at(card->getTag());
        // Creates the entry at 0, so a card without lit stars is still compared.
        int& lit = stars[name];
        for (const auto& child : card->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == "pvp_skill_stars.png")
                ++lit;
        }
    }
    return stars;
}

TEST(SkillSelectTest, ALockedSkillShowsNoLitStar) {
    Session session;
    session.wait(1);
    // The lock is compared with level 1 below, so the player must be at that level.
    ASSERT_EQ(ArenaAdapter::getArenaLevel(), 1);
    GameUILayer* lobby = GameUILayer::create();
    ui::replaceScreen(lobby);
    session.wait(0.5f);
    ui::showOnScene(PvpSkillSelectLayer::create(lobby));
    session.wait(1);
    const std::map<std::string, int> lit = litStarsByCard();
    // Without this, the loop would pass with no cards found.
    ASSERT_GE(lit.size(), 3u);
    for (const auto& [name, stars] : lit) {
        const PvpSkillItem& skill = *PvpSkillMgr::getInstance()->getSkill(name);
        EXPECT_EQ(stars, skill.lock <= 1 ? int{skill.level} : 0) << name;
    }
}

} // namespace
