/*
 * Builds the parts that the level cards share: a box with the level's description and the player's
 * records, and the fight button. The records are first laid out as title and value side by side,
 * then measured, and rearranged only if one of them is too wide.
 */
#include "modes/screens/ModeLevelCard.h"

#include "ui/Layout.h"

using namespace engine;
using namespace ui;

void ModeLevelCard::addRecordBox(float y, const std::string& descriptionKey, const std::vector<Record>& records,
                                 Stacking stacking) {
    constexpr float kLeft = 506, kWidestLine = 205;
    addPanel(contentPanel_, "endless_battle_cell_bg.png", {226, 253}, {604, y}, {11, 10, 6, 6});
    wrap(addText(contentPanel_, descriptionKey, FntName::Content,
                 at(kLeft, y + 108).anchored(0, 1).scaled(0.833f).tinted({125, 87, 42})),
         207);

    std::vector<std::pair<Label*, Label*>> lines;
    bool fits = true;
    for (const Record& record : records) {
        const Spot start = at(kLeft, record.y).anchored(0, 0.5);
        Label* title =
            addText(contentPanel_, record.titleKey, FntName::Content, start.scaled(0.833f).tinted(kHeadingInk));
        Label* value = addLabel(
            contentPanel_, record.value, FntName::Content,
            start.shifted(title->getBoundingBox().size.width, 0).scaled(record.valueScale).tinted({83, 96, 1}));
        // A value may reach x = 506 + 205 = 711. One that goes further makes every line stack, so
        // that the records keep a common look.
        fits &= value->getBoundingBox().maxX() <= kLeft + kWidestLine;
        lines.emplace_back(title, value);
    }
    if (fits) return;
    for (const auto& [title, value] : lines) {
        // The value returns to its title's left edge, lower by the title's height plus the gap;
        // its scale is multiplied, not replaced.
        value->setPosition(title->getPosition() - Vec2(0, title->getBoundingBox().size.height + stacking.gap));
        value->setScale(value->getScale() * stacking.scale);
    }
}

void ModeLevelCard::addFightButton(MenuCallback onTap) {
    addCaption(addButton(contentPanel_, "endless_battle_btn.png", {603, 56}, withSound(std::move(onTap))),
               "ui_button_fight");
}
