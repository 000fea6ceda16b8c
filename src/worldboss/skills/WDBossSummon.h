#pragma once

#include "worldboss/skills/TowerDebuffs.h"
#include "worldboss/skills/WDBossSkill.h"

/// The boss's legs burrow and rise as heads that make for the exits, each with its leg's health. When one head has
/// taken enough hits or has died, or the war is over, all go back and the legs take over what health they have left.
class WDBossSummon final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    void update(float dt) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

private:
    /// A head with too little health for a whole quota of hits has no bar, and its hits are not counted.
    struct Tally {
        engine::RefPtr<engine::Sprite> barBg;
        engine::RefPtr<engine::Sprite> bar;
        HitCounter counter;
        int hitTimes = 0;
        bool raised = false;
    };

    void raiseHead(WDBoss& caster, Corner corner, const Enemy& leg);
    void addHitPGBar(const Enemy& head, Tally& tally);
    void watchHead(Enemy& head, Corner corner, bool forced);
    void onSummonDownEnd(WDBoss& caster);
    void onSummonEnd(WDBoss& caster);
    /// A skill callback that takes the step, if this skill still exists, and keeps the boss in its skill state.
    Unit::SkillCallback thenStep(void (WDBossSummon::*step)(WDBoss&));
    void onSummonEndKeyFrame(WDBoss& caster);

    float duration_ = 0;
    int damageEach_ = INT_MAX;
    int damageTimes_ = INT_MAX;
    int gainTimesPS_ = 0; ///< the hits that each summon adds to the quota
    Effect summonEffect_;
    PerCorner<Tally> tallies_;
    bool isSummoning_ = false;
    bool needBack_ = false;
    int headCount_ = 4;
};
