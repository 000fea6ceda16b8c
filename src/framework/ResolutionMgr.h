#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/widgets/Menu.h"
#include "framework/Singleton.h"

namespace engine {
class SkeletonAnimation;
}

namespace corvane {

class EffectSprite;

/// Every screen is laid out for this size.
inline constexpr engine::Size kDesignSize{960, 576};

/// Keeps the factors that map design units onto the window, and makes nodes at the right size. Positions are stretched
/// by the x and y scale; pictures take the smaller of the two, so that nothing is distorted.
class ResolutionMgr : public Singleton<ResolutionMgr> {
public:
    using Name = const std::string&;

    ResolutionMgr() { init(); }
    /// Measures the window afresh.
    void init();

    float getXScale() const { return xScale_; }
    void setXScale(float scale) { xScale_ = scale; }
    float getYScale() const { return yScale_; }
    void setYScale(float scale) { yScale_ = scale; }
    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    /// The picture that stands in for a missing one.
    const std::string& getDefaultSpriteName() const { return defaultSpriteName_; }
    void setDefaultSpriteName(std::string name) { defaultSpriteName_ = std::move(name); }

    /// From a sprite frame, or else an image file. Never null: without even the default picture it is empty.
    engine::Sprite* makeSprite(Name name) const;
    EffectSprite* makeEffectSprite(Name frameName) const;
    /// Null only when the default picture is missing too.
    engine::SpriteFrame* makeSpriteFrame(Name frameName) const;
    /// Null when the skeleton can't be read.
    engine::SkeletonAnimation* makeSkeletonAnimation(Name jsonFile, Name atlasFile) const;
    engine::Label* createLabel(Name fontFile, const std::string& text) const;
    /// Stretches a picture of the design size over the whole layer.
    void setBackground(engine::Node* layer, engine::Node* background) const;

    /// Each makes a button in a menu of its own, and adds the menu to the parent if there is one. The selected and
    /// disabled names may be empty.
    engine::MenuItem* createButton(Name normal, Name selected, Name disabled, engine::MenuCallback callback,
                                   engine::Node* parent) const;
    /// For a screen's button: the screen is the default parent, and any other parent is taken to be scaled already.
    engine::MenuItem* createButton(Name normal, Name selected, Name disabled, engine::Node* screen,
                                   engine::MenuCallback callback, engine::Node* parent) const;
    /// Turns grey while disabled. A parent is taken to be scaled already.
    engine::MenuItem* createButtonUseGreyScale(Name normal, Name selected, engine::MenuCallback callback,
                                               engine::Node* parent) const;
    /// Brightens while pressed, unless it has a selected picture.
    engine::MenuItem* createButtonUseHighLight(Name normal, Name selected, Name disabled, engine::MenuCallback callback,
                                               engine::Node* parent) const;

private:
    engine::SpriteFrame* findPicture(Name name) const;
    engine::SpriteFrame* defaultPicture() const;
    engine::Node* buttonImage(Name name) const;
    engine::MenuItem* assembleButton(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                     engine::MenuCallback callback, engine::Node* parent) const;

    float xScale_ = 1;
    float yScale_ = 1;
    float minScale_ = 1;
    float maxScale_ = 1;
    std::string defaultSpriteName_;
};

/// The edges and corners of what the window shows.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();
    static engine::Vec2 left() { return at(0, 0.5f); }
    static engine::Vec2 right() { return at(1, 0.5f); }
    static engine::Vec2 top() { return at(0.5f, 1); }
    static engine::Vec2 bottom() { return at(0.5f, 0); }
    static engine::Vec2 center() { return at(0.5f, 0.5f); }
    static engine::Vec2 leftTop() { return at(0, 1); }
    static engine::Vec2 rightTop() { return at(1, 1); }
    static engine::Vec2 leftBottom() { return at(0, 0); }
    static engine::Vec2 rightBottom() { return at(1, 0); }

private:
    static engine::Vec2 at(float xShare, float yShare);
};

} // namespace corvane
