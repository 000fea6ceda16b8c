#include "drive/Inspector.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <unordered_map>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "economy/CrystalManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Game.h"
#include "framework/Json.h"
#include "host/Host.h"
#include "host/SystemUi.h"
#include "hud/MenuController.h"
#include "skills/Skill.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/NoTouchLayer.h"
#include "ui/UIToast.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace inspect {
namespace {

/// On a battle scene, what lies above the tower menu is a dialog.
constexpr int kLastBattleLayerZ = 6;

Scene* scene() { return Director::getInstance()->getRunningScene(); }

bool inBattle() { return dynamic_cast<BattleScene*>(scene()); }

std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

bool isEngineClass(const Node& node) { return className(node).starts_with("engine::"); }

const Node* screenNode() {
    const Node* root = scene();
    if (!root || !isEngineClass(*root)) return root;
    const auto first =
        std::ranges::min_element(root->getChildren(), {}, [](const auto& child) { return child->getOrderOfArrival(); });
    return first == root->getChildren().end() ? root : first->get();
}

void collectShown(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const auto& child : node.getChildren()) collectShown(*child, found);
}

std::vector<const Node*> shownNodes() {
    std::vector<const Node*> found;
    if (scene()) collectShown(*scene(), found);
    return found;
}

/// The middle of each shown node that `nameOf` gives a name and that lies in view.
template <class NameOf>
std::vector<Item> itemsBy(NameOf nameOf) {
    std::vector<Item> items;
    for (const Node* node : shownNodes()) {
        const std::string name = nameOf(*node);
        if (name.empty() || node->getDisplayedOpacity() == 0) continue;
        const Vec2 middle = node->getWorldBoundingBox().center();
        if (Director::getInstance()->getVisibleRect().contains(middle) && !node->isClippedAt(middle))
            items.push_back({name, toField(middle)});
    }
    return items;
}

std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

template <class Test>
std::optional<Vec2> topmost(const std::vector<Item>& items, Test matches) {
    for (const Item& item : std::views::reverse(items)) {
        if (matches(item.name)) return item.position;
    }
    return std::nullopt;
}

json::Array toJson(const std::vector<Item>& items, const char* key) {
    json::Array array;
    for (const auto& [name, position] : items) {
        array.add(json::Object().add(key, name).add("x", std::lround(position.x)).add("y", std::lround(position.y)));
    }
    return array;
}

/// How many of each picture are in view.
json::Object pictureCounts() {
    std::map<std::string, int> counts;
    for (const Item& item : itemsBy([](const Node& node) { return pictureOf(&node); })) ++counts[item.name];
    json::Object pictures;
    for (const auto& [name, count] : counts) pictures.add(name, count);
    return pictures;
}

json::Object describeUnit(const Unit& unit) {
    return json::Object()
        .add("id", unit.getID())
        .add("name", unit.getName())
        .add("level", unit.getLevel())
        .add("hp", unit.getHPLeft())
        .add("x", unit.getPosition().x)
        .add("y", unit.getPosition().y);
}

/// What a player chose for the tower beyond its kind: the skills learnt and a barracks' rally point.
json::Object describeTower(const Tower& tower) {
    json::Object described = describeUnit(tower);
    json::Object skills;
    bool learnt = false;
    for (const auto& [name, skill] : tower.getSkills()) {
        if (skill->getHidden() || !skill->getEnabled() || skill->getLevel() <= 0) continue;
        skills.add(name, skill->getLevel());
        learnt = true;
    }
    if (learnt) described.add("skills", skills);
    const auto* barracks = dynamic_cast<const BarracksTower*>(&tower);
    if (barracks && !barracks->getAssamblePositions().empty()) {
        const Vec2 rally = barracks->getAssamblePositions().front();
        described.add("rally", json::Object().add("x", std::lround(rally.x)).add("y", std::lround(rally.y)));
    }
    return described;
}

