/*
 * Measures the window against the design size and builds sprites, labels, skeletons and buttons
 * scaled to fit. Pictures are looked up by `findPicture`, first among the loaded sprite frames and
 * then as image files, and the sprite makers fall back on the default picture. The button makers
 * differ in the images they prepare and in the final scale, and all end in `assembleButton`.
 * `VisibleRect` turns shares of the visible area into points.
 */
#include "framework/ResolutionMgr.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "framework/EffectSprite.h"
#include "framework/Log.h"
#include "framework/SpineSkeletonDataCache.h"

using namespace engine;

namespace corvane {

namespace {

template <class Kind>
Kind* showing(SpriteFrame* frame, float scale) {
    Kind* sprite = make<Kind>();
    sprite->setSpriteFrame(frame);
    sprite->setScale(scale);
    return sprite;
}

template <class Kind>
Node* withEffect(EffectSprite* sprite) {
    sprite->setEffect(Kind::create());
    return sprite;
}

} // namespace

void ResolutionMgr::init() {
    const Size window = Director::getInstance()->getWinSize();
    // A window of 1920 by 1080 gives 2 and 1.875, so pictures are scaled by 1.875. Calling this
    // again overwrites whatever the setters have stored.
    xScale_ = window.width / kDesignSize.width;
    yScale_ = window.height / kDesignSize.height;
    minScale_ = std::min(xScale_, yScale_);
    maxScale_ = std::max(xScale_, yScale_);
    cvlog("ResolutionMgr::init() --> winSize.width=%.0f,winSize.height=%.0f,xScale=%.2f,yScale=%.2f,minScale=%.2f",
          window.width, window.height, xScale_, yScale_, minScale_);
}

SpriteFrame* ResolutionMgr::findPicture(Name name) const {
    // An empty name returns null without a report; callers tell it apart from a missing picture
    // themselves.
    if (name.empty()) return nullptr;
    // A loaded frame wins over an image file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    if (Texture* texture = TextureCache::getInstance()->addImage(name)) return SpriteFrame::create(texture);
    reportMissing("picture", name);
    return nullptr;
}

SpriteFrame* ResolutionMgr::defaultPicture() const { return findPicture(defaultSpriteName_); }

Sprite* ResolutionMgr::makeSprite(Name name) const {
    SpriteFrame* frame = findPicture(name);
    // The lookup has already run, but gives null for an empty name, so both cases end with the
    // default picture and differ only in the log.
    if (name.empty()) {
        cvlog("ResolutionMgr::makeSprite error, sprite name == null");
    } else if (!frame) {
        cvlog("ResolutionMgr::makeSprite error, could not find sprite name -> %s", name);
    }
    return showing<Sprite>(frame ? frame : defaultPicture(), minScale_);
}

EffectSprite* ResolutionMgr::makeEffectSprite(Name frameName) const {
    SpriteFrame* frame = findPicture(frameName);
    return showing<EffectSprite>(frame ? frame : defaultPicture(), minScale_);
}

SpriteFrame* ResolutionMgr::makeSpriteFrame(Name frameName) const {
    if (SpriteFrame* frame = findPicture(frameName)) return frame;
    if (frameName.empty()) {
        log("ResolutionMgr::makeSpriteFrame error, makeSpriteFrame name == null");
    } else {
        log("ResolutionMgr::makeSpriteFrame error, could not find makeSpriteFrame name -> %s", frameName.c_str());
    }
    return defaultPicture();
}

SkeletonAnimation* ResolutionMgr::makeSkeletonAnimation(Name jsonFile, Name atlasFile) const {
    auto* node = SkeletonAnimation::create(SpineSkeletonDataCache::getInstance()->getSkeletonData(jsonFile, atlasFile));
    if (node) {
        node->setScale(minScale_);
    } else {
        cvlog("ResolutionMgr::makeSkeletonAnimation error, node == null, jsonFile = %s, atlasFile = %s", jsonFile,
              atlasFile);
    }
    return node;
}

Label* ResolutionMgr::createLabel(Name fontFile, const std::string& text) const {
    Label* label = Label::createWithBMFont(fontFile, text);
    // A null label is handed on as it is, so the caller has to check.
    if (label) label->setScale(minScale_);
    return label;
}

void ResolutionMgr::setBackground(Node* layer, Node* background) const {
    // Anchored at its middle and placed at the layer's centre, the picture grows evenly to all
    // sides. The two scales differ whenever the window's proportions do, and this is the one place
    // here that accepts the distortion.
    background->setAnchorPoint({0.5, 0.5});
    background->setPosition(layer->getContentCenter());
    background->setScale(xScale_, yScale_);
    layer->addChild(background);
}

// An empty name means the button has no picture for that state, where `makeSprite` alone would put
// in the default one. A name that is given but not found still gets the default.
Node* ResolutionMgr::buttonImage(Name name) const { return name.empty() ? nullptr : makeSprite(name); }

MenuItem* ResolutionMgr::assembleButton(Node* normal, Node* selected, Node* disabled, MenuCallback callback,
                                        Node* parent) const {
    // The images arrive already scaled by `makeSprite` or `makeEffectSprite`. The item takes over
    // that scale, and since a child's scale multiplies with its parent's, 1.875 on both would show
    // as about 3.5.
    for (Node* image : {normal, selected, disabled}) {
        if (image) image->setScale(1);
    }
    MenuItem* item = MenuItem::create(normal, selected, disabled, std::move(callback));
    item->setScale(minScale_);
    Menu* menu = Menu::create(item);
    // What the parent receives is the menu, while the caller gets the item inside it.
    if (parent) parent->addChild(menu);
    return item;
}

MenuItem* ResolutionMgr::createButton(Name normal, Name selected, Name disabled, MenuCallback callback,
                                      Node* parent) const {
    return assembleButton(makeSprite(normal), buttonImage(selected), buttonImage(disabled), std::move(callback),
                          parent);
}

MenuItem* ResolutionMgr::createButton(Name normal, Name selected, Name disabled, Node* screen, MenuCallback callback,
                                      Node* parent) const {
    MenuItem* item = createButton(normal, selected, disabled, std::move(callback), parent ? parent : screen);
    // Undoes the scale set by `assembleButton`, because this parent's own scale already reaches
    // the item. Directly on the screen the item keeps it.
    if (parent && parent != screen) item->setScale(1);
    return item;
}

MenuItem* ResolutionMgr::createButtonUseGreyScale(Name normal, Name selected, MenuCallback callback,
                                                  Node* parent) const {
    // The grey picture is a second sprite made from the normal name, since the effect is set on
    // the sprite itself and must not touch the enabled state.
    MenuItem* item = assembleButton(makeSprite(normal), buttonImage(selected),
                                    withEffect<EffectGreyScale>(makeEffectSprite(normal)), std::move(callback), parent);
    // Unlike the screen's `createButton`, this applies to every parent, so a button placed
    // straight on an unscaled screen stays at its picture's own size.
    if (parent) item->setScale(1);
    return item;
}

MenuItem* ResolutionMgr::createButtonUseHighLight(Name normal, Name selected, Name disabled, MenuCallback callback,
                                                  Node* parent) const {
    // The highlight depends on the name being empty, not on the picture being found: a selected
    // name that can't be found shows the default picture instead.
    Node* pressed = selected.empty() ? withEffect<EffectHighLight>(makeEffectSprite(normal)) : makeSprite(selected);
    return assembleButton(makeSprite(normal), pressed, buttonImage(disabled), std::move(callback), parent);
}

Rect VisibleRect::getVisibleRect() { return Director::getInstance()->getVisibleRect(); }

Vec2 VisibleRect::at(float xShare, float yShare) {
    const Rect rect = getVisibleRect();
    // The visible area need not begin at 0,0. With an origin of 10,0 and a size of 960 by 576, the
    // top is at 490,576.
    return rect.origin + Vec2(rect.size.width * xShare, rect.size.height * yShare);
}

} // namespace corvane
