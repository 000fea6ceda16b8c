/*
 * Plays a timed change between two scenes while being the running scene itself. The old scene
 * comes in through willFollow, update adds up the time and at the end has the director put the
 * next scene in its place, and draw paints both from the share of time gone.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Transition* Transition::create(Kind kind, float duration, Scene* next) {
    return next ? make<Transition>(kind, duration, next) : nullptr;
}

Transition::Transition(Kind kind, float duration, Scene* next) : kind_(kind), duration_(duration), next_(next) {
    scheduleUpdate();
}

void Transition::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) Director::getInstance()->replaceScene(next_);
}

void Transition::draw(Renderer& renderer, const Affine& toWorld) {
    // A duration of zero counts as finished, which also avoids dividing by it.
    const float progress = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1;
    const Rect screen{{}, getContentSize()};
    const auto show = [&](Scene* scene, float screensUp = 0) {
        if (scene) scene->visit(renderer, toWorld * Affine{.ty = screensUp * screen.size.height});
    };
    switch (kind_) {
        case Kind::CrossFade:
            show(previous_);
            drawCrossFade(renderer, toWorld, progress);
            break;
        case Kind::SlideInFromTop:
        case Kind::MoveInFromTop:
            // At progress 0.25 the new scene stands 0.75 of a screen up; when sliding, the old one
            // has sunk by 0.25.
            show(previous_, kind_ == Kind::SlideInFromTop ? -progress : 0);
            show(next_, 1 - progress);
            break;
        case Kind::ProgressOutIn:
            show(next_);
            renderer.pushScissor(screen.expanded(-screen.midX() * progress, -screen.midY() * progress));
            show(previous_);
            renderer.popScissor();
            break;
        case Kind::FadeThroughBlack:
            show(progress < 0.5f ? previous_ : next_);
            // Full black falls at progress 0.5, just where the scenes change places; at 0.25 the
            // alpha is 127.
            renderer.fillRect(screen, premultiplied(kBlack, static_cast<int>(255 * (1 - std::abs(2 * progress - 1)))),
                              toWorld);
            break;
    }
}

void Transition::drawCrossFade(Renderer& renderer, const Affine& toWorld, float progress) {
    // Rendered once and then reused, so the next scene fades in as one picture.
    if (!snapshot_) {
        snapshot_ = RenderTexture::create(getContentSize());
        snapshot_->setPosition(getContentCenter());
        snapshot_->render({next_}, {0, 0, 0, 255});
    }
    snapshot_->setOpacity(static_cast<int>(255 * progress));
    snapshot_->visit(renderer, toWorld);
}

} // namespace engine
