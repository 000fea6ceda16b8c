/*
 * Gives each guided step one string constant, so that code asking about a step, laying it and
 * finishing it spells the key alike. The strings go to needTutorial, finishTutorial and
 * resetTutorial as std::string, so a key counts by its characters, not by its address. Renaming a
 * constant is therefore harmless to stored progress, while changing its text starts a fresh
 * preference and loses what the old one held. kAll lists the single keys for code that must go
 * through them, and kPetChoiceChain groups three that belong together; both hold pointers to the
 * arrays here and no progress of their own.
 */
#pragma once

#include <array>

/// The guided steps. Each key is also the preference that says whether its step is still due.
namespace TutorialKey {

// The home screen and the first two levels.
inline constexpr char kLanguage[] = "tutorial_key_language";
inline constexpr char kSelectBattleMode[] = "tutorial_key_select_battle_mode";
// The add_ methods for this step and the three after it take a target point, so the caller has to
// know where the level stands on screen before it lays the step. The battle mode step above takes
// none.
inline constexpr char kSelectFirstLevel[] = "tutorial_key_select_first_level";
inline constexpr char kSelectSublevel[] = "tutorial_key_select_sublevel";
inline constexpr char kSelectSecondLevel[] = "tutorial_key_select_second_level";
inline constexpr char kSelectSecondSublevel[] = "tutorial_key_select_second_sublevel";

// Talents.
inline constexpr char kSelectTalent[] = "tutorial_key_select_talent";
// The text of kSelectTalent is also the beginning of this key and of the next one, so keys must be
// compared whole. A search by prefix for tutorial_key_select_talent would hit three steps instead
// of one.
inline constexpr char kSelectTalentTower[] = "tutorial_key_select_talent_tower";
inline constexpr char kSelectTalentItem[] = "tutorial_key_select_talent_item";
inline constexpr char kUpgradeTalent[] = "tutorial_key_upgrade_talent";
inline constexpr char kExitTalent[] = "tutorial_key_exit_talent";

// Heroes and their equipment.
inline constexpr char kEnterHero[] = "tutorial_key_enter_hero";
inline constexpr char kBattleHero[] = "tutorial_key_battle_hero";
inline constexpr char kSelectHeroSkill[] = "tutorial_key_select_hero_skill";
inline constexpr char kSelectSkillItem[] = "tutorial_key_select_skill_item";
inline constexpr char kUpgradeSkillItem[] = "tutorial_key_upgrade_skill_item";
// This step and the four after it are laid with a target point from the caller, while the two
// skill item steps above are laid without one.
inline constexpr char kSelectHeroEquipment[] = "tutorial_key_select_hero_equipment";
inline constexpr char kSelectEquipmentItem[] = "tutorial_key_select_equipment_item";
inline constexpr char kUpgradeEquipmentItem[] = "tutorial_key_upgrade_equipment_item";
inline constexpr char kEnterHeroBag[] = "tutorial_key_enter_hero_bag";
// Constant, text and method share this spelling. The text is the part that must stay as it is,
// since a respelt one would name a preference that no player has finished yet.
inline constexpr char kBuyEquipmentFragement[] = "tutorial_key_buy_equipment_fragement";

// Pets.
inline constexpr char kEnterPet[] = "tutorial_key_enter_pet";
inline constexpr char kIncubateEgg[] = "tutorial_key_incubate_egg";
inline constexpr char kSelectComposeBtn[] = "tutorial_key_select_compose_btn";
inline constexpr char kComposePet[] = "tutorial_key_compose_pet";
inline constexpr char kComposeRule[] = "tutorial_key_compose_rule";
inline constexpr char kExitPet[] = "tutorial_key_exit_pet";
// The text begins with that of kEnterHero, as does that of kEnterHeroBag, yet the three are
// separate preferences: finishing one says nothing about the others.
inline constexpr char kEnterHeroChoosePet[] = "tutorial_key_enter_hero_choose_pet";
inline constexpr char kEnterChoosePet[] = "tutorial_key_enter_choose_pet";
inline constexpr char kChoosePet[] = "tutorial_key_choose_pet";
// Stands outside kPetChoiceChain below, so code that goes through the chain leaves this key alone
// and it has to be finished by itself.
inline constexpr char kExitChoosePet[] = "tutorial_key_exit_choose_pet";
/// What giving a pet to a hero teaches; all of it is done once a pet is chosen, or the hero cannot take one yet.
inline constexpr std::array<const char*, 3> kPetChoiceChain{kEnterHeroChoosePet, kEnterChoosePet, kChoosePet};

// The further modes.
inline constexpr char kDailyTaskMode[] = "tutorial_key_daily_task_mode";
// Not another name for kDailyTaskMode: the texts differ, so each of the two has its own state, and
// each has its own method, add_start_task_mode here and add_start_daily_task_mode for the other.
inline constexpr char kStartTaskMode[] = "tutorial_key_start_task_mode";
inline constexpr char kStartEndlessMode[] = "tutorial_key_start_endless_mode";
inline constexpr char kStartEndlessFirstLevel[] = "tutorial_key_start_endless_first_level";
// The methods for this key and the next carry a "start" that the keys lack:
// add_start_endless_to_select_hero and add_start_endless_select_hero. A search for the key's name
// alone does not lead to them.
inline constexpr char kEndlessToSelectHero[] = "tutorial_key_endless_to_select_hero";
inline constexpr char kEndlessSelectHero[] = "tutorial_key_endless_select_hero";
inline constexpr char kStartPvpMode[] = "tutorial_key_start_pvp_mode";
inline constexpr char kPvpRule[] = "tutorial_key_pvp_rule";
inline constexpr char kPvpToSelectHero[] = "tutorial_key_pvp_to_select_hero";
inline constexpr char kPvpSelectHero[] = "tutorial_key_pvp_select_hero";
inline constexpr char kPvpToSelectSkill[] = "tutorial_key_pvp_to_select_skill";
inline constexpr char kPvpSelectSkill[] = "tutorial_key_pvp_select_skill";
inline constexpr char kPvpEdit[] = "tutorial_key_pvp_edit";
inline constexpr char kPvpChoosePlayer[] = "tutorial_key_pvp_choose_player";
inline constexpr char kPvpToBattle[] = "tutorial_key_pvp_to_battle";

// In battle.
inline constexpr char kFirstBattle[] = "tutorial_key_first_battle";
inline constexpr char kFirstBuild[] = "tutorial_key_first_build";
// The method for this step is spelt add_first_comfirm_build, so neither spelling finds the other
// in a search. The same holds for kFirstConfirmUpgrade and kSecondConfirmBuild.
inline constexpr char kFirstConfirmBuild[] = "tutorial_key_first_confirm_build";
inline constexpr char kFirstUpgrade[] = "tutorial_key_first_upgrade";
inline constexpr char kFirstConfirmUpgrade[] = "tutorial_key_first_confirm_upgrade";
inline constexpr char kSecondBattle[] = "tutorial_key_second_battle";
inline constexpr char kSecondBuild[] = "tutorial_key_second_build";
inline constexpr char kSecondConfirmBuild[] = "tutorial_key_second_confirm_build";
inline constexpr char kEnemyDestination[] = "tutorial_key_enemy_destination";
inline constexpr char kCallSolider[] = "tutorial_key_call_solider";
inline constexpr char kManaRecover[] = "tutorial_key_mana_recover";
inline constexpr char kNextWave[] = "tutorial_key_next_wave";
inline constexpr char kWood[] = "tutorial_key_wood";
inline constexpr char kLife[] = "tutorial_key_life";
inline constexpr char kWave[] = "tutorial_key_wave";
// The capital U belongs to the key, as the capital T does in kBuildMagicTower. Written all in
// small letters like the other keys, the text would be a different string and so a different
// preference.
inline constexpr char kSpeedUp[] = "tutorial_key_speedUp";
// TutorialAdapter has no add_select_hero, so this key cannot be paired with its overlay by name.
// Its text is also the beginning of kSelectHeroSkill and kSelectHeroEquipment, which are steps of
// their own.
inline constexpr char kSelectHero[] = "tutorial_key_select_hero";
inline constexpr char kBuildCannon[] = "tutorial_key_build_cannon";
inline constexpr char kFreeze[] = "tutorial_key_freeze";
inline constexpr char kBuildBarracks[] = "tutorial_key_build_barracks";
inline constexpr char kAssambleArmy[] = "tutorial_key_assamble_army";
inline constexpr char kFireRain[] = "tutorial_key_fire_rain";
inline constexpr char kPropBag[] = "tutorial_key_prop_bag";
inline constexpr char kBuildMagicTower[] = "tutorial_key_build_magicTower";
inline constexpr char kNeutralArrow[] = "tutorial_key_neutral_arrow";
// Separate from kPvpEdit, whose text it extends, so both can be due or finished independently. The
// method nearest to it in name is add_pvp_build.
inline constexpr char kPvpEditBuild[] = "tutorial_key_pvp_edit_build";
inline constexpr char kPvpFight[] = "tutorial_key_pvp_fight";

// Holds each of the 73 keys above once, in the order of their declaration; the members of
// kPetChoiceChain appear singly, so a walk through this list meets none of them twice. The list is
// kept by hand: a new key compiles without an entry here, and whatever goes through kAll would
// then pass it over. The length comes from the initialiser, so a range-based loop takes in an
// added entry without further change.
inline constexpr const char* kAll[] = {kLanguage,
                                       kSelectBattleMode,
                                       kSelectFirstLevel,
                                       kSelectSublevel,
                                       kSelectSecondLevel,
                                       kSelectSecondSublevel,
                                       kSelectTalent,
                                       kSelectTalentTower,
                                       kSelectTalentItem,
                                       kUpgradeTalent,
                                       kExitTalent,
                                       kEnterHero,
                                       kBattleHero,
                                       kSelectHeroSkill,
                                       kSelectSkillItem,
                                       kUpgradeSkillItem,
                                       kSelectHeroEquipment,
                                       kSelectEquipmentItem,
                                       kUpgradeEquipmentItem,
                                       kEnterHeroBag,
                                       kBuyEquipmentFragement,
                                       kEnterPet,
                                       kIncubateEgg,
                                       kSelectComposeBtn,
                                       kComposePet,
                                       kComposeRule,
                                       kExitPet,
                                       kEnterHeroChoosePet,
                                       kEnterChoosePet,
                                       kChoosePet,
                                       kExitChoosePet,
                                       kDailyTaskMode,
                                       kStartTaskMode,
                                       kStartEndlessMode,
                                       kStartEndlessFirstLevel,
                                       kEndlessToSelectHero,
                                       kEndlessSelectHero,
                                       kStartPvpMode,
                                       kPvpRule,
                                       kPvpToSelectHero,
                                       kPvpSelectHero,
                                       kPvpToSelectSkill,
                                       kPvpSelectSkill,
                                       kPvpEdit,
                                       kPvpChoosePlayer,
                                       kPvpToBattle,
                                       kFirstBattle,
                                       kFirstBuild,
                                       kFirstConfirmBuild,
                                       kFirstUpgrade,
                                       kFirstConfirmUpgrade,
                                       kSecondBattle,
                                       kSecondBuild,
                                       kSecondConfirmBuild,
                                       kEnemyDestination,
                                       kCallSolider,
                                       kManaRecover,
                                       kNextWave,
                                       kWood,
                                       kLife,
                                       kWave,
                                       kSpeedUp,
                                       kSelectHero,
                                       kBuildCannon,
                                       kFreeze,
                                       kBuildBarracks,
                                       kAssambleArmy,
                                       kFireRain,
                                       kPropBag,
                                       kBuildMagicTower,
                                       kNeutralArrow,
                                       kPvpEditBuild,
                                       kPvpFight};

} // namespace TutorialKey
