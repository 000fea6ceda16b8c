/*
 * Shows a turning spinner, and in `WaitingLayer` ties it to a piece of work. The work is started
 * from `init`, its result arrives as a notification, and `onFinished` hands that on and closes the
 * layer.
 */
#include "ui/ProgressLayer.h"

#include "ui/Layout.h"

using namespace engine;

ProgressLayer* ProgressLayer::create(GameUILayer* owner, bool dims, bool swallows) {
    return withInit(make<ProgressLayer>(owner), dims, swallows);
}

bool ProgressLayer::init(bool dims, bool swallows) {
    NoTouchLayer::init(dims, swallows);
    ui::addPicture(this, "spinner.png", ui::screenCenter().position)->runAction(repeatForever(rotateBy(1.5f, 180)));
    return true;
}

WaitingLayer* WaitingLayer::create(GameUILayer* owner, const std::string& notification,
                                   const std::function<void()>& start, Observer finished) {
    return withInit(make<WaitingLayer>(owner), notification, start, std::move(finished));
}

bool WaitingLayer::init(const std::string& notification, const std::function<void()>& start, Observer finished) {
    ProgressLayer::init(true, true);
    finished_ = std::move(finished);
    // Subscribes before starting, so that work which finishes inside `start` is still heard.
    waiting_ = subscribe(notification, [this](const Value& result) { onFinished(result); });
    start();
    // Gives up the back key that the base's `init` took, so that it does not end the wait.
    removeKeyBackListener();
    return true;
}

void WaitingLayer::onEnter() {
    ProgressLayer::onEnter();
    // The work may have finished before the layer was added.
    if (isClosing()) dismiss();
}

void WaitingLayer::onExit() {
    ProgressLayer::onExit();
    waiting_.reset();
}

void WaitingLayer::onFinished(const Value& result) {
    // The result is handled before the owner hears `onBackground`.
    finished_(result);
    onBack();
}
