/*
 * Builds the steps of the battle tutorial, each an overlay with hints and holes. Apart from
 * `add_pvp_build` and `add_pvp_save`, the `add_` methods put a `Step` together and pass it,
 * directly or through a helper, to `showInTurn`, which makes it wait while another overlay is up.
 * Some steps lead to the next from their touch handler, so a chain such as wood, life, wave and
 * speed pauses the battle at its start and resumes it at its end. Field points go through
 * `toScreen`, while offsets measured on pictures go through `art`.
 */
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/Game.h"
#include "framework/QVAnimation.h"
#include "hud/HeroAvatar.h"
#include "hud/MenuController.h"
#include "hud/OverlayMapLayer.h"
#include "hud/TipNode.h"
#include "hud/UpgradeLayer.h"
#include "hud/bar/SpellSlot.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialStep.h"
#include "ui/Layout.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroNode.h"

using corvane::Game;
using namespace engine;
using namespace tutorial;
using namespace TutorialKey;

namespace {

/// Above the controls, and beneath the dialogs.
constexpr int kHoldZ = 7;
// In seconds. A hold goes away by itself after this long, so the controls come back even if no
// step follows it.
constexpr float kLongestHold = 5;

using Condition = std::function<bool()>;

Condition whileDue(const char* key) {
    // The pointer is captured, not the text, so the key must be a constant that outlives the
    // waiting step.
    return [key] { return TutorialAdapter::needTutorial(key); };
}

/// A step waits for the overlay before it, since whatever ends a step removes one overlay and resumes the battle.
/// It is dropped if its moment passes meanwhile.
void showInTurn(Node* scene, int z, Step step, Condition isWanted = {}, std::function<void(Node& overlay)> then = {}) {
    // The hold made by `holdTouches` ends as soon as a step asks to be shown, even if that step
    // must wait or is dropped, so that touches aren't blocked for nothing. A step without a
    // condition counts as wanted.
    scene->removeChildByName(TutorialAdapter::kHoldName);
    if (isWanted && !isWanted()) return;
    // There is no queue: each waiting step asks again on its own after 0.1 seconds, with copies of
    // its arguments, and its condition is tested anew at each try.
    if (scene->getChildByTag(TutorialAdapter::kLayerTag))
        return runAfterBattleDelay(0.1f, call([=] { showInTurn(scene, z, step, isWanted, then); }));
    Node* overlay = addShadowLayer(scene, z, step);
    if (then) then(*overlay);
}

/// A handler that keeps the touch, removes the overlay and goes on.
std::function<bool(Node&)> closeAnd(std::function<void()> next) {
    return [next = std::move(next)](Node& overlay) {
        // The old overlay goes before `next` runs, because `next` may show another step, which
        // would find the old one by its tag and have to wait.
        overlay.removeFromParent();
        next();
        return true;
    };
}

void resumeBattle() { Game::getInstance()->resume(); }

// The key is finished before the battle resumes, so whatever then asks whether the lesson is due
// gets the new answer.
auto finishAndResume(const char* key) {
    return closeAnd([key] {
        TutorialAdapter::finishTutorial(key);
        resumeBattle();
    });
}

// Building and upgrading.

/// A ring's button, by its site on the field and its place in the ring.
struct RingSpot {
    Vec2 site;
    Vec2 button;

