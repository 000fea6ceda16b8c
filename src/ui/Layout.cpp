/*
 * Makes the nodes that screens are built from and places them by a Spot. Most builders get a node
 * from the resolution manager or StringTunables and hand it to add(), which styles it and attaches
 * it to the parent. Buttons come from the factory with their menu already in place, so they go
 * through placeButton() instead. The remaining functions deal with taps, fitting text, skeleton
 * animations and showing screens, and keep no state of their own between calls.
 */
#include "ui/Layout.h"

#include "app/SceneTransitionUtils.h"
#include "framework/AudioMgr.h"
#include "framework/ResolutionMgr.h"
#include "framework/SkAnimate.h"
#include "ui/GameUILayer.h"

using namespace engine;

namespace ui {
namespace {

corvane::ResolutionMgr& factory() { return *corvane::ResolutionMgr::getInstance(); }

/// Everything but the z-order and the parent.
void style(Node& node, const Spot& spot) {
    node.setPosition(spot.position);
    node.setScale(spot.scale);
    // What the spot leaves out is not touched, so the node keeps its own anchor, colour, tag or
    // name.
    if (spot.anchor) node.setAnchorPoint(*spot.anchor);
    if (spot.color) node.setColor(*spot.color);
    if (spot.tag != Node::kNoTag) node.setTag(spot.tag);
    if (!spot.name.empty()) node.setName(spot.name);
}

MenuItem* placeButton(MenuItem* button, const Spot& spot) {
    style(*button, spot);
    // The button sits alone in its menu, so its own z-order would settle nothing among the
    // parent's children; the menu has to carry it.
    if (Node* menu = button->getParent()) menu->setLocalZOrder(spot.zOrder);
    return button;
}

} // namespace

Size screenSize(double width, double height) { return {width * factory().getXScale(), height * factory().getYScale()}; }

Node* stretch(Node* node) {
    node->setScale(factory().getXScale(), factory().getYScale());
    return node;
}

// The spot starts at minScale(), and scaled() multiplies that: onScreen(p).scaled(0.8f) ends at
// 0.8 * minScale().
Spot onScreen(Vec2 design) { return {toScreen(design), minScale()}; }

void put(Node* parent, Node* node, const Spot& spot) {
    if (!node) return;
    style(*node, spot);
    // Without a parent the node is still styled, and the caller has to attach it.
    if (parent) parent->addChild(node, spot.zOrder);
}

Sprite* addPicture(Node* parent, const std::string& picture, const Spot& spot) {
    return add(parent, factory().makeSprite(picture), spot);
}

void setPicture(Sprite* sprite, const std::string& picture) {
    // A sprite is made only to borrow its frame, so the target keeps its place, scale and
    // children.
    sprite->setSpriteFrame(factory().makeSprite(picture)->getSpriteFrame());
}

Sprite* addBackground(Node* screen, const std::string& picture) {
    Sprite* background = factory().makeSprite(picture);
    factory().setBackground(screen, background);
    return background;
}

Scale9Sprite* addPanel(Node* parent, const std::string& picture, Size size, const Spot& spot, Rect centre) {
    SpriteFrame* frame = factory().makeSprite(picture)->getSpriteFrame();
    // With no frame to slice, a single transparent pixel stands in, so the caller still gets a
    // panel of the right size to put things on.
    if (!frame) frame = SpriteFrame::create(Texture::createWithImage({1, 1, {0, 0, 0, 0}}, 1));
    auto* panel = Scale9Sprite::createWithSpriteFrame(frame, centre);
    panel->setContentSize(size);
    return add(parent, panel, spot);
}

ProgressTimer* addBar(Node* parent, const std::string& picture, const Spot& spot, float percentage) {
    return add(parent, ProgressTimer::createBar(factory().makeSprite(picture), percentage), spot);
}

LayerColor* addShade(Node* screen, int alpha, int z) {
    // The cast keeps only the low byte, so alpha must lie in 0 to 255; 256 would become 0 and
    // leave the shade invisible.
    auto* shade = LayerColor::create({0, 0, 0, static_cast<std::uint8_t>(alpha)});
    screen->addChild(shade, z);
    return shade;
}

MenuItem* addButton(Node* parent, const std::string& picture, const Spot& spot, MenuCallback onTap) {
    return placeButton(factory().createButtonUseHighLight(picture, {}, {}, std::move(onTap), parent), spot);
}

MenuItem* addPlainButton(Node* parent, const std::string& picture, const Spot& spot, MenuCallback onTap,
                         const std::string& pressed, const std::string& disabled) {
    return placeButton(factory().createButton(picture, pressed, disabled, std::move(onTap), parent), spot);
}

MenuItem* addGreyableButton(Node* parent, const std::string& picture, const Spot& spot, MenuCallback onTap,
                            const std::string& pressed) {
    return placeButton(factory().createButtonUseGreyScale(picture, pressed, std::move(onTap), parent), spot);
}

MenuItem* addCheckBox(Node* parent, bool ticked, const Spot& spot, std::function<bool(bool)> onToggle) {
    // The tick is found by the name "child", which has to match the one given below. With the tick
    // hidden, a tap calls onToggle(true), and if that returns false the tick stays hidden.
    MenuItem* box = addPlainButton(parent, "setting_no.png", spot, [onToggle = std::move(onToggle)](MenuItem* item) {
        Node* tick = item->getChildByName("child");
        tick->setVisible(onToggle(!tick->isVisible()));
    });
    addPicture(box, "setting_ok.png", centerOf(box).named("child"))->setVisible(ticked);
    return box;
}

Sprite* addRedDot(Node* parent, const Spot& spot) {
    Sprite* dot = addPicture(parent, "red_dot.png", spot.named("dot"));
    // Both steps are relative to the spot's scale, so the dot returns to its own size: at 0.5 it
    // swells to 0.6 and back in half a second, then rests for 4 seconds.
    dot->runAction(repeatForever(sequence(scaleTo(0.2f, 1.2f * spot.scale), scaleTo(0.3f, spot.scale), delay(4))));
    return dot;
}

void setButtonPicture(MenuItem* button, const std::string& picture) {
    // A button whose normal image is not a sprite is left unchanged.
    if (auto* face = dynamic_cast<Sprite*>(button->getNormalImage())) setPicture(face, picture);
}

void playButtonSound() { corvane::playEffect("ui_button"); }

MenuCallback withSound(MenuCallback onTap) {
    return [onTap = std::move(onTap)](MenuItem* item) {
        playButtonSound();
        onTap(item);
    };
}

TouchListener* onTap(Node* node, std::function<void()> handler) {
    // Used for the start and the end of the touch, so a finger that slides off the node cancels
    // the tap. The clipping test keeps a node that is scrolled out of its view from being tapped
    // there.
    const auto hits = [node](const Touch& touch) {
        return node->isShown() && node->containsWorldPoint(touch.getLocation()) &&
               !node->isClippedAt(touch.getLocation());
    };
    auto* listener = node->addTouchListener(hits);
    listener->onEnded = [hits, handler = std::move(handler)](const Touch& touch) {
        if (hits(touch)) handler();
    };
    return listener;
}

TouchListener* swallowTouches(Node* node) {
    return node->addTouchListener([](const Touch&) { return true; });
}

namespace {
/// What stands for a place or a name that a player has not got yet.
constexpr char kNoneYet[] = "-";
} // namespace

std::string rankText(int rank) { return rank > 0 ? std::to_string(rank) : kNoneYet; }

std::string nameText(const std::string& name) { return name.empty() ? kNoneYet : name; }

Label* addLabel(Node* parent, const std::string& text, FntName font, const Spot& spot) {
    return add(parent, StringTunables::makeBMF(text, font), spot);
}

Label* addText(Node* parent, const std::string& key, FntName font, const Spot& spot) {
    return add(parent, StringTunables::makeBMFWithKey(key, font), spot);
}

Label* addSystemLabel(Node* parent, const std::string& text, float size, const Spot& spot) {
    return add(parent, Label::createWithSystemFont(text, "Arial", size), spot);
}

Label* addCaption(Node* button, const std::string& key, FntName font, float scale) {
    constexpr float kUsableShare = 0.86f;
    Label* caption = addText(button, key, font, centerOf(button).scaled(scale));
    // The limit is in the button's own space: a button 200 wide leaves 172 for its caption.
    shrinkToWidth(caption, button->getContentSize().width * kUsableShare);
    return caption;
}

Label* addRoundEndedCaption(Node* plate, const std::string& key, FntName font, float scale) {
    Label* caption = addText(plate, key, font, centerOf(plate).scaled(scale));
    const Size size = plate->getContentSize();
    // A plate of 300 x 80 leaves 300 - 40 = 260 for the caption, which is 20 off each end.
    shrinkToWidth(caption, size.width - size.height / 2);
    return caption;
}

void relocalize(Label* label, const std::string& key, FntName font) {
    if (!label) return;
    label->setBMFontFilePath(StringTunables::getBMFontPath(font));
    label->setString(StringTunables::getString(key));
}

Label* wrap(Label* label, float width, TextAlign alignment) {
    label->setLineBreakWithoutSpace(StringTunables::isLocaleChina() || StringTunables::isLocaleChinaComplex());
    label->setAlignment(alignment);
    label->setWidth(width);
    return label;
}

void shrinkToWidth(Node* node, float width) {
    // The bounding box already includes the present scale, so the ratio multiplies that scale
    // instead of replacing it. A node 300 wide at scale 0.5 that must fit 200 ends at 0.333. Both
    // axes take the same ratio, which keeps the proportions, and a width of zero or less changes
    // nothing.
    const float actual = node->getBoundingBox().size.width;
    if (actual > width && width > 0)
        node->setScale(node->getScaleX() * width / actual, node->getScaleY() * width / actual);
}

SkeletonAnimation* addSkeleton(Node* parent, const std::string& family, const std::string& file, const Spot& spot) {
    // The family "ui" with the file "home.json" gives "spine/ui/json/home.json" and
    // "spine/ui.atlas".
    const std::string stem = "spine/" + family;
    return add(parent, factory().makeSkeletonAnimation(stem + "/json/" + file, stem + ".atlas"), spot);
}

// Does not stop what is already running, so a caller that changes animations has to stop the old
// loop first.
void loopAnimation(SkeletonAnimation* skeleton, const std::string& animation) {
    if (skeleton) skeleton->runAction(repeatForever(SkAnimate::createFor(skeleton, animation)));
}

void playAnimation(SkeletonAnimation* skeleton, const std::string& animation, std::function<void()> then) {
    if (skeleton) {
        skeleton->runAction(sequence(SkAnimate::createFor(skeleton, animation), call(std::move(then))));
    } else if (then) {
        // With no skeleton to wait for, the follow-up runs at once, before this function returns.
        then();
    }
}

void playAndRemove(SkeletonAnimation* skeleton, const std::string& animation) {
    if (skeleton) skeleton->runAction(sequence(SkAnimate::createFor(skeleton, animation), removeSelf()));
}

// The present scene stays on the stack beneath the new one, and GameUILayer::onBack() returns to
// it by popping. replaceScreen() does not keep it.
void pushScreen(Layer* screen) {
    if (screen) Director::getInstance()->pushScene(SceneTransitionUtils::createTransitionScene(screen));
}

void replaceScreen(Layer* screen) {
    if (screen) Director::getInstance()->replaceScene(SceneTransitionUtils::createTransitionScene(screen));
}

MenuItem* addBackButton(GameUILayer* screen) {
    // No withSound() here, since GameUILayer::onBack() plays the button sound itself and it would
    // be heard twice.
    return addButton(screen, "ui_back.png", onScreen(54, 529), [screen](Ref* button) { screen->onBack(button); });
}

void showOnScene(Node* dialog, int z) {
    // With no running scene the dialog is not attached to anything.
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(dialog, z);
}

} // namespace ui
