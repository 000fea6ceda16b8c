/*
 * Builds a paper panel with two purchase offers side by side, one for a single energy and one for
 * several. Each offer shows its text, its price in purple crystals and a buy button. The buttons
 * spend nothing themselves: they post the offer's notification and then close the dialog, so
 * payment is left to whoever observes it.
 */
#include "modes/screens/TaskEnergyPayDialog.h"

#include "framework/Notifications.h"
#include "modes/TaskModeMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

bool TaskEnergyPayDialog::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    const float third = addPaperPanel()->getContentSize().width / 3;
    addCloseButton();
    addTitle(StringTunables::getString("dialog_title_energynum_pay"));
    addBody(StringTunables::getString("dialog_task_short_energy"));
    addOffer(third - 10, "dialog_task_payone_des", TaskModeMgr::getPriceOfOne(), Notify::kTaskEnergyPayOne);
    addOffer(2 * third + 10, "dialog_task_paysome_des", TaskModeMgr::getPriceOfSome(), Notify::kTaskEnergyPaySome);
    popIn();
    return true;
}

void TaskEnergyPayDialog::addOffer(float x, const std::string& textKey, int price, const char* notification) {
    addText(contentPanel_, textKey, FntName::Content, at(x, 140).scaled(0.9167f).tinted(kInk));
    // The crystal ends 5 left of x and the price starts 5 right of it, so a longer price grows to
    // the right.
    addPicture(contentPanel_, "purple_crystal.png", at(x - 5, 110).anchored(1, 0.5));
    addLabel(contentPanel_, corvane::format("x%d", price), FntName::Title,
             at(x + 5, 110).anchored(0, 0.5).scaled(2.f / 3));
    addCaption(addButton(contentPanel_, "btn_yellow_normal.png", {x, 28},
                         [this, notification] {
                             NotificationCenter::getInstance()->post(notification);
                             onBack();
                         }),
               "ui_button_buy");
}
