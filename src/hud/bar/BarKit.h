#pragma once

#include "ui/Layout.h"

/// What the pieces of the control bar share.
namespace bar {

/// On the bottom bar, whose pictures stand on their bottom left corner and keep their height at any aspect.
ui::Spot onBottomBar(float x, float height, int z);
/// The bar's white figures, `points` high.
engine::Label* addFigures(engine::Node* parent, const std::string& text, float points, const ui::Spot& spot);
/// Full, and sweeping away counter-clockwise.
engine::ProgressTimer* addDial(engine::Node* parent, const std::string& picture, const ui::Spot& spot);
/// Shows `part` of `whole` as a percentage, unless the change is too small to see.
void showShare(engine::ProgressTimer* timer, float part, float whole);

/// Three quick beats of a counter's icon.
void pulse(engine::Node* icon);
/// Lets a crystal and the amount spent rise from a point of the layer and fade.
void showSpending(engine::Node* layer, const std::string& crystal, engine::Vec2 point, int amount, float points,
                  float gap);
/// Pauses the battle for the offer of a pack of blue or purple crystals. Not while it is paused already.
void offerCrystals(engine::Node* layer, bool blue);
/// If that tutorial step is due, ends it and lets the battle go on.
bool finishHint(const char* key);
/// Reports an analytics event with the level's name.
void reportEvent(const char* event);

} // namespace bar
