/*
 * Shows the achievements as rows with a progress bar and either a claim button, a mark for a
 * claimed reward or a greyed plate for an unfinished goal. The constructor sorts them before init
 * builds the list, and rows are looked up by their place in that order, so the order must hold
 * while the layer lives. For this reason saveSort waits for the destructor.
 */
#include "tasks/screens/AchievementLayer.h"

#include "framework/AudioMgr.h"
#include "tasks/AchievementTunables.h"
#include "tasks/Claims.h"
#include "tasks/screens/GrantViews.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace engine;
using namespace ui;

AchievementLayer::AchievementLayer() : TabbedLayer("um_page_AchievementScene") { AchievementTunables::diplaySort(); }

AchievementLayer::~AchievementLayer() { AchievementTunables::saveSort(); }

bool AchievementLayer::init() {
    if (!TabbedLayer::init()) return false;
    addBackdrop();
    addTitleTab("ui_header_tab_achievement");
    addCrystalBar();
    addSheet(480, 893);
    list_ = ListView::create(screenSize(860, 383), screenSize(860, 145), AchievementTunables::getAchievementCount,
                             std::bind_front(&AchievementLayer::fillRow, this));
    put(this, list_, toScreen({50, 60}));
    return true;
}

void AchievementLayer::fillRow(Node* cell, int row) {
    const AchievementInfo& achievement = *AchievementTunables::getAchievementInfo(row);
    const int value = achievement.value, request = achievement.request;
    addPicture(cell, "achiement_icon_bg.png", onScreen(62, 76));
    addPicture(cell, achievement.title + ".png", onScreen(62, 76));
    addText(cell, achievement.title, FntName::Button, onScreen(130, 122).anchored(0, 1).scaled(0.916f));
    wrap(addText(cell, achievement.des, FntName::Content, onScreen(130, 92).anchored(0, 1).scaled(0.833f).tinted(kInk)),
         496 * minScale());
    addPicture(cell, "achiement_bar_0.png", onScreen(306, 40));
    // In percent: 3 of 4 gives 75. The floor of 1 keeps a request of 0 from dividing by zero.
    addBar(cell, "achiement_bar_1.png", onScreen(306, 40), 100.0f * value / std::max(request, 1));
    // A negative value is shown without its sign.
    addLabel(cell, corvane::format("(%d/%d)", std::abs(value), request), FntName::Button,
             onScreen(496, 40).anchored(0, 0.5).scaled(0.75f));
    addClaimButton(cell, achievement, row);

    if (row + 1 == AchievementTunables::getAchievementCount()) return;
    Sprite* line = addPicture(cell, "ui_skill_bg_paper_line.png", toScreen({420, 2}));
    line->setRotation(90);
    // After the quarter turn the picture's y axis lies across the row, so this scale sets the
    // line's length.
    line->setScaleY(minScale() * 850 / 376);
}

void AchievementLayer::addClaimButton(Node* cell, const AchievementInfo& achievement, int row) {
    const Spot spot = onScreen(760, 72);
    const std::string bonus = std::to_string(achievement.bonus);
    if (achievement.isClaimable()) {
        // The row number is captured, not the achievement, which is looked up again at the tap;
        // that works only while the order is unchanged.
        MenuItem* button = addButton(cell, "ach_btn_yellow.png", spot, [this, row] {
            corvane::playEffect("ui_achievement");
            floatGrant(claims::claim(*AchievementTunables::getAchievementInfo(row)));
            // Comes after the claim, so that the row is filled again from the state the claim has
            // left.
            list_->updateRow(row);
        });
        const float y = button->getContentCenter().y - 15;
        addText(button, "ui_button_receive", FntName::Button, centerOf(button).shifted(0, 15).scaled(1.0833f));
        addPicture(button, "blue_crystal.png", at(63, y).scaled(0.8f));
        addLabel(button, bonus, FntName::Title, at(92, y).anchored(0, 0.5).scaled(0.7f));
    } else if (achievement.isFinished()) {
        addPicture(cell, "ach_recieved.png", spot);
    } else {
        Sprite* plate = addPicture(cell, "ach_btn_grey.png", spot);
        const float y = plate->getContentCenter().y;
        plate->setOpacity(76);
        addPicture(plate, "blue_crystal.png", {55, y});
        addLabel(plate, bonus, FntName::Title, at(100, y).anchored(0, 0.5).scaled(0.6f));
    }
}
