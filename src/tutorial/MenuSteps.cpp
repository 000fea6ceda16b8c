/*
 * Builds the hint overlays of the menu screens. Each step is described as a Step, with a text
 * board, a pointed-at centre and a target box, and handed to addShadowLayer; the language hint
 * alone builds its own layer. Controls with a fixed place are given in design coordinates and
 * converted here, while a target passed in by the caller is used as a screen position. Nothing
 * here asks whether a step is due, and only the steps wrapped in finishing() mark their keys as
 * done, so the rest is up to the callers.
 */
#include <algorithm>
#include <map>

#include "framework/KslPrefs.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialStep.h"
#include "ui/Layout.h"

using namespace engine;
using namespace tutorial;
using namespace TutorialKey;

namespace {

// Board sizes are given before scaling: above() still puts half the height through art().
constexpr Size kSideBoard{250, 100};
constexpr Size kWideSideBoard{280, 100};
constexpr Size kBoard{250, 125};

constexpr char kYellowButton[] = "btn_yellow_normal.png";
constexpr char kHeroBoard[] = "endless_hero_unknown.png";
constexpr char kArenaButton[] = "pvp_btn_bg.png";

Vec2 centerOf(const Rect& area) { return area.origin + area.size.center(); }
// The design point is converted here, so a position that is already on screen goes to boxOf
// directly.
Rect control(const char* picture, Vec2 design) { return boxOf(picture, toScreen(design)); }

// Makes a step with exactly one hint, which below() relies on when it edits the front one. The
// offset counts from the centre of the target and is added as it is, so callers scale it
// themselves.
Step pointAt(const Rect& target, const char* key, Tail tail, Vec2 fromCenter, Size size) {
    return {{{text(key), tail, centerOf(target) + fromCenter, size}}, {{centerOf(target)}}, target};
}

/// The board stands to the right of the control.
Step beside(const Rect& target, const char* key, Vec2 gap = {}, Size size = kSideBoard) {
    return pointAt(target, key, Tail::Left, Vec2(target.size.width / 2, 0) + gap, size);
}

// The lift depends on the board and not on the control: kBoard is 125 high and gives art(0, 62.5),
// whatever the size of the button.
Step above(const Rect& target, const char* key, Size size = kBoard, Tail tail = Tail::DownRight) {
    return pointAt(target, key, tail, art(0, size.height / 2), size);
}

// The drop is a positive distance down from the centre of the target, already in screen units.
// Half the target's height puts the board at its lower edge.
Step below(const Rect& target, const char* key, float drop, Size size = kBoard) {
    Step step = pointAt(target, key, Tail::UpRight, {0, -drop}, size);
    // The tail leaves through the top of the board here, so the text has to start beneath it.
    step.hints.front().textTop = kTextUnderTail;
    return step;
}

/// An entry of the mode screen, by its design bounds.
Rect modeEntry(Rect bounds) {
    // The centre follows the layout through toScreen while the extent is scaled by art. Bounds of
    // {371.5, 161.5, 165.6, 135.1} have their design centre near {454.3, 229.1}.
    const Vec2 extent = art(bounds.size.width, bounds.size.height);
    return boxAround(toScreen(centerOf(bounds)), {extent.x, extent.y});
}

Step atLevelFlag(Vec2 position) {
    const Vec2 stretch = toScreen({1, 1});
    // The flag is sized by the larger stretch, relative to minScale. With a stretch of 1.5 by 1.2
    // and a minScale of 1.2, the factor is 1.25.
    const Rect flag = boxOf("ui_selectflag.png", position, std::max(stretch.x, stretch.y) / ui::minScale());
    return beside(flag, "tutorial_first_level", {0, flag.size.height / 10});
}

// The board goes to the left of the button, so the offset is negative and the tail points right.
Step atLevelButton(Vec2 position) {
    const Rect button = boxOf("ui_level_btn.png", position);
    return pointAt(button, "tutorial_select_sublevel", Tail::Right, {-button.size.width / 2, 0}, kSideBoard);
}

Step atHeroesButton(const char* key) { return above(control("ui_root_hero_btn.png", {788, 48}), key); }
Step atBackButton(const char* key) { return beside(control("ui_back.png", {54, 529}), key); }
Step atFirstCell(const char* key) { return beside(control("pet_cell_bg.png", {150, 250}), key); }

// The tab picture is measured at 0.8 of its size, and the board sits 10 design units above the
// tab's centre.
Step atHeroTab(Vec2 position, const char* key) {
    return beside(boxOf("hero_skill_btn.png", position, 0.8f), key, toScreen({0, 10}));
}

// Shared by the endless and arena steps, so a change here moves both.
Step atFirstHero(Vec2 position) {
    return beside(boxOf(kHeroBoard, position), "tutorial_endless_select_hero", {20, 0}, kWideSideBoard);
}

Step overArenaControl(const char* picture, Vec2 position, const char* key) {
    return above(boxOf(picture, position), key, kBoard, Tail::Down);
}

/// The step ends with the touch that it lets through.
Step finishing(Step step, std::vector<const char*> keys) {
    // The keys move into the handler because it runs long after this function has returned.
    // Returning false is what lets the touch reach the control below.
    step.onTouch = [keys = std::move(keys)](Node& overlay) {
        overlay.removeFromParent();
        std::ranges::for_each(keys, TutorialAdapter::finishTutorial);
        // Flushed once, after the last key has been marked.
        KslPrefs::flush();
        return false;
    };
    return step;
}

// A locale that is not listed, such as "us", gets the English word.
std::string wordForLanguage(const std::string& locale) {
    static const std::map<std::string, std::string> kWords{
        {"cht", "語言"}, {"ru", "Язык"}, {"de", "Sprache"}, {"pt", "língua"}, {"sp", "idioma"}};
    const auto word = kWords.find(locale);
    return word != kWords.end() ? word->second : "Language";
}

} // namespace