json::Object battleState() {
    json::Array units;
    const auto addAll = [&](const auto& table) {
        for (const Unit* unit : table) units.add(describeUnit(*unit));
    };
    for (const Tower* tower : battle::towers().getTowers()) units.add(describeTower(*tower));
    addAll(battle::heroes().getHeros());
    addAll(battle::enemies().getEnemies());
    const BattleMgr& manager = *BattleMgr::getInstance();
    const HUDInfo& hud = *battle::menu().getHUD();
    const int wave = manager.getBattleStarted() ? manager.getWaveController()->getWaveIndex() + 1 : 0;
    return json::Object()
        .add("level", manager.getLevelIndex())
        .add("wave", wave)
        .add("wood", hud.getWood())
        .add("lives", hud.getLife())
        .add("mana", hud.getMana())
        .add("outcome", battleOutcome())
        .add("units", units);
}

/// Letters may touch an edge by this much, in design units, before they count as running over it.
constexpr float kEdgeSlack = 2;

/// Pictures on which words are written: the frames, plates and ribbons of the art, and the lines that ratings lie on.
bool isBoardPicture(const std::string& picture) {
    static constexpr std::string_view kWords[] = {"board", "panel", "bg",     "btn",   "button", "paper", "frame",
                                                  "plate", "cell",  "ribbon", "title", "tab",    "bar",   "line"};
    return picture.find("icon") == std::string::npos &&
           std::ranges::any_of(kWords, [&](std::string_view word) { return picture.find(word) != std::string::npos; });
}

/// A label with letters to see, or null.
const Label* shownText(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && label->getDisplayedOpacity() > 0 && label->getString().find_first_not_of(" \n") != std::string::npos
               ? label
               : nullptr;
}

/// A round or square button no larger than this, in design units, is an icon: its caption hangs on its rim.
constexpr float kIconSize = 130;

bool isIconButton(const MenuItem& button) {
    const Size size = button.getWorldBoundingBox().size;
    const float width = size.width / artScale(), height = size.height / artScale();
    return width <= kIconSize && height <= kIconSize && width < 1.4f * height && height < 1.4f * width;
}

/// A button, a nine-slice panel, or a picture of a board.
bool isBoard(const Node& node) {
    if (const auto* button = dynamic_cast<const MenuItem*>(&node))
        return !isIconButton(*button) &&
               (pictureOf(button->getNormalImage()).empty() || isBoardPicture(pictureOf(button->getNormalImage())));
    if (dynamic_cast<const Scale9Sprite*>(&node)) return true;
    const std::string picture = pictureOf(&node);
    return !picture.empty() && isBoardPicture(picture);
}

/// A board that covers nearly the whole screen is the screen's backdrop.
bool isBackdrop(const Node& board, const Rect& screen) {
    const Size size = board.getWorldBoundingBox().size;
    return size.width * size.height >= 0.9f * screen.size.width * screen.size.height;
}

/// The screen or dialog that a node belongs to.
const Node* layerOf(const Node& node) {
    const Node* above = node.getParent();
    while (above && !dynamic_cast<const Layer*>(above)) above = above->getParent();
    return above;
}

bool isWithin(const Node& node, const Node* ancestor) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == ancestor) return true;
    }
    return false;
}

/// The board that a node lies on: the nearest of its own that holds its point, or else the topmost one of its screen
/// or dialog that is drawn before it under its middle, as a panel that a screen lays under its texts.
const Node* boardUnder(const Node& node, Vec2 point, Vec2 middle, std::span<const Node* const> drawnBefore,
                       const Rect& screen) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (isBoard(*above) && above->getWorldBoundingBox().contains(point)) return above;
    }
    const Node* layer = layerOf(node);
    for (const Node* before : std::views::reverse(drawnBefore)) {
        if (isBoard(*before) && !isBackdrop(*before, screen) && isWithin(*before, layer) &&
            before->getWorldBoundingBox().contains(middle))
            return before;
    }
    return nullptr;
}

