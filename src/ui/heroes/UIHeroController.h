#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "equipment/FragementAndLevelItem.h"
#include "framework/Singleton.h"

class HeroTeachLayer;
struct PetInfo;

/// What the menus share about heroes: the roster, the battle list, bound pets, skill names, where fragments drop and
/// whether equipment can be upgraded. It also relays hints to the heroes screen while that one is teaching.
class UIHeroController : public Singleton<UIHeroController> {
public:
    /// The preference that holds the campaign line-up, as names joined by commas.
    static constexpr char kBattleListKey[] = "battle_hero_list";

    void load();

    /// The first level listed for a fragment, or null.
    const FragementAndLevelItem* getFragementLevelByName(const std::string& fragment) const;
    /// Whether the fragments in stock pay for the piece's next step.
    bool hasEquipmentUpgrade(const std::string& hero, const std::string& piece) const;
    /// Whether the hero is owned and any of its pieces can be upgraded.
    bool hasHeroEquipmentUpgrade(const std::string& hero) const;

    /// The stored line-up, or `defaults` when none is stored.
    std::vector<std::string> getBattleHeros(std::vector<std::string> defaults = {}) const;
    std::vector<std::string> getHeroList() const;
    std::vector<std::string> getHeroSkills(const std::string& hero) const;
    /// The pets bound to the main heroes, in the heroes' order.
    std::vector<const PetInfo*> getHeroBlindPets() const;
    bool isPetHasBlinded(const PetInfo* pet) const;

    /// Null unless the heroes screen is running a tutorial.
    HeroTeachLayer* getHeroTeachLayer() const;
    void setHeroTeachLayer(HeroTeachLayer* layer);
    void addTeach(const std::string& key, engine::Vec2 position);
    void showTeach(const std::string& key);
    void hideTeach(const std::string& key);

private:
    std::unordered_map<std::string, std::vector<FragementAndLevelItem>> fragmentLevels_;
    engine::WeakPtr<HeroTeachLayer> heroTeachLayer_;
};
