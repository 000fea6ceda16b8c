/*
 * Carries a modal dialog from opening to removal. `init` takes the back key from the owner, and
 * `onBack` returns it and tells the owner. Every way of closing but a direct `dismiss` goes
 * through `close`, whose flag lets the first call through and turns later ones away. The helpers
 * that build the dialog's look share `contentPanel_`, which `addPaperPanel` sets, so it has to be
 * called before them.
 */
#include "ui/NoTouchLayer.h"

#include "framework/Log.h"
#include "framework/QVAnimation.h"
#include "ui/Layout.h"

using corvane::cvlog;
using namespace engine;
using namespace ui;

namespace {

constexpr float kMargin = 40;
constexpr float kTitleScale = 0.8055f;

} // namespace

bool NoTouchLayer::init(bool dims, bool swallows) {
    // Without an owner there is no back key to take over, and none is set here.
    if (bottomLayer_) {
        cvlog("_bottomLayer removed keyback");
        bottomLayer_->removeKeyBackListener();
        setKeyBackListener();
    }
    cvlog("NoTouchLayer init");
    if (dims) addShade(this);
    touchListener_ = addTouchListener([swallows](const Touch& touch) {
        cvlog("-------------%d %d ", touch.getLocation().x, touch.getLocation().y);
        return swallows;
    });
    return true;
}

void NoTouchLayer::onBack(Ref* sender) {
    if (!closing_) playButtonSound();
    onBack(sender, nullptr);
}

void NoTouchLayer::onBack(Ref*, Action* closing) {
    // The owner is told once, and not at all if it has gone in the meantime. With a panel, this
    // happens while the shrinking still runs.
    if (!close(closing) || !bottomLayer_) return;
    bottomLayer_->setKeyBackListener();
    bottomLayer_->onBackground();
}

void NoTouchLayer::onOk(Ref*) { close(nullptr); }

bool NoTouchLayer::close(Action* closing) {
    // Reads the old flag and sets it in one step, so a second call stops here.
    if (std::exchange(closing_, true)) return false;
    // With no panel there is nothing to shrink, so the layer goes at once.
    if (!contentPanel_) {
        dismiss();
        return true;
    }
    setKeyBackEnable(false);
    swallowTouches(this)->priority = -1;
    // Removal is the last step of the sequence, so a closing action passed in has to come to an
    // end.
    contentPanel_->runAction(
        sequence(closing ? closing : scaleTo(0.15f, 0.2f * minScale()), call([this] { dismiss(); })));
    return true;
}

void NoTouchLayer::dismiss() {
    removeAllListeners();
    // The listener was just removed, so the pointer to it must not be kept.
    touchListener_ = nullptr;
    removeFromParent();
}

void NoTouchLayer::onExit() {
    GameUILayer::onExit();
    if (onExit_) onExit_();
}

Node* NoTouchLayer::addPaperPanel(Size size) {
    return contentPanel_ = addPanel(this, "ui_paper_9.png", size, screenCenter(), {147, 66, 147, 66});
}

MenuItem* NoTouchLayer::addCloseButton(Vec2 position, MenuCallback onTap) {
    if (!onTap) onTap = [this](Ref* button) { onBack(button); };
    return addButton(contentPanel_, "close.png", position, std::move(onTap));
}

Sprite* NoTouchLayer::addTitle(const std::string& text, const std::string& plate, float top) {
    Sprite* background =
        addPicture(contentPanel_, plate, at(contentPanel_->getContentCenter().x, top).anchored(0.5, 1));
    Label* title = addLabel(background, text, FntName::Title, centerOf(background).scaled(kTitleScale).named("title"));
    shrinkToWidth(title, background->getContentSize().width - 2 * kMargin);
    return background;
}

Label* NoTouchLayer::addBody(const std::string& text, float top, float scale) {
    Label* body =
        addLabel(contentPanel_, text, FntName::Content, at(kMargin, top).anchored(0, 1).scaled(scale).tinted(kInk));
    // The margin is kept on both sides: a panel 560 wide leaves 480 for the text.
    return wrap(body, contentPanel_->getContentSize().width - 2 * kMargin);
}

MenuItem* NoTouchLayer::addMainButton(const std::string& captionKey, MenuCallback onTap) {
    MenuItem* button =
        addButton(contentPanel_, "btn_yellow_normal.png", {contentPanel_->getContentCenter().x, 28}, std::move(onTap));
    addCaption(button, captionKey);
    return button;
}

void NoTouchLayer::popIn() { QVAnimation::playDialogAnimation(contentPanel_); }
