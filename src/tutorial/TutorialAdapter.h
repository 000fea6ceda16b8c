#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "tutorial/TutorialKey.h"

/// The tutorial. A screen asks whether a step is due, lays the step over `parent` with its `add_` function, and
/// finishes the key when the player has done what was asked. A `target` is a point in screen coordinates.
class TutorialAdapter {
public:
    /// How a step's overlay is found among its parent's children.
    static constexpr char kLayerName[] = "teach_layer";
    static constexpr int kZ = 9999; ///< above everything else on a screen
    static constexpr int kLayerTag = 1023231;
    /// The name of what `holdTouches` lays over the battle.
    static constexpr char kHoldName[] = "teach_hold";
    /// Above everything else on a screen.
    static constexpr int kZOrder = 9999;

    TutorialAdapter() = delete;

    /// True when the step is unfinished and its moment, in the campaign or in the running battle, has come.
    static bool needTutorial(const std::string& key);
    /// The store is not flushed.
    static void finishTutorial(const std::string& key);
    /// Makes a finished step due again.
    static void resetTutorial(const std::string& key);

    static void remove_shadowLayer(engine::Node* parent);
    /// Keeps the player's hands off the battle until the next step shows, so that nothing it needs is spent or sold.
    static void holdTouches(engine::Node* scene);
    /// Ends a choice of rally point, which would otherwise stay open beneath an overlay.
    static void cancelAssambleState();

    // The home screen, the mode screen and the world map.
    static void add_language(engine::Node* parent, int z);
    static void add_select_battle_mode(engine::Node* parent, int z);
    static void add_select_first_level(engine::Node* parent, int z, engine::Vec2 target);
    static void add_select_sublevel(engine::Node* parent, int z, engine::Vec2 target);
    static void add_select_second_level(engine::Node* parent, int z, engine::Vec2 target);
    static void add_select_second_sublevel(engine::Node* parent, int z, engine::Vec2 target);

    // Building and upgrading.
    static void add_first_battle(engine::Node* parent, int z);
    static void add_first_build(engine::Node* parent, int z);
    static void add_first_comfirm_build(engine::Node* parent, int z);
    static void add_first_upgrade(engine::Node* parent, int z);
    static void add_first_comfirm_upgrade(engine::Node* parent, int z);
    static void add_second_battle(engine::Node* parent, int z);
    static void add_second_build(engine::Node* parent, int z);
    static void add_second_comfirm_build(engine::Node* parent, int z);
    static void add_build_cannon(engine::Node* parent, int z);
    static void add_build_barracks(engine::Node* parent, int z);
    static void add_build_magicTower(engine::Node* parent, int z);
    static void add_assamble_army(engine::Node* parent, int z);
    static void add_assamble_army_select(engine::Node* parent, int z);
    static void add_neutral_arrow(engine::Node* parent, int z);

    // The control bar.
    static void add_enemy_destination(engine::Node* parent, int z);
    static void add_next_wave(engine::Node* parent, int z);
    static void add_tutorial_wood(engine::Node* parent, int z, bool pvp);
    static void add_tutorial_life(engine::Node* parent, int z);
    static void add_tutorial_wave(engine::Node* parent, int z);
    static void add_tutorial_speedUp(engine::Node* parent, int z);
    static void add_call_solider(engine::Node* parent, int z);
    static void add_mana_recover(engine::Node* parent, int z);
    static void add_freeze(engine::Node* parent, int z);
    static void add_fire_rain(engine::Node* parent, int z);
    static void add_prop_bag(engine::Node* parent, int z);
    static void add_hero_avatar(engine::Node* parent, int z);
    static void add_move_hero(engine::Node* parent, int z);

    // The briefings of expedition levels, shown on every visit.
    static void add_mission_killer(engine::Node* parent, int z, int count, const std::string& target);
    static void add_mission_woodCollect(engine::Node* parent, int z, int count);
    static void add_mission_protectSurvivors(engine::Node* parent, int z, int count);
    static void add_mission_defense(engine::Node* parent, int z, int count);

    // Talents.
    static void add_select_talent(engine::Node* parent, int z);
    static void add_select_talent_tower(engine::Node* parent, int z);
    static void add_select_talent_item(engine::Node* parent, int z);
    static void add_upgrade_talent(engine::Node* parent, int z);
    static void add_exit_talent(engine::Node* parent, int z);

    // Heroes and their equipment.
    static void add_enter_hero(engine::Node* parent, int z);
    static void add_battle_hero(engine::Node* parent, int z);
    static void add_select_hero_skill(engine::Node* parent, int z, engine::Vec2 target);
    static void add_select_skill_item(engine::Node* parent, int z);
    static void add_upgrade_skill_item(engine::Node* parent, int z);
    static void add_select_hero_equipment(engine::Node* parent, int z, engine::Vec2 target);
    static void add_select_equipment_item(engine::Node* parent, int z, engine::Vec2 target);
    static void add_upgrade_equipment_item(engine::Node* parent, int z, engine::Vec2 target);
    static void add_enter_hero_bag(engine::Node* parent, int z, engine::Vec2 target);
    static void add_buy_equipment_fragement(engine::Node* parent, int z, engine::Vec2 target);

    // Pets.
    static void add_enter_pet(engine::Node* parent, int z);
    static void add_incubate_egg(engine::Node* parent, int z);
    static void add_select_compose_btn(engine::Node* parent, int z);
    static void add_compose_pet(engine::Node* parent, int z);
    static void add_compose_rule(engine::Node* parent, int z);
    static void add_exit_pet(engine::Node* parent, int z);
    static void add_enter_hero_choose_pet(engine::Node* parent, int z);
    static void add_enter_choose_pet(engine::Node* parent, int z, engine::Vec2 target);
    static void add_choose_pet(engine::Node* parent, int z);
    static void add_exit_choose_pet(engine::Node* parent, int z);

    // Daily tasks, the expedition and the endless mode.
    static void add_start_daily_task_mode(engine::Node* parent, int z);
    static void add_start_task_mode(engine::Node* parent, int z);
    static void add_start_endless_mode(engine::Node* parent, int z);
    static void add_start_endless_first_level(engine::Node* parent, int z);
    static void add_start_endless_to_select_hero(engine::Node* parent, int z, engine::Vec2 target);
    static void add_start_endless_select_hero(engine::Node* parent, int z, engine::Vec2 target);

    // The arena.
    static void add_start_pvp_mode(engine::Node* parent, int z);
    static void add_pvp_rule(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_to_select_hero(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_select_hero(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_to_select_skill(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_select_skill(engine::Node* parent, int z);
    static void add_pvp_edit(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_build(engine::Node* parent, int z, bool withWoodHint);
    static void add_pvp_to_save(engine::Node* parent, int z);
    static void add_pvp_save(engine::Node* parent, int z);
    static void add_pvp_choose_player(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_to_battle(engine::Node* parent, int z, engine::Vec2 target);
    static void add_pvp_life(engine::Node* parent, int z);
    static void add_pvp_bar(engine::Node* parent, int z);
};
