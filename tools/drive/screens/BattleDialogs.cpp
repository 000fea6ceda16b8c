/*
 * Lists the dialogs that appear during a battle. Each opener starts a bare battle, pauses it and
 * adds the dialog to the battle scene at the pause layer's depth, so every dialog gets a fresh
 * battle.
 */
#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "framework/Game.h"
#include "hud/PauseLayer.h"
#include "hud/RevivalLayer.h"
#include "hud/UnitUnlockLayer.h"

namespace {

/// Lays what `make` gives over a paused battle that introduces no tower of its own.
Screens::Open overBattle(std::function<engine::Node*()> make) {
    // Captured by value, since the opener is called long after this function has returned.
    return [make](Session& session) {
        Screens::startBattleBare(session, 18);
        // Paused before the dialog is added, so that the battle does not move on beneath it.
        corvane::Game::getInstance()->pause();
        battle::scene().addChild(make(), PauseLayer::kZOrder);
    };
}

// An empty second name asks for a card with one unit.
Screens::Open cards(UnitType type, const char* name, const char* secondName = "") {
    return overBattle([=] { return UnitUnlockLayer::create(name, secondName, type); });
}

const Screens dialogs{
    {"PauseLayer", overBattle(PauseLayer::create)},
    {"RevivalLayer", overBattle(RevivalLayer::create)},
    {"UnitUnlockLayer.Enemy", cards(UnitType::Enemy, "Orc_warrior")},
    {"UnitUnlockLayer.Enemies", cards(UnitType::Enemy, "Primal_demon", "Marsh_wolf")},
    {"UnitUnlockLayer.Hero", cards(UnitType::Hero, "Warrior")},
    {"UnitUnlockLayer.Towers", cards(UnitType::Tower, "steel_works", "artillery")},
    {"UnitUnlockLayer.SpecialTower", cards(UnitType::SpecialTower, "church")},
    {"UnitUnlockLayer.TowerSkills", cards(UnitType::TowerSkills, "power_tower")},
};

} // namespace
