/*
 * Builds a titled question with an OK button and a close button; tapping either posts its own
 * notification and then closes the dialog through onBack().
 */
#include "ui/ConfirmDialog.h"

#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

ConfirmDialog* ConfirmDialog::create(GameUILayer* owner, const std::string& title, const std::string& text,
                                     const std::string& okEvent, const std::string& exitEvent) {
    return withInit(make<ConfirmDialog>(owner), title, text, okEvent, exitEvent);
}

bool ConfirmDialog::init(const std::string& title, const std::string& text, const std::string& okEvent,
                         const std::string& exitEvent) {
    constexpr int kTextWidth = 480;
    // The event name is copied into the handler, because the tap comes long after init() and its
    // arguments are gone.
    const auto answer = [this](const std::string& event) {
        return [this, event] {
            postNotification(event);
            onBack();
        };
    };
    NoTouchLayer::init(true, true);
    addPaperPanel();
    addCloseButton({525, 312}, answer(exitEvent.empty() ? Notify::kConfirmExit : exitEvent));
    addTitle(title);
    Label* question = addLabel(contentPanel_, text, FntName::Content, at(280, 250).anchored(0.5, 1).tinted(kInk));
    // Text up to 480 wide stays on one line. Wider text wraps, and since it hangs from its top
    // edge (anchor y of 1) the added lines grow downward.
    if (static_cast<int>(question->getBoundingBox().size.width) > kTextWidth) wrap(question, kTextWidth);
    addMainButton("ui_button_ok", withSound(answer(okEvent.empty() ? Notify::kConfirmOk : okEvent)));
    popIn();
    return true;
}
