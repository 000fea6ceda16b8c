/*
 * Lays out the invitation to rate and sends the player to the store through `RateManager`, which
 * pays the award later, in `reward`.
 */
#include "ui/RateUsDialog.h"

#include "engine/render/TextureCache.h"
#include "ui/Layout.h"
#include "ui/RateManager.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kPicture[] = "images/rate_us_bg.png";
// Half the panel's width, so that parts placed at this x are centred.
constexpr float kMiddle = 280;
constexpr float kHeight = 354;

} // namespace

RateUsDialog::~RateUsDialog() { TextureCache::getInstance()->removeTextureForKey(kPicture); }

bool RateUsDialog::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    Node* panel = addPaperPanel({2 * kMiddle, kHeight});
    addCloseButton({525, 322});
    // The plate's top lies at 368, 14 above the panel's edge.
    Sprite* plate = addPicture(panel, "newer_gift_dialog_title.png", at(kMiddle, kHeight + 14).anchored(0.5, 1));
    addCaption(plate, "ui_header_tab_rate", FntName::Tab, 0.8055f);
    addPicture(panel, kPicture, at(kMiddle, kHeight - 162));
    Label* text =
        addText(panel, "rate_us_des", FntName::Content, at(kMiddle, kHeight - 268).scaled(0.75f).tinted(kInk));
    // Shorter texts stay on one line; wider ones are wrapped and centred.
    if (text->getBoundingBox().size.width > 446) wrap(text, 446, TextAlign::Center);

    MenuItem* button = addButton(panel, "gift_buy_btn.png", at(kMiddle, 28), withSound([this] {
                                     RateManager::getInstance()->onRate();
                                     onBack();
                                 }));
    addCaption(button, "ui_button_rate_us");
    popIn();
    return true;
}

// Hides the dialog as soon as closing starts, so the shrinking is not seen; the base's closing
// action still removes the layer.
void RateUsDialog::onBack(Ref* sender) {
    NoTouchLayer::onBack(sender);
    setVisible(false);
}