    // Places in the ring are measured from its lower left corner, and its centre is at (87, 87).
    // The button (28, 145) is thus 59 art units left of the site and 58 above it, and (87, 174) is
    // straight above by 87.
    Vec2 onScreen() const { return toScreen(site) + art(button.x - 87, button.y - 87); }
};

constexpr RingSpot kFirstBunker{{382, 229}, {28, 145}};
constexpr RingSpot kFirstBunkerUpgrade{kFirstBunker.site, {87, 174}};
constexpr RingSpot kSecondBunker{{140, 265}, {28, 145}};
constexpr RingSpot kCannon{{330, 298}, {144, 145}};
constexpr RingSpot kBarracks{{387, 228}, {28, 30}};
constexpr RingSpot kRallyFlag{kBarracks.site, {150, 49}};
constexpr RingSpot kMagicTower{{468, 191}, {144, 30}};

/// The tower that this battle opens with.
RingSpot taughtTower() {
    // The order settles which tower is taught when several are due: the cannon, then the barracks,
    // then the magic tower. With none of them due it is the first bunker.
    if (TutorialAdapter::needTutorial(kBuildCannon)) return kCannon;
    if (TutorialAdapter::needTutorial(kBuildBarracks)) return kBarracks;
    return TutorialAdapter::needTutorial(kBuildMagicTower) ? kMagicTower : kFirstBunker;
}

// The tail ends 26 field units above the site, clear of the spot to press. The touch box is
// measured from the portal's picture at the battle's own scale, so it follows a change of either.
Step atSite(Vec2 site, const char* key, Size size) {
    return {{{text(key), Tail::Down, toScreen(site + Vec2(0, 26)), size}},
            {{toScreen(site), 2}},
            boxOf("portal_1.png", toScreen(site), BattleMgr::s_portal_scale)};
}

Step atRingButton(const RingSpot& spot, const char* key, Size size, bool appearsLate = true) {
    constexpr char kButton[] = "ui_tower_bg.png";
    const Vec2 button = spot.onScreen();
    // The tail touches the top edge of the button, half the picture's height above its centre,
    // while the hole and the touch box are centred on the button.
    return {{{text(key), Tail::Down, button + art(0, sizeOf(kButton).height / 2), size, appearsLate}},
            {{button}},
            boxOf(kButton, button, BattleMgr::s_portal_scale)};
}

// The first size serves locales that no entry names; an entry may name several, separated by
// spaces, as in "ru pt sp".
Size buildBoard() { return sized({250, 105}, {{"ru", {250, 130}}}); }
Size upgradeBoard() { return sized({250, 100}, {{"ru", {250, 115}}}); }
Size newTowerBoard(std::string_view wordyLocales) { return sized({250, 105}, {{wordyLocales, {250, 135}}}); }

// Waves and counters.

constexpr Vec2 kWaveFlag{60, 373};

Step atWaveFlag(const char* key, Size size) {
    return {{{text(key), Tail::Left, toScreen(kWaveFlag + Vec2(40, 0)), size}},
            {{toScreen(kWaveFlag)}},
            boxOf("ui_waveFlag_bg.png", toScreen(kWaveFlag), BattleMgr::s_tip_scale)};
}

const auto& waveFlags() { return battle::scene().getOverlayMapLayer()->getTipNodes(); }

void showAtWaveFlag(Node* scene, int z, Step step, const char* key) {
    showInTurn(
        scene, z, std::move(step), [key] { return TutorialAdapter::needTutorial(key) && !waveFlags().empty(); },
        [](Node&) {
            for (const auto& flag : waveFlags()) {
                // What a flag is already running is stopped first, so that the breathing doesn't
                // run on top of it.
                flag->stopAllActions();
                runOnBattleClock(flag, TipNode::breathing());
            }
        });
}

/// A board that any touch dismisses, with the hole at its tail. Nothing else on the screen answers meanwhile, so the
/// board says how to go on.
Step notice(Hint hint, std::function<bool(Node&)> onTouch, bool pauses = false, float holeScale = 1.2f) {
    // The hole is copied from the tip before the hint is moved into the step. The hint is taken by
    // value, so the line added to its text doesn't reach the caller's.
    const Hole hole{hint.tip, holeScale};
    hint.text += "\n" + text("tutorial_tap_to_go_on");
    return {.hints = {std::move(hint)}, .holes = {hole}, .onTouch = std::move(onTouch), .pauses = pauses};
}

constexpr Size kCounterBoard{250, 115};

// Both parts of x count: the wood counter is at 16 design units plus 77 art units. The height is
// fixed at 50 art units beneath the design height 567, so tails of `Tail::Up` boards meet the bar
// from below.
Vec2 belowTopBar(float designX, float artX = 0) { return toScreen({designX, 567}) + art(artX, -50); }
Vec2 woodCounter() { return belowTopBar(16, 77); }
Vec2 lifeCounter() { return belowTopBar(154, 69); }
Vec2 waveCounter() { return belowTopBar(291, 76); }

// `width` is used by the wordier locales alone. With 330, "ru" gets 330 by 160, "de", "pt" and
// "sp" get 330 by 145, "us" gets 250 by 125, and the rest keep 250 by 115.
Size wideCounterBoard(float width) {
    return sized(kCounterBoard, {{"ru", {width, 160}}, {"de pt sp", {width, 145}}, {"us", {250, 125}}});
}

// The board doesn't pause the battle, but its touch resumes it, so a pause made before the
// briefing ends here. No tutorial key is finished, so showing it once is up to the caller.
void brief(Node* scene, int z, Vec2 counter, std::string goal) {
    showInTurn(scene, z, notice({std::move(goal), Tail::Up, counter, kCounterBoard}, closeAnd(resumeBattle)));
}

// The bottom bar and the hero.

constexpr char kSpellButton[] = "ui_skill_bg.png";

/// A control of the bottom bar, by its lower left corner.
Rect barControl(Vec2 corner, const char* picture = kSpellButton) { return {toScreen(corner), boxOf(picture, {}).size}; }

Vec2 topOf(const Rect& control) { return control.origin + Vec2(control.size.width / 2, control.size.height); }

/// The drag that lands a spell on that point of the field, with what the player points with.
Hand spellDrag(Vec2 button, Vec2 road) {
    // The spell's marker floats above the pointer by a lift that depends on what the player points
    // with, so the hand has to stop lower than the target. With a lift of 40 and a road point at
    // height 275, the hand ends at 235 and the marker is at 275.
    const float lift = SpellSlot::markerLift(Director::getInstance()->getEventDispatcher()->getLastPointer());
    return {toScreen(button), toScreen(road - Vec2(0, lift))};
}

// Selects the hero in both places that show it, the avatar in the menu and the figure on the
// field, so that they agree. Without avatars nothing happens, and a hero without a figure gets
// just the avatar.
void selectFirstHeroAvatar() {
    const auto& avatars = battle::menu().getHeroAvatars();
    if (avatars.empty()) return;
    const auto& [heroId, avatar] = *avatars.begin();
    avatar->setHeroAvatarState(HeroAvatarState::Selected);
    const Hero* hero = BattleMgr::getInstance()->getHeroByUId(heroId);
    if (HeroNode* node = hero ? hero->getHeroNode() : nullptr) node->setHeroNodeState(HeroNodeState::Selected);
}

/// Without it the steps about moving a hero could never be done.
bool firstHeroCanMove() {
    // Looks at the same first avatar that `selectFirstHeroAvatar` selects; the two must go on
    // agreeing, or the step could select a hero that can't walk.
    const auto& avatars = battle::menu().getHeroAvatars();
    const Hero* hero = avatars.empty() ? nullptr : BattleMgr::getInstance()->getHeroByUId(avatars.begin()->first);
    return hero && !hero->isDead();
}

} // namespace

