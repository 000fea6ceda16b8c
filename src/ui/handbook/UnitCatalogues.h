#pragma once

#include <string>

#include "ui/handbook/HandbookCatalogue.h"

/// The enemies, sixteen to a page. Those not yet met are locked.
class EnemyCatalogue final : public HandbookCatalogue {
public:
    ~EnemyCatalogue() override { releaseDetails(); }
    bool init() override;

private:
    void createItem(engine::Node* page, int entry, int slot, bool isSelected) override;
    void addDetails(engine::Node* details, int entry) override;
    void releaseDetails() override;

    std::string loadedPicture_; ///< large, so only the one on show is kept
};

/// The towers, one family to a page, laid out as the tree of its upgrades.
class TowerCatalogue final : public HandbookCatalogue {
public:
    bool init() override;

private:
    void decoratePage(engine::Node* page, int pageIndex) override;
    void createItem(engine::Node* page, int entry, int slot, bool isSelected) override;
    void addDetails(engine::Node* details, int entry) override;
};
