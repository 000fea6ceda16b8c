/*
 * Runs the screen that merges `kSlotCount` equal pets into one. The tier tabs and the board's
 * button lead to `initPetInfoByLevel`, which settles tier and sub-level, fills the slots and
 * previews the result. `merge` then works from whatever the slots hold.
 */
#include "pets/screens/PetMixLayer.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "framework/Log.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetCard.h"
#include "ui/UIToast.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kPadPicture[] = "images/pet_symbiosis_bg.png";

} // namespace

PetMixLayer::~PetMixLayer() { TextureCache::getInstance()->removeTextureForKey(kPadPicture); }

bool PetMixLayer::init(int level) {
    addHeader("pet_mix_page_title", [this] {
        corvane::cvlog("PetMixLayer onback");
        onBack();
    });
    for (int tier = 1; tier < PetInfo::kMaxLevel; ++tier)
        addTierTab(withSound([this, tier] { initPetInfoByLevel(tier, false); }));
    addTierTab([this] { initPetInfoByLevel(PetInfo::kMaxLevel, false); }, false);
    addBoard({}, [this] { initPetInfoByLevel(currentLevel_, true); });
    addRules("pet_mix_rule", 20);
    addResultPad(kPadPicture, "pet_mix_des");
    addCaption(addMainButton([this] { merge(); }), "pet_mix_btn");
    initPetInfoByLevel(level, false);
    return true;
}

void PetMixLayer::initPetInfoByLevel(int level, bool advance) {
    // A change of tier starts again at sub-level 1. This has to precede `findEquals`, which reads
    // both members.
    if (std::exchange(currentLevel_, level) != level) currentSubLevel_ = 1;
    if (advance && std::ssize(findEquals()) < kSlotCount)
        currentSubLevel_ = currentSubLevel_ % (PetInfo::kMaxSubLevel - 1) + 1;
    select(findEquals(), kSlotCount);
    selectTab(level);
    showUnsurePet(level, currentSubLevel_ + 1);
}

std::vector<const PetInfo*> PetMixLayer::findEquals() const {
    auto pets = findFreePets(currentLevel_);
    std::erase_if(pets, [this](const PetInfo* pet) { return pet->subLevel != currentSubLevel_; });
    return pets;
}

void PetMixLayer::merge() {
    if (selectedCount() < kSlotCount) {
        UIToast::showKey(this, "pets_mix_no_enough");
        return;
    }
    const PetInfo* pet = PetSystem::getInstance()->mergePets(selectedIds());
    // On null nothing is stored or announced, and the slots stay as they are.
    if (!pet) return;
    PetSystem::getInstance()->flush();
    announce(true, *pet);
}