/// The board that a label is written on, by the label's point and the middle of its letters. A caption set on or under
/// an icon is written on no board.
const Node* boardOf(const Label& label, const Rect& ink, std::span<const Node* const> drawnBefore,
                    const std::vector<Rect>& icons, const Rect& screen) {
    const Vec2 point = label.convertToWorldSpace(label.getAnchorPointInPoints());
    if (std::ranges::any_of(icons, [&](const Rect& icon) { return icon.contains(point); })) return nullptr;
    return boardUnder(label, point, ink.center(), drawnBefore, screen);
}

std::string boardName(const Node& board) {
    if (const auto* button = dynamic_cast<const MenuItem*>(&board)) {
        const std::string picture = pictureOf(button->getNormalImage());
        return picture.empty() ? "button" : picture;
    }
    if (const auto* panel = dynamic_cast<const Scale9Sprite*>(&board))
        return panel->getSpriteFrame() ? panel->getSpriteFrame()->getName() : "panel";
    return pictureOf(&board);
}

/// What a scroll view or another clipping ancestor lets be seen of a world rectangle.
Rect unclipped(const Node& node, Rect rect) {
    for (const Node* above = node.getParent(); above && !rect.isEmpty(); above = above->getParent()) {
        if (dynamic_cast<const ScrollView*>(above)) rect = rect.overlap(above->getWorldBoundingBox());
    }
    return rect;
}

/// How far the inner rectangle runs out of the outer one on its worst side; 0 or less when it lies inside.
float overrun(const Rect& inner, const Rect& outer) {
    return std::max({outer.minX() - inner.minX(), inner.maxX() - outer.maxX(), outer.minY() - inner.minY(),
                     inner.maxY() - outer.maxY()});
}

/// The shown nodes in the order in which they are drawn: a node's children below it (a negative z) come before it.
void collectDrawn(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    auto child = node.getChildren().begin();
    for (; child != node.getChildren().end() && (*child)->getLocalZOrder() < 0; ++child) collectDrawn(**child, found);
    found.push_back(&node);
    for (; child != node.getChildren().end(); ++child) collectDrawn(**child, found);
}

/// A picture that hides what lies under it, with the name that a report gives it.
struct Cover {
    std::string name;
    Rect box;
};

/// What a node draws that hides the texts drawn before it: the picture of a board, a nine-slice panel, or the boards
/// in a skeleton's art. A button is seen through its pictures, which come after it; a clear one hides nothing.
std::vector<Cover> coversOf(const Node& node) {
    if (node.getDisplayedOpacity() == 0) return {};
    std::vector<Cover> covers;
    if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&node)) {
        const Affine toWorld = skeleton->getNodeToWorldTransform();
        for (const auto& [slot, box] : skeleton->getShownPictures())
            if (isBoardPicture(slot)) covers.push_back({slot, unclipped(node, toWorld.apply(box))});
    } else if (dynamic_cast<const Scale9Sprite*>(&node) || (!dynamic_cast<const MenuItem*>(&node) && isBoard(node))) {
        covers.push_back({boardName(node), unclipped(node, node.getWorldBoundingBox())});
    }
    return covers;
}

/// The scroll view that a node lies in, if any.
const ScrollView* scrollViewOf(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(above)) return view;
    }
    return nullptr;
}

/// A round icon fills its box but for the corners.
constexpr float kIconInset = 0.15f;

/// What the screen that holds a scroll view lays over it: its buttons, their captions and its bubbles.
/// A dialog is meant to hide the screen under it, a toast is gone in a moment, and a lesson holds the view still
/// while its hint is up.
bool isInDialogOrToast(const Node& node, const Node* screen) {
    for (const Node* above = &node; above && above != screen; above = above->getParent()) {
        if (dynamic_cast<const NoTouchLayer*>(above) || dynamic_cast<const UIToast*>(above) ||
            above->getName() == TutorialAdapter::kLayerName)
            return true;
    }
    return false;
}

