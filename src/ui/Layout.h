#pragma once

#include <optional>
#include <string>

#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/QVLable.h"
#include "framework/StringTunables.h"

class GameUILayer;

/// The few moves that every screen is made of. Each `add…` makes a node, puts it at a `Spot` of a parent and returns
/// it.
namespace ui {

/// The brown of body text on parchment.
inline constexpr engine::Color3 kInk{156, 107, 52};
/// The violet of a special power among ordinary figures.
inline constexpr engine::Color3 kPowerInk{142, 68, 163};

/// A design position (960 x 576) in window pixels.
using ::toScreen;
/// The scale of whatever lies directly on a screen.
inline float minScale() { return artScale(); }
/// A design size in window pixels.
engine::Size screenSize(double width, double height);
/// Scales a node that lies directly on a screen by the window's width and height apart, and returns it.
engine::Node* stretch(engine::Node* node);

/// Where and how a node sits in its parent. `{x, y}` is a point of a parent that is scaled already, such as a panel;
/// `onScreen(x, y)` is a design position on a full-screen layer. Refine either: `at(40, 250).anchored(0, 1).z(2)`.
struct Spot {
    Spot(double x, double y) : position(x, y) {}
    Spot(engine::Vec2 position, float scale = 1) : position(position), scale(scale) {}

    Spot anchored(double x, double y) const { return with(&Spot::anchor, engine::Vec2(x, y)); }
    /// On top of the spot's own scale.
    Spot scaled(float factor) const { return with(&Spot::scale, scale * factor); }
    Spot shifted(double x, double y) const { return with(&Spot::position, position + engine::Vec2(x, y)); }
    Spot tinted(engine::Color3 tint) const { return with(&Spot::color, tint); }
    Spot z(int order) const { return with(&Spot::zOrder, order); }
    Spot tagged(int value) const { return with(&Spot::tag, value); }
    Spot named(std::string value) const { return with(&Spot::name, std::move(value)); }

    engine::Vec2 position;
    float scale = 1;
    std::optional<engine::Vec2> anchor;
    std::optional<engine::Color3> color;
    int zOrder = 0;
    int tag = engine::Node::kNoTag;
    std::string name;

private:
    template <class Field, class T>
    Spot with(Field Spot::*field, T value) const {
        Spot changed = *this;
        changed.*field = std::move(value);
        return changed;
    }
};

inline Spot at(double x, double y) { return {x, y}; }
Spot onScreen(engine::Vec2 design);
inline Spot onScreen(double x, double y) { return onScreen({x, y}); }
inline Spot screenCenter() { return onScreen(480, 288); }
inline Spot centerOf(const engine::Node* parent) { return parent->getContentCenter(); }

/// Null is passed through.
void put(engine::Node* parent, engine::Node* node, const Spot& spot);
template <class T>
T* add(engine::Node* parent, T* node, const Spot& spot) {
    put(parent, node, spot);
    return node;
}

/// A picture is a sprite frame or an image file. One that is missing shows as the default picture, never as null.
engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, const Spot& spot);
void setPicture(engine::Sprite* sprite, const std::string& picture);
/// Stretched over the whole screen.
engine::Sprite* addBackground(engine::Node* screen, const std::string& picture);
/// Nine-slice; an empty `centre` is the middle third.
engine::Scale9Sprite* addPanel(engine::Node* parent, const std::string& picture, engine::Size size, const Spot& spot,
                               engine::Rect centre = {});
/// A bar that fills from the left.
engine::ProgressTimer* addBar(engine::Node* parent, const std::string& picture, const Spot& spot, float percentage = 0);
/// Black, over the whole screen.
engine::LayerColor* addShade(engine::Node* screen, int alpha = 160, int z = 0);
/// Marks news, with a pulse every few seconds. It is named "dot".
engine::Sprite* addRedDot(engine::Node* parent, const Spot& spot);

