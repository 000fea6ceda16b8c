#pragma once

#include <string>
#include <vector>

#include "ui/handbook/HandbookCatalogue.h"

/// One kind of pet at one tier.
struct UIPetInfo {
    bool isMet() const;

    std::string kind;
    int level = 1;
};

/// The handbook's pets: a row for each kind and a column for each tier. Kinds that the player has met come first, and
/// pets not yet met are silhouettes.
class HandbookPetWidget final : public HandbookCatalogue {
public:
    bool init() override;

private:
    void initPetData();
    void createItem(engine::Node* page, int entry, int slot, bool isSelected) override;
    void addDetails(engine::Node* details, int entry) override;

    std::vector<UIPetInfo> entries_;
};
