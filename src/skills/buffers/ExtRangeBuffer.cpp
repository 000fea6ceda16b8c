/*
 * Gives build sites near a centre a range bonus under the target's id and takes it back under the
 * same id. The sites are searched for again at each use, so no list of them has to be kept up to
 * date.
 */
#include "skills/buffers/ExtRangeBuffer.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapLayer.h"
#include "battle/map/Portal.h"
#include "skills/Targets.h"

std::vector<Portal*> ExtRangeBuffer::sitesInReach() const {
    auto* battle = BattleMgr::getInstance();
    const auto& locations = battle->getLevelInfo()->towerLocations;
    std::vector<Portal*> sites;
    for (Portal* site : battle->getBattleScene()->getMapLayer()->getPortals()) {
        // A negative index turns into a huge one here and fails the size test below.
        const auto index = static_cast<std::size_t>(site->getPortalIndex());
        if (index < locations.size() && isInRange(centerPosition_, range_, locations[index])) sites.push_back(site);
    }
    return sites;
}

void ExtRangeBuffer::firstTick() {
    for (Portal* site : sitesInReach()) site->setExtRange(getTarget(), extRange_);
}

void ExtRangeBuffer::step(float dt) {
    BufferInterval::step(dt);
    setValid(alive(battle::unit(getTarget())));
    if (!isValid()) return;
    for (Portal* site : sitesInReach()) site->step(dt);
}

void ExtRangeBuffer::lastTick() {
    for (Portal* site : sitesInReach()) site->removeExtRange(getTarget());
}

bool ExtRangeBuffer::refrehBuffer(Buffer* newcomer) {
    if (const auto* extension = dynamic_cast<ExtRangeBuffer*>(newcomer)) {
        range_ = extension->range_;
        extRange_ = extension->extRange_;
        // Hands the new bonus to the sites in the new reach; the centre stays that of the running
        // buffer.
        firstTick();
    }
    return BufferInterval::refrehBuffer(newcomer);
}
