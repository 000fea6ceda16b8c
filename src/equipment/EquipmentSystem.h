#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "equipment/EquipmentSysProto.h"
#include "framework/Singleton.h"

namespace EquipmentPiece {
inline constexpr char kHelmet[] = "helmet";
inline constexpr char kWeapon[] = "weapon";
inline constexpr char kArmor[] = "armor";
inline constexpr char kBoots[] = "boots";
inline constexpr std::array<const char*, 4> kAll{kHelmet, kWeapon, kArmor, kBoots};
} // namespace EquipmentPiece

/// How far the player has raised one piece of one hero.
struct EquipmentInfo {
    static constexpr int kMaxLevel = 3;
    static constexpr int kMaxSubLevel = 5;

    /// 1 to 15.
    int overallLevel() const { return kMaxSubLevel * (level - 1) + subLevel; }
    /// Kept within that range.
    void setOverallLevel(int overall);

    std::string target;
    std::string equipName;
    int level = 1;
    int subLevel = 1;
};

struct FragmentCount {
    std::string name;
    int count = 0;

    bool operator==(const FragmentCount&) const = default;
};

/// The heroes' equipment: its tables, the player's pieces, and the fragments dropped in the running battle.
/// Questions about a piece without a record or a prototype answer 0 or null. Changes are saved by `flush` alone.
class EquipmentSystem : public Singleton<EquipmentSystem> {
public:
    /// A hero's attribute with the range of the bar that shows it.
    struct HeroProperty {
        float value = 0;
        float min = 0;
        float max = 0;
    };

    /// Reads the saved pieces and gives every main hero those that it lacks.
    EquipmentSystem() { init(); }

    bool loadProtoWithFile(const std::string& path);
    void flush() const;

    const std::deque<EquipmentInfo>& getEquipmentInfos() const { return equipmentInfos_; }
    const EquipmentSysProto& getEquipmentSysProto() const { return equipmentSysProto_; }
    EquipmentInfo* getEquipmentInfo(const std::string& hero, const std::string& piece);
    const EquipmentProto* getEquipmentProto(const std::string& hero, const std::string& piece) const;

    /// The overall level, 1 to 15.
    int getEquipmentLevel(const std::string& hero, const std::string& piece);
    /// At the given overall level, or at the player's own when that is not positive.
    float getEquipmentValue(const std::string& hero, const std::string& piece, const std::string& property,
                            int overallLevel = -1);
    float getEquipmentValueNextLevel(const std::string& hero, const std::string& piece, const std::string& property);
    EquipmentValueType getEquipmentValueType(const std::string& hero, const std::string& piece,
                                             const std::string& property);
    /// For "hp", "attack", "armor" and "dodge".
    std::optional<HeroProperty> getHeroTotalProperty(const std::string& hero, const std::string& property) const;

    bool canUpgradeEquipment(const EquipmentInfo* info) const;
    /// How many of each of its fragments the piece's next step takes.
    std::vector<FragmentCount> getUpgradeNeeds(const EquipmentInfo& info) const;
    /// Takes one step and its fragments. The caller has checked the stock and charged the crystals.
    void upgradeEquipment(EquipmentInfo* info);
    /// Raises the piece to the top without taking fragments.
    bool upgradeEquipmentFinal(EquipmentInfo* info);
    /// The purple crystals that all fragments from here to the top would cost.
    int getUpgradeEquipmentFinalPrice(const EquipmentInfo* info) const;

    /// Every kind of fragment with the player's stock, in display order.
    std::vector<FragmentCount> sortEquipFragmentsAll() const;
    /// The running battle's drops, in display order.
    std::vector<FragmentCount> sortEquipFragmentsInBattle() const;

    /// Starts a battle's drops: forgets those of a battle that was quit, and notes whether the drop activity runs.
    void checkIfActivityInTime();
    /// Rolls one enemy's drop and notes it; empty for none.
    std::string getFragmentWhenEnemyDie(const std::string& enemy, int levelIndex);
    /// Moves a won battle's drops into the stock.
    void didGetEquipFragmentsInBattle();
    void clearEquipFragmentsInBattle() { equipFragmentsInBattle_.clear(); }
    const std::map<std::string, int>& getEquipFragmentsInBattle() const { return equipFragmentsInBattle_; }
    int getEquipFragmentsDropCountInBattle() const;
    /// Logs what one play of every campaign and expedition level would drop.
    void testEquipmentsDrops();

private:
    void init();
    void loadEquipmentInfos();
    const EquipmentProperty* findProperty(const std::string& hero, const std::string& piece,
                                          const std::string& property) const;
    float dropChance(const Fragment& fragment, int levelIndex) const;
    std::vector<FragmentCount> inDisplayOrder(std::vector<FragmentCount> fragments) const;

    std::deque<EquipmentInfo> equipmentInfos_;
    EquipmentSysProto equipmentSysProto_;
    std::map<std::string, int> equipFragmentsInBattle_;
    std::map<std::string, std::vector<std::string>> enemyFragments_;
    bool activityInTime_ = false;
};