std::vector<Cover> overlaysOf(const ScrollView& view, std::span<const Node* const> drawnAfter) {
    const Node* screen = layerOf(view);
    std::vector<Cover> covers;
    for (const Node* node : drawnAfter) {
        if (!isWithin(*node, screen) || isWithin(*node, &view) || node->getDisplayedOpacity() == 0 ||
            isInDialogOrToast(*node, screen))
            continue;
        if (const auto* button = dynamic_cast<const MenuItem*>(node)) {
            Rect box = button->getWorldBoundingBox();
            const float inset = isIconButton(*button) ? kIconInset : 0;
            box = Rect(box.origin + Vec2(box.size.width, box.size.height) * inset,
                       Size(box.size.width, box.size.height) * (1 - 2 * inset));
            const std::string picture = pictureOf(button->getNormalImage());
            covers.push_back({picture.empty() ? "button" : picture, box});
        } else if (const auto* label = dynamic_cast<const Label*>(node)) {
            if (label->getString().find_first_not_of(" \n") != std::string::npos)
                covers.push_back(
                    {"\"" + label->getString() + "\"", label->getNodeToWorldTransform().apply(label->getInkRect())});
        } else if (dynamic_cast<const Scale9Sprite*>(node)) {
            covers.push_back({boardName(*node), node->getWorldBoundingBox()});
        }
    }
    return covers;
}

/// The deepest that one of the covers lies over the letters, in design units, and its name.
std::pair<float, std::string> deepestCover(const Rect& ink, const std::vector<Cover>& covers) {
    std::pair<float, std::string> deepest{0, ""};
    for (const auto& [name, box] : covers) {
        const Rect under = ink.overlap(box);
        const float depth = under.isEmpty() ? 0 : std::min(under.size.width, under.size.height) / artScale();
        if (depth > deepest.first) deepest = {depth, name};
    }
    return deepest;
}

/// A text of a scroll view that the screen's buttons or bubbles hide at every offset that brings it whole into view.
/// The view is tried at offsets between its two ends, a few design units apart.
std::optional<CoveredText> hiddenWhereverScrolled(const Label& text, const Rect& ink, const ScrollView& view,
                                                  const std::vector<Cover>& covers) {
    constexpr float kStep = 3;
    constexpr int kMostSteps = 120;
    const Rect window = view.getWorldBoundingBox();
    const Vec2 now = view.getContentOffset();
    Vec2 low = view.minContainerOffset(), high = view.maxContainerOffset();
    // A view that scrolls one way only stays where it is the other way.
    if (view.getDirection() == ScrollView::Direction::Vertical) low.x = high.x = now.x;
    if (view.getDirection() == ScrollView::Direction::Horizontal) low.y = high.y = now.y;
    const Affine toWorld = view.getNodeToWorldTransform();
    std::pair<float, std::string> least{std::numeric_limits<float>::max(), ""};
    const auto stepsOver = [&](float range) {
        return std::clamp(static_cast<int>(std::ceil(std::abs(range) / (kStep * artScale()))), 1, kMostSteps);
    };
    const int columns = stepsOver(high.x - low.x), rows = stepsOver(high.y - low.y);
    for (int across = 0; across <= columns; ++across) {
        for (int up = 0; up <= rows; ++up) {
            const Vec2 offset(low.x + (high.x - low.x) * across / columns, low.y + (high.y - low.y) * up / rows);
            const Vec2 shift = toWorld.apply(offset) - toWorld.apply(now);
            const Rect moved(ink.origin + shift, ink.size);
            if (overrun(moved, window) / artScale() > kEdgeSlack) continue;
            const auto deepest = deepestCover(moved, covers);
            if (deepest.first <= kEdgeSlack) return std::nullopt;
            least = std::min(least, deepest);
        }
    }
    if (least.second.empty()) return std::nullopt;
    return CoveredText{text.getString(), least.second + " wherever the view is dragged", least.first};
}

/// The boxes of the shown buttons that are icons.
std::vector<Rect> iconBoxes(std::span<const Node* const> shown) {
    std::vector<Rect> icons;
    for (const Node* node : shown) {
        const auto* button = dynamic_cast<const MenuItem*>(node);
        if (button && isIconButton(*button)) icons.push_back(button->getWorldBoundingBox());
    }
    return icons;
}

