/*
 * Settles by counting which layer acts on the back key. A layer that enters takes a count of 1 and
 * makes those already there give up one; when it leaves, those that entered before it take one
 * back. With A and then B, A drops from 1 to 0, and B's exit returns it to 1.
 */
#include "ui/GameUILayer.h"

#include "engine/input/EventDispatcher.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

int entries = 0;

} // namespace

GameUILayer::GameUILayer() {
    addKeyListener([this](KeyCode key) {
        if (key != KeyCode::Back || keyBackCount_ <= 0 || !keyBackEnabled_) return;
        Director::getInstance()->getEventDispatcher()->stopKey();
        onBack(nullptr);
    });
}

void GameUILayer::onBack(Ref*) {
    ui::playButtonSound();
    Director::getInstance()->popScene();
}

void GameUILayer::onEnter() {
    keyBackCount_ = 1;
    entry_ = ++entries;
    // Posted before this layer observes the same notification, so it lowers the counts of the
    // others and not its own.
    postNotification(Notify::kReleaseKeyBack);
    observe(Notify::kRetainKeyBack, [this](const Value& leaving) { retainKeyBackCount(leaving.asInt()); });
    observe(Notify::kReleaseKeyBack, [this] { releaseKeyBackCount(); });
    Layer::onEnter();
}

void GameUILayer::onExit() {
    keyBackCount_ = 0;
    unobserve(Notify::kRetainKeyBack);
    unobserve(Notify::kReleaseKeyBack);
    postNotification(Notify::kRetainKeyBack, entry_);
    Layer::onExit();
}

void GameUILayer::retainKeyBackCount(int leavingEntry) {
    // A layer that entered after the leaving one was never lowered by it: when entry 2 leaves,
    // entry 1 gains one and entry 3 stays as it is.
    if (leavingEntry > entry_) ++keyBackCount_;
}
