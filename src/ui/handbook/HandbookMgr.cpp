/*
 * Turns the figures of units into rating keys by comparing them with descending bounds, on
 * separate scales for enemies and towers. It also stores one integer in CVUserDefault for each
 * kind, level and sub-level of pet. init() sets the entries of the pets owned at that moment and
 * clears none, so a pet that is later gone stays met.
 */
#include "ui/handbook/HandbookMgr.h"

#include <algorithm>
#include <functional>

#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "pets/PetInfo.h"
#include "pets/PetSystem.h"

using namespace corvane;

namespace {

// A bound and the key for values that reach it. Lists must run from the highest bound down,
// because rate() takes the first match.
struct Grade {
    float bound;
    const char* key;
};

/// The first grade whose bound the value reaches.
template <class Reaches = std::greater_equal<>>
const char* rate(float value, std::initializer_list<Grade> grades, const char* lowest, Reaches reaches = {}) {
    // With the bounds 900, 310 and 100, a value of 310 misses the first and gets the key of the
    // second. A value of 99 reaches none and gets `lowest`.
    const auto grade = std::ranges::find_if(grades, [&](const Grade& each) { return reaches(value, each.bound); });
    return grade == grades.end() ? lowest : grade->key;
}

template <class Reaches = std::greater_equal<>>
const char* rateHeight(float value, float veryHigh, float high, float normal, Reaches reaches = {}) {
    return rate(value, {{veryHigh, "handbook_very_high"}, {high, "handbook_high"}, {normal, "handbook_normal_high"}},
                "handbook_low", reaches);
}

std::string rateEnemy(UnitPropertyType property, float value) {
    switch (property) {
        case UnitPropertyType::HitPoints: return rateHeight(value, 900, 310, 100);
        // Below 1 the result is a dash to be shown as it is, not a key; from 1 up to 20 the rating
        // is "handbook_low".
        case UnitPropertyType::Attack: return value >= 1 ? rateHeight(value, 100, 40, 20) : "-";
        case UnitPropertyType::MoveSpeed:
            return rate(value, {{40, "handbook_very_fast"}, {26, "handbook_fast"}, {19, "handbook_normal_fast"}},
                        "handbook_slow");
        case UnitPropertyType::LifeCost: return format("%.0f", value);
        default: return {};
    }
}

std::string rateTower(UnitPropertyType property, float value) {
    switch (property) {
        // std::greater makes the bounds exclusive: exactly 200 misses the second bound and rates
        // "handbook_normal_high".
        case UnitPropertyType::HitPoints: return rateHeight(value, 300, 200, 100, std::greater<>());
        case UnitPropertyType::Attack: return rateHeight(value, 55, 30, 15);
        case UnitPropertyType::SoldierInterval:
            // A longer interval is slower, so the keys run the other way: 14 and more is slow, 13
            // is normal, and 1 up to 13 is fast. Values below 1 fall back to slow.
            return rate(value, {{14, "handbook_slow"}, {13, "handbook_normal_fast"}, {1, "handbook_fast"}},
                        "handbook_slow");
        case UnitPropertyType::AttackInterval:
            // An interval of 1.4 is still fast and 1.5 is normal. Anything under 0.1 or above 1.8
            // ends as slow.
            if (value >= 0.1 && value <= 1.4) return "handbook_fast";
            return value > 1.4 && value <= 1.8 ? "handbook_normal_fast" : "handbook_slow";
        case UnitPropertyType::Range:
            return rate(value, {{160, "handbook_very_far"}, {141, "handbook_normal_far"}}, "handbook_close");
        default: return {};
    }
}

// A slime of level 2 and sub-level 1 gives "petlockable-slime_2_1". Changing this form would
// orphan the entries already saved.
std::string petKey(const std::string& name, int level, int subLevel) {
    return "petlockable-" + name + "_" + std::to_string(level) + "_" + std::to_string(subLevel);
}

} // namespace

void HandbookMgr::init() {
    for (const PetInfo* pet : PetSystem::getInstance()->getPetInfos()) {
        setPetUnlockStatus(pet->name, pet->level, pet->subLevel, true);
    }
    // setPetUnlockStatus() does not call flush itself, so one call here covers the whole loop.
    CVUserDefault::flush();
}

std::string HandbookMgr::getUnitPropertyDes(UnitType type, UnitPropertyType property, float value) const {
    if (type == UnitType::Enemy) return rateEnemy(property, value);
    if (type == UnitType::Tower) return rateTower(property, value);
    return {};
}

void HandbookMgr::setPetUnlockStatus(const std::string& name, int level, int subLevel, bool unlocked) {
    CVUserDefault::setEncryptIntForKey(petKey(name, level, subLevel), unlocked ? 1 : 0);
}

bool HandbookMgr::getPetUnlockStatus(const std::string& name, int level) const {
    // Sub-levels count from 1, and a single one that is set is enough.
    for (int subLevel = 1; subLevel <= PetInfo::kMaxSubLevel; ++subLevel) {
        if (CVUserDefault::getEncryptIntForKey(petKey(name, level, subLevel), 0) != 0) return true;
    }
    return false;
}
