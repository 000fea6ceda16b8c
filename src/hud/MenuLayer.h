#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "hud/bar/ManaPanel.h"
#include "hud/bar/PropBag.h"
#include "hud/bar/PvpBar.h"
#include "hud/bar/SpellSlot.h"

class ScoreBoard;
class UnitInfoBoard;

/// The battle's control bar: the counters and the pause and speed buttons at the top; mana, spells and props at the
/// bottom. `MenuController` keeps it up to date. It is also the one battle layer that answers the back key.
class MenuLayer final : public engine::Layer {
public:
    static MenuLayer* create() { return engine::create<MenuLayer>(); }
    bool init() override;

    /// Counters that a mode does not use are there, but hidden.
    engine::Node* getWoodSprite() const { return wood_.icon; }
    engine::Node* getHeartSprite() const { return lives_.icon; }
    engine::Node* getWaveSprite() const { return wave_.icon; }
    engine::Label* getWoodLabel() const { return wood_.label; }
    engine::Label* getLifeLabel() const { return pvpBar_ ? pvpBar_->getLifeLabel(true) : lives_.label; }
    engine::Label* getWaveLabel() const { return wave_.label; }
    engine::Label* getLevelLabel() const { return levelLabel_; }

    ManaPanel& getManaPanel() { return *manaPanel_; }
    SpellSlot& getSpellSlot(Spell spell) { return *spellSlots_[spell]; }
    PropBag& getPropBag() { return *propBag_; }
    UnitInfoBoard* getUnitInfoBoard() const { return unitInfoBoard_; }
    /// Null in a level that keeps no score.
    ScoreBoard* getScoreBoard() const { return scoreBoard_; }
    /// Null outside an arena fight.
    PvpBar* getPvpBar() { return pvpBar_ ? &*pvpBar_ : nullptr; }
    ScoreBoard* getMyScoreBoard() const { return pvpBar_ ? pvpBar_->getScoreBoard(true) : nullptr; }
    ScoreBoard* getEmyScoreBoard() const { return pvpBar_ ? pvpBar_->getScoreBoard(false) : nullptr; }

    void onGamePaused();
    void onGameResume();
    /// Shows the extra warrior on the call-soldiers marker, once the player has one.
    void reInitCallSoliderRange();

    void onEnter() override;
    void onExit() override;

private:
    struct Counter {
        engine::Node* icon = nullptr;
        engine::Label* label = nullptr;
    };

    void addCounters(engine::Node* topBar);
    void addTopButtons(engine::Node* topBar);
    void addSpells(engine::Node* bottomBar);
    void addSoldierFigures(float scale, bool withExtraWarrior);
    void addScoreBoard();
    void onPauseClicked();
    void onSpeedToggle(engine::MenuItem* button);
    void onKeyReleased(engine::KeyCode key);

    Counter wood_;
    Counter lives_;
    Counter wave_;
    engine::Label* levelLabel_ = nullptr;
    engine::MenuItem* pauseButton_ = nullptr;
    UnitInfoBoard* unitInfoBoard_ = nullptr;
    ScoreBoard* scoreBoard_ = nullptr;
    std::optional<PvpBar> pvpBar_;
    std::optional<ManaPanel> manaPanel_;
    BySpell<std::optional<SpellSlot>> spellSlots_;
    std::optional<PropBag> propBag_;
};
