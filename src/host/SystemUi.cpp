/*
 * Keeps a queue of prompts and draws the front one as a card on a shade, with at most one toast
 * over it. A change to the queue or to the field's text rebuilds the whole node tree from the
 * front prompt, so nodes are not edited in place. Taps, answers and typed letters act on that
 * prompt alone; a choice takes it off the queue, brings up the next and then runs the chosen
 * action. Sizes are in the units of a fixed layout, which place() scales to the window.
 */
#include "host/SystemUi.h"

#include <algorithm>
#include <string_view>

#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size kLayoutSize{960, 576};
constexpr float kCardWidth = 500;
constexpr float kMargin = 26;
constexpr float kGap = 16;
constexpr float kInnerWidth = kCardWidth - 2 * kMargin;
constexpr float kRowHeight = 44;
constexpr float kToastSeconds = 2.5f;

constexpr Color4 kShade{0, 0, 0, 150};
constexpr Color4 kCard{250, 247, 240};
constexpr Color4 kAccent{46, 110, 86};
constexpr Color4 kQuiet{228, 223, 212};
constexpr Color4 kToast{40, 38, 36, 230};
constexpr Color3 kInk{40, 38, 36};

// Traces a rounded rectangle. Each of four centres, 9 in from the edges, gives a quarter circle of
// 7 points, 15 degrees apart, and the straight sides come from joining one corner's last point to
// the next one's first. The centres are listed in the order of the growing angle, so the 28 points
// make one convex outline.
Node* makePlate(Size size, Color4 color) {
    constexpr float kRadius = 9;
    constexpr int kStepsPerCorner = 6;
    const Rect inner = Rect({}, size).expanded(-kRadius, -kRadius);
    const Vec2 centers[] = {
        {inner.maxX(), inner.maxY()}, {inner.minX(), inner.maxY()}, inner.origin, {inner.maxX(), inner.minY()}};
    std::vector<Vec2> outline;
    float degrees = 0;
    for (const Vec2 center : centers) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            outline.push_back(center + Vec2::forAngle(toRadians(degrees + 90.0f * step / kStepsPerCorner)) * kRadius);
        }
        degrees += 90;
    }
    auto* plate = DrawNode::create();
    plate->drawPolygon(outline, color);
    plate->setContentSize(size);
    return plate;
}

/// Chinese runs on without spaces: its lines may break between any two letters, though a Latin word in it stays
/// whole.
bool holdsIdeographs(std::string_view text) {
    // In UTF-8 the punctuation, kana and ideographs from U+3000 to U+9FFF begin with these bytes.
    return std::ranges::any_of(text, [](char byte) {
        // Plain char may be signed, which would make these bytes negative and the comparison
        // false.
        const auto lead = static_cast<unsigned char>(byte);
        return lead >= 0xE3 && lead <= 0xE9;
    });
}

Label* makeText(const std::string& text, float size, Color3 color, float width = kInnerWidth) {
    auto* label = Label::createWithSystemFont(text, "", size);
    label->setColor(color);
    label->setMaxLineWidth(width);
    label->setLineBreakWithoutSpace(holdsIdeographs(text));
    return label;
}

Node* makeCaptionedPlate(Size size, Color4 color, Label* caption) {
    auto* plate = makePlate(size, color);
    caption->setPosition(size.center());
    plate->addChild(caption);
    return plate;
}

Node* makeField(const std::string& text) {
    constexpr float kPadding = 12;
    auto* label = makeText(text + '|', 20, kInk, kInnerWidth - 2 * kPadding);
    // Text that wraps makes the field taller than a row.
    const float height = std::max(kRowHeight, label->getContentSize().height + kPadding);
    auto* field = makeCaptionedPlate({kInnerWidth, height}, {255, 255, 255}, label);
    // Follows makeCaptionedPlate, which centres the caption: the height stays centred, while the
    // text now starts at the left padding.
    label->setAnchorPoint({0, 0.5f});
    label->setPositionX(kPadding);
    return field;
}

/// The first choice stands out, at the right.
Node* makeButtonRow(const std::vector<Prompt::Choice>& choices, std::vector<Node*>& buttons) {
    auto* row = Node::create();
    row->setContentSize({kInnerWidth, kRowHeight});
    // One gap is added to the width because n buttons have n - 1 gaps between them. Two choices
    // give a pitch of (448 + 16) / 2 = 232, so buttons 216 wide at 232 and 0.
    const float pitch = (kInnerWidth + kGap) / static_cast<float>(choices.size());
    float left = kInnerWidth + kGap;
    for (const auto& choice : choices) {
        // The list has to come in empty, as this is what marks the first choice.
        const bool first = buttons.empty();
        auto* caption = makeText(choice.caption, 19, first ? kWhite : kInk);
        auto* button = makeCaptionedPlate({pitch - kGap, kRowHeight}, first ? kAccent : kQuiet, caption);
        button->setPositionX(left -= pitch);
        row->addChild(button);
        buttons.push_back(button);
    }
    return row;
}

