#pragma once

#include "battle/RoleProto.h"

/// What the enemy data file says of one enemy kind.
struct EnemyProto : RoleProto {
    /// Reads an "e" element. A null element changes nothing.
    void load(const xml::Element& element);
    std::string desc() const override;

    int lifeCost = 1;
    int wood = 1;
    int bossLevel = 0;
};
