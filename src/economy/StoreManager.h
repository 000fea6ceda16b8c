#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/Store.h"
#include "framework/Singleton.h"

/// Owns the channel's store file and answers for prices and offers, from the discount lists while the weekend
/// discount runs. Packs are indexed blue first, then purple; an index outside the list answers 0.
class StoreManager : public Singleton<StoreManager> {
public:
    /// Seconds as "01:02:05".
    static std::string formateTimeString(long seconds);

    /// Loads the store file, preferring a downloaded copy, and fetches the newest one for the next start.
    void init();
    /// Deletes the downloaded copy that `init` found.
    void removedXmlFile();
    /// Makes a file the current store, or keeps the current one when the file is not sound.
    bool parseXml(const std::string& path);
    /// Null until a file has been loaded.
    const Store* getStore() const { return store_ ? &*store_ : nullptr; }

    float getStoreItemPrice(int index) const;
    std::string getStoreItemPriceString(int index) const;
    int getStoreItemCrystal(int index) const;
    int getStoreItemGiving(int index) const;
    int getShopImageType(int index) const;
    bool isShopRecommend(int index) const;
    std::vector<NewerGift> getNewerGiftItem() const;
    /// The price with its currency sign.
    std::string priceTostring(float price) const;

    int getDialogShowInterval() const;
    bool dialogAutoShow() const;

    /// Whether the weekend discount runs.
    bool isCrazyDiscount() const;
    /// Seconds left of the weekend discount; 0 when that cannot be told.
    int getRemainTime() const;
    /// The start of the running discount window, by which the window is known; 0 when there is none.
    int getDiscountBeginTime() const;

    void print() const;

private:
    const StoreSection* currentSection() const;
    StoreItem packAt(int index) const;

    std::optional<Store> store_;
    std::string downloadedPath_;
    std::string builtInPath_;
};
