#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Host;

/// What a player would see just now. Positions are in design units.
namespace inspect {

/// A text or a button, by its words or by the name of its node or picture.
struct Item {
    std::string name;
    engine::Vec2 position;
};

/// Class names; the dialogs in drawing order.
std::string screenName();
std::vector<std::string> dialogNames();
/// In drawing order.
std::vector<Item> texts();
std::vector<Item> buttons();

/// A label whose letters run outside the board that it lies on, or off the screen.
struct StrayText {
    std::string text;
    /// The picture of the board, or "screen".
    std::string board;
    /// How far the letters run over its edge, in design units.
    float overrun;
};
/// The nearest board of a label is the closest ancestor that is a button, a panel or a picture of a board.
std::vector<StrayText> strayTexts();

/// A label that a board of its own screen or dialog, drawn after it, lies over.
struct CoveredText {
    std::string text;
    /// The picture of the board, or the part of a skeleton's art.
    std::string board;
    /// How much of the letters lies under it, in design units: the smaller of the width and the height.
    float depth;
};
std::vector<CoveredText> coveredTexts();

/// A label that lies over a picture beside it on its board, or that touches another label of its screen or dialog.
/// A picture that holds the label's point is what the label is written on, and so is the picture of a button that
/// holds the label.
struct CrowdedText {
    std::string text;
    /// The picture, or the other text in quotes.
    std::string neighbour;
    /// How far the letters run over the picture, or into the gap that a text keeps to another, in design units.
    float depth;
};
std::vector<CrowdedText> crowdedTexts();

/// The topmost label with that text, or else that holds it.
std::optional<engine::Vec2> findText(const std::string& text);
/// The topmost node with that name, or that shows a picture of that name.
std::optional<engine::Vec2> findNamed(const std::string& name);

/// "playing", "paused", "win" or "lose"; empty outside a battle.
std::string battleOutcome();
/// All of it, as one line of JSON.
std::string state(Host& host);

} // namespace inspect
