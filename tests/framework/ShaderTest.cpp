/*
 * Draws small one-coloured pictures through shaders and effects and compares the pixel at (50, 50)
 * with worked-out colours. Each patch is written to a new file, so no earlier picture can stand in
 * for it. Shaders are tried with a tinted node and with a clear picture, effects by how they
 * stack.
 */
#include "framework/EffectSprite.h"
#include "support/Canvas.h"

using namespace corvane;
using namespace engine;

namespace {

class Shaders : public Canvas {
protected:
    EffectSprite* patch(Color4 color) {
        const std::string file = std::to_string(++patches_) + ".png";
        writePicture(file, {{color}}, 20);
        return placed(EffectSprite::create(file), {50, 50});
    }

    Color3 shade(ShaderType type, Color4 color, Color3 nodeColor = kWhite) {
        Sprite* sprite = patch(color);
        sprite->setColor(nodeColor);
        sprite->setShaderProgram(ShaderManager::getInstance()->getShader(type));
        draw({sprite});
        return at(50, 50);
    }

private:
    int patches_ = 0;
};

TEST_F(Shaders, EachGivesThePixelsOfItsFormula) {
    using enum ShaderType;
    for (const ShaderType type : {HueShift, HueShiftMvp}) {
        ShaderManager::getInstance()->getShader(type)->setUniform("hueAdjust", {120});
    }
    // The node's colour halves the red, so what depends on it starts from (80, 100, 40).
    const std::pair<ShaderType, Color3> expected[] = {
        {GreyScale, {108, 108, 108}}, {Grey, {87, 87, 87}},         {Sepia, {86, 77, 72}},
        {TintRed, {100, 3, 0}},       {Brighten, {131, 151, 91}},   {Lighten, {208, 138, 68}},
        {HighLight, {96, 120, 48}},   {Silhouette, {88, 50, 20}},   {HurtTint, {120, 100, 32}},
        {HueShift, {40, 160, 100}},   {HueShiftMvp, {40, 80, 100}},
    };
    for (const auto& [type, color] : expected) {
        SCOPED_TRACE(static_cast<int>(type));
        // HueShift ignores the node's colour and turns (160, 100, 40) into (40, 160, 100), while
        // HueShiftMvp starts from the halved red and gives (40, 80, 100).
        EXPECT_THAT(shade(type, {160, 100, 40}, {128, 255, 255}), IsAbout(color.r, color.g, color.b));
        EXPECT_THAT(shade(type, kClear), IsAbout(0, 0, 0));
    }
}

TEST_F(Shaders, ExtraEffectsLieBeneathOrAboveByTheirOrder) {
    EffectSprite* sprite = patch(kR);
    sprite->addEffect(EffectColorful::create(), -1);
    draw({sprite});
    EXPECT_THAT(at(50, 50), IsAbout(255, 0, 0));

    sprite->addEffect(EffectGreyScale::create(), 2);
    sprite->addEffect(EffectColorful::create(), 0);
    draw({sprite});
    // The grey effect, at 2, covers the colourful one at 0 although it was added first; 54 is 255
    // times 0.2126, red's share of the brightness.
    EXPECT_THAT(at(50, 50), IsAbout(54, 54, 54));
}

} // namespace
