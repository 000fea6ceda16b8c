/*
 * Turns touches into button presses. A menu's listener passes each touch position through itemAt
 * to press, which keeps the one highlighted item in pressed_; endTouch clears that state and, for
 * a completed touch, runs the item's callback. An item picks its visible picture from enabled_ and
 * pressed_ in showState, so changes of picture or state end there.
 */
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return make<MenuItem>(normal, selected, disabled, std::move(callback));
}

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : callback_(std::move(callback)) {
    setAnchorPoint({0.5, 0.5});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::selected() {
    pressed_ = true;
    showState();
}

void MenuItem::unselected() {
    pressed_ = false;
    showState();
}

void MenuItem::activate() {
    // The callback runs from a copy, so it may replace callback_ through setCallback while it is
    // running.
    if (const auto callback = callback_; callback && enabled_) callback(this);
}

void MenuItem::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (image == slot) return;
    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        // Behind the caption, also when the picture is changed later.
        addChild(image, -1);
    }
    showState();
}

void MenuItem::showState() {
    // A disabled item without a disabled picture shows the normal one, even while pressed_ is
    // still set.
    const Node* shown = !enabled_ && disabled_ ? disabled_ : enabled_ && pressed_ && selected_ ? selected_ : normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    int z = 0;
    for (MenuItem* item : items) menu->addChild(item, z++);
    return menu;
}

Menu::Menu() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    auto* listener = addTouchListener([this](const Touch& touch) { return beginTouch(touch); });
    listener->onMoved = [this](const Touch& touch) { press(itemAt(touch.getLocation())); };
    listener->onEnded = [this] { endTouch(true); };
    listener->onCancelled = [this] { endTouch(false); };
}

void Menu::onExit() {
    endTouch(false);
    Layer::onExit();
}

bool Menu::beginTouch(const Touch& touch) {
    if (tracking_ || !enabled_ || !isShown()) return false;
    press(itemAt(touch.getLocation()));
    // A touch that starts beside the items is refused, so sliding onto one later does not press
    // it.
    return tracking_ = pressed_ != nullptr;
}

void Menu::endTouch(bool activates) {
    // The local reference keeps the item alive after press lets go of it. All state is reset
    // before the callback, so a callback that takes the menu off the scene finds nothing pressed
    // in onExit.
    const RefPtr<MenuItem> item = pressed_;
    press(nullptr);
    tracking_ = false;
    if (item && activates && enabled_) item->activate();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (isClippedAt(point)) return nullptr;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    if (pressed_) pressed_->unselected();
    pressed_ = item;
    if (item) item->selected();
}

} // namespace engine
