/*
 * Reads the XML data files into prototype tables and makes battle objects from the records. The
 * loaders have to run before the create methods: an enemy, hero, tower or pet is refused when its
 * table has no record of the name, while bullets and buffers are made from the name without a
 * table here. UnitKinds chooses the class for a name, and init then receives the prototype.
 * Talents and equipment are applied at load time, so units made later start from the raised
 * figures. Maps stand apart and are read again on each request.
 */
#include "battle/UnitFactory.h"

#include "battle/UnitKinds.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "engine/core/Log.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/TalentAdapter.h"
#include "framework/AnimationProto.h"
#include "framework/Log.h"
#include "framework/Xml.h"
#include "pets/Pet.h"
#include "pets/PetProto.h"
#include "pets/PetSystem.h"
#include "skills/Buffer.h"
#include "skills/BufferInfo.h"
#include "skills/SkillFactory.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroProto.h"
#include "units/projectiles/Bullet.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerFamilies.h"

using corvane::cvlog;

namespace {

// For tables that hold their records through smart pointers. The table keeps ownership; the caller
// gets a plain pointer that dies with the record.
template <class Table>
auto* findIn(const Table& table, const std::string& name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second.get() : nullptr;
}

/// Files a record under the name that it has read, in place of an earlier one. One without a name is dropped.
template <class Proto, class Table, class... Defaults>
void addRecord(Table& table, const xml::Element& element, Defaults... defaults) {
    // The record has to be loaded before it can be filed, because its key comes out of the
    // element. Replacing an earlier record destroys it, so pointers to that one must not be kept
    // across a load.
    auto proto = std::make_unique<Proto>();
    proto->load(element, defaults...);
    if (const std::string name = proto->name; !name.empty()) table[name] = std::move(proto);
}

/// Lets `fill` read the root of a data file into the table, unless the file can't be read.
template <class Table, class Fill>
void loadTable(const char* loader, const std::string& file, const Table& table, Fill fill) {
    // On failure `fill` isn't called at all. The loaders that clear their table do so inside
    // `fill`, which is why an unreadable file costs them nothing.
    if (const xml::Element root = xml::load(file)) {
        fill(root);
        // The size is read after `fill` and counts the whole table, including records that earlier
        // files left there.
        cvlog("UnitFactory::%s %s, success, totalSize = %ld", loader, file, table.size());
    } else {
        cvlog("UnitFactory::%s %s, fail", loader, file);
    }
}

void loadHeroes(const char* loader, const std::string& file, RoleProtoTable& table, bool arena) {
    cvlog("UnitFactory::%s: %s begin", loader, file);
    loadTable(loader, file, table, [&](const xml::Element& root) {
        // The table isn't cleared, since the main one also holds the enemies. Each hero read gets
        // a new record, so loading the same file again starts from the file's figures and doesn't
        // raise already raised ones.
        for (const xml::Element& hero : root.children("h")) addRecord<HeroProto>(table, hero);
        TalentAdapter::applyTalentToHero(table, arena);
        EquipmentAdapter::applyEquipmentToHero(table, arena);
    });
}

void loadTowers(const char* loader, const std::string& file, TowerProtoTable& table, bool arena) {
    cvlog("\nUnitFactory::%s: %s begin...", loader, file);
    loadTable(loader, file, table, [&](const xml::Element& root) {
        table.clear();
        for (const xml::Element& tower : root.children("t")) {
            // Assigning an empty prototype first means that a name occurring twice in the file is
            // loaded onto a clean record, and the later entry wins.
            if (const std::string name = tower.getString("name"); !name.empty()) (table[name] = {}).load(tower);
        }
        // The talents and the pets raise a tower by its family: one left out would be passed over.
        for (const std::string& problem : TowerFamilies::problemsWith(table)) {
            engine::log("%s: %s", file.c_str(), problem.c_str());
            engine::reportMissing("tower family", problem);
        }
        TalentAdapter::applyTalentToTower(table, arena);
    });
}

} // namespace

// The figures set room aside to spare rehashing while the tables fill; they are not limits.
UnitFactory::UnitFactory() {
    towerProtos_.reserve(64);
    arenaTowerProtos_.reserve(64);
    roleProtos_.reserve(128);
    arenaHeroProtos_.reserve(128);
    animationProtos_.reserve(512);
    mapInfos_.reserve(64);
}

// The skill factory's instance ends together with this one, so skills can't be made through it
// afterwards.
UnitFactory::~UnitFactory() { SkillFactory::destroyInstance(); }

