#pragma once

#include <string>

#include "framework/Singleton.h"

class Role;

/// Reads the audio table, and knows the events that belong to units. A null role is silent.
class AudioResConfig : public Singleton<AudioResConfig> {
public:
    void loadWithFile(const std::string& path) const;
    static std::string getFinalFileName(const std::string& audio);

    void playRoleAttackBegin(const Role*) const {}
    void playRoleAttack(const Role* role, bool critical = false) const;
    void playRoleDie(const Role* role) const;
    void playHireHero(const std::string& hero) const;
};
