/*
 * Defines three HeroTeachLayer methods and the add_ methods of TutorialAdapter with empty bodies,
 * so that calls to them compile and link but do nothing. A call adds no child to the parent, eats
 * no touches, does not pause the game and finishes no key. A caller therefore must not count on
 * finding a layer named kLayerName after one of these calls. A method can have only one definition
 * in the program, so giving one a body elsewhere means taking its line out of here.
 */
#include "engine/Engine.h"
#include "tutorial/HeroTeachLayer.h"
#include "tutorial/TutorialAdapter.h"

using namespace engine;

// These three are members of an object rather than static like the adapter's, so they still need a
// HeroTeachLayer to be called on. Showing and hiding take the same key text that adding does, and
// none of them records it.
void HeroTeachLayer::addTeach(const std::string&, Vec2) {}
void HeroTeachLayer::showTeach(const std::string&) {}
void HeroTeachLayer::hideTeach(const std::string&) {}

// The parameters have no names because nothing reads them, which also keeps the compiler from
// warning about them. The types must still match the declaration in the class exactly, or the line
// does not compile.
void TutorialAdapter::add_language(Node*, int) {}
void TutorialAdapter::add_select_battle_mode(Node*, int) {}
// The target point is taken and dropped, so whatever the caller worked out for it has no effect.
void TutorialAdapter::add_select_first_level(Node*, int, Vec2) {}
void TutorialAdapter::add_select_sublevel(Node*, int, Vec2) {}
void TutorialAdapter::add_select_second_level(Node*, int, Vec2) {}
void TutorialAdapter::add_select_second_sublevel(Node*, int, Vec2) {}
void TutorialAdapter::add_first_battle(Node*, int) {}
void TutorialAdapter::add_first_build(Node*, int) {}
void TutorialAdapter::add_first_comfirm_build(Node*, int) {}
void TutorialAdapter::add_first_upgrade(Node*, int) {}
void TutorialAdapter::add_first_comfirm_upgrade(Node*, int) {}
void TutorialAdapter::add_second_battle(Node*, int) {}
void TutorialAdapter::add_second_build(Node*, int) {}
void TutorialAdapter::add_second_comfirm_build(Node*, int) {}
void TutorialAdapter::add_build_cannon(Node*, int) {}
void TutorialAdapter::add_build_barracks(Node*, int) {}
void TutorialAdapter::add_build_magicTower(Node*, int) {}
void TutorialAdapter::add_assamble_army(Node*, int) {}
void TutorialAdapter::add_assamble_army_select(Node*, int) {}
void TutorialAdapter::add_neutral_arrow(Node*, int) {}
void TutorialAdapter::add_enemy_destination(Node*, int) {}
void TutorialAdapter::add_next_wave(Node*, int) {}
// The flag that tells an arena battle from others makes no difference here: both values lead to
// the same empty body.
void TutorialAdapter::add_tutorial_wood(Node*, int, bool) {}
void TutorialAdapter::add_tutorial_life(Node*, int) {}
void TutorialAdapter::add_tutorial_wave(Node*, int) {}
void TutorialAdapter::add_tutorial_speedUp(Node*, int) {}
void TutorialAdapter::add_call_solider(Node*, int) {}
void TutorialAdapter::add_mana_recover(Node*, int) {}
void TutorialAdapter::add_freeze(Node*, int) {}
void TutorialAdapter::add_fire_rain(Node*, int) {}
void TutorialAdapter::add_prop_bag(Node*, int) {}
void TutorialAdapter::add_hero_avatar(Node*, int) {}
void TutorialAdapter::add_move_hero(Node*, int) {}
// The briefings have no key in TutorialKey, as they are shown on every visit. Here the count and
// the target text are ignored, so zero or an empty text is no special case.
void TutorialAdapter::add_mission_killer(Node*, int, int, const std::string&) {}
void TutorialAdapter::add_mission_woodCollect(Node*, int, int) {}
void TutorialAdapter::add_mission_protectSurvivors(Node*, int, int) {}
void TutorialAdapter::add_mission_defense(Node*, int, int) {}
void TutorialAdapter::add_select_talent(Node*, int) {}
void TutorialAdapter::add_select_talent_tower(Node*, int) {}
void TutorialAdapter::add_select_talent_item(Node*, int) {}
void TutorialAdapter::add_upgrade_talent(Node*, int) {}
void TutorialAdapter::add_exit_talent(Node*, int) {}
void TutorialAdapter::add_enter_hero(Node*, int) {}
void TutorialAdapter::add_battle_hero(Node*, int) {}
void TutorialAdapter::add_select_hero_skill(Node*, int, Vec2) {}
void TutorialAdapter::add_select_skill_item(Node*, int) {}
void TutorialAdapter::add_upgrade_skill_item(Node*, int) {}
void TutorialAdapter::add_select_hero_equipment(Node*, int, Vec2) {}
void TutorialAdapter::add_select_equipment_item(Node*, int, Vec2) {}
void TutorialAdapter::add_upgrade_equipment_item(Node*, int, Vec2) {}
void TutorialAdapter::add_enter_hero_bag(Node*, int, Vec2) {}
void TutorialAdapter::add_buy_equipment_fragement(Node*, int, Vec2) {}
void TutorialAdapter::add_enter_pet(Node*, int) {}
void TutorialAdapter::add_incubate_egg(Node*, int) {}
void TutorialAdapter::add_select_compose_btn(Node*, int) {}
void TutorialAdapter::add_compose_pet(Node*, int) {}
void TutorialAdapter::add_compose_rule(Node*, int) {}
void TutorialAdapter::add_exit_pet(Node*, int) {}
void TutorialAdapter::add_enter_hero_choose_pet(Node*, int) {}
// Its neighbours take no point, so this signature is easily confused with that of add_choose_pet
// below.
void TutorialAdapter::add_enter_choose_pet(Node*, int, Vec2) {}
void TutorialAdapter::add_choose_pet(Node*, int) {}
void TutorialAdapter::add_exit_choose_pet(Node*, int) {}
void TutorialAdapter::add_start_daily_task_mode(Node*, int) {}
void TutorialAdapter::add_start_task_mode(Node*, int) {}
void TutorialAdapter::add_start_endless_mode(Node*, int) {}
void TutorialAdapter::add_start_endless_first_level(Node*, int) {}
void TutorialAdapter::add_start_endless_to_select_hero(Node*, int, Vec2) {}
void TutorialAdapter::add_start_endless_select_hero(Node*, int, Vec2) {}
void TutorialAdapter::add_start_pvp_mode(Node*, int) {}
void TutorialAdapter::add_pvp_rule(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_to_select_hero(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_select_hero(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_to_select_skill(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_select_skill(Node*, int) {}
void TutorialAdapter::add_pvp_edit(Node*, int, Vec2) {}
// The last argument is a flag, not a point as in add_pvp_edit above; passing either value changes
// nothing.
void TutorialAdapter::add_pvp_build(Node*, int, bool) {}
void TutorialAdapter::add_pvp_to_save(Node*, int) {}
void TutorialAdapter::add_pvp_save(Node*, int) {}
void TutorialAdapter::add_pvp_choose_player(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_to_battle(Node*, int, Vec2) {}
void TutorialAdapter::add_pvp_life(Node*, int) {}
void TutorialAdapter::add_pvp_bar(Node*, int) {}
