#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class RenderTexture;

/// A scene that shows the way from the scene before it to the next, and then gives way to that one.
/// Both stand still meanwhile: the old one has left, and the new one enters at the end.
class Transition final : public Scene {
public:
    enum class Kind { CrossFade, SlideInFromTop, MoveInFromTop, ProgressOutIn, FadeThroughBlack };

    static Transition* create(Kind kind, float duration, Scene* next);
    Transition(Kind kind, float duration, Scene* next);

    void willFollow(Scene* previous) override { previous_ = previous; }
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void drawCrossFade(Renderer& renderer, const Affine& toWorld, float progress);

    Kind kind_;
    float duration_;
    float elapsed_ = 0;
    RefPtr<Scene> previous_;
    RefPtr<Scene> next_;
    RefPtr<RenderTexture> snapshot_;
};

} // namespace engine
