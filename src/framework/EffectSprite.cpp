/*
 * Draws a sprite once through its own effect and once more for each added copy, by switching the
 * sprite's shader program between draws. `setEffect` changes the sprite itself, while `addEffect`
 * only records a copy for `draw`.
 */
#include "framework/EffectSprite.h"

#include <ranges>

using namespace engine;

namespace corvane {

bool Effect::initGLProgramState(ShaderType type) {
    program_ = ShaderManager::getInstance()->getShader(type);
    return program_ != nullptr;
}

// The plain sprite serves only to load the file and supply its frame.
EffectSprite* EffectSprite::create(const std::string& file) {
    const Sprite* plain = Sprite::create(file);
    return plain ? createWithSpriteFrame(plain->getSpriteFrame()) : nullptr;
}

EffectSprite* EffectSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<EffectSprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void EffectSprite::setEffect(Effect* effect) {
    if (effect == effect_) return;
    if (effect) effect->setTarget(this);
    effect_ = effect;
    setShaderProgram(effect ? effect->getProgram() : nullptr);
}

// The effect must not be null. Copies of equal order are drawn in the order they were added.
void EffectSprite::addEffect(Effect* effect, int order) {
    effect->setTarget(this);
    copies_.emplace(order, effect);
}

void EffectSprite::draw(Renderer& renderer, const Affine& toWorld) {
    // Holds the sprite's program while copies replace it, so that it can be put back after each
    // pass.
    const RefPtr<ShaderProgram> own = getShaderProgram();
    const auto drawCopies = [&](auto first, auto last) {
        for (const auto& [order, effect] : std::ranges::subrange(first, last)) {
            setShaderProgram(effect->getProgram());
            Sprite::draw(renderer, toWorld);
        }
        setShaderProgram(own);
    };
    // Zero is the dividing line: of the orders -2, -1, 0 and 3, the first two are drawn beneath
    // the sprite and the others above it.
    drawCopies(copies_.begin(), copies_.lower_bound(0));
    Sprite::draw(renderer, toWorld);
    drawCopies(copies_.lower_bound(0), copies_.end());
}

} // namespace corvane
