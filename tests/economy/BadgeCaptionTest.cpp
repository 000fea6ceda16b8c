#include <gmock/gmock.h>

#include <cmath>

#include "economy/screens/NewerGiftLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "support/InEveryLanguage.h"

using namespace engine;

namespace {

using WelcomeBadgeTest = ScreenInEveryLanguage;

// The welcome badge is a plate with half circles for ends, inside a rim of some 5 units. Its caption's capitals, which
// reach two fifths of the line above its middle, keep a margin of 3 units off the rim in every language, at the
// round ends too.
TEST_P(WelcomeBadgeTest, TheCaptionKeepsOffTheRoundEndsOfItsBadge) {
    const auto* dialog = show([] { return NewerGiftLayerGp::create(nullptr); });

    const Sprite* badge = nullptr;
    forEachNode(*dialog, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == "newbie_pack_word.png")
            badge = sprite;
    });
    ASSERT_TRUE(badge);
    const std::string welcome = StringTunables::getString("newer_gift_welcome");
    const Label* caption = nullptr;
    for (const auto& child : badge->getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && label->getString() == welcome) caption = label;
    }
    ASSERT_TRUE(caption);

    // In the badge's own units, from its middle.
    constexpr float kRim = 4.75f, kMargin = 3;
    const Size plate = badge->getContentSize();
    const Rect box = caption->getBoundingBox();
    const float halfWidth = plate.width / 2 - kRim, radius = plate.height / 2 - kRim;
    const float reach = std::max(std::abs(box.minX() - plate.width / 2), std::abs(box.maxX() - plate.width / 2));
    const float rise = 0.4f * box.size.height;
    const float room = halfWidth - radius + std::sqrt(std::max(0.0f, radius * radius - rise * rise));
    EXPECT_LE(reach + kMargin, room) << welcome;
}

INSTANTIATE_TEST_SUITE_P(Languages, WelcomeBadgeTest, kEveryLanguage);

} // namespace
