#pragma once

#include <string>
#include <vector>

#include "pets/screens/PetCard.h"
#include "ui/NoTouchLayer.h"

/// Lets the player pick pets. On closing it posts `Notify::kPetSelectResult` with an array of their unique ids.
class PetSelectLayer final : public NoTouchLayer, private PetCardSource {
public:
    static constexpr int kEveryLevel = kEveryPetLevel;
    static constexpr std::size_t kMostChosen = 5;

    /// It offers the pets that follow no hero. A `single` choice is for that hero, whose own pet is offered too.
    static PetSelectLayer* create(GameUILayer* owner, std::vector<const PetInfo*> chosen, int level,
                                  const std::string& hero, bool single);

    using NoTouchLayer::NoTouchLayer;
    bool init(std::vector<const PetInfo*> chosen, int level, const std::string& hero, bool single);
    void onBack(engine::Ref* sender = nullptr) override;

private:
    void initPetInfoByLevel(int level, const std::string& hero);
    void selectTableCell(int index);
    void redraw(const PetInfo* pet);

    int numberOfCellsInTableView(engine::TableView*) override { return std::ssize(candidates_); }
    void fillCell(engine::Node* cell, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

    bool single_ = false;
    bool answered_ = false;
    std::vector<const PetInfo*> candidates_;
    /// In the order of choosing.
    std::vector<const PetInfo*> selection_;
};
