#pragma once

#include <string>

/// The saved counters of heroes and items. None of the setters flushes.
class FileStorage {
public:
    static int getHeroTotalEXP(const std::string& hero);
    static void setHeroTotalEXP(const std::string& hero, int experience);
    static int getHeroLevel(const std::string& hero);
    static void setHeroLevel(const std::string& hero, int level);
    static int getEquipFragmentCount(const std::string& fragment);
    static void setEquipFragmentCount(const std::string& fragment, int count);
    /// A count above 100000 is taken for tampering, and cut to its last three digits.
    static int getPetEggsCount();
    static void setPetEggsCount(int count);

    /// A hero's figures at its saved level without its equipment; 0 for a name that is no hero's.
    static int getHeroBaseHp(const std::string& hero);
    static int getHeroBaseAttack(const std::string& hero);
    static int getHeroBaseArmor(const std::string& hero);
};