// Enemies and heroes share one table, so the name of a hero also counts as unknown here.
Enemy* UnitFactory::createEnemey(const EnemyInfo& info) const {
    const EnemyProto* proto = getEnemyProto(info.name);
    if (!proto) {
        cvlog("error! UnitFactory::cannot find enemy name = %s", info.name);
        return nullptr;
    }
    Enemy* enemy = UnitKinds::makeEnemy(info.name);
    enemy->init(*proto, info);
    return enemy;
}

Hero* UnitFactory::createHero(const std::string& name, int level, PVPFaction side) const {
    const HeroProto* proto = getHeroProto(name, side);
    if (!proto) {
        cvlog("error! UnitFactory::cannot find hero name = %s", name);
        return nullptr;
    }
    Hero* hero = UnitKinds::makeHero(name);
    // The side chooses the prototype table and is set before init, so init can already go by it.
    hero->setPVPFT(side);
    hero->init(*proto, level);
    // A neutral hero becomes an NPC and takes no orders from the user. Both flags are set after
    // init, so these values stand whatever init does.
    hero->setIsNPC(proto->isNeutral);
    hero->setCanFollowUserOrder(!proto->isNeutral);
    return hero;
}

Tower* UnitFactory::createTower(const std::string& name, int level, const PropertyMap* extProperty, PVPFaction side) {
    const TowerProto* proto = getTowerProto(name, side);
    if (!proto) {
        cvlog("error! UnitFactory::cannot find tower name = %s, level = %d", name, level);
        return nullptr;
    }
    Tower* tower = UnitKinds::makeTower(name);
    tower->setPVPFT(side);
    tower->init(*proto, level);
    // The extra properties come after init because they go on top of a finished tower; null means
    // there are none.
    if (extProperty) tower->initWithExtProperty(*extProperty);
    return tower;
}

Pet* UnitFactory::createPet(const PetInfo& info) const {
    const PetProto* proto = getPetProto(info.name);
    if (!proto) {
        cvlog("error! UnitFactory::cannot find pet name = %s", info.name);
        return nullptr;
    }
    // Pets have one class for all names; the name only selects the prototype.
    Pet* pet = engine::make<Pet>();
    pet->init(*proto, info);
    return pet;
}

// The createBullet template casts this result without a check, so the class that UnitKinds makes
// for Kind::kName must be that Kind or derive from it. Null passes through the cast unharmed.
Bullet* UnitFactory::createBullet(const std::string& name) const {
    Bullet* bullet = UnitKinds::makeBullet(name);
    if (bullet) {
        bullet->setBulletName(name);
    } else {
        cvlog("error! UnitFactory::cannot find bullet name = %s", name);
    }
    return bullet;
}

Buffer* UnitFactory::createBuffer(const BufferInfo& info) const {
    Buffer* buffer = UnitKinds::makeBuffer(info.name);
    if (buffer) {
        buffer->init(info.getBufferPropertyMap());
    } else {
        cvlog("error! UnitFactory::cannot find buffer name = %s", info.name);
    }
    return buffer;
}

RoleProto* UnitFactory::getRoleProto(const std::string& name, PVPFaction side) const {
    return findIn(side == PVPFaction::Red ? arenaHeroProtos_ : roleProtos_, name);
}

HeroProto* UnitFactory::getHeroProto(const std::string& name, PVPFaction side) const {
    // The cast turns down an enemy's record found under the name, and passes on the null of a
    // failed lookup.
    return dynamic_cast<HeroProto*>(getRoleProto(name, side));
}

EnemyProto* UnitFactory::getEnemyProto(const std::string& name) const {
    // No side is given, so enemies come from the main table even in an arena battle.
    return dynamic_cast<EnemyProto*>(getRoleProto(name));
}

// Tower prototypes lie in the table by value, so findIn doesn't fit and the address of the element
// is given out. It can be written through, which is why this method isn't const.
TowerProto* UnitFactory::getTowerProto(const std::string& name, PVPFaction side) {
    TowerProtoTable& table = side == PVPFaction::Red ? arenaTowerProtos_ : towerProtos_;
    const auto found = table.find(name);
    return found != table.end() ? &found->second : nullptr;
}

AnimationProto* UnitFactory::getAnimationProto(const std::string& name) const { return findIn(animationProtos_, name); }

PetProto* UnitFactory::getPetProto(const std::string& name) const { return findIn(petProtos_, name); }

