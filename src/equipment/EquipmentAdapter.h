#pragma once

#include <string>

#include "battle/ProtoTables.h"

class Role;

/// What screens and battles need of equipment: names of pictures and texts, drops, and the heroes' bonuses.
class EquipmentAdapter {
public:
    EquipmentAdapter() = delete;

    static std::string getEquipFragmentTextureName(const std::string& fragment);
    static std::string getTextureNameOfEquipmnet(const std::string& hero, const std::string& piece, int level);
    /// These four are text keys.
    static std::string getEquipAttributeDescFormat(const std::string& property);
    static std::string getEquipFragmentNameStr(const std::string& fragment);
    static std::string getEquipFragmentDescStr(const std::string& fragment);
    static std::string getEquipFragmentDescStr2(const std::string& fragment);
    /// The purple crystals that one fragment costs; unaffordable for an unknown quality.
    static int getEquipPriceByQuality(const std::string& quality);
    /// The animation in which a fragment of that quality drops.
    static std::string getAnimationName(const std::string& quality);

    /// Rolls a dying enemy's drop and shows it.
    static void enemyDie(const Role* enemy);
    /// Whether the fragment has yet to drop for the first time.
    static bool isEquipFragmentFirstDrop(const std::string& fragment);
    static void setEquipFragmentFirstDrop(const std::string& fragment);

    /// Raises the main heroes of a table that is fresh from its file; `arena` takes the opponent's equipment levels.
    static void applyEquipmentToHero(RoleProtoTable& heroes, bool arena);
    static float getValue(const std::string& hero, const std::string& piece, const std::string& property, bool arena);
    static bool isEquipAllTopLevel();
};
