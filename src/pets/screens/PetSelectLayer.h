#pragma once

#include <string>
#include <vector>

#include "ui/NoTouchLayer.h"

struct PetInfo;

/// Lets the player pick pets. On closing it posts `Notify::kPetSelectResult` with an array of their unique ids.
class PetSelectLayer final : public NoTouchLayer {
public:
    static constexpr int kEveryLevel = 5;

    static PetSelectLayer* create(GameUILayer* owner, std::vector<const PetInfo*> chosen, int level,
                                  const std::string& hero, bool single);
};
