#pragma once

#include <set>
#include <string>
#include <vector>

#include "pets/screens/PetCard.h"
#include "pets/screens/PetScreen.h"

/// The player's pets and eggs. Eggs are bought and hatched here, and a button leads on to composing.
class PetLayer final : public PetScreen, private PetCardSource {
public:
    static PetLayer* create() { return engine::create<PetLayer>(); }

    PetLayer() : PetScreen("um_page_PetScene") {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The hatching dialog has been closed.
    void incubateAnimationCallback();

private:
    void addTabs();
    void addSidePanel();
    void offerTutorial();

    void showLevel(int level);
    void initPetInfoByLevel(int level);
    void sortPetInfos();

    void onBuyEggClicked();
    void incubatePet();
    void onComposeClicked();

    int numberOfCellsInTableView(engine::TableView*) override { return std::ssize(shown_); }
    void fillCell(engine::Node* cell, int index) override;
    void addEggCard(engine::Node* cell);

    int currentLevel_ = kEveryPetLevel;
    /// Null stands for the eggs.
    std::vector<const PetInfo*> shown_;
    /// The ids of the pets hatched since the screen was entered.
    std::set<std::string> newlyHatched_;
};
