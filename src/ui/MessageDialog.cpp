/*
 * Builds the dialog from the parts of NoTouchLayer; the panel has to come first, because the close
 * button, title and body are placed on it.
 */
#include "ui/MessageDialog.h"

#include "framework/Log.h"

using namespace engine;

MessageDialog* MessageDialog::create(GameUILayer* owner, const std::string& title, const std::string& content,
                                     float fontSize) {
    return withInit(make<MessageDialog>(owner), title, content, fontSize);
}

bool MessageDialog::init(const std::string& title, const std::string& content, float fontSize) {
    constexpr float kContentFontSize = 24;
    NoTouchLayer::init(true, true);
    addPaperPanel();
    addCloseButton();
    addTitle(title);
    corvane::cvlog("content:\r\n%s", content);
    // The size becomes a scale against 24, so a font size of 18 gives 0.75.
    addBody(content, 260, fontSize / kContentFontSize);
    popIn();
    return true;
}
