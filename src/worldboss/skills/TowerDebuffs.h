#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "skills/BufferInterval.h"
#include "skills/Effect.h"

class Tower;
class WDBoss;

/// Turns the health that a head loses into hits. Damage too small for a hit is carried over; what is left after a
/// hit is not.
/// Answers the hits since the last count, and moves lastHPLeft on when there were any.
int countHits(int& lastHPLeft, float hpLeft, int damageEach, int mostAtOnce);

/// A tug of war for a locked tower. A counter falls ever faster, and hits on two small heads beside the tower push it
/// back up: at the top the tower is saved, at the bottom it is blown up.
class WDBossCrush final : public BufferInterval {
public:
    static constexpr char kBossStareAnimation[] = "violence_gaze_loop";

    static bool holds(int towerId);
    /// Whether a crush of this boss holds a tower.
    static bool crushes(const WDBoss& boss);
    static void giveLegsBack(WDBoss& boss);

    void step(float dt) override;
    void firstTick() override;
    void lastTick() override;

    float getDelay() const { return delay; }
    void setDelay(float value) { delay = value; }
    int getWdBossId() const { return wdBossId; }
    void setWdBossId(int id) { wdBossId = id; }
    int getDamageEach() const { return damageEach; }
    void setDamageEach(int value) { damageEach = value; }
    int getDamageTimes() const { return damageTimes; }
    void setDamageTimes(int value) { damageTimes = value; }
    float getGainTimesPS() const { return gainTimesPS; }
    void setGainTimesPS(float value) { gainTimesPS = value; }
    float getGainTimesPSAccel() const { return gainTimesPSAccel; }
    void setGainTimesPSAccel(float value) { gainTimesPSAccel = value; }

    /// The counter's bar over the tower, and its background; null before and after the crush is shown.
    engine::Node* getHitPGBar() const;
    engine::Node* getHitPGBarBg() const;

private:
    /// At least one hit, so that the counter always has a top.
    int topOfCounter() const { return std::max(1, damageTimes); }
    void addBar();
    void addHits(float hits);
    void raiseHeads();
    void stepFight();
    void releaseBoss(bool lost) const;

    float delay = 0;
    int wdBossId = kNoUnit;
    int damageEach = INT_MAX;   ///< to a head, for one hit
    int damageTimes = INT_MAX;  ///< the top of the counter
    float gainTimesPS = 0;      ///< hits lost each second
    float gainTimesPSAccel = 0; ///< and how fast that grows
    Effect crushNode;
    /// The field point under the crush, where the heads rise.
    engine::Vec2 crushPoint_;
    int firstHeadId = kNoUnit;
    int secondHeadId = kNoUnit;
    float hitTimes = 0;
    int firstHeadHP = 0;
    int secondHeadHP = 0;
    bool headsReady = false;
};

/// Locks a tower in a net for at most eight seconds. One that can infect passes to the nearest free tower as soon as it
/// has closed, and again now and then during the first half of its time.
class WDBossImprison final : public BufferInterval {
public:
    static constexpr char kBossLoopAnimation[] = "imprisoned_loop";
    static constexpr char kBossEndAnimation[] = "imprisoned_end";

    static bool holds(const Tower* tower);

    WDBossImprison();

    void step(float dt) override;
    void firstTick() override;
    void lastTick() override;

    float getDelay() const { return delay; }
    void setDelay(float value) { delay = value; }
    /// The boss, or the tower that the net has spread from.
    int getWdBossId() const { return wdBossId; }
    void setWdBossId(int id) { wdBossId = id; }
    float getRange() const { return range; }
    void setRange(float value) { range = value; }
    /// The towers that this net has spread from.
    const std::vector<int>& getEIds() const { return eIds; }
    bool containsId(int id) const;
    bool getCanInfect() const { return canInfect; }
    void setCanInfect(bool value) { canInfect = value; }

    /// Passes the net to the nearest free tower in range, if it may spread.
    void infectNext() const;

private:
    void addLine(const Tower& tower);

    float delay = 0; ///< between two spreads
    int wdBossId = kNoUnit;
    float range = 0; ///< of a spread
    std::vector<int> eIds;
    bool canInfect = true;
    Effect imprisonNode;
    Effect lineNode;
    float infectElapsed = 0;
};
