/*
 * Holds the flag button and the promotion popup that several maps share. `showPromotion` asks for
 * a promotion type, has the matching dialog built, adds it to the screen and stores the time, so
 * the dialog and its time stamp go together.
 */
#include "ui/campaign/MapScreenParts.h"

#include "economy/screens/GiftFactory.h"
#include "framework/KslPrefs.h"
#include "framework/SysUtil.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "ui/MapMenuController.h"

using namespace engine;
using namespace ui;

namespace {

// An unrecognised type gives null, which `showPromotion` takes as nothing to show.
Node* createPromotion(const std::string& type, GameUILayer* owner) {
    using enum GiftFactory::GiftType;
    if (type == PromotionDialog::kNewerGift) return GiftFactory::createGift(Newer, owner);
    if (type == PromotionDialog::kGrownthGift) return GiftFactory::createGift(Grownth, owner);
    if (type == PromotionDialog::kBigGift) return GiftFactory::createGift(Big, owner);
    if (type == PromotionDialog::kNotify) return ActivityAndMessageLayer::create(owner);
    return nullptr;
}

} // namespace

MenuItem* addMapFlag(Node* parent, const Spot& spot, int number, bool isLatest, int stars, MenuCallback onTap) {
    MenuItem* flag =
        addButton(parent, isLatest ? "ui_selectflag.png" : "ui_selectflag_1.png",
                  spot.tagged(number).named(corvane::format("flag_%d", number)), withSound(std::move(onTap)));
    if (isLatest) {
        loopAnimation(addSkeleton(flag, "ui", "map_flag.json", centerOf(flag)));
    } else {
        addLabel(flag, std::to_string(number), FntName::Title, at(50, 101).scaled(5.f / 9).tinted({255, 255, 105}));
    }
    // Three stars are drawn in any case, at x offsets -14, 0 and 14. With `stars` at 2, the first
    // two are lit and the third is the dim picture.
    for (int star = 0; star < 3; ++star) {
        addPicture(flag, star < stars ? "ui_rate_star.png" : "ui_rate_star_1.png",
                   centerOf(flag).shifted(14 * (star - 1), -10));
    }
    return flag;
}

bool showPromotion(GameUILayer* screen) {
    // The type is picked only when the screen holds the back key, so no pick is made while it does
    // not.
    Node* dialog = screen->holdsKeyBack() ? createPromotion(MapMenuController::showRandomDialog(), screen) : nullptr;
    if (!dialog) return false;
    screen->addChild(dialog);
    KslPrefs::setDialogLastShowTime(SysUtil::currentTimeSeconds());
    KslPrefs::flush();
    return true;
}
