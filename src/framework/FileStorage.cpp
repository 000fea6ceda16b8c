/*
 * Keeps hero and item counters in `CVUserDefault` under keys built from the name, such as the
 * hero's name followed by "_level", with no copy held here. The base figures combine the saved
 * level with the hero's prototype and then take off what the equipment gives.
 */
#include "framework/FileStorage.h"

#include "battle/UnitFactory.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "units/heroes/HeroProto.h"

using corvane::CVUserDefault;

namespace {

constexpr char kExperienceSuffix[] = "_exp";
constexpr char kLevelSuffix[] = "_level";
constexpr char kFragmentPrefix[] = "fragment_";
constexpr char kPetEggsKey[] = "petEggsCount";
constexpr int kMostPetEggs = 100000;
constexpr int kTamperedEggsModulus = 1000;

/// `figure` is given the prototype, which holds what the equipment adds, and the levels that the hero has gained.
template <class Figure>
int withoutEquipment(const std::string& hero, const char* piece, const char* property, Figure figure) {
    const HeroProto* proto = UnitFactory::getInstance()->getHeroProto(hero);
    if (!proto) return 0;
    const float equipment = EquipmentSystem::getInstance()->getEquipmentValue(hero, piece, property);
    // Level 1 is the starting point and gains nothing, so level 4 counts as 3 gained.
    const auto levelsGained = static_cast<float>(FileStorage::getHeroLevel(hero) - 1);
    // A negative equipment value counts as none. The result is cut toward zero: 120 hp with 10.5
    // per level at level 4 is 151.5, less 20 for the helmet 131.5, returned as 131.
    return static_cast<int>(figure(*proto, levelsGained) - std::max(equipment, 0.0f));
}

} // namespace

int FileStorage::getHeroTotalEXP(const std::string& hero) {
    return CVUserDefault::getIntForKey(hero + kExperienceSuffix);
}

void FileStorage::setHeroTotalEXP(const std::string& hero, int experience) {
    CVUserDefault::setIntForKey(hero + kExperienceSuffix, experience);
}

// A hero without a saved level is at level 1, which makes its gained levels 0.
int FileStorage::getHeroLevel(const std::string& hero) { return CVUserDefault::getIntForKey(hero + kLevelSuffix, 1); }

void FileStorage::setHeroLevel(const std::string& hero, int level) {
    CVUserDefault::setIntForKey(hero + kLevelSuffix, level);
}

int FileStorage::getEquipFragmentCount(const std::string& fragment) {
    return CVUserDefault::getIntForKey(kFragmentPrefix + fragment);
}

void FileStorage::setEquipFragmentCount(const std::string& fragment, int count) {
    CVUserDefault::setIntForKey(kFragmentPrefix + fragment, count);
}

// The sign is dropped, so -5 reads as 5; `llabs` works in a wider type, so even the lowest int has
// a positive counterpart. A count of 123456 becomes 456 and is saved back, which makes this getter
// write to the store.
int FileStorage::getPetEggsCount() {
    const long long count = std::llabs(CVUserDefault::getIntForKey(kPetEggsKey));
    if (count <= kMostPetEggs) return static_cast<int>(count);
    const auto cut = static_cast<int>(count % kTamperedEggsModulus);
    setPetEggsCount(cut);
    return cut;
}

// The limit itself is allowed: 100000 is kept, while 100001 becomes 1. Negative counts are stored
// as given and lose their sign on reading.
void FileStorage::setPetEggsCount(int count) {
    CVUserDefault::setIntForKey(kPetEggsKey, count <= kMostPetEggs ? count : count % kTamperedEggsModulus);
}

int FileStorage::getHeroBaseHp(const std::string& hero) {
    return withoutEquipment(hero, "helmet", "hp", [](const HeroProto& proto, float levels) {
        return static_cast<float>(proto.hp.getValue()) + levels * proto.hpPL;
    });
}

int FileStorage::getHeroBaseAttack(const std::string& hero) {
    return withoutEquipment(hero, "weapon", "attack", [](const HeroProto& proto, float levels) {
        return proto.baseAttack.getValue() + levels * proto.baseAttackPL;
    });
}

// Armor does not grow with the level, so the gained levels are ignored.
int FileStorage::getHeroBaseArmor(const std::string& hero) {
    return withoutEquipment(hero, "armor", "armor", [](const HeroProto& proto, float) { return proto.armor; });
}
