#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "framework/ShaderManager.h"

namespace corvane {

class EffectSprite;

/// One of the game's shaders, as something that an effect sprite can wear.
class Effect : public engine::Ref {
public:
    bool initGLProgramState(ShaderType type);
    engine::ShaderProgram* getProgram() const { return program_; }
    /// Told of each sprite that takes the effect on.
    virtual void setTarget(EffectSprite*) {}

private:
    engine::RefPtr<engine::ShaderProgram> program_;
};

template <ShaderType kType>
class ShaderEffect final : public Effect {
public:
    static ShaderEffect* create() { return engine::make<ShaderEffect>(); }
    ShaderEffect() { initGLProgramState(kType); }
};

using EffectGreyScale = ShaderEffect<ShaderType::GreyScale>;
using EffectHighLight = ShaderEffect<ShaderType::HighLight>;
using EffectColorful = ShaderEffect<ShaderType::Silhouette>;

/// A sprite that is drawn through an effect, and may draw further copies of itself through others.
class EffectSprite : public engine::Sprite {
public:
    /// Null without the file, or the frame.
    static EffectSprite* create(const std::string& file);
    static EffectSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    /// Null draws it plainly again.
    void setEffect(Effect* effect);
    /// A copy of negative order lies beneath the sprite, any other above it.
    void addEffect(Effect* effect, int order);

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    engine::RefPtr<Effect> effect_;
    std::multimap<int, engine::RefPtr<Effect>> copies_;
};

} // namespace corvane