/// What two texts side by side on one line keep between their letters, in design units: more than the space between
/// two words of the smallest type, so that they never read as one. Texts above one another need only not touch.
constexpr float kWordGap = 6;
/// What the scaling of letters may leave short of a gap or an edge that a layout keeps exactly, in design units.
constexpr float kRoundingSlack = 0.05f;

/// A text or a picture that is no board, where it is seen, and what it lies on.
struct Placed {
    const Node* node;
    Rect box;
    const Node* board;
    const Node* layer;
    /// Where it comes in the order of drawing.
    std::size_t drawn;
};

/// A picture of an icon's size that is no board and can be seen, in the world: the part of it that is not trimmed
/// away. A larger picture is art that frames a screen or that texts are laid over, as a curtain or a portrait.
Rect iconPictureBox(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || !sprite->getSpriteFrame() || sprite->getDisplayedOpacity() == 0 || isBoard(node)) return {};
    const Rect part(sprite->getOffsetPosition(), sprite->getSpriteFrame()->getTrimmedRect().size);
    const Rect box = node.getNodeToWorldTransform().apply(part);
    if (std::max(box.size.width, box.size.height) > kIconSize * artScale()) return {};
    return unclipped(node, box);
}

/// How many boards may lie on one another.
constexpr int kMostBoardsDeep = 8;

/// A count or a price, such as "x3", "+100" or "1/5", or the sign of one: it hugs the picture of what it counts.
bool isFigure(const std::string& text) { return text.find_first_not_of("0123456789 +-x/:.,%") == std::string::npos; }

/// A picture that a text is written on: one that holds the middle of its letters, one that the text lies in, or one
/// of the button that holds the text.
bool isWrittenOn(const Placed& text, const Placed& picture) {
    const auto* button = dynamic_cast<const MenuItem*>(picture.node->getParent());
    return picture.box.contains(text.box.center()) || isWithin(*text.node, picture.node) ||
           (button && isWithin(*text.node, button));
}

/// Two parts of one line that are written apart, as a figure in another colour: a caption that ends in a colon and
/// its value, a figure and the bonus that follows it, or the sign of a count and its number.
bool isOneLine(const std::string& left, const std::string& right) {
    const std::string caption = left.substr(0, left.find_last_not_of(' ') + 1);
    return caption.ends_with(':') || caption.ends_with("\uFF1A") || caption == "x" ||
           (right.size() > 1 && (right[0] == '+' || right[0] == '-') && std::isdigit(right[1]));
}

/// How far two texts come into the room that keeps them apart, in design units; 0 or less when they keep it.
float crowding(const Placed& one, const Placed& other) {
    const auto& [left, right] = one.box.minX() <= other.box.minX() ? std::tie(one, other) : std::tie(other, one);
    const float across = (right.box.minX() - left.box.maxX()) / artScale();
    const float upright = std::max(one.box.minY() - other.box.maxY(), other.box.minY() - one.box.maxY()) / artScale();
    if (-upright < 0.5f * std::min(one.box.size.height, other.box.size.height) / artScale())
        return std::min(-across, -upright);
    const auto* first = static_cast<const Label*>(left.node);
    const auto* second = static_cast<const Label*>(right.node);
    return isOneLine(first->getString(), second->getString()) ? -across - kEdgeSlack : kWordGap - across;
}

const std::string& textOf(const Placed& text) { return static_cast<const Label*>(text.node)->getString(); }

} // namespace

std::vector<CoveredText> coveredTexts() {
    std::vector<CoveredText> found;
    std::vector<const Node*> drawn;
    if (scene()) collectDrawn(*scene(), drawn);
    const float toDesign = 1 / artScale();
    for (auto label = drawn.begin(); label != drawn.end(); ++label) {
        const Label* text = shownText(**label);
        if (!text) continue;
        const Rect ink = unclipped(*text, text->getNodeToWorldTransform().apply(text->getInkRect()));
        if (ink.isEmpty()) continue;
        if (const ScrollView* view = scrollViewOf(*text)) {
            const auto hidden =
                hiddenWhereverScrolled(*text, text->getNodeToWorldTransform().apply(text->getInkRect()), *view,
                                       overlaysOf(*view, std::span(std::next(label), drawn.end())));
            if (hidden) found.push_back(*hidden);
        }
        const Node* layer = layerOf(*text);
        for (auto above = std::next(label); above != drawn.end(); ++above) {
            if (layerOf(**above) != layer || isWithin(**above, text)) continue;
            for (const auto& [name, box] : coversOf(**above)) {
                const Rect under = ink.overlap(box);
                const float depth = std::min(under.size.width, under.size.height) * toDesign;
                if (!under.isEmpty() && depth > kEdgeSlack) found.push_back({text->getString(), name, depth});
            }
        }
    }
    return found;
}