void TutorialAdapter::add_language(Node* parent, int z) {
    const std::string locale = KslPrefs::getLocale();
    // Players whose locale is "cn" get no language hint.
    if (locale == "cn") return;

    auto* layer = Layer::create();
    // The shared tag lets remove_shadowLayer find this layer like any other overlay.
    parent->addChild(layer, z, kLayerTag);
    // One word: the board is no larger than it needs to be.
    Hint hint{wordForLanguage(locale), Tail::Up, toScreen({70, 506}), {150, 64}};
    hint.textTop = kTextUnderTail;
    Node* board = makeBoard(hint);
    layer->addChild(board);
    // The second factor undoes the first, 0.95 * (1 / 0.95) = 1, so the board pulses once a second
    // without shrinking over time.
    board->runAction(repeatForever(sequence(scaleBy(0.5f, 0.95f), scaleBy(0.5f, 1 / 0.95f))));
    // The first touch anywhere closes the hint. The key is not marked as finished here.
    layer->addTouchListener([layer](const Touch&) {
        layer->removeFromParent();
        return true;
    });
}

void TutorialAdapter::add_select_battle_mode(Node* parent, int z) {
    addShadowLayer(parent, z,
                   beside(modeEntry({371.5151f, 161.494f, 165.5888f, 135.1283f}), "tutorial_select_battle_mode"));
}

void TutorialAdapter::add_select_first_level(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atLevelFlag(target));
}

void TutorialAdapter::add_select_sublevel(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atLevelButton(target));
}

// Uses the same step and text as the first level; only the position from the caller tells them
// apart.
void TutorialAdapter::add_select_second_level(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atLevelFlag(target));
}

void TutorialAdapter::add_select_second_sublevel(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atLevelButton(target));
}

void TutorialAdapter::add_select_talent(Node* parent, int z) {
    addShadowLayer(parent, z, above(control("ui_skills.png", {582, 48}), "tutorial_enter_talent"));
}

void TutorialAdapter::add_select_talent_tower(Node* parent, int z) {
    // A tab hangs from the top of the screen and is placed by its lower edge.
    Rect tab = control("ui_nav_unselect.png", {353, 481});
    const float halfHeight = tab.size.height / 2;
    // The box is raised by half its height so that its lower edge lies on the design point. A tab
    // 60 high around y 481 would span 451 to 511, and after the shift it spans 481 to 541.
    tab.origin.y += halfHeight;
    addShadowLayer(parent, z,
                   below(tab, "tutorial_choose_talent_tower", halfHeight, sized(kBoard, {{"ru us", {250, 150}}})));
}

void TutorialAdapter::add_select_talent_item(Node* parent, int z) {
    addShadowLayer(parent, z, beside(control("bunker_research_l.png", {125, 380}), "tutorial_choose_talent_item"));
}

void TutorialAdapter::add_upgrade_talent(Node* parent, int z) {
    const Rect button = control(kYellowButton, {752, 64});
    // Offset by half the button's own height, which above() would not do, so the board starts at
    // the button's upper edge.
    const Step step = pointAt(button, "tutorial_upgrade_talent", Tail::DownRight, {0, button.size.height / 2}, kBoard);
    // z ranks the overlay among the children of its parent; the global order is set on top of
    // that.
    addShadowLayer(parent, z, step)->setGlobalZOrder(9999);
}

void TutorialAdapter::add_exit_talent(Node* parent, int z) {
    addShadowLayer(parent, z, atBackButton("tutorial_exit_talent"))->setGlobalZOrder(9999);
}

