/*
 * Turns a store file's XML tree into records. Each value is read through a small reader that notes
 * missing elements, and the result passes upwards as one bool from list to section to the whole
 * store. Reading stops at the first incomplete record or list, so a failed parse leaves the
 * records partly filled.
 */
#include "economy/Store.h"

#include "framework/Log.h"
#include "framework/Xml.h"

using namespace corvane;

namespace {

/// Reads the values that an element keeps in its children, and remembers whether any child was missing.
class Fields {
public:
    explicit Fields(const xml::Element& element) : element_(element) {}

    std::string text(const char* name) {
        // Only presence is checked: an element with empty or malformed text still counts as
        // complete. The flag never returns to true, so one check after all reads covers them all.
        const xml::Element child = element_.child(name);
        if (!child) complete_ = false;
        return child.text();
    }
    int integer(const char* name) { return toInt(text(name)); }
    float decimal(const char* name) { return toFloat(text(name)); }
    bool complete() const { return complete_; }

private:
    // Held by reference, so the element must outlive the reader.
    const xml::Element& element_;
    bool complete_ = true;
};

// Serves both packs and offers, which share these field names but no base type.
void readCommon(Fields& fields, auto& record) {
    record.id = fields.integer("id");
    record.payId = fields.text("pay_id");
    record.money = fields.decimal("money");
    record.blueCrystal = fields.integer("blue_crystal");
    record.purpleCrystal = fields.integer("purple_crystal");
}

void read(Fields& fields, StoreItem& item) {
    readCommon(fields, item);
    item.presentDiamond = fields.integer("present_diamond");
    item.recommend = fields.integer("recommend") != 0;
    item.imageType = fields.integer("image_type");
}

void read(Fields& fields, StoreOffer& offer) {
    readCommon(fields, offer);
    offer.oriMoney = fields.decimal("ori_money");
}

// The record type picks the matching `read` overload.
template <class Record>
bool readList(const xml::Element& section, const char* name, std::vector<Record>& records) {
    const xml::Element list = section.child(name);
    for (const auto& item : list.children("item")) {
        Fields fields(item);
        // The record joins the list before it is checked, so an incomplete one stays there as the
        // last entry when this returns false.
        read(fields, records.emplace_back());
        if (!fields.complete()) return false;
    }
    // A list that is present but has no items is fine; a list element that is missing is not.
    return static_cast<bool>(list);
}

} // namespace

void StoreOffer::print(const char* heading) const {
    cvlog("%s", heading);
    cvlog("     id->%d", id);
    cvlog("     payId->%s", payId);
    cvlog("     price->%f", money);
    cvlog("     oriPrice->%f", oriMoney);
    cvlog("     blueCrysal->%d", blueCrystal);
    cvlog("     purpleCrystal->%d", purpleCrystal);
}

bool StoreSection::parseXml(const xml::Element& element) {
    return readList(element, "store_items", items) && readList(element, "newer_gift", newerGifts);
}

bool StoreNormal::parseXml(const xml::Element& element) {
    // The shared lists come first, and a failure there leaves the growth gifts unread.
    return StoreSection::parseXml(element) && readList(element, "grownth_gift", grownthGifts);
}

bool StoreDiscount::parseXml(const xml::Element& element) {
    return StoreSection::parseXml(element) && readList(element, "time_limit", timeLimitCuts);
}

bool Store::parseXml(const xml::Element& root) {
    Fields fields(root);
    isDiscount = fields.integer("is_discount") != 0;
    timeBegin = toInt64(fields.text("discount_time_begin"));
    timeEnd = toInt64(fields.text("discount_time_end"));
    discountDes = fields.text("discount_des");
    money = fields.text("money");
    dialogShowInterval = fields.integer("dialog_show_interval");
    autoShowDialog = fields.integer("dialog_auto_show");
    payYdmmOrYdjd = fields.integer("pay_ydmm_or_ydjd");
    newerGiftDialogWeight = fields.integer("newer_gift_dialog_weight");
    grownthGiftDialogWeight = fields.integer("grownth_gift_dialog_weight");
    bigGiftDialogWeight = fields.integer("big_gift_dialog_weight");
    notifyDialogWeight = fields.integer("notify_dialog_weight");

    // Completeness is asked only after every setting above has been read. If one is missing,
    // neither section is parsed.
    return fields.complete() && storeNormal.parseXml(root.child("normal_items")) &&
           storeDiscount.parseXml(root.child("discount_items"));
}
