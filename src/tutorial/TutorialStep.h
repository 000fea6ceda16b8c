#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "ui/GameUILayer.h"

/// What the guided steps are made of. All points and rectangles are in screen coordinates.
namespace tutorial {

/// Where a hint board has its tail. Boards with a tail above or below reach to the right of it, unless the tail is
/// at their right end.
enum class Tail { Down, DownRight, Up, UpRight, Left, Right };

/// A speech board, as tall as its text needs: of `size` only the width counts.
struct Hint {
    std::string text;
    Tail tail;
    engine::Vec2 tip;
    engine::Size size;
    /// Over a ring, the board waits for the ring to open.
    bool appearsLate = false;
    /// For a board that would leave the screen if its tail stood on the tip.
    std::optional<float> anchorX = {};
    /// From the top of the board to the top of its text, where it differs from the usual for its tail.
    std::optional<float> textTop = {};
};

/// From the top of a menu screen's board with its tail above to the top of its words, clear of the tail.
inline constexpr float kTextUnderTail = 36;

struct Hole {
    engine::Vec2 center;
    float scale = 1.2f;
};

/// The pointing hand blinks in place, or shows a drag.
struct Hand {
    engine::Vec2 from;
    std::optional<engine::Vec2> to = {};
};

struct Step {
    std::vector<Hint> hints;
    std::vector<Hole> holes;
    /// Touches that begin elsewhere are eaten. Without a target the whole screen is one.
    std::optional<engine::Rect> target = {};
    /// Answers whether it keeps a touch on the target. Without it the touch goes to the control beneath.
    std::function<bool(engine::Node& overlay)> onTouch = {};
    std::optional<Hand> hand = {};
    bool pauses = false;
};

/// The layer of a step, by which it is found and removed. It takes the back key from the screen, and the touches that
/// the step does not ask for.
class Overlay final : public GameUILayer {
public:
    static Overlay* addTo(engine::Node* parent, int z, Step step);
    explicit Overlay(Step step);

    const Step& getStep() const { return step_; }

private:
    Step step_;
};

/// An overlay with the darkness, the boards and the hand.
Overlay* addShadowLayer(engine::Node* parent, int z, const Step& step);
engine::Node* makeBoard(const Hint& hint);
/// Lets a board that is shown swell and shrink a little, for as long as it stays.
void breathe(engine::Node* board);

/// The text of a key.
std::string text(const std::string& key);

struct LocalSize {
    std::string_view locales; ///< their codes, with blanks between them
    engine::Size size;
};
/// The size for the current language.
engine::Size sized(engine::Size usual, std::initializer_list<LocalSize> exceptions);

/// A length measured on the art.
engine::Vec2 art(double x, double y);
engine::Size sizeOf(const std::string& picture);
/// The area of a control with that picture, around its centre. `scale` comes on top of the art's.
engine::Rect boxOf(const std::string& picture, engine::Vec2 center, float scale = 1);
engine::Rect boxAround(engine::Vec2 center, engine::Size size);

} // namespace tutorial
