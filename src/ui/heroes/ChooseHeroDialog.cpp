#include "ui/heroes/ChooseHeroDialog.h"

#include <algorithm>
#include <cmath>

#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kOpen[] = "open";
constexpr int kColumns = 6;
constexpr std::size_t kLeastCells = 2 * kColumns;

std::string pictureOf(const std::string& content) {
    return content == kOpen ? "endless_hero_unknown.png" : content + "_head.png";
}

// The rows stand closer than a face and a line under it, and the board's flag holds the lower right corner: a name
// sits on one line over the upper rim of its face, in the strip that the face above leaves free. A name wider than its
// face's column may reach into the room that the names beside it leave free in theirs, as far as the round faces beside
// it allow at that height, and grows smaller only beyond that, or where it would be taller than the strip.
constexpr float kNameRise = 14;
constexpr float kNameWidth = 68;
constexpr float kNameHeight = 22;
constexpr float kNameScale = 0.66f;
constexpr int kNameZ = 2;
constexpr float kPitch = 72;
/// Between a name and a face beside its own.
constexpr float kClearance = 2;
/// What two names beside one another keep between their letters: more than the space between the words of a name.
constexpr float kNameGap = 6;

/// How far a name reaches to the left and the right of its point in the dialog: its box, and its letters with their
/// outline, which may reach a little past the box.
struct Reach {
    float left, right;
};

Reach reachOf(const Label* name) {
    const Rect ink = name->getInkRect();
    const float point = name->getAnchorPointInPoints().x;
    const float left = std::max(point - ink.minX(), point), right = std::max(ink.maxX(), name->getContentSize().width);
    return {left * name->getScaleX(), (right - point) * name->getScaleX()};
}

/// How far a name may reach on each side of its face's middle, for its neighbours as they are written in full: up to
/// the gap before the neighbour, or to half the room between the two where the neighbour reaches further. So a short
/// name leaves room to the one beside it, and two long ones share the room between them. A neighbour that is missing
/// leaves nothing beyond the column, as the board's edge lies close. Neither side reaches a round face beside its own,
/// as far as the face leaves free at the name's height.
Reach roomFor(const Label* left, const Label* right, float faceRadius) {
    constexpr float kBetween = kPitch - kNameGap;
    const float faceEdge = kPitch - std::sqrt(std::max(0.0f, faceRadius * faceRadius - kNameRise * kNameRise));
    const auto towards = [&](const Label* neighbour, float Reach::*facing) {
        const float room = neighbour ? kBetween - std::min(reachOf(neighbour).*facing, kBetween / 2) : kNameWidth / 2;
        return std::min(room, faceEdge - kClearance);
    };
    return {towards(left, &Reach::right), towards(right, &Reach::left)};
}

/// Makes the name smaller where it would not fit the room on its two sides together, and moves it off the middle
/// towards the side with more room where one side alone is too narrow; smaller still where it would be taller than the
/// strip.
void fitName(Label* name, Reach room) {
    const Reach full = reachOf(name);
    const float share = std::min(1.0f, (room.left + room.right) / (full.left + full.right));
    name->setScale(name->getScaleX() * share, name->getScaleY() * share);
    const float left = full.left * share, right = full.right * share;
    // A name shrunk to the room fills it: the two bounds of its shift meet, and rounding may cross them.
    const float leftmost = left - room.left, rightmost = room.right - right;
    const float shift = leftmost <= rightmost ? std::clamp(0.0f, leftmost, rightmost) : (leftmost + rightmost) / 2;
    name->setPositionX(name->getPositionX() + shift);
    if (const float height = name->getBoundingBox().size.height; height > kNameHeight)
        name->setScale(name->getScaleX() * kNameHeight / height, name->getScaleY() * kNameHeight / height);
}

Spot cellSpot(int index) { return at(102 + kPitch * (index % kColumns), 180 - 67 * (index / kColumns)); }

} // namespace

ChooseHeroDialog* ChooseHeroDialog::create(GameUILayer* owner, Boards boards) {
    return withInit(make<ChooseHeroDialog>(owner), std::move(boards));
}

bool ChooseHeroDialog::init(Boards boards) {
    NoTouchLayer::init(true, true);
    boards_ = std::move(boards);
    std::ranges::copy_if(UIHeroController::getInstance()->getHeroList(), std::back_inserter(heroes_),
                         KslPrefs::getHeroHasBuy);
    heroes_.resize(std::max(heroes_.size(), kLeastCells), kOpen);

    Node* panel = addPaperPanel({560, 394});
    addCloseButton({525, 362}, [this](Ref* button) { onClose(button); });
    addTitle(StringTunables::getString("dialog_title_select_hero"), "popup_props_title_bg.png", 412);
    const float captionScale = StringTunables::isLocaleGerman() ? 0.931667f : 1.083333f;
    shrinkToWidth(addText(panel, "pet_has_battle", FntName::Button, at(42, 265).anchored(0, 0.5).scaled(captionScale)),
                  92);
    addPanel(panel, "endless_battle_cell_bg.png", {446, 147}, {280, 147}, {11, 10, 6, 6});
    panel->addChild(container_ = Node::create());

    updateView();
    startTutorial();
    popIn();
    return true;
}

