#pragma once

#include <string>
#include <vector>

#include "framework/QVValue.h"

namespace xml {
class Element;
}

/// A crystal pack of the shop. Its place in the list decides which of its two amounts counts.
struct StoreItem {
    int id = 0;
    std::string payId;
    QVValue<float> money{0};
    QVValue<int> blueCrystal{0};
    QVValue<int> purpleCrystal{0};
    /// Bonus crystals.
    QVValue<int> presentDiamond{0};
    bool recommend = false;
    QVValue<int> imageType{0};
};

/// Crystals at a reduced price.
struct StoreOffer {
    void print(const char* heading) const;

    int id = 0;
    std::string payId;
    QVValue<float> money{0};
    /// The price before the reduction.
    QVValue<float> oriMoney{0};
    QVValue<int> blueCrystal{0};
    QVValue<int> purpleCrystal{0};
};

using NewerGift = StoreOffer;
using GrownthGift = StoreOffer;
using TimeLimitCut = StoreOffer;

/// What is on sale both in and out of the weekend discount.
struct StoreSection {
    bool parseXml(const xml::Element& element);

    std::vector<StoreItem> items;
    std::vector<NewerGift> newerGifts;
};

struct StoreNormal : StoreSection {
    bool parseXml(const xml::Element& element);

    std::vector<GrownthGift> grownthGifts;
};

struct StoreDiscount : StoreSection {
    bool parseXml(const xml::Element& element);

    /// The blue offer, then the purple one.
    std::vector<TimeLimitCut> timeLimitCuts;
};

/// A channel's store file: its real-money offers and the settings of the promotion dialogs.
struct Store {
    /// False when any element is missing; the record is then to be thrown away.
    bool parseXml(const xml::Element& root);

    int newerGiftDialogWeight = 25;
    int grownthGiftDialogWeight = 25;
    int bigGiftDialogWeight = 25;
    int notifyDialogWeight = 25;
    int autoShowDialog = 1;
    /// The least number of seconds between two automatic dialogs.
    int dialogShowInterval = 600;
    /// The currency of all prices.
    std::string money = "rmb";
    bool isDiscount = false;
    long timeBegin = 0;
    long timeEnd = 0;
    std::string discountDes;
    /// The carrier-billing switch of the payment service.
    int payYdmmOrYdjd = 0;
    StoreNormal storeNormal;
    StoreDiscount storeDiscount;
};
