#pragma once

#include <array>
#include <string>
#include <vector>

#include "pets/PetInfo.h"
#include "pets/screens/PetScreen.h"

namespace engine {
class Value;
}

/// The base of the two screens that turn several pets into one: five slots on a star, and a spot for what comes out.
class PetBoardLayer : public PetScreen {
public:
    static constexpr int kSlotCount = 5;
    static constexpr engine::Vec2 kResultSpot{798, 357};

    ~PetBoardLayer() override;
    void onEnter() override;
    void onExit() override;

    void clearPetInfos() { selectedPets_.clear(); }
    void addPetInfo(const PetInfo& pet) { selectedPets_.push_back(pet); }
    /// Redraws the slots from the selection.
    virtual void setPetIconToPos();
    void removeUnsurePet();
    void setComposePet(const PetInfo& pet);
    /// The result dialog has closed.
    virtual void onComposeResult(bool /*success*/) {}

protected:
    /// Without a function the slots ignore touches.
    void addBoard(engine::MenuCallback onSlotTapped, engine::MenuCallback onFillUp);
    void addRules(const std::string& textKey, float fontSize);
    void addResultPad(const std::string& picture, const std::string& descriptionKey);
    engine::MenuItem* addMainButton(engine::MenuCallback onTap);
    /// Puts the question mark on the result spot, with marks of a level.
    void showUnsurePet(int level, int marks);

    /// Makes the first of these pets the selection, and redraws.
    void select(const std::vector<const PetInfo*>& pets, int most);
    virtual void onSelectResult(const engine::Value& ids);
    std::vector<std::string> selectedIds() const;
    int selectedCount() const { return std::ssize(selectedPets_); }
    /// Credits a success to the daily task and the handbook, and plays the outcome.
    void announce(bool success, const PetInfo& pet);
    /// In window pixels.
    engine::Vec2 slotOnScreen(int slot) const;

    int currentLevel_ = 1;

private:
    struct Slot {
        engine::Node* holder;
        engine::Node* emptyButton;
    };

    void showResultPicture(const std::string& picture);

    /// Copies, since the board goes on showing pets for a moment after they are used up.
    std::vector<PetInfo> selectedPets_;
    engine::Node* board_ = nullptr;
    std::array<Slot, kSlotCount> slots_{};
    engine::MenuCallback onSlotTapped_;
    engine::Node* resultNode_ = nullptr;
};