// Covers the gap between two steps with an unseen node that swallows touches. It carries a name so
// that `showInTurn` can find and remove it, and lies at `kHoldZ`, so dialogs above it still
// answer.
void TutorialAdapter::holdTouches(Node* scene) {
    auto* hold = Node::create();
    ui::swallowTouches(hold);
    scene->addChild(hold, kHoldZ, kHoldName);
    runOnBattleClock(hold, sequence(delay(kLongestHold), removeSelf()));
}

void TutorialAdapter::cancelAssambleState() {
    if (UpgradeLayer* menu = battle::scene().getUpgradeLayer(); menu->getAssambling()) menu->cancelAssambleState();
}

void TutorialAdapter::add_first_battle(Node* parent, int z) {
    showInTurn(parent, z, atSite(taughtTower().site, "tutorial_build", buildBoard()));
}

void TutorialAdapter::add_first_build(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kFirstBunker, "tutorial_build_tower", buildBoard()));
}

// The tower is worked out again here, so it matches the one in `add_first_battle` as long as no
// building key is finished in between.
void TutorialAdapter::add_first_comfirm_build(Node* parent, int z) {
    const Size size = sized({250, 105}, {{"ru", {250, 115}}, {"sp", {270, 105}}});
    showInTurn(parent, z, atRingButton(taughtTower(), "tutorial_confirm_build", size, false));
}

