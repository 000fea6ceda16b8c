#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

class Pet;
struct PetInfo;

/// The pets of the battle, by the unique id of their record. None leaves before the battle ends.
class PetController {
public:
    using PetTable = std::map<std::string, engine::RefPtr<Pet>>;

    PetController();
    ~PetController();

    /// Brings in the pets of both sides' heroes and applies their abilities. The hero controller binds them later.
    void init();
    void update(float dt);
    /// Null for no record, and for one of an unknown kind.
    Pet* producePet(const PetInfo* info);

    /// By unit id.
    Pet* getPetById(int id) const;
    const PetTable& getPets() const { return pets_; }

private:
    void produceDefenders();
    void applyAbilities() const;

    PetTable pets_;
};