void TutorialAdapter::add_enter_hero(Node* parent, int z) {
    addShadowLayer(parent, z, atHeroesButton("tutorial_enter_hero"));
}

void TutorialAdapter::add_battle_hero(Node* parent, int z) {
    addShadowLayer(parent, z, above(control("hero_batttle_btn.png", {803, 60}), "tutorial_battle_hero"));
}

void TutorialAdapter::add_select_hero_skill(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atHeroTab(target, "tutorial_select_hero_skill"));
}

void TutorialAdapter::add_select_skill_item(Node* parent, int z) {
    const Rect skill = control("aura_of_courage.png", {559, 398});
    // The board hangs 20 art units below the lower edge of the icon.
    addShadowLayer(parent, z, below(skill, "tutorial_choose_skill_item", skill.size.height / 2 + art(0, 20).y));
}

void TutorialAdapter::add_upgrade_skill_item(Node* parent, int z) {
    addShadowLayer(parent, z, above(control(kYellowButton, {803, 60}), "tutorial_upgrade_skill"));
}

void TutorialAdapter::add_select_hero_equipment(Node* parent, int z, Vec2 target) {
    // HeroTeachLayer::hideTeach removes the overlay by this name, so it must stay equal to the
    // key. The same holds for the other equipment steps below.
    addShadowLayer(parent, z, atHeroTab(target, "tutorial_select_hero_equipment"))->setName(kSelectHeroEquipment);
}

void TutorialAdapter::add_select_equipment_item(Node* parent, int z, Vec2 target) {
    const Size size = boxOf("Assassin_armor_1.png", target).size;
    // The target is the top left corner of the piece, not its centre. With a target of (100, 300)
    // and a size of 80 by 80, the box starts at (100, 220) and its centre is (140, 260).
    const Rect piece{target - Vec2(0, size.height), size};
    addShadowLayer(parent, z, below(piece, "tutorial_select_equipment_item", size.height / 2))
        ->setName(kSelectEquipmentItem);
}

void TutorialAdapter::add_upgrade_equipment_item(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, above(boxOf(kYellowButton, target), "tutorial_upgrade_equipment_item"))
        ->setName(kUpgradeEquipmentItem);
}

void TutorialAdapter::add_enter_hero_bag(Node* parent, int z, Vec2 target) {
    // The bag is measured without a picture, as a square of 80 units around the target. The
    // board's offset of 16 starts it inside that square, not at its edge.
    const float side = 80 * ui::minScale();
    addShadowLayer(
        parent, z,
        pointAt(boxAround(target, {side, side}), "tutorial_select_hero_bag", Tail::Left, art(16, 0), kSideBoard))
        ->setName(kEnterHeroBag);
}

void TutorialAdapter::add_buy_equipment_fragement(Node* parent, int z, Vec2 target) {
    // A taller board also sits higher, since above() lifts it by half its height: 85 art units for
    // 170 instead of 62.5 for 125.
    const Size size = sized(kBoard, {{"ru us", {250, 170}}});
    addShadowLayer(parent, z, above(boxOf(kYellowButton, target), "tutorial_buy_equipment_fragement", size))
        ->setName(kBuyEquipmentFragement);
}

void TutorialAdapter::add_enter_pet(Node* parent, int z) {
    addShadowLayer(parent, z, above(control("ui_pets.png", {680, 48}), "tutorial_enter_pet"));
}

void TutorialAdapter::add_incubate_egg(Node* parent, int z) {
    addShadowLayer(parent, z, beside(control(kYellowButton, {160, 110}), "tutorial_incubate_pet"));
}

void TutorialAdapter::add_select_compose_btn(Node* parent, int z) {
    addShadowLayer(parent, z, above(control(kYellowButton, {798, 84}), "tutorial_select_compose_btn"));
}

void TutorialAdapter::add_compose_pet(Node* parent, int z) {
    addShadowLayer(parent, z, above(control(kYellowButton, {799, 89}), "tutorial_compose_pet"));
}

void TutorialAdapter::add_compose_rule(Node* parent, int z) {
    Step step = beside(control("question_icon.png", {80, 422}), "tutorial_compose_rule");
    // This step only explains, so no control is left as its target, and any touch on the overlay
    // closes it. The handler returns true, unlike the one in finishing(), and leaves the key
    // unfinished.
    step.target.reset();
    step.onTouch = [](Node& overlay) {
        overlay.removeFromParent();
        return true;
    };
    addShadowLayer(parent, z, step);
}

void TutorialAdapter::add_exit_pet(Node* parent, int z) {
    // Only the exit key is finished here; the earlier pet steps have to be marked elsewhere.
    addShadowLayer(parent, z, finishing(atBackButton("tutorial_exit_pet"), {kExitPet}));
}

