/*
 * Sends a promo code when the spinner enters the screen and reports the outcome as a toast. init
 * merely stores the code, since the request waits for onEnter.
 */
#include "economy/screens/FreeCodeLayer.h"

#include "economy/FreeCodeMgr.h"
#include "ui/UIToast.h"

using namespace engine;

FreeCodeLayer* FreeCodeLayer::create(GameUILayer* owner, const std::string& code) {
    return withInit(make<FreeCodeLayer>(owner), code);
}

bool FreeCodeLayer::init(const std::string& code) {
    code_ = code;
    return ProgressLayer::init(true, true);
}

void FreeCodeLayer::onEnter() {
    ProgressLayer::onEnter();
    // The player may close the spinner before the answer comes, and is told the result all the same.
    const auto onResult = [spinner = WeakPtr<FreeCodeLayer>(this), owner = bottomLayer_](FreeCodeMgr::Outcome outcome) {
        using enum FreeCodeMgr::Outcome;
        // Both pointers are weak and tested separately, because either layer may be gone by the
        // time the answer arrives.
        if (spinner) spinner->onBack();
        // An outcome that is neither granted nor refused is reported as a network error.
        const char* key = outcome == Granted   ? "toast_free_code_success"
                          : outcome == Refused ? "toast_free_code_error"
                                               : "network_error";
        if (owner) UIToast::showKey(owner.get(), key);
    };
    FreeCodeMgr::getInstance()->sendCode(code_, onResult);
}