void TutorialAdapter::add_first_upgrade(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kFirstBunkerUpgrade, "tutorial_upgrade_tower", upgradeBoard()));
}

// The confirming press lands on the same button as the first one, so this step differs from
// `add_first_upgrade` in its text alone.
void TutorialAdapter::add_first_comfirm_upgrade(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kFirstBunkerUpgrade, "tutorial_confirm_upgrade_tower", upgradeBoard()));
}

void TutorialAdapter::add_second_battle(Node* parent, int z) {
    showInTurn(parent, z,
               atSite(kSecondBunker.site, "tutorial_second_battle", sized({250, 105}, {{"ru", {250, 115}}})));
}

void TutorialAdapter::add_second_build(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kSecondBunker, "tutorial_second_build", upgradeBoard()));
}

void TutorialAdapter::add_second_comfirm_build(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kSecondBunker, "tutorial_second_confirm_build", {250, 100}, false));
}

void TutorialAdapter::add_build_cannon(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kCannon, "tutorial_build_cannon", newTowerBoard("ru")));
}

void TutorialAdapter::add_build_barracks(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kBarracks, "tutorial_build_barracks", newTowerBoard("ru")));
}

void TutorialAdapter::add_build_magicTower(Node* parent, int z) {
    showInTurn(parent, z, atRingButton(kMagicTower, "tutorial_build_magicTower", newTowerBoard("ru pt sp")));
}

void TutorialAdapter::add_assamble_army(Node* parent, int z) {
    const Rect flag = boxOf("ui_tower_flag.png", kRallyFlag.onScreen());
    // The middle of the flag's right edge, where the tail and the hole meet.
    const Vec2 tip = kRallyFlag.onScreen() + Vec2(flag.size.width / 2, 0);
    const Hint hint{text("tutorial_assamble_flag"), Tail::Left, tip, sized({250, 100}, {{"ru", {260, 100}}}), true};
    showInTurn(parent, z, {{hint}, {{tip}}, flag}, whileDue(kAssambleArmy));
}

void TutorialAdapter::add_assamble_army_select(Node* parent, int z) {
    const Vec2 site = toScreen(kBarracks.site);
    // The range in which the army may be sent is an ellipse, 310 wide and flattened in height by
    // `kRangeFlatness`, so the touch box is flattened the same way. A square one would take in
    // ground above and below the range.
    const Vec2 range = toScreen({310, 310 * kRangeFlatness});
    const Hint hint{text("tutorial_assamble_select"), Tail::Left, site + art(168, -52),
                    sized({250, 100}, {{"ru de", {300, 110}}, {"us", {250, 110}}})};
    showInTurn(parent, z, {{hint}, {{site, 2}}, boxAround(site, {range.x, range.y})}, whileDue(kAssambleArmy));
}

void TutorialAdapter::add_neutral_arrow(Node* parent, int z) {
    const Hint hint{text("tutorial_neutral_arrow"), Tail::Down, toScreen({363, 70}),
                    sized({250, 125}, {{"ru de pt sp", {300, 155}}, {"us", {300, 135}}})};
    showInTurn(parent, z, notice(hint, finishAndResume(kNeutralArrow), true, 1.5f));
}

void TutorialAdapter::add_enemy_destination(Node* parent, int z) {
    // Starts from the ordinary flag step and adds a second hint and hole at the other end of the
    // road. The touch box stays on the flag, so the second board just informs.
    Step step = atWaveFlag("tutorial_enemy_came_out", sized({250, 100}, {{"ru", {250, 125}}}));
    step.hints.push_back({text("tutorial_enemy_destination"), Tail::Right, toScreen({850, 243}),
                          sized({260, 100}, {{"de", {260, 125}}})});
    step.holes.push_back({toScreen({900, 243})});
    showAtWaveFlag(parent, z, std::move(step), kEnemyDestination);
}

