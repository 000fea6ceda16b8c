#pragma once

#include "hud/results/ResultLayer.h"

struct BattleRewards;

/// The victory screen. Building it settles the win, so every reward is granted before its first frame. The stars then
/// land one by one: the first brings the figures, and the last lets the player leave.
class GameWinLayer final : public ResultLayer {
public:
    static GameWinLayer* create() { return engine::create<GameWinLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    BattleRewards settle() const;
    void collectEggs();
    void collectFragments();

    void addCampaignPanel(const BattleRewards& rewards);
    void addEndlessPanel(int crystals);
    void addExpeditionPanel(int crystals);
    /// What the last two have in common.
    void addScoreRows(const std::string& titleKey, int score, int crystals);
    void addRecordBanner();
    void animateRecord();

    void addCrystalBonus(int amount, float revealTime);
    void scheduleStars(int stars, const SkAnimate& starAction);

    engine::SkeletonAnimation* recordAnimation_ = nullptr;
};
