/*
 * Confirms an exchange and lets the player turn the question off. The box changes only
 * warnsAgain_; the OK button writes it to the preferences.
 */
#include "ui/WarnLayer.h"

#include "framework/KslPrefs.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

WarnLayer* WarnLayer::create(GameUILayer* owner, const std::string& text, std::function<void()> onConfirm) {
    auto* dialog = make<WarnLayer>(owner);
    return dialog->init(text, std::move(onConfirm)) ? dialog : nullptr;
}

bool WarnLayer::init(const std::string& text, std::function<void()> onConfirm) {
    if (!NoTouchLayer::init(true, true)) return false;
    Node* panel = addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString("fragement_exchange"), "green_title.png", 354);
    addBody(text);

    warnsAgain_ = KslPrefs::getIsFragementBuyWarn();
    // The box means the opposite of the stored flag, so it is ticked when warnings are off.
    MenuItem* box = addCheckBox(panel, !warnsAgain_, at(40, 120).anchored(0, 0.5), [this](bool ticked) {
        playButtonSound();
        warnsAgain_ = !ticked;
        return ticked;
    });
    addText(panel, "no_warn", FntName::Content,
            at(40 + box->getContentSize().width + 10, 120).anchored(0, 0.5).tinted(kInk));

    // The exchange runs before the preference is stored, and onBack comes last because the steps
    // before it still use this layer's members. An empty onConfirm is allowed.
    addMainButton("ui_button_ok", withSound([this, onConfirm = std::move(onConfirm)] {
                      if (onConfirm) onConfirm();
                      KslPrefs::setIsFragementBuyWarn(warnsAgain_);
                      KslPrefs::flush();
                      onBack();
                  }));
    popIn();
    return true;
}
