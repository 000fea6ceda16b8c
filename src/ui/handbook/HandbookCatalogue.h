#pragma once

#include "engine/scene/Node.h"

/// One tab of the handbook: entries on pages that arrows turn round and round, and the details of the chosen entry.
class HandbookCatalogue : public engine::Node {
public:
    void show();
    void hide();

protected:
    /// Adds the arrows and the first page. Page dots lie that far apart.
    void build(int entryCount, int entriesPerPage, float dotSpacing, int selected = 0);

    /// What lies beneath the entries of a page.
    virtual void decoratePage(engine::Node* /*page*/, int /*pageIndex*/) {}
    virtual void createItem(engine::Node* page, int entry, int slot, bool isSelected) = 0;
    virtual void addDetails(engine::Node* details, int entry) = 0;
    /// The details are about to go.
    virtual void releaseDetails() {}

    /// For the tap on an entry.
    void select(int entry);

private:
    int getPageCount() const { return (entryCount_ + entriesPerPage_ - 1) / entriesPerPage_; }
    void turnPage(int step);
    void createPage();
    void refreshInfoPage();

    int entryCount_ = 0;
    int entriesPerPage_ = 1;
    float dotSpacing_ = 0;
    int pageIndex_ = 0;
    int selected_ = 0;
    engine::Node* page_ = nullptr;
    engine::Node* details_ = nullptr;
};
