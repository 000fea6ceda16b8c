/*
 * Grows a stored amount with battle time while the tower is idle. Both init and update write
 * through store, which keeps the sell price equal to that amount cut to a whole number.
 */
#include "units/towers/WareHouse.h"

#include "battle/BattleMgr.h"
#include "units/towers/TowerProto.h"

void WareHouse::init(const TowerProto& proto, int level) {
    Tower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    property->extProperty.read("maxStorage", maxStorage_);
    property->extProperty.read("gainPerSecond", gainPerSecond_);
    store(stored_ + property->sellPrice.getValue());
}

void WareHouse::update(float dt) {
    constexpr float kGainInterval = 0.5f;
    Tower::update(dt);
    if (getTowerState() != TowerState::Idle || !BattleMgr::getInstance()->getBattleStarted()) return;
    sinceLastGain_ += dt;
    if (sinceLastGain_ <= kGainInterval) return;
    // Pays for the whole time gathered: 0.6 seconds at 10 per second adds 6.
    store(std::min(maxStorage_, stored_ + sinceLastGain_ * gainPerSecond_));
    sinceLastGain_ = 0;
}

void WareHouse::store(float wood) {
    stored_ = wood;
    setSellPrice(static_cast<int>(wood));
}
