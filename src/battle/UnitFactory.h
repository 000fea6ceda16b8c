#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/ProtoTables.h"
#include "battle/RoleProto.h"
#include "framework/Singleton.h"
#include "units/towers/TowerProto.h"

class Buffer;
class Bullet;
class Enemy;
class Hero;
class MapInfo;
class Pet;
class Tower;
struct AnimationProto;
struct BufferInfo;
struct EnemyInfo;
struct EnemyProto;
struct HeroProto;
struct PetInfo;
struct PetProperty;
struct PetProto;

/// Turns names into battle objects, and keeps the prototype tables read from the data files. Talents and equipment are
/// folded into the prototypes as they load. The arena opponent (side Red) has tower and hero tables of its own.
class UnitFactory : public Singleton<UnitFactory> {
public:
    using AnimationProtoTable = std::unordered_map<std::string, std::unique_ptr<AnimationProto>>;
    using PetProtoTable = std::unordered_map<std::string, std::unique_ptr<PetProto>>;
    using MapInfoTable = std::unordered_map<std::string, std::shared_ptr<MapInfo>>;

    UnitFactory();
    ~UnitFactory();

    /// Each gives an object that lives to the end of the frame unless it is kept, or null for an unknown name.
    Enemy* createEnemey(const EnemyInfo& info) const;
    Hero* createHero(const std::string& name, int level, PVPFaction side) const;
    Tower* createTower(const std::string& name, int level, const PropertyMap* extProperty, PVPFaction side);
    Pet* createPet(const PetInfo& info) const;
    Bullet* createBullet(const std::string& name) const;
    Buffer* createBuffer(const BufferInfo& info) const;
    template <class Kind>
    Kind* createBullet() const {
        return static_cast<Kind*>(createBullet(Kind::kName));
    }

    /// Each gives null for an unknown name. A record lasts only until its table is loaded again.
    RoleProto* getRoleProto(const std::string& name, PVPFaction side = PVPFaction::None) const;
    HeroProto* getHeroProto(const std::string& name, PVPFaction side = PVPFaction::None) const;
    EnemyProto* getEnemyProto(const std::string& name) const;
    TowerProto* getTowerProto(const std::string& name, PVPFaction side = PVPFaction::None);
    AnimationProto* getAnimationProto(const std::string& name) const;
    PetProto* getPetProto(const std::string& name) const;
    TowerProperty* getTowerProperty(const std::string& name, int level, PVPFaction side = PVPFaction::None);
    const PetProperty* getPetProperty(const std::string& name, int level) const;

    /// A file that can't be read or parsed leaves its table as it was.
    void loadEnemyProtoWithFile(const std::string& file);
    void loadHeroProtoWithFile(const std::string& file);
    void loadTowerProtoWithFile(const std::string& file);
    void loadArenaHeroProtoWithFile(const std::string& file);
    void loadArenaTowerProtoWithFile(const std::string& file);
    void loadPetProtoWithFile(const std::string& file);
    void loadAnimationsWithFile(const std::string& file);

    /// False when the map can't be read; none is held under the name then.
    bool loadMapInfoWithFile(const std::string& name);
    /// Reads the map afresh; null when that fails. A description handed out earlier stays valid.
    std::shared_ptr<MapInfo> getMapInfo(const std::string& name);

    TowerProtoTable& getTowerProtosMap() { return towerProtos_; }
    RoleProtoTable& getRoleProtosMap() { return roleProtos_; }
    TowerProtoTable& getArenaTowerProtosMap() { return arenaTowerProtos_; }
    RoleProtoTable& getArenaHeroProtosMap() { return arenaHeroProtos_; }
    AnimationProtoTable& getAnimationProtosMap() { return animationProtos_; }
    PetProtoTable& getPetProtosMap() { return petProtos_; }
    MapInfoTable& getMapInfosMap() { return mapInfos_; }
    const std::vector<std::string>& getMainHeroNames() const { return mainHeroNames_; }
    void setMainHeroNames(std::vector<std::string> names) { mainHeroNames_ = std::move(names); }

private:
    TowerProtoTable towerProtos_;
    RoleProtoTable roleProtos_; ///< enemies and heroes
    TowerProtoTable arenaTowerProtos_;
    RoleProtoTable arenaHeroProtos_;
    AnimationProtoTable animationProtos_;
    PetProtoTable petProtos_;
    MapInfoTable mapInfos_;
    std::vector<std::string> mainHeroNames_;
};
