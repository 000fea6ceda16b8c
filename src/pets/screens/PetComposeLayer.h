#pragma once

#include <vector>

#include "pets/screens/PetBoardLayer.h"

/// Tries to turn three to five pets of one tier into one of the next, for purple crystals. With five pets, merge stones
/// make that certain; they are bought here with world-boss score.
class PetComposeLayer final : public PetBoardLayer {
public:
    static PetComposeLayer* create(int level) { return engine::create<PetComposeLayer>(level); }

    bool init(int level);
    void onEnter() override;

    void setPetIconToPos() override;
    void onComposeResult(bool success) override;

    /// In purple crystals.
    static int getComposeCost(int level);
    /// In merge stones.
    int getCostComposeCard() const;

private:
    void addStoneShop();
    void addStoneSwitch();
    void addPriceAndButton();
    void greet();

    void openTab(int level);
    void initPetInfoByLevel(int level, bool fill);
    void createPetUnsureFlag();
    void openPicker();
    void onSelectResult(const engine::Value& ids) override;

    void useMergeStone(bool on);
    void updateMergeStoneNum();
    void buyComposeCard();
    void compose();

    bool mergeStoneOn_ = false;
    engine::Label* price_ = nullptr;
    engine::Label* stoneCount_ = nullptr;
    engine::Label* stonePrice_ = nullptr;
    engine::MenuItem* stoneToggle_ = nullptr;
    std::vector<engine::Node*> stoneEffects_;
    engine::MenuItem* composeButton_ = nullptr;
    engine::Label* composeCaption_ = nullptr;
};
