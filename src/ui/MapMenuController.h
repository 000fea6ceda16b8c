#pragma once

#include <string>

/// The dialogs that a map screen may open by itself.
namespace PromotionDialog {
inline constexpr char kNewerGift[] = "dialog_type_newergift";
inline constexpr char kGrownthGift[] = "dialog_type_grownth";
inline constexpr char kBigGift[] = "BigGiftDialog";
inline constexpr char kNotify[] = "dialog_type_notify";
} // namespace PromotionDialog

/// Decides which promotion buttons the map screens show, and which promotion dialog they open on entering.
/// Offers timed from the installation run on the device clock; the others need a valid server clock.
class MapMenuController {
public:
    MapMenuController() = delete;

    /// Whether enough time has passed since `KslPrefs::setDialogLastShowTime` for another automatic dialog.
    static bool canShowDialog();
    /// One of `PromotionDialog`, or empty for none.
    static std::string showRandomDialog();

    static bool isNotifyShow() { return true; }
    static bool isNotifyDialogShow();
    static bool isGrownGiftShow();
    static bool isGrownGiftDialogShow();
    static bool isNewerGiftShow();
    static bool isNewerGiftDialogShow();
    static bool isBigGiftShow();
    static bool isBigGiftDialogShow();
    static bool isMysteriousGiftShow();
    static bool isDiscountBtnShow();
    static bool isVideoEnable();

    /// Seconds left until that long after the installation; -1 while the clock is set before it.
    static int outTimeFromInstallTime(int days, int hours);
    /// Whether this week's big gift is still unbought. The first call of a new week stores that week.
    static bool bigGiftCanBuy();
    /// Seconds left of the Monday-to-Friday sale; -1 outside it.
    static int bigGiftTimeLimit();
    /// Starts the clock of the mystery offer, unless it was started before.
    static void startMysteriousOffer();
    static bool mysteriousHeroEnable();
    /// Seconds left of the 72-hour mystery offer; -1 when there is none.
    static int mysteriousRemainTime();

    /// Logs how a million picks of `showRandomDialog` fall.
    static void test();
};
