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

    float getDuration() const { return duration; }
    void setDuration(float value) { duration = value; }
    int getDamageEach() const { return damageEach; }
    void setDamageEach(int value) { damageEach = value; }
    int getDamageTimes() const { return damageTimes; }
    void setDamageTimes(int value) { damageTimes = value; }
    int getGainTimesPS() const { return gainTimesPS; }
    void setGainTimesPS(int value) { gainTimesPS = value; }

    /// The bar over a head that shows the hits it still needs, and its background. A head with too little health for a
    /// whole quota of hits has none, and its hits are not counted.
    void addHitPGBar(const Enemy& head);
    static engine::Node* getHitPGBar(const Enemy& head);
    static engine::Node* getHitPGBarBg(const Enemy& head);

    static bool onSummonKeyFrame(Unit* caster);
    static void loopSummonEffect(Effect& effect);
    /// A head that has gone back waits out of sight.
    static bool onHeadBack(Unit* head);

private:
    void raiseHead(WDBoss& caster, Corner corner, const Enemy& leg);
    void watchHead(Enemy& head, Corner corner, bool forced);
    void onSummonDownEnd(WDBoss& caster);
    void onSummonEnd(WDBoss& caster);
    /// A skill callback that takes the step, if this skill still exists, and keeps the boss in its skill state.
    Unit::SkillCallback thenStep(void (WDBossSummon::*step)(WDBoss&));
    void onSummonEndKeyFrame(WDBoss& caster);

    float duration = 0;
    int damageEach = INT_MAX;
    int damageTimes = INT_MAX;
    int gainTimesPS = 0; ///< the hits that each summon adds to the quota
    Effect summonEffect;
    PerCorner<float> hitTimes{};
    PerCorner<int> lastHPLeft{};
    PerCorner<bool> raised_{}; ///< whether this summon brought up a head there
    bool isSummoning = false;
    bool needBack = false;
    int headCount = 4;
};