/// Stacks the rows from the top down.
Node* makeCard(const std::vector<Node*>& rows) {
    // The loop adds a gap for each row, one more than there are between rows, so one is taken off
    // here. Rows of 30 and 44 give 36 + 46 + 60 = 142, which is 26 + 30 + 16 + 44 + 26.
    float height = 2 * kMargin - kGap;
    for (const Node* row : rows) height += row->getContentSize().height + kGap;
    auto* card = makePlate({kCardWidth, height}, kCard);
    float top = height - kMargin;
    for (Node* row : rows) {
        row->setAnchorPoint({0, 1});
        row->setPosition(kMargin, top);
        card->addChild(row);
        top -= row->getContentSize().height + kGap;
    }
    return card;
}

/// Centres the node at a fraction of the window's height, at the layout's scale or as much less as it needs to fit.
Node* place(Node* node, float heightFraction) {
    const Size window = Director::getInstance()->getWinSize();
    // A node taller than the layout sets its own limit: a window of 1280 by 768 usually gives a
    // scale of 1.33, but a card 720 high gets 768 / 720, about 1.07.
    const float height = std::max(kLayoutSize.height, node->getContentSize().height);
    node->setScale(std::min(window.width / kLayoutSize.width, window.height / height));
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(window.width / 2, window.height * heightFraction);
    return node;
}

} // namespace

void SystemUi::show(Prompt prompt) {
    prompts_.push_back(std::move(prompt));
    rebuildDialog();
}

void SystemUi::showFirst(Prompt prompt) {
    prompts_.push_front(std::move(prompt));
    rebuildDialog();
}

// A new toast replaces the one that is up and starts the time afresh.
void SystemUi::showToast(const std::string& text) {
    auto* label = makeText(text, 18, kWhite, kCardWidth);
    toast_ = place(makeCaptionedPlate(label->getContentSize() + Size(2 * kGap, kGap), kToast, label), 0.14f);
    toastText_ = text;
    toastSecondsLeft_ = kToastSeconds;
}

void SystemUi::answer(bool yes) {
    // Without choices, size() - 1 would wrap round to a huge index.
    if (const Prompt* prompt = getPrompt(); prompt && !prompt->choices.empty()) {
        choose(yes ? 0 : prompt->choices.size() - 1);
    }
}

void SystemUi::tap(Vec2 from, Vec2 to) {
    // buttons_ is filled in the order of the choices, so a button's place in it is the index of
    // its choice.
    const auto tapped = std::ranges::find_if(buttons_, [&](const Node* button) {
        return button->containsWorldPoint(from) && button->containsWorldPoint(to);
    });
    if (tapped != buttons_.end()) choose(tapped - buttons_.begin());
}

void SystemUi::type(std::string_view letters) {
    if (auto* field = getField()) field->type(letters);
    rebuildDialog();
}

void SystemUi::eraseLetter() {
    if (auto* field = getField()) field->eraseLetter();
    rebuildDialog();
}

void SystemUi::update(float dt) {
    // The time runs down only while there is a toast, because that is tested first.
    if (!toast_ || (toastSecondsLeft_ -= dt) > 0) return;
    toast_.reset();
    toastText_.clear();
}

void SystemUi::draw(Renderer& renderer, const Affine& toWorld) {
    if (dialog_) dialog_->visit(renderer, toWorld);
    if (toast_) toast_->visit(renderer, toWorld);
}

// Points into the front prompt, so the result is good only until that prompt leaves the queue.
Prompt::Field* SystemUi::getField() {
    return !prompts_.empty() && prompts_.front().field ? &*prompts_.front().field : nullptr;
}

// Needs a prompt in the queue and an index within its choices. The prompt is moved out and the
// next one laid out before the action runs, so the action may itself show another dialog and still
// gets the text of its own field.
void SystemUi::choose(std::size_t choice) {
    const Prompt prompt = std::move(prompts_.front());
    prompts_.pop_front();
    rebuildDialog();
    if (const auto& action = prompt.choices[choice].action) action(prompt.field ? prompt.field->text : "");
}

void SystemUi::rebuildDialog() {
    // buttons_ holds bare pointers to nodes of the dialog's tree, so the two are cleared together.
    dialog_.reset();
    buttons_.clear();
    const Prompt* prompt = getPrompt();
    if (!prompt) return;

    std::vector<Node*> rows;
    if (!prompt->title.empty()) rows.push_back(makeText(prompt->title, 25, kAccent.rgb()));
    if (!prompt->text.empty()) rows.push_back(makeText(prompt->text, 19, kInk));
    if (prompt->field) rows.push_back(makeField(prompt->field->text));
    rows.push_back(makeButtonRow(prompt->choices, buttons_));
    dialog_ = LayerColor::create(kShade);
    dialog_->addChild(place(makeCard(rows), 0.5f));
}