std::vector<StrayText> strayTexts() {
    std::vector<StrayText> found;
    const Rect screen = Director::getInstance()->getVisibleRect();
    const float toDesign = 1 / artScale();
    const std::vector<const Node*> shown = shownNodes();
    const std::vector<Rect> icons = iconBoxes(shown);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Label* label = shownText(*shown[index]);
        if (!label) continue;
        const Rect ink = unclipped(*label, label->getNodeToWorldTransform().apply(label->getInkRect()));
        if (ink.isEmpty()) continue;
        const auto report = [&](const std::string& board, const Rect& bounds) {
            const float over = overrun(ink, bounds) * toDesign;
            if (over <= kEdgeSlack) return false;
            found.push_back({label->getString(), board, over});
            return true;
        };
        if (report("screen", screen)) continue;
        const auto drawnBefore = std::span(shown).first(index);
        if (const Node* board = boardOf(*label, ink, drawnBefore, icons, screen))
            report(boardName(*board), board->getWorldBoundingBox());
    }
    return found;
}

std::vector<CrowdedText> crowdedTexts() {
    const Rect screen = Director::getInstance()->getVisibleRect();
    const std::vector<const Node*> shown = shownNodes();
    const std::vector<Rect> icons = iconBoxes(shown);
    std::vector<Placed> texts, pictures;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Node& node = *shown[index];
        const auto drawnBefore = std::span(shown).first(index);
        if (const Label* label = shownText(node)) {
            const Rect ink = unclipped(*label, label->getNodeToWorldTransform().apply(label->getInkRect()));
            if (!ink.isEmpty())
                texts.push_back({label, ink, boardOf(*label, ink, drawnBefore, icons, screen), layerOf(*label), index});
        } else if (const Rect box = iconPictureBox(node); !box.isEmpty()) {
            pictures.push_back(
                {&node, box, boardUnder(node, box.center(), box.center(), drawnBefore, screen), layerOf(node), index});
        }
    }
    // A board lies in turn on a board of its own, as a plate on its panel: a picture at the plate's end that reaches
    // past it lies on the panel, and a word on the plate still runs over it, unless the plate is drawn over the
    // picture.
    std::unordered_map<const Node*, std::pair<const Node*, std::size_t>> beneath;
    const auto lookUp = [&](const Node* board) {
        const auto [known, added] = beneath.try_emplace(board, nullptr, 0);
        if (added) {
            const auto at = std::ranges::find(shown, board);
            const Rect box = board->getWorldBoundingBox();
            known->second = {boardUnder(*board, board->convertToWorldSpace(board->getAnchorPointInPoints()),
                                        box.center(), std::span(shown.begin(), at), screen),
                             static_cast<std::size_t>(at - shown.begin())};
        }
        return known->second;
    };
    const auto liesOn = [&](const Node* board, const Node* lower) {
        for (int depth = 0; board && lower && depth < kMostBoardsDeep; ++depth) {
            board = lookUp(board).first;
            if (board == lower) return true;
        }
        return false;
    };
    // Whether a text and a picture lie on one board, or the one's board on the other's below the picture.
    const auto onOneBoard = [&](const Placed& text, const Placed& picture) {
        if (text.board == picture.board) return true;
        return (liesOn(text.board, picture.board) || liesOn(picture.board, text.board)) &&
               lookUp(text.board).second < picture.drawn;
    };
    std::vector<CrowdedText> found;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        for (const Placed& picture : pictures) {
            if (picture.layer != text->layer || !onOneBoard(*text, picture) || isFigure(textOf(*text)) ||
                isWrittenOn(*text, picture))
                continue;
            const Rect under = text->box.overlap(picture.box);
            const float depth = std::min(under.size.width, under.size.height) / artScale();
            if (!under.isEmpty() && depth > kEdgeSlack)
                found.push_back({textOf(*text), pictureOf(picture.node), depth});
        }
        for (auto other = std::next(text); other != texts.end(); ++other) {
            if (other->layer != text->layer || isWithin(*other->node, text->node) || isWithin(*text->node, other->node))
                continue;
            if (const float depth = crowding(*text, *other); depth > kRoundingSlack)
                found.push_back({textOf(*text), "\"" + textOf(*other) + "\"", depth});
        }
    }
    return found;
}