void TutorialAdapter::add_next_wave(Node* parent, int z) {
    Step step = atWaveFlag("tutorial_next_wave",
                           sized({250, 100}, {{"ru", {300, 125}}, {"de", {300, 100}}, {"us", {250, 110}}}));
    step.pauses = true;
    showAtWaveFlag(parent, z, std::move(step), kNextWave);
}

void TutorialAdapter::add_tutorial_wood(Node* parent, int z, bool pvp) {
    const Hint hint{text(pvp ? "pvp_edit_wood" : "tutorial_wood"), Tail::Up, woodCounter(), wideCounterBoard(330)};
    // The wood board opens two chains: in a duel it leads to the save hint, otherwise on to life,
    // wave and speed. It alone pauses the battle, and the boards after it rely on that pause
    // lasting until the last one resumes.
    const auto next = pvp ? add_pvp_to_save : add_tutorial_life;
    showInTurn(parent, z, notice(hint, closeAnd([=] { next(parent, z); }), true));
}

void TutorialAdapter::add_tutorial_life(Node* parent, int z) {
    const Hint hint{text("tutorial_life"), Tail::Up, lifeCounter(), wideCounterBoard(350)};
    showInTurn(parent, z, notice(hint, closeAnd([=] { add_tutorial_wave(parent, z); })));
}

void TutorialAdapter::add_tutorial_wave(Node* parent, int z) {
    const Hint hint{text("tutorial_wave"), Tail::Up, waveCounter(), kCounterBoard};
    showInTurn(parent, z, notice(hint, closeAnd([=] { add_tutorial_speedUp(parent, z); })));
}

// Ends the chain that `add_tutorial_wood` began. `kWood` stands for all four boards and is
// finished here, so a chain broken off earlier stays due and starts over from the wood.
void TutorialAdapter::add_tutorial_speedUp(Node* parent, int z) {
    const Hint hint{text("tutorial_speedUp"), Tail::UpRight, belowTopBar(851), kCounterBoard};
    showInTurn(parent, z, notice(hint, finishAndResume(kWood)));
}

void TutorialAdapter::add_call_solider(Node* parent, int z) {
    const Rect button = barControl({689, 0});
    // The second hole and the end of the drag share this point, so they move together.
    constexpr Vec2 kRoad{238, 275};
    showInTurn(parent, z,
               {.hints = {{text("tutorial_call_solider"), Tail::Down, topOf(button),
                           sized({250, 125}, {{"ru us pt sp", {250, 160}}, {"de", {270, 160}}})}},
                .holes = {{button.origin}, {toScreen(kRoad), 1}},
                .target = button,
                .hand = spellDrag({724, 35}, kRoad),
                .pauses = true},
               whileDue(kCallSolider));
}

void TutorialAdapter::add_mana_recover(Node* parent, int z) {
    // There are two hints, but this is the one control that the step waits for.
    const Rect refill = barControl({7, 3});
    const Hint onMana{text("tutorial_mana_recover1"), Tail::Down,
                      toScreen({81, -3}) + art(90, 0) + Vec2(0, refill.size.height),
                      sized({250, 135}, {{"ru", {360, 170}}, {"de", {380, 170}}, {"us pt sp", {360, 145}}})};
    const Hint onSpells{text("tutorial_mana_recover2"), Tail::DownRight, topOf(barControl({689, 0})),
                        sized({250, 125}, {{"ru us de", {260, 170}}})};
    // The refill button is hidden while the pool is full.
    const auto canRefill = [] {
        // The mana is read at each try, so a pool that fills up while the step waits for another
        // overlay drops it.
        const HUDInfo* hud = battle::menu().getHUD();
        return needTutorial(kManaRecover) && hud->getMana() < hud->getManaLimit();
    };
    showInTurn(parent, z,
               {.hints = {onMana, onSpells},
                .holes = {{{0, 0}, 2.5f}, {toScreen({694, 0})}},
                .target = refill,
                .hand = Hand{toScreen({13, 0}) + art(43, 52)},
                .pauses = true},
               canRefill);
}

