/*
 * Supplies what the pet screens share: the drawing of a pet's card and its marks, and the list of
 * pets free to be used. The table asks PetCardSource for cells, which are reused where possible,
 * emptied and passed to the derived class's fillCell; addPetCard can then draw a whole card into
 * one. A level outside the known tiers yields an empty name, then an empty picture name, and
 * addMarkRow finally draws nothing for it.
 */
#include "pets/screens/PetCard.h"

#include "engine/Engine.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

struct LineLayout {
    // Multiplies the base text scale of 0.833, so 0.9 gives about 0.75.
    float factor;
    float gap = 0;
    // Height of the first line's upper edge in the cell, as the text is anchored at its top left.
    float top = 196;
};

LineLayout lineLayout() {
    using Texts = StringTunables;
    if (Texts::isLocaleChina() || Texts::isLocaleChinaComplex()) return {0.9f, 10, 178};
    if (Texts::isLocaleEnglish()) return {0.9f};
    if (Texts::isLocaleRussian()) return {0.88f};
    if (Texts::isLocaleGerman() || Texts::isLocalePortuguesa() || Texts::isLocaleSpanish()) return {0.83f};
    return {1};
}

void addPowers(Node* cell, const PetInfo& pet) {
    const LineLayout layout = lineLayout();
    Spot next = onScreen(18, layout.top).anchored(0, 1).scaled(0.833f * layout.factor);
    const auto addLine = [&](const std::string& text, Color3 ink) {
        const Label* line = wrap(addLabel(cell, text, FntName::Content, next.tinted(ink)), toScreen({218, 0}).x);
        // The height is measured after wrapping, so a description that takes two rows pushes the
        // next one down by both.
        next.position.y -= line->getBoundingBox().size.height + toScreen({0, layout.gap}).y;
    };
    for (const AbilityInfo& ability : pet.abilities) {
        const std::string key = PetAdapter::getPetAttributeDescFormat(ability.name, ability.target);
        // Ability values are fractions: 0.15 goes into the text as 15.
        addLine(StringTunables::format(key, ability.value * 100), kInk);
    }
    if (!pet.skillName.empty())
        addLine(StringTunables::getString(PetAdapter::getPetSkillDescFormat(pet.skillName)), kPowerInk);
}

} // namespace

std::string petTierName(int level) {
    constexpr const char* kNames[] = {"star", "moon", "sun", "crown"};
    // The range test comes before the lookup, so level 0 gives an empty string instead of an index
    // of -1. The list must have a name for each level up to kMaxLevel.
    return level >= 1 && level <= PetInfo::kMaxLevel ? kNames[level - 1] : "";
}

std::string petTierMark(int level) {
    const std::string tier = petTierName(level);
    return tier.empty() ? tier : "small_" + tier + ".png";
}

std::string petCardPicture(const PetInfo& pet) { return PetAdapter::getPetCardTextureName(pet.name, pet.level); }

void addMarkRow(Node* parent, const std::string& picture, int count, const Spot& centre, float pitch) {
    if (picture.empty()) return;
    // Offsets are symmetric about the centre. At scale 1 and pitch 25, three marks stand at -25, 0
    // and 25, two at -12.5 and 12.5; dividing by 2.0 keeps the half step. A count of zero draws
    // nothing.
    for (int i = 0; i < count; ++i)
        addPicture(parent, picture, centre.shifted((i - (count - 1) / 2.0) * pitch * centre.scale, 0));
}

std::vector<const PetInfo*> findFreePets(int level) {
    auto pets = PetSystem::getInstance()->getPetInfos();
    // Erasing keeps the order of the remaining pets, so the order of the result is the one
    // PetSystem delivers.
    std::erase_if(pets, [level](const PetInfo* pet) {
        return (level != kEveryPetLevel && pet->level != level) ||
               UIHeroController::getInstance()->isPetHasBlinded(pet);
    });
    return pets;
}

Size PetCardSource::tableCellSizeForIndex(TableView*, int) { return screenSize(254, 431); }

TableViewCell* PetCardSource::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the card it showed before.
    cell->removeAllChildren();
    fillCell(cell, index);
    return cell;
}

void PetCardSource::addCardTable(Node* parent, Vec2 corner, Size size) {
    table_ =
        add(parent, TableView::create(this, screenSize(size.width, size.height), ScrollView::Direction::Horizontal),
            toScreen(corner));
}

Sprite* PetCardSource::addCardBackground(Node* cell) {
    Sprite* background = addPicture(cell, "pet_cell_bg.png", onScreen(4, -2).anchored(0, 0));
    stretch(background);
    return background;
}

void PetCardSource::addCardFace(Node* cell, const std::string& picture, const std::string& title) {
    addPicture(cell, picture, onScreen(127, 247).anchored(0.5, 0).scaled(0.8f));
    addLabel(cell, title, FntName::Button, onScreen(127, 209).scaled(0.916f));
}

Sprite* PetCardSource::addPetCard(Node* cell, const PetInfo& pet) {
    Sprite* background = addCardBackground(cell);
    stretch(addPanel(cell, "pet_icon_pad.png", {217, 184}, onScreen(127, 317), {16, 11, 20, 20}));
    addCardFace(cell, petCardPicture(pet), StringTunables::getString(PetAdapter::getPetNameStr(pet.name)));
    addMarkRow(cell, petTierMark(pet.level), pet.subLevel, onScreen(127, 241));
    addPowers(cell, pet);
    return background;
}