std::string screenName() { return screenNode() ? className(*screenNode()) : ""; }

std::vector<std::string> dialogNames() {
    std::vector<std::string> names;
    const Node* screen = screenNode();
    for (const Node* node : shownNodes()) {
        const bool liesOverScreen =
            node->getParent() == scene() && (!inBattle() || node->getLocalZOrder() > kLastBattleLayerZ);
        if (node->getName() == TutorialAdapter::kLayerName) {
            names.push_back(node->getName());
        } else if (liesOverScreen && node->getTag() == HandbookAdapter::kPopupContainerTag) {
            for (const auto& popup : node->getChildren()) {
                if (!dynamic_cast<const NoTouchLayer*>(popup.get())) names.push_back(className(*popup));
            }
        } else if (node != screen &&
                   (dynamic_cast<const NoTouchLayer*>(node) || (liesOverScreen && dynamic_cast<const Layer*>(node)))) {
            names.push_back(className(*node));
        }
    }
    return names;
}

std::vector<Item> texts() {
    return itemsBy([](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label ? label->getString() : "";
    });
}

std::vector<Item> buttons() {
    return itemsBy([](const Node& node) -> std::string {
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        if (!item || !item->isEnabled()) return "";
        const std::string name = item->getName().empty() ? pictureOf(item->getNormalImage()) : item->getName();
        return name.empty() ? "button" : name;
    });
}

std::optional<Vec2> findText(const std::string& text) {
    const auto all = texts();
    const auto exact = topmost(all, [&](const std::string& shown) { return shown == text; });
    return exact ? exact
                 : topmost(all, [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::optional<Vec2> findNamed(const std::string& name) {
    const auto matching =
        itemsBy([&](const Node& node) { return node.getName() == name || pictureOf(&node) == name ? name : ""; });
    return matching.empty() ? std::nullopt : std::optional(matching.back().position);
}

std::string battleOutcome() {
    if (!inBattle()) return "";
    const auto* game = corvane::Game::getInstance();
    if (game->isGameOver()) return "lose";
    if (game->isWin() || BattleMgr::getInstance()->isDecided()) return "win";
    return game->isPause() ? "paused" : "playing";
}

std::string state(Host& host) {
    json::Array dialogs;
    for (const std::string& name : dialogNames()) dialogs.add(name);
    const auto* wallet = CrystalManager::getInstance();
    json::Object state;
    state.add("screen", screenName())
        .add("dialogs", dialogs)
        .add("texts", toJson(texts(), "text"))
        .add("buttons", toJson(buttons(), "name"))
        .add("pictures", pictureCounts());
    state.add("wallet", json::Object()
                            .add("blue", wallet->getCoin(CrystalType::Blue))
                            .add("purple", wallet->getCoin(CrystalType::Purple)));
    state.add("audio", json::Object()
                           .add("music", engine::audio::isMusicPlaying())
                           .add("effects", engine::audio::countPlayedEffects()));
    if (const Prompt* prompt = host.getSystemUi().getPrompt()) state.add("prompt", prompt->title);
    if (!host.getSystemUi().getToast().empty()) state.add("toast", host.getSystemUi().getToast());
    if (inBattle()) state.add("battle", battleState());
    return state.str();
}

} // namespace inspect
