/*
 * Keeps the centre, reach and bonus of an endless buffer that works on build sites. The sites are
 * not stored, since sitesInReach derives them from the first two.
 */
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "skills/BufferInterval.h"

class Portal;

/// Extends the range of the build sites around a point for as long as its target, their benefactor, lives.
class ExtRangeBuffer final : public BufferInterval {
public:
    static ExtRangeBuffer* create(engine::Vec2 center, float range, float extRange) {
        return engine::make<ExtRangeBuffer>(center, range, extRange);
    }
    ExtRangeBuffer(engine::Vec2 center, float range, float extRange)
        : BufferInterval(BufferUniqueType::ExtRange, kEndless),
          extRange_(extRange),
          range_(range),
          centerPosition_(center) {}

    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;
    bool refrehBuffer(Buffer* newcomer) override;

    float getExtRange() const { return extRange_; }
    // Changes the field alone. Sites receive the bonus in firstTick, so set it before that runs or
    // go through refrehBuffer.
    void setExtRange(float extRange) { extRange_ = extRange; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    engine::Vec2 getCenterPosition() const { return centerPosition_; }
    void setCenterPosition(engine::Vec2 centerPosition) { centerPosition_ = centerPosition; }

private:
    std::vector<Portal*> sitesInReach() const;

    // The bonus handed to a site, while range_ is the radius in which sites are sought.
    float extRange_ = 0;
    float range_ = 0;
    engine::Vec2 centerPosition_;
};