bool ChooseHeroDialog::isArenaHintDue() const { return TutorialAdapter::needTutorial(TutorialKey::kPvpSelectHero); }

void ChooseHeroDialog::startTutorial() {
    const bool isEndless = TutorialAdapter::needTutorial(TutorialKey::kEndlessSelectHero);
    if (!isEndless && !isArenaHintDue()) return;

    const Vec2 firstCell = contentPanel_->convertToWorldSpace(cellSpot(0).position);
    corvane::cvlog("%f %f", firstCell.x, firstCell.y);
    const auto addStep =
        isEndless ? TutorialAdapter::add_start_endless_select_hero : TutorialAdapter::add_pvp_select_hero;
    runAction(sequence(delay(0.3f), call([=, this] { addStep(this, TutorialAdapter::kZOrder, firstCell); })));
}

void ChooseHeroDialog::updateView() {
    onBoardsChanged(boards_);
    container_->removeAllChildren();
    addBoardRow();
    addHeroGrid();
}

void ChooseHeroDialog::addBoardRow() {
    float x = 173;
    for (std::size_t number = 1; number <= boards_.size(); ++number) {
        const auto board = boards_.find("board_" + std::to_string(number));
        if (board == boards_.end() || board->second == "lock" || board->second == "disable") continue;
        addButton(container_, pictureOf(board->second), at(x, 265).named(board->first), withSound([this, board] {
                      board->second = kOpen;
                      updateView();
                  }));
        x += 72;
    }
}

void ChooseHeroDialog::addHeroGrid() {
    std::vector<Label*> names(heroes_.size(), nullptr);
    float faceRadius = 0;
    for (int index = 0; index < std::ssize(heroes_); ++index) {
        const std::string& hero = heroes_[index];
        MenuItem* button = addButton(container_, pictureOf(hero), cellSpot(index).named(hero),
                                     withSound([this, hero] { onHeroTapped(hero); }));
        if (hero == kOpen) {
            button->setEnabled(false);
            button->getNormalImage()->setOpacity(70);
            continue;
        }
        names[index] = addText(container_, hero + "_name", FntName::Button,
                               cellSpot(index).shifted(0, kNameRise).scaled(kNameScale).anchored(0.5, 0).z(kNameZ));
        // The face is a round badge a little inside its picture.
        faceRadius = button->getContentSize().width / 2 - 1;
        if (findBoard(hero) != boards_.end()) {
            const Vec2 half = button->getContentCenter();
            addPicture(container_, "hero_battle_flag.png", cellSpot(index).shifted(half.x - 2, 2 - half.y).z(1));
        }
    }
    // Each name's room is measured against its neighbours as they are written in full.
    std::vector<Reach> rooms(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!names[index]) continue;
        const int column = static_cast<int>(index) % kColumns;
        const Label* left = column > 0 ? names[index - 1] : nullptr;
        const Label* right = column + 1 < kColumns && index + 1 < names.size() ? names[index + 1] : nullptr;
        rooms[index] = roomFor(left, right, faceRadius);
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index]) fitName(names[index], rooms[index]);
    }
}

ChooseHeroDialog::Boards::iterator ChooseHeroDialog::findBoard(const std::string& content) {
    return std::ranges::find(boards_, content, &Boards::value_type::second);
}

void ChooseHeroDialog::onHeroTapped(const std::string& hero) {
    using namespace TutorialKey;
    // The arena's step is finished later, when the defence has been uploaded.
    removeChildByName(TutorialAdapter::kLayerName);
    if (TutorialAdapter::needTutorial(kEndlessSelectHero)) {
        for (const char* step : {kStartEndlessFirstLevel, kEndlessToSelectHero, kEndlessSelectHero}) {
            TutorialAdapter::finishTutorial(step);
        }
        KslPrefs::flush();
    }

    if (const auto own = findBoard(hero); own != boards_.end()) {
        own->second = kOpen;
    } else if (const auto free = findBoard(kOpen); free != boards_.end()) {
        free->second = hero;
    }
    updateView();
}

void ChooseHeroDialog::onClose(Ref* button) {
    postNotification(Notify::kSelectBattleHero, Value::Dictionary(boards_.begin(), boards_.end()));
    onBack(button);
}
