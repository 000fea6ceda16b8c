/*
 * Lists every tier of seven kinds of pet and hands the list to the paging of HandbookCatalogue.
 * init() fixes the order once, so entry numbers keep their meaning for the life of the widget.
 * Whether a pet was met is asked of HandbookMgr each time a page is drawn: a redraw can turn a
 * silhouette into a picture, but its kind moves forward only in a newly built widget.
 */
#include "ui/handbook/HandbookPetWidget.h"

#include <algorithm>

#include "battle/UnitFactory.h"
#include "framework/EffectSprite.h"
#include "framework/ResolutionMgr.h"
#include "pets/PetAdapter.h"
#include "pets/PetInfo.h"
#include "pets/PetProto.h"
#include "ui/Layout.h"
#include "ui/handbook/HandbookMgr.h"

using namespace engine;
using namespace ui;

namespace {

// One column for each tier lets a kind fill exactly one row. Raising PetInfo::kMaxLevel calls for
// more names in kTierHeaders, since the missing ones would be null.
constexpr int kColumns = PetInfo::kMaxLevel;
constexpr int kRows = 3;
constexpr const char* kTierHeaders[kColumns] = {"Pokedex_pet_star_level.png", "Pokedex_pet_moon_level.png",
                                                "Pokedex_pet_sun_level.png", "Pokedex_pet_crown_level.png"};

// Rows count downwards from 0. Row -1, at y 403, holds the tier headers.
Spot getPetPoint(int column, int row) { return onScreen(149 + 100 * column, 313 - 90 * row); }

// The files count tiers from 0, so a slime of level 1 uses "slime_0.png".
std::string getPetImage(const UIPetInfo& pet) { return corvane::format("%s_%d.png", pet.kind, pet.level - 1); }

/// The ability's text, with the range from the first sub-level to the last in place of one number.
std::string describe(const Ability& ability) {
    // The first sub-level has `min` itself and the last stays one step short of `max`. If there
    // were 5 sub-levels, 0.1 to 0.6 would give steps of 0.1 and a top of 50, and the "50" in the
    // text would become "10~50".
    const float step = (ability.max - ability.min) / PetInfo::kMaxSubLevel;
    const float top = (ability.min + (PetInfo::kMaxSubLevel - 1) * step) * 100;
    std::string text = StringTunables::format(PetAdapter::getPetAttributeDescFormat(ability.name, ability.target), top);
    // A text that does not contain the rounded top value is returned unchanged.
    if (const auto number = text.find(corvane::format("%.0f", top)); number != std::string::npos) {
        text.insert(number, std::to_string(static_cast<int>(ability.min * 100)) + "~");
    }
    return text;
}

// A factor on the scale of the detail lines, smaller for languages with longer texts: German gets
// 0.833 * 0.86, about 0.72.
float textSizeOfLanguage() {
    if (StringTunables::isLocaleEnglish()) return 0.95f;
    if (StringTunables::isLocaleRussian()) return 0.9f;
    const bool isWordy =
        StringTunables::isLocaleGerman() || StringTunables::isLocalePortuguesa() || StringTunables::isLocaleSpanish();
    return isWordy ? 0.86f : 1;
}

} // namespace

bool UIPetInfo::isMet() const { return HandbookMgr::getInstance()->getPetUnlockStatus(kind, level); }

bool HandbookPetWidget::init() {
    // Has to come before build(), which draws the first page from these entries.
    initPetData();
    for (int column = 0; column < kColumns; ++column) addPicture(this, kTierHeaders[column], getPetPoint(column, -1));

    // Met kinds lead the list, so the first met pet lies in the first row and thus on the page
    // that opens. If none is met, entry 0 is chosen and its details are shown all the same.
    const auto firstMet = std::ranges::find_if(entries_, &UIPetInfo::isMet);
    build(std::ssize(entries_), kColumns * kRows, 40, firstMet == entries_.end() ? 0 : firstMet - entries_.begin());
    return true;
}

// One met tier brings the whole kind forward, which keeps its tiers together in a row. Both groups
// keep the order written here: with only "mogo" met, the rows begin with mogo, gollum and imp.
void HandbookPetWidget::initPetData() {
    std::vector<UIPetInfo> unmet;
    for (const char* kind : {"gollum", "imp", "mogo", "sapling", "slime", "stonebaby", "turtle"}) {
        std::vector<UIPetInfo> tiers;
        for (int level = 1; level <= PetInfo::kMaxLevel; ++level) tiers.push_back({kind, level});
        std::ranges::copy(tiers, std::back_inserter(std::ranges::any_of(tiers, &UIPetInfo::isMet) ? entries_ : unmet));
    }
    std::ranges::copy(unmet, std::back_inserter(entries_));
}

void HandbookPetWidget::createItem(Node* page, int entry, int slot, bool isSelected) {
    const UIPetInfo& pet = entries_[entry];
    const Spot spot = getPetPoint(slot % kColumns, slot / kColumns);
    Node* figure = nullptr;
    if (pet.isMet()) {
        addPicture(page, isSelected ? "handbook_enemy_select.png" : "handbook_enemy_normal.png", spot);
        // Only met pets get a button, so a silhouette cannot be chosen by a tap.
        figure = addPlainButton(page, getPetImage(pet), spot, [this, entry] { select(entry); });
    } else {
        addPicture(page, "Pokedex_pet_frame.png", spot);
        auto* silhouette = corvane::ResolutionMgr::getInstance()->makeEffectSprite(getPetImage(pet));
        silhouette->setEffect(corvane::EffectColorful::create());
        figure = add(page, silhouette, spot);
    }
    // Lowers the figure by a fifth of its height as drawn: one 80 high is placed 16 below the
    // spot.
    figure->setPositionY(spot.position.y - 0.2f * figure->getBoundingBox().size.height);
}

void HandbookPetWidget::addDetails(Node* details, int entry) {
    const UIPetInfo& pet = entries_[entry];
    addText(details, PetAdapter::getPetNameStr(pet.kind), FntName::Button, onScreen(749, 291).anchored(0.5, 1));
    Node* background = addPicture(details, "Pokedex_pet_bg.png", onScreen(749, 369));

    const PetProperty* property = UnitFactory::getInstance()->getPetProperty(pet.kind, pet.level);
    // Without a record the panel ends at the name and the background.
    if (!property) return;
    addPicture(background, PetAdapter::getPetCardTextureName(pet.kind, pet.level),
               at(background->getContentCenter().x, 0).anchored(0.5, 0).scaled(0.65f));

    Spot cursor = onScreen(620, 258).anchored(0, 1).scaled(0.833f * textSizeOfLanguage());
    const Size widthAndGap = screenSize(250, 4);
    // Hangs a line by its top left corner at the cursor and moves the cursor below it. The height
    // is taken after wrapping, so a text of two lines pushes the next one down by both.
    const auto addLine = [&](const std::string& text, Color3 color) {
        Label* line = wrap(addLabel(details, text, FntName::Content, cursor.tinted(color)), widthAndGap.width);
        cursor.position.y -= line->getBoundingBox().size.height + widthAndGap.height;
    };
    for (const Ability& ability : property->abilities) addLine(describe(ability), kInk);
    for (const SkillInfo& skill : property->skillInfos) {
        addLine(StringTunables::getString(PetAdapter::getPetSkillDescFormat(skill.name)), kPowerInk);
    }
}
