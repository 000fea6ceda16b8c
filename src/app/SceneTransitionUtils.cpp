/*
 * Wraps a layer in a new scene and, when a type is given, that scene in a timed transition. The
 * layer overload makes the plain scene first and passes it to the scene overload.
 */
#include "app/SceneTransitionUtils.h"

#include <array>

#include "engine/Engine.h"
#include "engine/scene/Transition.h"

using namespace engine;

Scene* SceneTransitionUtils::createTransitionScene(Layer* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

Scene* SceneTransitionUtils::createTransitionScene(Layer* layer, TranssitionType type, float seconds) {
    return createTransitionScene(createTransitionScene(layer), type, seconds);
}

Scene* SceneTransitionUtils::createTransitionScene(Scene* scene, TranssitionType type, float seconds) {
    using enum Transition::Kind;
    // The order must follow TranssitionType, whose number is the index here: MoveInTop, 2, picks
    // MoveInFromTop. A negative type turns into a huge index, so it too yields null.
    constexpr std::array kKinds{CrossFade, SlideInFromTop, MoveInFromTop, ProgressOutIn, FadeThroughBlack};
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds.size() ? Transition::create(kKinds[index], seconds, scene) : nullptr;
}
