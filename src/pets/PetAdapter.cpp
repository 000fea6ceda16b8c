/*
 * Builds text keys and card picture names for pets, and stores two counters. The names are plain
 * joins, with no check that such a text or picture exists. Both counters default to 0 until they
 * are written.
 */
#include "pets/PetAdapter.h"

#include "framework/CVUserDefault.h"

using namespace corvane;

namespace {

constexpr char kMixTimesKey[] = "pet_mix_times";
constexpr char kMergeStonesKey[] = "pet_compose_card_num";

} // namespace

std::string PetAdapter::getPetNameStr(const std::string& kind) { return "pet_" + kind; }

// The target comes before the ability: range on cannon gives pet_att_cannon_range.
std::string PetAdapter::getPetAttributeDescFormat(const std::string& ability, const std::string& target) {
    return "pet_att_" + target + "_" + ability;
}

std::string PetAdapter::getPetSkillDescFormat(const std::string& skill) { return "pet_skill_" + skill; }

std::string PetAdapter::getPetCardTextureName(const std::string& kind, int level) {
    return kind + "_card_" + std::to_string(level) + ".png";
}

// This counter goes through the encrypted calls and the merge stones through the plain ones, so
// each getter must match its setter.
int PetAdapter::getPetMixTimes() { return CVUserDefault::getEncryptIntForKey(kMixTimesKey, 0); }

void PetAdapter::setPetMixTimes(int times) { CVUserDefault::setEncryptIntForKey(kMixTimesKey, times); }

int PetAdapter::getMergeStoneCount() { return CVUserDefault::getIntForKey(kMergeStonesKey, 0); }

void PetAdapter::setMergeStoneCount(int count) { CVUserDefault::setIntForKey(kMergeStonesKey, count); }