/// Buttons, each in a menu of its own that takes the spot's z-order. The first brightens while pressed, the second
/// shows its `pressed` picture if it has one, and the third turns grey while disabled. None makes a sound by itself.
engine::MenuItem* addButton(engine::Node* parent, const std::string& picture, const Spot& spot,
                            engine::MenuCallback onTap);
engine::MenuItem* addPlainButton(engine::Node* parent, const std::string& picture, const Spot& spot,
                                 engine::MenuCallback onTap, const std::string& pressed = {},
                                 const std::string& disabled = {});
engine::MenuItem* addGreyableButton(engine::Node* parent, const std::string& picture, const Spot& spot,
                                    engine::MenuCallback onTap, const std::string& pressed = {});
/// A box with a tick in it. `onToggle` is told the state that a tap asks for, and returns the one to show.
engine::MenuItem* addCheckBox(engine::Node* parent, bool ticked, const Spot& spot, std::function<bool(bool)> onToggle);
void setButtonPicture(engine::MenuItem* button, const std::string& picture);
void playButtonSound();
/// Plays the button sound, then calls the function.
engine::MenuCallback withSound(engine::MenuCallback onTap);
/// Calls the function when a touch begins and ends on the node while it is shown.
engine::TouchListener* onTap(engine::Node* node, std::function<void()> handler);
/// Keeps every touch from what lies beneath the node.
engine::TouchListener* swallowTouches(engine::Node* node);

/// A label of the text itself, and one of a key's text.
engine::Label* addLabel(engine::Node* parent, const std::string& text, FntName font, const Spot& spot);
engine::Label* addText(engine::Node* parent, const std::string& key, FntName font, const Spot& spot);
/// A player's place as the rank lists write it: "-" for one who has none yet, or whose place the server could not give.
std::string rankText(int rank);
/// A player's name as the rank lists write it: "-" for one who has not chosen one yet.
std::string nameText(const std::string& name);
/// For names that players type, in whatever script.
engine::Label* addSystemLabel(engine::Node* parent, const std::string& text, float size, const Spot& spot);
/// A key's text in the middle of a button or plate, made smaller where it would not fit.
engine::Label* addCaption(engine::Node* button, const std::string& key, FntName font = FntName::Button,
                          float scale = 1);
/// The same on a plate whose ends are half circles, as a plaque's are: their curve leaves less room at a caption's
/// corners than at its middle, so the caption keeps a quarter of the plate's height off each end.
engine::Label* addRoundEndedCaption(engine::Node* plate, const std::string& key, FntName font = FntName::Button,
                                    float scale = 1);
/// Gives a label the key's text and the font of the language now in use. Null is ignored.
void relocalize(engine::Label* label, const std::string& key, FntName font);
/// Wraps at a width of the parent's space; Chinese breaks between any two letters.
engine::Label* wrap(engine::Label* label, float width, engine::TextAlign alignment = engine::TextAlign::Left);
/// Scales the node down until it is no wider than that, in its parent's space.
void shrinkToWidth(engine::Node* node, float width);

/// `file` lies in "spine/<family>/json/", on that family's atlas. Null when it cannot be read.
engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const std::string& family, const std::string& file,
                                       const Spot& spot);
/// Both accept null; `then` is called even so.
void loopAnimation(engine::SkeletonAnimation* skeleton, const std::string& animation = "animation");
void playAnimation(engine::SkeletonAnimation* skeleton, const std::string& animation, std::function<void()> then = {});
/// Removes the skeleton when the animation has ended. Null is ignored.
void playAndRemove(engine::SkeletonAnimation* skeleton, const std::string& animation = "animation");

/// Show a screen in a scene of its own. Null is ignored.
void pushScreen(engine::Layer* screen);
void replaceScreen(engine::Layer* screen);
/// The arrow in the top left corner, which does what the back key does.
engine::MenuItem* addBackButton(GameUILayer* screen);
/// Adds a dialog to the running scene.
void showOnScene(engine::Node* dialog, int z = 0);

} // namespace ui
