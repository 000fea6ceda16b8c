#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"
#include "ui/Layout.h"

struct PetInfo;

// What the pet screens show of one pet.

/// In place of a level: pets of any.
inline constexpr int kEveryPetLevel = 5;

/// "star", "moon", "sun" or "crown"; empty for any other level.
std::string petTierName(int level);
/// The small sign of a tier; empty when the level has none.
std::string petTierMark(int level);
std::string petCardPicture(const PetInfo& pet);
/// A row of equal marks, centred on the spot.
void addMarkRow(engine::Node* parent, const std::string& picture, int count, const ui::Spot& centre, float pitch = 25);

/// The pets of a level that follow no hero, the best first.
std::vector<const PetInfo*> findFreePets(int level);

/// A list that scrolls sideways through cards.
class PetCardSource : public engine::TableViewDataSource {
public:
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) final;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) final;

protected:
    ~PetCardSource() = default;

    /// At a design position and of a design size.
    void addCardTable(engine::Node* parent, engine::Vec2 corner, engine::Size size);
    /// Draws into an empty cell.
    virtual void fillCell(engine::Node* cell, int index) = 0;

    static engine::Sprite* addCardBackground(engine::Node* cell);
    static void addCardFace(engine::Node* cell, const std::string& picture, const std::string& title);
    /// The whole card: picture, marks, name, abilities and skill. Returns its background.
    static engine::Sprite* addPetCard(engine::Node* cell, const PetInfo& pet);

    engine::TableView* table_ = nullptr;
};
