/*
 * Gives senders and listeners one shared spelling for each notification, so that a mistyped name
 * fails to compile instead of going unheard. The comment after a name says what is sent along with
 * it. They are char arrays, so == between two of them compares addresses; compare them as strings.
 * Being inline, each is one object across the whole program.
 */
#pragma once

/// The names of the notifications that several parts of the game share. Some hold quotes.
namespace Notify {

// The application and the platform.
inline constexpr char kEndApp[] = "event:endApp";
inline constexpr char kLogInfo[] = "event:logInfoKey";
// This name and the next two tell apart the step at which reading a preference failed: checksum,
// Base64 or XXTEA.
inline constexpr char kPrefMd5VerifyFailed[] = "event:prefmd5verifyFailed";
inline constexpr char kPrefBase64DecodeFailed[] = "event:prefbase64decodeFailed";
inline constexpr char kPrefXxteaDecryptFailed[] = "event:prefxxtea_decryptFailed";
inline constexpr char kPrefWriteFailed[] = "event:prefWriteFailed"; ///< the system's error number
inline constexpr char kPrefRejected[] = "event:prefRejected";       ///< where the rejected file is kept
inline constexpr char kPaidOk[] = "event:paidOk";                   ///< a dictionary of "productId" and "paySource"
inline constexpr char kTapJoyAddCoin[] = "event:tapJoyAddCoin";     ///< the coins
inline constexpr char kVungleVideoCompleted[] = "event:vungleVideoCompleted";
// Has no "event:" in front, unlike its neighbours, so prefixes can't be used to sort or filter
// names.
inline constexpr char kVideoWillPlay[] = "event_video_will_playing";
inline constexpr char kEditBoxOk[] = "event_editbox_on_ok"; ///< the text

// Screens.
inline constexpr char kRetainKeyBack[] = "event_retain_key_back";
inline constexpr char kReleaseKeyBack[] = "event_release_key_back";
inline constexpr char kConfirmOk[] = "confirm_ok_event";
inline constexpr char kConfirmExit[] = "confirm_exit_event";
inline constexpr char kLanguageSelected[] = "event_select_lanuage_result";

// Battle.
inline constexpr char kBattleStart[] = "event:\"start\"";
// Bare, whereas the next name is wrapped in event:"..."; the two styles are not interchangeable.
inline constexpr char kSomeUIGotFocus[] = "kNotificationSomeUIGotFocus";             ///< the sender
inline constexpr char kDisplayUnitInfo[] = "event:\"kNotificationDisplayUnitInfo\""; ///< the unit's id

// Crystals, purchases and awards.
inline constexpr char kUpdateBlueCrystal[] = "UPDATE_BLUE_CRYSTAL";
inline constexpr char kUpdatePurpleCrystal[] = "UPDATE_PURPLE_CRYSTAL";
inline constexpr char kHeroHasBuy[] = "HERO_HAS_BUY";
inline constexpr char kBuyHeroFailed[] = "event_buy_hero_failed";
inline constexpr char kNewerGiftHasBuy[] = "NEWER_GIFT_HAS_BUY";
inline constexpr char kGrownthGiftHasBuy[] = "GROWNTH_GIFT_HAS_BUY";
inline constexpr char kGrownGiftFinished[] = "GROWN_GIFT_FINISHED";
inline constexpr char kBigGiftBuySuccess[] = "BIG_GIFT_BUY_SUCCESS";
// The same text is also a key in the save, where it holds the number of gifts owed. The two are
// unrelated, and changing one does not call for changing the other.
inline constexpr char kMysteriousGiftHasBuy[] = "mysterious_gift_has_buy";
inline constexpr char kMysteriousGiftHide[] = "event_mysterious_gift_hide";
inline constexpr char kDiscountBluePaid[] = "DISCOUNT_BLUE_CRSTAL_PAID";
inline constexpr char kDiscountPurplePaid[] = "DISCOUNT_PURPLE_CRSTAL_PAID";
inline constexpr char kDiscountFinished[] = "DISCOUNT_FINISHED_THIS_TIME";
inline constexpr char kAddAward[] = "event_add_award";
inline constexpr char kActivityInvalid[] = "event_activity_invalid";

// Campaign, heroes and pets.
inline constexpr char kMissionUnlockLevel[] = "mission_unlock_level";
inline constexpr char kSelectBattleHero[] = "event_select_battle_hero";
inline constexpr char kPetSelectResult[] = "PET_SELECT_RESULT";
inline constexpr char kBuyPetMixCard[] = "event_buy_pet_mix_card";
// This text is the beginning of the next one, so names have to be compared whole, not by prefix.
inline constexpr char kTeachSelectHeroSkill[] = "TEACH_SELECT_HERO_SKILL";
inline constexpr char kTeachSelectHeroSkillItem[] = "TEACH_SELECT_HERO_SKILL_ITEM";
// The double underscore is part of the name.
inline constexpr char kTeachUpgradeHeroSkillItem[] = "TEACH_UPGRADE__HERO_SKILL_ITEM";

// The endless, expedition, arena and world-boss modes.
inline constexpr char kEndlessRankListFetched[] = "event:\"FetchEndlessRankListSuccess\"";
inline constexpr char kExpeditionRankListFetched[] = "event:\"FetchExpeditionRankListSuccess\"";
inline constexpr char kAddEnergy[] = "event_add_energy";
inline constexpr char kTaskEnergyPayOne[] = "event_task_energy_pay_one";
inline constexpr char kTaskEnergyPaySome[] = "event_task_energy_pay_some";
inline constexpr char kPvpBuyTimes[] = "event_pvp_buy_times";
inline constexpr char kPvpChangeSelectedSkill[] = "event_pvp_change_selected_skill";
inline constexpr char kPvpUpgradeSkill[] = "event_pvp_upgrade_skill";
inline constexpr char kPvpShowBottomButton[] = "event_pvp_show_buttom_button";
inline constexpr char kWDBossStatus[] = "event:\"UpdateWDBossStatus\"";
// Each of the three world-boss requests has a success name and a separate one ending in Fail, so a
// screen that waits for an answer should listen for both. The rank lists above have no such
// partner here.
inline constexpr char kWDBossStatusFail[] = "event:\"UpdateWDBossStatusFail\"";
inline constexpr char kWDBossMatchInfo[] = "event:\"UpdateWDBossMatchInfo\"";
inline constexpr char kWDBossMatchInfoFail[] = "event:\"UpdateWDBossMatchInfoFail\"";
inline constexpr char kWDBossRank[] = "event:\"UpdateWDBossRank\"";
inline constexpr char kWDBossRankFail[] = "event:\"UpdateWDBossRankFail\"";

} // namespace Notify
