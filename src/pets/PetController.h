#pragma once

#include <map>

#include "engine/core/Ref.h"

class Pet;

/// The pets of the battle, by the unique id of their record.
class PetController {
public:
    void init();
    void update(float dt);

    /// By unit id.
    Pet* getPetById(int id) const;
    const std::map<int, engine::RefPtr<Pet>>& getPets() const { return pets_; }

private:
    std::map<int, engine::RefPtr<Pet>> pets_;
};
