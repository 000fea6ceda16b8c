#pragma once

#include <array>
#include <climits>

#include "skills/BufferInterval.h"
#include "skills/Effect.h"

class Tower;
class WDBoss;

/// Turns the health that a head loses into hits. Damage too small for a hit is carried over; what is left after a
/// hit is not.
struct HitCounter {
    int count(float hpLeft, int damageEach, int mostAtOnce);

    int lastHPLeft = 0;
};

/// A tug of war for a locked tower. A counter falls ever faster, and hits on two small heads beside the tower push it
/// back up: at the top the tower is saved, at the bottom it is blown up.
class WDBossCrush final : public BufferInterval {
public:
    static constexpr char kBossStareAnimation[] = "violence_gaze_loop";

    struct Terms {
        int damageEach = INT_MAX;   ///< to a head, for one hit
        int damageTimes = INT_MAX;  ///< the top of the counter
        float gainTimesPS = 0;      ///< hits lost each second
        float gainTimesPSAccel = 0; ///< and how fast that grows
    };

    static bool holds(int towerId);
    static void giveLegsBack(WDBoss& boss);

    WDBossCrush(float duration, const Terms& terms, int bossId);

    void step(float dt) override;
    void firstTick() override;
    void lastTick() override;

private:
    struct Head {
        int id = kNoUnit;
        HitCounter hits;
    };

    void addBar();
    void addHits(float hits);
    void raiseHeads();
    void stepFight();
    void releaseBoss(bool lost) const;

    Terms terms_;
    int wdBossId_;
    Effect crushNode_;
    /// The field point under the crush, where the heads rise.
    engine::Vec2 crushPoint_;
    engine::RefPtr<engine::Sprite> barBg_;
    engine::RefPtr<engine::Sprite> bar_; ///< shows the boss's side
    std::array<Head, 2> heads_;
    float hitTimes_ = 0;
    bool headsReady_ = false;
};

/// Locks a tower in a net for at most eight seconds. One that can infect passes to the nearest free tower as soon as it
/// has closed, and again now and then during the first half of its time.
class WDBossImprison final : public BufferInterval {
public:
    static constexpr char kBossLoopAnimation[] = "imprisoned_loop";
    static constexpr char kBossEndAnimation[] = "imprisoned_end";

    struct Terms {
        float duration = 0;
        float delay = 0; ///< between two spreads
        float range = 0; ///< of a spread
    };

    static bool holds(const Tower* tower);

    /// The source is the boss, or the tower that the net has spread from.
    WDBossImprison(const Terms& terms, bool canInfect, int sourceId);

    void step(float dt) override;
    void firstTick() override;
    void lastTick() override;

private:
    void addLine(const Tower& tower);
    void infectNext() const;

    float delay_;
    float range_;
    bool canInfect_;
    int sourceId_;
    Effect imprisonNode_;
    Effect lineNode_;
    float infectElapsed_ = 0;
};
