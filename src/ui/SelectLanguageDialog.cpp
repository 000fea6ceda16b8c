/*
 * Lists the languages that can be offered and announces the one the player touches. `init` filters
 * the table and builds the rows from the top down, and `chooseRowAt` turns a touch back into a
 * row. The choice is posted when the finger goes down, and the dialog closes when it lifts.
 */
#include "ui/SelectLanguageDialog.h"

#include <algorithm>

#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

struct Language {
    const char* code;
    const char* name;
};

constexpr Language kLanguages[] = {{"us", "English"}, {"cn", "中文(简体)"}, {"cht", "中文(繁體)"}, {"ru", "Русский"},
                                   {"de", "Deutsch"}, {"pt", "Português"},  {"sp", "Español"}};
constexpr float kRowHeight = 72;

const char* markFor(bool selected) { return selected ? "selected.png" : "unselect.png"; }

} // namespace

bool SelectLanguageDialog::init() {
    if (!GameUILayer::init()) return false;
    std::vector<Language> offered;
    // A language is offered when its locale is configured and its font file exists.
    std::ranges::copy_if(kLanguages, std::back_inserter(offered), [](const Language& language) {
        return StringTunables::isLocaleConfig(language.code) && StringTunables::isFontFileExist(language.code);
    });

    // Starts at the panel's full height and drops by a row each time: three languages give 216,
    // with row middles at 180, 108 and 36.
    float y = kRowHeight * offered.size();
    listBackground_ = addPanel(this, "language_bg.png", {310, y}, onScreen(480, 268), {14, 14, 60, 60});
    for (const Language& language : offered) {
        y -= kRowHeight;
        const float middle = y + kRowHeight / 2;
        rows_.push_back(
            {language.code, addPicture(listBackground_, markFor(language.code == currentLocale_), at(70, middle))});
        addSystemLabel(listBackground_, language.name, 22, at(140, middle).anchored(0, 0.5).tinted(kBlack));
        // The lowest row, at y 0, gets no line beneath it.
        if (y > 0) addPanel(listBackground_, "list_line.png", {303, 2}, at(5, y).anchored(0, 0), {1, 0, 3, 2});
    }

    TouchListener* touches = addTouchListener([this](const Touch& touch) {
        chooseRowAt(touch.getLocation());
        return true;
    });
    touches->onEnded = [this] {
        // A touch that hit no row leaves the dialog open.
        if (rowChosen_) onBack();
    };
    setKeyBackListener();
    return true;
}

void SelectLanguageDialog::chooseRowAt(Vec2 point) {
    rowChosen_ = false;
    if (!listBackground_->containsWorldPoint(point)) return;
    corvane::AudioMgr::getInstance()->playEffect("ui_select");
    const auto fromBottom = static_cast<std::size_t>(listBackground_->convertToNodeSpace(point).y / kRowHeight);
    // A touch right on the upper edge of three rows gives 216 / 72 = 3, one past the last index.
    if (fromBottom >= rows_.size()) return;

    rowChosen_ = true;
    // Rows are stored from the top down but counted here from the bottom, hence the reverse order.
    const Row& chosen = rows_.rbegin()[fromBottom];
    // The marks move only if the current locale has a row of its own; the choice is posted either
    // way.
    if (std::ranges::count(rows_, currentLocale_, &Row::code) > 0) {
        for (const Row& row : rows_) setPicture(row.mark, markFor(&row == &chosen));
    }
    postNotification(Notify::kLanguageSelected, chosen.code);
}

void SelectLanguageDialog::onBack(Ref*) {
    corvane::cvlog("SelectLanguageDialog::onBack");
    removeFromParent();
}
