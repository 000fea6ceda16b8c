/*
 * Builds and repaints a menu item made of stacked sprites: a frame behind, the picture, the skill
 * pips and the price tag on top. The picture supplies the item's normal, selected and disabled
 * looks, while the price and the lock decide whether it is enabled. A lock outranks the wood until
 * setPicture lifts it.
 */
#include "hud/RingButton.h"

#include "framework/EffectSprite.h"
#include "framework/ResolutionMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Color3 kTooDear{216, 47, 47};
constexpr int kMarkedLevels = 3;

Sprite* plainImage(const std::string& picture) { return addPicture(nullptr, picture, at(0, 0)); }

Sprite* greyImage(const std::string& picture) {
    auto* image = add(nullptr, corvane::ResolutionMgr::getInstance()->makeEffectSprite(picture), at(0, 0));
    if (image) image->setEffect(corvane::EffectGreyScale::create());
    return image;
}

} // namespace

RingButton* RingButton::create(Node* ring, const std::string& picture, Vec2 place, MenuCallback onTap) {
    auto* button = make<RingButton>(picture, std::move(onTap));
    button->setPosition(place);
    ring->addChild(Menu::create(button));
    return button;
}

RingButton::RingButton(const std::string& picture, MenuCallback onTap)
    : MenuItem(plainImage(picture), nullptr, nullptr, std::move(onTap)) {
    setPicture(picture);
    background_ = addPicture(this, "ui_tower_bg.png", centerOf(this).z(-2));
    markSockets_ = addPicture(this, "ui_tower_skill_lv_bg.png", centerOf(this).z(1));
    mark_ = add(this, Sprite::create(), centerOf(this).z(10));
    priceTag_ = addPicture(this, "ui_tower_price.png", at(getContentCenter().x, 12).z(999));
    priceLabel_ = addLabel(priceTag_, "", FntName::Title, centerOf(priceTag_).scaled(0.5f));
    setSkillMark({});
    setPrice(0);
}

// Lifting the lock brings back neither the price that lockButton dropped nor the enabled state, so
// setPrice and updatePriceState have to follow.
void RingButton::setPicture(const std::string& picture) {
    picture_ = picture;
    locked_ = false;
    setName(picture);
    showPicture(picture);
}

void RingButton::setTicked(bool ticked) {
    // While the tick is shown, picture_ still holds the real picture, which is how unticking
    // restores it. A locked button is left alone, or the tick would replace its padlock.
    if (!locked_) showPicture(ticked ? "ui_icon_selected.png" : picture_);
}

void RingButton::showPicture(const std::string& picture) {
    setNormalImage(plainImage(picture));
    setSelectedImage(plainImage(picture));
    setDisabledImage(greyImage(picture));
}

void RingButton::lockButton() {
    locked_ = true;
    Node* face = Node::create();
    put(face, greyImage("ui_icon_lock.png"), centerOf(this));
    setDisabledImage(face);
    setEnabled(false);
    setPrice({});
}

void RingButton::setPrice(std::optional<int> price) {
    price_ = price;
    priceTag_->setVisible(hasPrice());
    priceLabel_->setString(std::to_string(getPrice()));
}

// At a price of 70, 70 wood is enough and 69 turns the price red. Without a price getPrice gives
// 0, so any wood will do and only a lock keeps the button disabled.
void RingButton::updatePriceState(int wood) { setAffordable(getPrice() <= wood); }

void RingButton::setAffordable(bool affordable) {
    setEnabled(affordable && !locked_);
    priceLabel_->setColor(affordable ? Color3() : kTooDear);
}

void RingButton::setSkillMark(std::optional<int> level) {
    ui::setPicture(background_, level ? "ui_tower_skill_bg.png" : "ui_tower_bg.png");
    markSockets_->setVisible(level.has_value());
    // An empty optional compares below every number, so without a level the first test fails and
    // *level is not read. Levels 0 and 4 show the sockets without a pip picture.
    const bool marked = level >= 1 && level <= kMarkedLevels;
    ui::setPicture(mark_, marked ? corvane::format("ui_tower_skill_lv%d.png", *level) : "blank.png");
}
