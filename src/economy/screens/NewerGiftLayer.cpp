/*
 * Lays out two starter offers from the pack list of StoreManager. Both build the gift stage first,
 * then place amounts and buy buttons by the pack's index, which also yields the product id. A buy
 * button starts the purchase and leaves the dialog open; the notification that the gift was bought
 * is what closes it.
 */
#include "economy/screens/NewerGiftLayer.h"

#include "app/BuildConfig.h"
#include "economy/StoreManager.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"
#include "ui/MapMenuController.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr char kTitle[] = "ui_header_tab_newergift";
// The pictures that bear no price leave their top for the pack's name.
constexpr const char* kPackNames[] = {"newer_gift_pack_1", "newer_gift_pack_2"};
constexpr float kPackNameWidth = 200;

// Packs count from 0 and products from 1, so pack 0 is sold as newer_gift1.
std::string productId(int pack) { return format("newer_gift%d", pack + 1); }

} // namespace

bool NewerGiftLayer::init() {
    if (!initGiftStage(kTitle)) return false;
    observe(Notify::kNewerGiftHasBuy, [this] { onBack(); });
    addPackArea();
    addText(contentPanel_, "newer_gift_des", FntName::Content,
            at(321, 356).anchored(0.5, 1).scaled(0.8333f).tinted({161, 114, 59}));

    const bool isChinese = StringTunables::isLocaleChina() && !BuildConfig::getInstance()->isIOS();
    const std::vector<NewerGift> packs = StoreManager::getInstance()->getNewerGiftItem();
    // Two packs at most, since the layout and kPackNames have two places. An empty list leaves the
    // stage without buttons, and the second pack lands at x = 174 + 292 = 466.
    for (int pack = 0; pack < std::min<int>(packs.size(), 2); ++pack) {
        const int x = 174 + 292 * pack, labelX = 228 + 290 * pack;
        Sprite* icon = addPicture(
            contentPanel_,
            format(isChinese ? "newergift_crystal_icon%d.png" : "newergift_crystal_icon_us_%d.png", pack + 1),
            at(x, 186));
        if (!isChinese) {
            const Size size = icon->getContentSize();
            Label* name = addText(icon, kPackNames[pack], FntName::Button,
                                  at(size.width / 2, size.height / 2 + 100).tinted({255, 233, 143}));
            shrinkToWidth(name, kPackNameWidth);
        }
        addAmount(packs[pack].blueCrystal, Vec2(labelX - 136, 94), 0.6944f);
        addAmount(packs[pack].purpleCrystal, Vec2(labelX, 94), 0.6944f);
        addBuyButton(Vec2(x, 18), productId(pack), buyFor(packs[pack].money.getValue()));
    }
    if (packs.size() > 1) {
        addCaption(addPicture(contentPanel_, "newer_gift_or.png", {319, 190}), "newer_gift_or", FntName::Button, 0.9f);
    }
    return true;
}

bool NewerGiftLayerGp::init() {
    if (!initGiftStage(kTitle)) return false;
    observe(Notify::kNewerGiftHasBuy, [this] { onBack(); });
    addPoster("images/newbie_pack_bg.png", {321, 191});
    addRoundEndedCaption(addPicture(contentPanel_, "newbie_pack_word.png", at(104, 343).anchored(0, 0.5)),
                         "newer_gift_welcome");
    addLine(StringTunables::getString("newer_gift_des_gp"), {223, 341}, 4.0f / 9);
    // addCountdown closes the dialog only below 0, so 0 is turned into -1 here. The offer thus
    // ends as the time runs out, and a last 0:0:0 is not shown.
    addCountdown({291, 302}, "newer_gift_time_gp", [] {
        const int seconds = MapMenuController::outTimeFromInstallTime(1, 0);
        return seconds > 0 ? seconds : -1;
    });

    const std::vector<NewerGift> packs = StoreManager::getInstance()->getNewerGiftItem();
    // Still a success: the dialog opens with its poster and clock but has nothing to sell. The
    // lines below read packs[0] and need this guard.
    if (packs.empty()) return true;
    addAmount(packs[0].blueCrystal, {204, 86}, 0.7778f);
    addAmount(packs[0].purpleCrystal, {399, 86}, 0.7778f);
    addBuyButton({321, 18}, productId(0), StringTunables::format("gift_btn_price_des", packs[0].money.getValue()));
    return true;
}