TowerProperty* UnitFactory::getTowerProperty(const std::string& name, int level, PVPFaction side) {
    TowerProto* proto = getTowerProto(name, side);
    // Only the name is checked here; judging the level is left to the prototype.
    return proto ? proto->getProperty(level) : nullptr;
}

const PetProperty* UnitFactory::getPetProperty(const std::string& name, int level) const {
    const PetProto* proto = getPetProto(name);
    return proto ? proto->getProperty(level) : nullptr;
}

void UnitFactory::loadEnemyProtoWithFile(const std::string& file) {
    cvlog("\nUnitFactory::UnitFactory::loadEnemyProtoWithFile: %s begin", file);
    const xml::Element root = xml::load(file);
    // Enemy files add up: a file of three and one of two that share a name leave four records, the
    // shared one from the later file. A hero of the same name would be replaced as well.
    for (const xml::Element& enemy : root.children("e")) addRecord<EnemyProto>(roleProtos_, enemy);
    cvlog("UnitFactory::loadEnemyProtoWithFile %s, %s", file, root ? "success" : "fail");
}

void UnitFactory::loadHeroProtoWithFile(const std::string& file) {
    loadHeroes("loadHeroProtoWithFile", file, roleProtos_, false);
}

void UnitFactory::loadArenaHeroProtoWithFile(const std::string& file) {
    loadHeroes("loadArenaHeroProtoWithFile", file, arenaHeroProtos_, true);
}

void UnitFactory::loadTowerProtoWithFile(const std::string& file) {
    loadTowers("loadTowerProtoWithFile", file, towerProtos_, false);
}

void UnitFactory::loadArenaTowerProtoWithFile(const std::string& file) {
    loadTowers("loadArenaTowerProtoWithFile", file, arenaTowerProtos_, true);
}

void UnitFactory::loadPetProtoWithFile(const std::string& file) {
    cvlog("UnitFactory::loadPetProtoWithFile: %s begin", file);
    loadTable("loadPetProtoWithFile", file, petProtos_, [this](const xml::Element& root) {
        petProtos_.clear();
        for (const xml::Element& pets : root.children("pets")) {
            // The groups are flattened into one table, so a name repeated in another group
            // replaces the earlier pet.
            for (const xml::Element& pet : pets.children("p")) addRecord<PetProto>(petProtos_, pet);
        }
        for (const xml::Element& element : root.children("chance")) {
            PetChanceMap chances;
            chances.load(element);
            // The chances go to the pet system, not into a table here. A file without such an
            // element leaves those already set there alone.
            PetSystem::getInstance()->setPetChanceMap(std::move(chances));
        }
    });
}

void UnitFactory::loadAnimationsWithFile(const std::string& file) {
    cvlog("\nUnitFactory::loadAnimationsWithFile: %s begin", file);
    loadTable("loadAnimationsWithFile", file, animationProtos_, [this](const xml::Element& root) {
        animationProtos_.clear();
        const int indexStart = root.getInt("defaultIndexStart");
        const int count = root.getInt("defaultCount");
        const int step = root.getInt("defaultStep", 1);
        // At 0.125 seconds a frame, eight frames take one second. The four defaults are read once
        // from the root and handed to the load of each entry.
        const float interval = root.getFloat("defaultInterval", 0.125f);
        for (const xml::Element& animation : root.children("a")) {
            addRecord<AnimationProto>(animationProtos_, animation, indexStart, count, step, interval);
        }
    });
}

bool UnitFactory::loadMapInfoWithFile(const std::string& name) {
    cvlog("\nUnitFactory::loadMapInfoWithFile: %s begin", name);
    // Erasing first makes sure that a failed read leaves no old map under the name. Whoever still
    // shares the old one keeps it alive.
    mapInfos_.erase(name);
    auto map = std::make_shared<MapInfo>();
    // An empty name fails before any reading is tried.
    const bool loaded = !name.empty() && map->loadWithFile(name);
    if (loaded) mapInfos_[name] = std::move(map);
    cvlog("UnitFactory::loadMapInfoWithFile %s, %s", name, loaded ? "success" : "fail");
    return loaded;
}

std::shared_ptr<MapInfo> UnitFactory::getMapInfo(const std::string& name) {
    // Nothing is cached: two calls read the map twice and give two separate objects. The table is
    // indexed only after success, so a failure doesn't insert an empty entry.
    return loadMapInfoWithFile(name) ? mapInfos_[name] : nullptr;
}
