/*
 * Shows a text on a panel that fades in, waits, fades out and then removes the toast from its
 * parent. The variants of create only prepare the text and the time.
 */
#include "ui/UIToast.h"

#include "ui/Layout.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;
using namespace ui;

UIToast* UIToast::create(Node* parent, const std::string& text, float seconds) {
    return engine::create<UIToast>(parent, text, seconds);
}

UIToast* UIToast::showKey(Node* parent, const std::string& key, float seconds) {
    return create(parent, StringTunables::getString(key), seconds);
}

UIToast* UIToast::showLockedUntil(Node* parent, int globalLevel) {
    const std::string level = LevelTunables::formateLevelToStr(globalLevel);
    return create(parent, StringTunables::format("toast_lock_after_level", level), 1);
}

bool UIToast::init(Node* parent, const std::string& text, float seconds) {
    constexpr float kWidestText = 600;
    constexpr int kToastZ = 10000;
    if (!parent) return false;
    // The label is made without a parent because the panel's size depends on it.
    Label* label = addLabel(nullptr, text, FntName::Content, at(0, 0).scaled(5.0f / 6));
    label->setAlignment(TextAlign::Center);
    if (label->getContentSize().width > kWidestText) wrap(label, kWidestText, TextAlign::Center);

    // The bounding box takes in the label's scale: a width of 600 counts as 500 here, and the
    // panel becomes 530 wide.
    Node* background =
        addPanel(this, "toast_bg.png", label->getBoundingBox().size + Size(30, 30), screenCenter(), {15, 15, 15, 15});
    // Lets the label fade together with the panel.
    background->setCascadeOpacityEnabled(true);
    label->setPosition(background->getContentCenter());
    background->addChild(label);
    // One second on hold makes two in all: 0.1 + 0.4 + 1 + 0.5.
    background->runAction(sequence(delay(0.1f), fadeIn(0.4f), delay(std::max(seconds, 1.0f)), fadeOut(0.5f),
                                   call([this] { removeFromParent(); })));
    setGlobalZOrder(2 * kToastZ);
    parent->addChild(this, kToastZ);
    return true;
}
