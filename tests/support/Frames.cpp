/*
 * Drives the director by hand in steps of a fixed length, and feeds touches straight to its event
 * dispatcher.
 */
#include "support/Frames.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

void runFrames(int count) {
    while (count-- > 0) Director::getInstance()->step(kFrame, nullptr);
}

// Rounded, since kFrame is not exact in binary and cutting off could lose a frame: 0.1 s is 6
// frames.
void runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }

Scene* stage(Node* node) {
    auto* scene = Scene::create();
    scene->addChild(node);
    Director::getInstance()->replaceScene(scene);
    runFrames();
    return scene;
}

void tapAt(Vec2 point) {
    auto* input = Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, point);
    input->touchEnded(0, point);
}

void dragBetween(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    auto* input = Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, from);
    for (int i = 1; i <= kSteps; ++i) {
        // The tenth step lands on the end point itself, before the touch is lifted there.
        input->touchMoved(0, from.lerp(to, static_cast<float>(i) / kSteps));
        runFrames();
    }
    input->touchEnded(0, to);
}
