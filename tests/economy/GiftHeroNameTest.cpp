#include <gmock/gmock.h>

#include "app/GlobalConfig.h"
#include "economy/screens/MysteriousGiftLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "framework/KslPrefs.h"
#include "framework/SysUtil.h"
#include "support/InEveryLanguage.h"

using namespace engine;

namespace {

class GiftHeroNameTest : public ScreenInEveryLanguage {
protected:
    // The gift is on sale on the first day after the game is installed.
    GiftHeroNameTest() { KslPrefs::setInstallTime(SysUtil::currentTimeSeconds()); }
    ~GiftHeroNameTest() override {
        for (const auto& [key, hero] : kept_) GlobalConfig::getInstance()->setValue(key, hero);
    }

    /// The edition of Google Play has a key of its own.
    static void setHero(const std::string& hero) {
        for (const char* key : kHeroKeys) GlobalConfig::getInstance()->setValue(key, hero);
    }

    static constexpr const char* kHeroKeys[] = {"mysterious_hero_award", "gp_mysterious_hero_award"};
    const std::vector<std::pair<std::string, std::string>> kept_ = {
        {kHeroKeys[0], GlobalConfig::getInstance()->getValue(kHeroKeys[0])},
        {kHeroKeys[1], GlobalConfig::getInstance()->getValue(kHeroKeys[1])}};
};

// The hero's name is written on its card under the hero's portrait, and its letters stay below the portrait in every
// language, for each hero that the gift can hold.
TEST_P(GiftHeroNameTest, TheHeroNameKeepsBelowThePortrait) {
    for (const char* hero : {"Priest", "BombMan"}) {
        setHero(hero);
        const RefPtr<MysteriousGiftLayer> dialog = show([] { return MysteriousGiftLayer::create(nullptr); });
        ASSERT_TRUE(dialog->getParent()) << hero;
        const std::string name = StringTunables::getString(std::string("mysterious_gift_") + hero);
        const std::string portrait = std::string("images/mysterious_gift_pad_") + hero + ".png";
        std::vector<Rect> names, portraits;
        forEachNode(*dialog, [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == name)
                names.push_back(label->getNodeToWorldTransform().apply(label->getInkRect()));
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == portrait)
                portraits.push_back(node.getNodeToWorldTransform().apply(
                    Rect(sprite->getOffsetPosition(), sprite->getSpriteFrame()->getTrimmedRect().size)));
        });
        ASSERT_EQ(names.size(), 1u) << hero << " " << name;
        ASSERT_EQ(portraits.size(), 1u) << hero;
        EXPECT_LE(names[0].maxY(), portraits[0].minY()) << hero << " " << name;
        dialog->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GiftHeroNameTest, kEveryLanguage);

} // namespace