void TutorialAdapter::add_freeze(Node* parent, int z) {
    // Leaves the mode for placing the army at once, even if the step then waits or is dropped, so
    // that the drag onto the field isn't taken for a new rally point.
    cancelAssambleState();
    showInTurn(parent, z,
               {.hints = {{text("tutorial_freeze"), Tail::DownRight, topOf(barControl({765, 0})), {250, 125}}},
                .holes = {{toScreen({785, 0}), 1.5f}, {toScreen({228, 245})}},
                .target = barControl({785, 0}),
                .hand = spellDrag({795, 35}, {228, 265}),
                .pauses = true},
               whileDue(kFreeze));
}

void TutorialAdapter::add_fire_rain(Node* parent, int z) {
    // While the army lesson is still due, its second step needs the assembling state, so it is
    // left alone until that key is finished.
    if (!needTutorial(kAssambleArmy)) cancelAssambleState();
    showInTurn(parent, z,
               {.hints = {{text("tutorial_firerain"), Tail::DownRight, topOf(barControl({846, 0})),
                           sized({240, 115}, {{"de", {280, 115}}})}},
                .holes = {{toScreen({916, 0})}, {toScreen({188, 305})}},
                .target = barControl({876, 0}),
                .hand = spellDrag({906, 35}, {188, 325}),
                .pauses = true},
               whileDue(kFireRain));
}

void TutorialAdapter::add_prop_bag(Node* parent, int z) {
    cancelAssambleState();
    const Rect bag = barControl({854, 0}, "ui_prop_bag_0.png");
    const Hint hint{.text = text("tutorial_prop_bag"),
                    .tail = Tail::DownRight,
                    .tip = topOf(bag),
                    .size = sized({250, 125}, {{"ru de", {250, 160}}}),
                    .anchorX = 0.832f};
    showInTurn(parent, z, {.hints = {hint}, .holes = {{bag.origin, 1.5f}}, .target = bag, .pauses = true},
               whileDue(kPropBag));
}

void TutorialAdapter::add_hero_avatar(Node* parent, int z) {
    constexpr char kPortrait[] = "ui_icon_herohead_shade.png";
    cancelAssambleState();
    const Vec2 portrait = toScreen({48, 473});
    const Hint hint{text("tutorial_hero_avatar"), Tail::Left, portrait + toScreen({sizeOf(kPortrait).width, 0}),
                    sized({250, 100}, {{"ru de", {250, 120}}})};
    // The battle runs on for 0.3 seconds before the move step, and the hold keeps the player from
    // pressing something else meanwhile. `showInTurn` lifts the hold when that step arrives.
    const auto goOn = [=] {
        resumeBattle();
        holdTouches(parent);
        runAfterBattleDelay(0.3f, call([=] { add_move_hero(parent, z); }));
    };
    showInTurn(parent, z, {{hint}, {{portrait}}, boxOf(kPortrait, portrait), closeAnd(goOn)}, firstHeroCanMove);
}

void TutorialAdapter::add_move_hero(Node* parent, int z) {
    const Vec2 goal = toScreen({270, 235});
    const Step step{.hints = {{text("tutorial_move_hero"), Tail::Left, toScreen({350, 235}),
                               sized({250, 100}, {{"ru", {250, 145}}, {"us de", {250, 110}}})}},
                    .holes = {{goal, 1}, {toScreen({518, 330}), 1}},
                    .target = boxOf("war_fog_field.png", goal, 0.5f),
                    .hand = Hand{goal},
                    .pauses = true};
    // The selection waits until the overlay is really up, since the step may have been queued or
    // dropped and the hero would be selected for nothing.
    showInTurn(parent, z, step, firstHeroCanMove, [](Node& overlay) {
        selectFirstHeroAvatar();
        // Selects once more after 0.2 seconds, in case something undid the first selection. The
        // action runs on the overlay, so it ends if the player is quicker and the overlay goes.
        overlay.runAction(sequence(delay(0.2f), call(selectFirstHeroAvatar)));
        resetTutorial(kSelectHero);
    });
}

// The enemy's name is looked up under its own name with `_name` added, so each target needs such a
// text. This briefing points at the life counter, like the one about survivors, since there is no
// counter for kills among the three.
void TutorialAdapter::add_mission_killer(Node* parent, int z, int count, const std::string& target) {
    brief(parent, z, lifeCounter(), StringTunables::format("mission_desc_killer", count, text(target + "_name")));
}