void TutorialAdapter::add_enter_hero_choose_pet(Node* parent, int z) {
    addShadowLayer(parent, z, atHeroesButton("tutorial_enter_hero_choose_pet"));
}

void TutorialAdapter::add_enter_choose_pet(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, beside(boxOf("hero_pet_icon_lock.png", target), "tutorial_enter_select_pet"));
}

void TutorialAdapter::add_choose_pet(Node* parent, int z) {
    addShadowLayer(parent, z, atFirstCell("tutorial_select_pet"));
}

void TutorialAdapter::add_exit_choose_pet(Node* parent, int z) {
    // Leaving the screen finishes all four keys of giving a pet at once, so none of them comes up
    // again even if a pet is still without a hero.
    addShadowLayer(parent, z,
                   finishing(atBackButton("tutorial_exit_select_pet"),
                             {kEnterHeroChoosePet, kEnterChoosePet, kChoosePet, kExitChoosePet}));
}

void TutorialAdapter::add_start_daily_task_mode(Node* parent, int z) {
    addShadowLayer(parent, z,
                   beside(modeEntry({152.7004f, 146.602f, 92.6749f, 118.7813f}), "tutorial_start_daily_task"));
}

void TutorialAdapter::add_start_task_mode(Node* parent, int z) {
    const Rect entry = modeEntry({410.6399f, 451.562f, 141.3745f, 102.1399f});
    // The entry lies near the top, with its design centre at a y of about 502.6, so the board goes
    // below. A drop of the full height leaves a gap of half an entry under its lower edge.
    addShadowLayer(parent, z, below(entry, "tutorial_start_task_mode", entry.size.height));
}

void TutorialAdapter::add_start_endless_mode(Node* parent, int z) {
    const Rect entry = modeEntry({678.1094f, 162.3165f, 118.1486f, 88.3759f});
    // Clears the upper edge of the entry by 20 art units: 88.4 / 2 + 20 is about 64.2 above its
    // centre.
    const Vec2 tip = Vec2(0, entry.size.height / 2) + art(0, 20);
    addShadowLayer(parent, z, pointAt(entry, "tutorial_start_endless_mode", Tail::DownRight, tip, kBoard));
}

void TutorialAdapter::add_start_endless_first_level(Node* parent, int z) {
    // The flag has a fixed place here and keeps its plain picture size, without the stretch that
    // atLevelFlag applies.
    addShadowLayer(parent, z, beside(control("ui_selectflag.png", {185, 426}), "tutorial_endless_select_first_level"));
}

void TutorialAdapter::add_start_endless_to_select_hero(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, beside(boxOf(kHeroBoard, target), "tutorial_endless_to_select_hero", {10, 0}));
}

void TutorialAdapter::add_start_endless_select_hero(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atFirstHero(target));
}

void TutorialAdapter::add_start_pvp_mode(Node* parent, int z) {
    addShadowLayer(parent, z, beside(modeEntry({212.3263f, 353.0677f, 128.7819f, 121.4711f}), "tutorial_start_pvp"));
}

void TutorialAdapter::add_pvp_rule(Node* parent, int z, Vec2 target) {
    // Unlike add_compose_rule, this step keeps its target, so the rule button stays the control
    // that is pointed out.
    addShadowLayer(parent, z, overArenaControl("pvp_main_problem_btn.png", target, "tutorial_pvp_rule"));
}

void TutorialAdapter::add_pvp_to_select_hero(Node* parent, int z, Vec2 target) {
    // Shares its text with the endless step, but the board stands above the slot instead of beside
    // it.
    addShadowLayer(parent, z, overArenaControl(kHeroBoard, target, "tutorial_endless_to_select_hero"));
}

void TutorialAdapter::add_pvp_select_hero(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, atFirstHero(target));
}

void TutorialAdapter::add_pvp_to_select_skill(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, overArenaControl("pvp_skill_bg_icon.png", target, "tutorial_pvp_to_select_skill"));
}

void TutorialAdapter::add_pvp_select_skill(Node* parent, int z) {
    addShadowLayer(parent, z, atFirstCell("tutorial_pvp_select_skill"));
}

void TutorialAdapter::add_pvp_edit(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, overArenaControl(kArenaButton, target, "tutorial_pvp_edit"));
}

void TutorialAdapter::add_pvp_choose_player(Node* parent, int z, Vec2 target) {
    addShadowLayer(parent, z, overArenaControl(kArenaButton, target, "tutorial_pvp_choose_player"));
}

void TutorialAdapter::add_pvp_to_battle(Node* parent, int z, Vec2 target) {
    // The gap of 20 is in screen units and does not scale with the layout.
    addShadowLayer(parent, z, beside(boxOf(kArenaButton, target), "tutorial_pvp_to_battle", {20, 0}));
}
