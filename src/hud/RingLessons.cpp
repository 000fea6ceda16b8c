/*
 * Moves the building, upgrading and rallying lessons forward as the player taps through the tower
 * rings. The progress itself lives in TutorialAdapter under the lesson keys, and each step asks
 * isDue before it acts, so a learned lesson changes nothing. A typical building lesson runs from
 * admitsSite, which shows the hint for the site, through onKindSelected, which asks for
 * confirmation, to onKindConfirmed, which finishes it and may schedule the next hint. Hints are
 * laid over the battle scene, and replaceHint takes the old one away before showing another.
 */
#include "hud/RingLessons.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "engine/Engine.h"
#include "hud/OverlayMapLayer.h"
#include "hud/TipNode.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"

using namespace engine;
using namespace TutorialKey;

namespace lessons {
namespace {

using Hint = void (*)(Node* parent, int z);

struct SiteLesson {
    const char* key;
    int site;
    Hint hint;
};

// The order matters: admitsSite takes the first row that is due, so an earlier lesson hides the
// later ones. While the first row is due only site 1 opens, and for the others only site 3.
constexpr SiteLesson kSiteLessons[]{
    {kFirstBuild, 1, TutorialAdapter::add_first_build},
    {kSecondBattle, 3, TutorialAdapter::add_second_build},
    {kBuildCannon, 3, TutorialAdapter::add_build_cannon},
    {kBuildBarracks, 3, TutorialAdapter::add_build_barracks},
    {kBuildMagicTower, 3, TutorialAdapter::add_build_magicTower},
};

/// The lesson that brings in a later kind of tower, and the one that follows on it.
struct KindLesson {
    std::string_view tower;
    const char* key;
    Hint next;
};

// A null next means that no further hint is scheduled once the tower is confirmed.
constexpr KindLesson kKindLessons[]{
    {"barracks", kBuildBarracks, nullptr},
    {"cannon", kBuildCannon, TutorialAdapter::add_hero_avatar},
    {"magicTower", kBuildMagicTower, TutorialAdapter::add_prop_bag},
};

bool isDue(const char* key) { return TutorialAdapter::needTutorial(key); }

void show(Hint hint) { hint(&battle::scene(), BattleScene::kTutorialZ); }

void removeHint() { TutorialAdapter::remove_shadowLayer(&battle::scene()); }

void holdForNextHint() { TutorialAdapter::holdTouches(&battle::scene()); }

void replaceHint(Hint hint) {
    removeHint();
    show(hint);
}

/// False when the step was not due.
bool finishIfDue(const char* key) {
    // Tested before anything is removed, so that a step which isn't due leaves the hint of another
    // lesson on the screen.
    if (!isDue(key)) return false;
    removeHint();
    TutorialAdapter::finishTutorial(key);
    return true;
}

// Null both for a tower without a row and for a lesson already learned. Otherwise the pointer
// leads into the static table, so a delayed call may keep it.
const KindLesson* dueLessonOf(std::string_view tower) {
    const auto* lesson = std::ranges::find(kKindLessons, tower, &KindLesson::tower);
    return lesson != std::end(kKindLessons) && isDue(lesson->key) ? lesson : nullptr;
}

void enableWaveFlags(bool enabled) {
    for (const auto& flag : battle::scene().getOverlayMapLayer()->getTipNodes()) flag->setTouchEnable(enabled);
}

// One confirmation advances one step. The first bunker can switch off the touch of the wave flags,
// so that no wave is called early during the lessons; the second switches it on again a second
// later, together with the hint about the enemies' destination.
void onBunkerConfirmed() {
    if (finishIfDue(kFirstConfirmBuild)) {
        TutorialAdapter::finishTutorial(kFirstBattle);
        if (isDue(kEnemyDestination)) enableWaveFlags(false);
        if (isDue(kFirstUpgrade)) holdForNextHint();
    } else if (finishIfDue(kSecondConfirmBuild)) {
        TutorialAdapter::finishTutorial(kSecondBattle);
        holdForNextHint();
        runAfterBattleDelay(1, call([] {
                                enableWaveFlags(true);
                                show(TutorialAdapter::add_enemy_destination);
                            }));
    }
}

void startSecondTowerLesson() {
    // The keys are reset before the hint appears, so that the second tower's steps count as due
    // again when the player follows it.
    for (const char* key : {kSecondBattle, kSecondBuild, kSecondConfirmBuild}) TutorialAdapter::resetTutorial(key);
    show(TutorialAdapter::add_second_battle);
}

} // namespace

bool admitsSite(int portalIndex) {
    const auto* lesson = std::ranges::find_if(kSiteLessons, isDue, &SiteLesson::key);
    if (lesson == std::end(kSiteLessons)) return true;
    if (lesson->site != portalIndex) return false;
    replaceHint(lesson->hint);
    return true;
}

// Selecting a later kind only swaps the hint, and its lesson stays due until onKindConfirmed. For
// the bunker the selection is a step of its own: it finishes the first lesson if that is due, and
// looks at the second only if it isn't.
void onKindSelected(std::string_view tower) {
    if (tower != "bunker") {
        if (dueLessonOf(tower)) replaceHint(TutorialAdapter::add_first_comfirm_build);
    } else if (finishIfDue(kFirstBuild)) {
        if (isDue(kFirstConfirmBuild)) show(TutorialAdapter::add_first_comfirm_build);
    } else if (finishIfDue(kSecondBattle)) {
        if (isDue(kSecondConfirmBuild)) show(TutorialAdapter::add_second_comfirm_build);
    }
}

void onKindConfirmed(std::string_view tower) {
    if (tower == "bunker") {
        onBunkerConfirmed();
    } else if (const KindLesson* lesson = dueLessonOf(tower)) {
        finishIfDue(lesson->key);
        holdForNextHint();
        if (lesson->next) runAfterBattleDelay(1.2f, call([lesson] { show(lesson->next); }));
    }
}

bool holdTowerMenuOpen() { return isDue(kFirstUpgrade) || isDue(kFirstConfirmUpgrade) || isRallyDue(); }

void onUpgradeSelected() {
    if (finishIfDue(kFirstUpgrade) && isDue(kFirstConfirmUpgrade)) show(TutorialAdapter::add_first_comfirm_upgrade);
}

void onUpgradeConfirmed() {
    if (!finishIfDue(kFirstConfirmUpgrade)) return;
    // Finished here as well, because holdTowerMenuOpen would otherwise keep answering true if the
    // confirmation came without the selection step.
    TutorialAdapter::finishTutorial(kFirstUpgrade);
    holdForNextHint();
    runAfterBattleDelay(1, call(startSecondTowerLesson));
}

bool isRallyDue() { return isDue(kAssambleArmy); }

void onRallyBegun() {
    if (isRallyDue()) replaceHint(TutorialAdapter::add_assamble_army_select);
}

void onRallyChosen() { finishIfDue(kAssambleArmy); }

} // namespace lessons