void TutorialAdapter::add_mission_woodCollect(Node* parent, int z, int count) {
    brief(parent, z, woodCounter(), StringTunables::format("mission_desc_woodCollect", count));
}

void TutorialAdapter::add_mission_protectSurvivors(Node* parent, int z, int count) {
    brief(parent, z, lifeCounter(), StringTunables::format("mission_desc_protectSurvivors", count));
}

void TutorialAdapter::add_mission_defense(Node* parent, int z, int count) {
    brief(parent, z, waveCounter(), StringTunables::format("mission_desc_defense", count));
}

void TutorialAdapter::add_pvp_build(Node* parent, int z, bool withWoodHint) {
    // Put up directly, without waiting for another overlay. The touch handler keeps each touch and
    // does nothing with it, so the close button is the way out.
    Overlay* overlay = Overlay::addTo(parent, z, {.hints = {}, .holes = {}, .onTouch = [](Node&) { return true; }});
    ui::addShade(overlay, 128);

    Node* paper = ui::addPanel(overlay, "ui_paper_9.png", {560, 344}, ui::screenCenter(), {147, 66, 147, 66});
    ui::addButton(paper, "close.png", {525, 312}, [=] {
        // The notice must be gone before the wood board asks for its turn. Without that board
        // nothing here resumes the battle.
        overlay->removeFromParent();
        if (withWoodHint) add_tutorial_wood(parent, z, true);
    });
    Node* plate = ui::addPicture(paper, "popup_props_title_bg.png", ui::at(280, 360).anchored(0.5, 1));
    ui::addCaption(plate, "pvp_edit_notice_title", FntName::Title, 0.8055f);
    const ui::Spot body = ui::at(40, 260).anchored(0, 1).scaled(0.8333f).tinted(ui::kInk);
    ui::wrap(ui::addText(paper, "pvp_edit_notice", FntName::Content, body), 480);
    QVAnimation::playDialogAnimation(paper);
}

void TutorialAdapter::add_pvp_to_save(Node* parent, int z) {
    const Hint hint{.text = text("pvp_edit_save"),
                    .tail = Tail::UpRight,
                    .tip = belowTopBar(920),
                    .size = sized(kCounterBoard, {{"ru de", {250, 125}}}),
                    .anchorX = 0.84f};
    // Ends the duel's editing chain: it resumes the battle that the wood board paused, and
    // finishes no key.
    showInTurn(parent, z, notice(hint, closeAnd(resumeBattle)));
}

// Goes up at once, with neither a wait for an earlier overlay nor a condition, so the caller has
// to choose a moment when no other step is showing.
void TutorialAdapter::add_pvp_save(Node* parent, int z) {
    const Vec2 button = toScreen({480, 288}) + art(157, 0);
    addShadowLayer(parent, z,
                   {.hints = {{text("pvp_edit_click_to_save"), Tail::Down, button + art(0, 60), {250, 110}}},
                    .holes = {{button}},
                    .target = boxOf(kSpellButton, button),
                    .hand = Hand{button},
                    .pauses = true});
}

void TutorialAdapter::add_pvp_life(Node* parent, int z) {
    const Hint hint{text("pvp_life"), Tail::Up, toScreen({476, 537}) - art(198, 0), wideCounterBoard(330)};
    // First of two boards: a touch leads to `add_pvp_bar`, which finishes `kPvpFight` for both and
    // resumes. Leaving between them keeps the pair due.
    showInTurn(parent, z, notice(hint, closeAnd([=] { add_pvp_bar(parent, z); }), true));
}

void TutorialAdapter::add_pvp_bar(Node* parent, int z) {
    const Hint hint{text("pvp_energy"), Tail::Up, toScreen({476, 515}) - art(285, 0),
                    sized({300, 145}, {{"ru", {330, 180}}, {"de pt sp us", {330, 160}}})};
    showInTurn(parent, z, notice(hint, finishAndResume(kPvpFight), true));
}
