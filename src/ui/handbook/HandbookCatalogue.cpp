/*
 * Runs the paging and selection that the tabs share and leaves the contents to the virtual hooks.
 * build() must come first, for it creates the two nodes that later calls empty and refill, one for
 * the page and one for the details. Turning a page leaves the details alone, while choosing
 * another entry redraws both.
 */
#include "ui/handbook/HandbookCatalogue.h"

#include <algorithm>

#include "framework/AudioMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

void HandbookCatalogue::build(int entryCount, int entriesPerPage, float dotSpacing, int selected) {
    entryCount_ = entryCount;
    entriesPerPage_ = entriesPerPage;
    dotSpacing_ = dotSpacing;
    selected_ = selected;

    addChild(page_ = Node::create());
    addChild(details_ = Node::create());
    addPlainButton(this, "handbook_left_select.png", onScreen(76, 261), withSound([this] { turnPage(-1); }));
    addPlainButton(this, "handbook_right_select.png", onScreen(530, 261), withSound([this] { turnPage(1); }));
    // The details wait for show(), so a catalogue not yet shown holds none.
    createPage();
}

void HandbookCatalogue::show() {
    setVisible(true);
    refreshInfoPage();
}

void HandbookCatalogue::hide() {
    setVisible(false);
    releaseDetails();
    details_->removeAllChildren();
}

void HandbookCatalogue::turnPage(int step) {
    if (entryCount_ == 0) return;
    // Adding the page count keeps the sum from going negative: from page 0 of 3, a step of -1
    // gives 2. The check above avoids a modulo by zero.
    pageIndex_ = (pageIndex_ + step + getPageCount()) % getPageCount();
    createPage();
}

void HandbookCatalogue::createPage() {
    page_->removeAllChildren();
    if (entryCount_ == 0) return;

    decoratePage(page_, pageIndex_);
    const int first = pageIndex_ * entriesPerPage_;
    for (int entry = first; entry < std::min(first + entriesPerPage_, entryCount_); ++entry) {
        createItem(page_, entry, entry - first, entry == selected_);
    }
    for (int dot = 0; dot < getPageCount(); ++dot) {
        // Centres the row on x 304: three dots at a spacing of 32 lie at 272, 304 and 336.
        addPicture(page_, dot == pageIndex_ ? "handbook_dot_select.png" : "handbook_dot_normal.png",
                   onScreen(304 + dotSpacing_ * (dot - (getPageCount() - 1) / 2.0), 66));
    }
}

void HandbookCatalogue::select(int entry) {
    corvane::playEffect("ui_select");
    // Tapping the chosen entry again plays the sound but redraws nothing.
    if (std::exchange(selected_, entry) == entry) return;
    createPage();
    refreshInfoPage();
}

void HandbookCatalogue::refreshInfoPage() {
    // Must precede addDetails(), where a subclass may overwrite its note of what to release.
    releaseDetails();
    details_->removeAllChildren();
    if (entryCount_ > 0) addDetails(details_, selected_);
}
