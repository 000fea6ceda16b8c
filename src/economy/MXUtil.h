#pragma once

#include <string>

/// Stands between the buy buttons and the wallet: starts purchases and grants what was paid for.
/// A pay source only goes to analytics. Crystal packs are indexed blue first, then purple.
class MXUtil {
public:
    /// The pay source of whatever is granted without the payment service.
    static constexpr int kLocalPaySource = 1;
    /// The preferences that hold the start of the discount window in which each offer was last bought.
    static constexpr char kDiscountBlueKey[] = "discount_blue_crystal_finish_time";
    static constexpr char kDiscountPurpleKey[] = "discount_purple_crystal_finish_time";

    MXUtil() = delete;

    static int getCrystalsByIndex(int index);
    static float getPriceByIndex(int index);
    static int getGivingByIndex(int index);
    static std::string getPriceStringByIndex(int index);

    /// Settles the heroes sold for purple crystals or world-boss score at once; the rest goes to `PayAdapter`.
    static void purchase(const std::string& productId);
    /// What `purchase` charges for a product of the payment flow: its price in the channel's store.
    static float priceOf(const std::string& productId);
    /// A key's text filled with what a hero costs: a count of purple crystals or of world-boss score as it is, and
    /// money in the currency of the channel's store. For the hero that also comes free once the player has spent
    /// enough, that sum follows as the second value.
    static std::string describeHeroPrice(const std::string& key, const std::string& hero, float price);
    /// The product id of the n-th pack of a colour, counted from 1.
    static std::string formateMaxCrystalPayCode(bool blue, int n);
    /// Buys the largest pack of a colour.
    static void autoPurchaseWithMax(bool blue);

    /// The pack's bonus crystals go to the inbox, not to the wallet.
    static void addCoinsByIndex(int index, int paySource);
    static void unlockHero(const std::string& hero, int paySource);
    static void recieveBigGift(int paySource);
    static void getNewerGift(int index, int paySource);
    /// Grants the blue (0) or purple (1) offer of the limited-time discount.
    static void limitTimeCut(int index, int paySource);
    /// Whether both offers were bought in the running discount window.
    static bool isDiscountSoldOut();
    /// Only opens the gift: its rows are claimed one by one as the campaign advances.
    static void purcahseGrownthGift(int paySource);
    static void recieveMysteriousGift();
    static void unlockSupply();
    static void unlockMissionMode();
    static void unlockEndlessMode();

    static void openFB();
    static void openGooglePlay();
    static void setSpecialPackEnable();
    static void buySpecialPack();
    static bool isSpecialPackEnable();
    static void share() {}
    static void shareSuccess() {}
    static void flush();
};
