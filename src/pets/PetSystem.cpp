/*
 * Keeps the player's pets in memory, saves them as a JSON list and binds them to heroes.
 * Construction reads the stored list through `decode`, which drops records without a name, an id
 * or a valid level; `flush` writes the list back through `encode`. The lookups share `find`, a
 * linear search by one text field.
 */
#include "pets/PetSystem.h"

#include <algorithm>
#include <functional>

#include "app/DataModifyMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/StoredRecords.h"

using namespace corvane;

namespace {

constexpr char kStoreKey[] = "PetSystem_PetInfos";

json::Object encode(const std::unique_ptr<PetInfo>& pet) {
    json::Array abilities;
    // The rolled values are stored, so a loaded pet keeps its strength whatever the ranges of its
    // kind say.
    for (const auto& [name, target, value] : pet->abilities) {
        abilities.add(json::Object().add("name", name).add("value", value).add("target", target));
    }
    return json::Object()
        .add("uId", pet->uId)
        .add("name", pet->name)
        .add("level", pet->level)
        .add("subLevel", pet->subLevel)
        .add("skillName", pet->skillName)
        .add("bindHero", pet->bindHero)
        .add("abilities", abilities);
}

/// Null for a record that names no pet.
std::unique_ptr<PetInfo> decode(const json::Value& record) {
    auto pet = std::make_unique<PetInfo>();
    record.read("uId", pet->uId);
    record.read("name", pet->name);
    record.read("level", pet->level);
    record.read("subLevel", pet->subLevel);
    record.read("skillName", pet->skillName);
    record.read("bindHero", pet->bindHero);
    if (pet->name.empty() || pet->uId.empty()) {
        cvlog("PetSystem::loadPetInfo error, petName == %s, uId == %s", pet->name, pet->uId);
        return nullptr;
    }
    if (pet->level < 1) {
        cvlog("PetSystem::loadPetInfo level error, petName = %s, petLevel == %d", pet->name, pet->level);
        return nullptr;
    }

    for (const auto& ability : record["abilities"].items()) {
        // A nameless ability is left out, but the pet itself is kept.
        if (const std::string name = ability.getString("name"); !name.empty()) {
            pet->abilities.push_back({name, ability.getString("target"), ability.getFloat("value")});
        } else {
            cvlog("PetSystem::loadPetInfo error, ability name == null");
        }
    }
    return pet;
}

} // namespace

void PetSystem::init() {
    for (const auto& record : json::parse(CVUserDefault::getEncryptStringForKey(kStoreKey)).items()) {
        if (auto pet = decode(record)) petInfos_.push_back(std::move(pet));
    }
    sort();
}

void PetSystem::flush() {
    sort();
    storeJsonList(kStoreKey, petInfos_, encode);
    CVUserDefault::flush();
}

void PetSystem::sort() {
    // Level counts before sub-level: level 3 with sub-level 1 comes before level 2 with sub-level
    // 5. Equal pets keep their order, and records keep their addresses because only the owning
    // pointers move.
    std::ranges::stable_sort(petInfos_, std::greater<>(),
                             [](const auto& pet) { return std::pair(pet->level, pet->subLevel); });
}

std::vector<const PetInfo*> PetSystem::getPetInfos() const {
    std::vector<const PetInfo*> pets;
    for (const auto& pet : petInfos_) pets.push_back(pet.get());
    return pets;
}

const PetInfo* PetSystem::getPetInfo(const std::string& uId) const { return find(&PetInfo::uId, uId); }

const PetInfo* PetSystem::getBindPetInfoForHero(const std::string& hero) const {
    return find(&PetInfo::bindHero, hero);
}

void PetSystem::bindPetToHero(const std::string& uId, const std::string& hero) {
    PetInfo* pet = find(&PetInfo::uId, uId);
    // An unknown id ends here, before the hero loses its present pet.
    if (!pet) return;
    // Must come before the assignment: afterwards two pets could carry the hero's name, and the
    // search might clear the new one.
    unbindPetWithHero(hero);
    pet->bindHero = hero;
    DataModifyMgr::getInstance()->setIsModified(true);
}

void PetSystem::unbindPetWithHero(const std::string& hero) {
    if (PetInfo* pet = find(&PetInfo::bindHero, hero)) pet->bindHero.clear();
}

// The first match wins; for `bindHero`, an empty value finds a pet without a hero. A const method
// can return a writable record because constness does not pass through `unique_ptr`.
PetInfo* PetSystem::find(std::string PetInfo::*field, const std::string& value) const {
    const auto found = std::ranges::find(petInfos_, value, field);
    return found == petInfos_.end() ? nullptr : found->get();
}
