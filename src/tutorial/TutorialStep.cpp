/*
 * Turns a Step, which is plain data, into the overlay that the player sees and touches.
 * addShadowLayer first puts an Overlay on the parent, then adds the darkness with its holes, the
 * boards above it and the hand on top, and pauses the game if the step asks for it. The Overlay
 * keeps its own copy of the step, because its touch listener reads the target and onTouch long
 * after the caller's Step is gone. The helpers at the end give steps their texts, sizes and
 * rectangles, scaled by ui::minScale like the boards.
 */
#include "tutorial/TutorialStep.h"

#include "engine/render/RenderTexture.h"
#include "framework/DebugDraw.h"
#include "framework/Game.h"
#include "framework/KslPrefs.h"
#include "framework/ResolutionMgr.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"

using namespace engine;

namespace tutorial {
namespace {

constexpr int kHandZ = 1000;
constexpr float kTextScale = 11.0f / 12;
constexpr float kTextMargins = 42;
constexpr float kEntranceTime = 0.05f;

/// The picture stretches on the side of its tail that `centre` names, so the tail keeps its distance from the other.
struct BoardStyle {
    const char* picture;
    Rect centre;
    Vec2 corner;    ///< that the tail keeps its distance from, as a fraction of the size
    Vec2 tail;      ///< from that corner
    Vec2 textInset; ///< from the top left
    float belowText;
    float leastHeight; ///< what the picture's caps take, tail included
};

const BoardStyle& styleOf(Tail tail) {
    // Indexed by the value of Tail, so the rows must keep the order Down, DownRight, Up, UpRight,
    // Left, Right.
    static const BoardStyle kStyles[] = {
        {"frame_down.png", {85, 40, 16, 40}, {0, 0}, {59, 0}, {16, 15}, 30, 64},
        {"frame_down.png", {15, 40, 16, 40}, {1, 0}, {-62, 0}, {16, 15}, 30, 64},
        {"frame_up.png", {80, 40, 16, 40}, {0, 1}, {60, 0}, {16, 32}, 12, 64},
        {"frame_up.png", {15, 40, 16, 40}, {1, 1}, {-61, 0}, {16, 32}, 12, 64},
        {"frame_left.png", {40, 20, 40, 20}, {0, 0}, {0, 59}, {36, 15}, 12, 92},
        {"frame_right.png", {20, 20, 40, 20}, {1, 0}, {0, 59}, {16, 15}, 12, 92},
    };
    return kStyles[static_cast<int>(tail)];
}

Label* createTutorialHintLabel(const std::string& text, float width) {
    Label* label = StringTunables::makeBMF(text, FntName::Content);
    // A language that has no font of its own (an empty code, say) is written in English, and so is its word.
    if (!label) label = Label::createWithBMFont(StringTunables::getBMFontPath(FntName::Content, "us"), text);
    label->setScale(kTextScale);
    label->setColor({0, 0, 0});
    label->setAnchorPoint({0, 1});
    return ui::wrap(label, width);
}

Node* createTutorialFrameSprite(const BoardStyle& style, Size size) {
    Node* frame = Scale9Sprite::createWithSpriteFrameName(style.picture, style.centre);
    if (!frame) frame = Node::create();
    frame->setContentSize(size);
    frame->setScale(ui::minScale());
    // Puts the anchor on the tail, so that setting the position to the tip makes the tail touch
    // it. On a board 200 wide, Down gives 0 + 59/200 = 0.295 and DownRight gives 1 - 62/200 =
    // 0.69.
    frame->setAnchorPoint(style.corner + Vec2(style.tail.x / size.width, style.tail.y / size.height));
    return frame;
}

void animateBoard(Node* board) {
    board->setScale(0);
    board->setOpacity(0);
    board->runAction(fadeIn(kEntranceTime));
    // Breathing scales relative to the current size, so it may start only after the board has
    // grown: from 0 it would stay at 0.
    board->runAction(sequence(easeInOut(scaleTo(kEntranceTime, ui::minScale()), 2), call([board] { breathe(board); })));
}

/// Drawn once. Each layer multiplies the alpha beneath it, so holes that overlap are clearer still.
Node* makeDarkness(const std::vector<Hole>& holes) {
    // The result is the source times the alpha already there. Starting from full alpha, a hole
    // texel of alpha 0.5 leaves 0.5, and the shade's 128 of 255 brings that to about 0.25; beyond
    // the holes about 0.5 remains.
    constexpr BlendFunc kMultiplyAlpha{BlendFactor::DstAlpha, BlendFactor::Zero};
    std::vector<Node*> layers;
    for (const auto& [center, scale] : holes) {
        Sprite* hole = corvane::ResolutionMgr::getInstance()->makeSprite("war_fog_field.png");
        hole->setBlendFunc(kMultiplyAlpha);
        hole->setPosition(center);
        hole->setScale(ui::minScale() * scale);
        layers.push_back(hole);
    }
    auto* shade = LayerColor::create({0, 0, 0, 128});
    shade->setBlendFunc(kMultiplyAlpha);
    // The shade goes last because the blend takes its colour from the layer drawn last: black
    // here, whatever colour the hole picture has.
    layers.push_back(shade);

    auto* darkness = RenderTexture::create(shade->getContentSize());
    darkness->setPosition(shade->getContentCenter());
    darkness->render(layers, {255, 255, 255, 255});
    return darkness;
}

void addHand(Node* overlay, const Hand& hand) {
    // A drag jumps back to its start on each round, since place comes before the move.
    Action* gesture = hand.to ? sequence(place(hand.from), easeInOut(moveTo(1.5f, *hand.to), 2)) : blink(0.66f, 2);
    ui::addPicture(overlay, "hand.png", ui::Spot(hand.from, ui::minScale()).z(kHandZ))
        ->runAction(repeatForever(sequence(gesture, delay(0.5f))));
}

} // namespace

void breathe(Node* board) {
    board->runAction(repeatForever(sequence(scaleBy(0.66f, 0.96f), scaleBy(0.66f, 1 / 0.96f))));
}

Node* makeBoard(const Hint& hint) {
    const BoardStyle& style = styleOf(hint.tail);
    Label* label = createTutorialHintLabel(hint.text, hint.size.width - kTextMargins);
    const float textTop = hint.textTop.value_or(style.textInset.y);
    // The board is as tall as its text needs: the sizes that the steps ask for are what their words once took.
    const float neededHeight = textTop + label->getBoundingBox().size.height + style.belowText;
    // With 20 of text, Down needs 15 + 20 + 30 = 65 and gets it; with 10 it needs 55 and gets the
    // least height, 64.
    const Size size{hint.size.width, std::max(style.leastHeight, neededHeight)};

    Node* board = createTutorialFrameSprite(style, size);
    if (hint.anchorX) board->setAnchorPoint({*hint.anchorX, board->getAnchorPoint().y});
    board->setPosition(hint.tip);
    // The label hangs from its top left corner and y grows upwards, hence the subtraction from the
    // height.
    label->setPosition(style.textInset.x, size.height - textTop);
    board->addChild(label);
    if (hint.appearsLate) {
        board->setVisible(false);
        board->runAction(sequence(delay(0.15f), show()));
    }
    return board;
}

Overlay* Overlay::addTo(Node* parent, int z, Step step) {
    auto* overlay = withInit(make<Overlay>(std::move(step)));
    parent->addChild(overlay, z, TutorialAdapter::kLayerTag);
    return overlay;
}

Overlay::Overlay(Step step) : step_(std::move(step)) {
    setKeyBackEnable(false);
    setName(TutorialAdapter::kLayerName);
    addTouchListener([this](const Touch& touch) {
        // True keeps the touch from the controls beneath. A touch on the target falls through to
        // onTouch, and without one the answer is false, which lets the touch pass.
        if (step_.target && !step_.target->contains(touch.getLocation())) return true;
        return step_.onTouch && step_.onTouch(*this);
    });
}

Overlay* addShadowLayer(Node* parent, int z, const Step& step) {
    Overlay* overlay = Overlay::addTo(parent, z, step);
    overlay->addChild(makeDarkness(step.holes));
    for (const Hint& hint : step.hints) {
        Node* board = makeBoard(hint);
        overlay->addChild(board);
        animateBoard(board);
    }
    if (step.hand) addHand(overlay, *step.hand);
    if (step.target) drawRectOnLayer(overlay, *step.target, 10);
    if (step.pauses) corvane::Game::getInstance()->pause();
    return overlay;
}

std::string text(const std::string& key) { return StringTunables::getString(key); }

Size sized(Size usual, std::initializer_list<LocalSize> exceptions) {
    const std::string locale = KslPrefs::getLocale();
    for (const auto& [locales, size] : exceptions)
        if (!locale.empty() && locales.find(locale) != std::string_view::npos) return size;
    return usual;
}

Vec2 art(double x, double y) { return Vec2(x, y) * ui::minScale(); }

Size sizeOf(const std::string& picture) {
    return corvane::ResolutionMgr::getInstance()->makeSprite(picture)->getContentSize();
}

Rect boxOf(const std::string& picture, Vec2 center, float scale) {
    const Size size = sizeOf(picture);
    const Vec2 extent = art(size.width, size.height) * scale;
    return boxAround(center, {extent.x, extent.y});
}

Rect boxAround(Vec2 center, Size size) { return {center - size.center(), size}; }

} // namespace tutorial
