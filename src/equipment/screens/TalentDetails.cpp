/*
 * Fills the sheet for one talent, starting from an empty node at each refresh. The description is
 * there in both cases; below it an unlocked talent gets its values and an offer, and a locked one
 * gets the parents it waits for. The sheet changes no talent itself: its button only calls the
 * callback given at creation, and the owner has to call refreshTalentState again after a change.
 */
#include "equipment/screens/TalentDetails.h"

#include "equipment/TalentModel.h"
#include "ui/Layout.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

/// The value type of a talent that is simply learned or not.
constexpr int kLearnedType = 0;
constexpr Color3 kValueColor{215, 87, 17};

Spot textSpot(double x, double y) { return onScreen(x, y).scaled(0.8333f).tinted(kInk); }

// The type picks the notation. A value of 12.9 reads "+12%" as type 1, since the cast drops the
// fraction, and "12.90s" as type 2. Any type outside 1 to 8 gives an empty text, without even the
// caption.
std::string formatValue(const char* captionKey, int type, float value) {
    const std::string caption = StringTunables::getString(captionKey);
    const int whole = static_cast<int>(value);
    switch (type) {
        case 1: return format("%s+%d%%", caption, whole);
        case 2: return format("%s%.2fs", caption, value);
        case 3: return format("%s%.2f/s", caption, value);
        case 4: return format("%s%d%%", caption, whole);
        case 5: return format("%s%d", caption, whole);
        case 6: return format("%s%.2f", caption, value);
        case 7: return format("%s+%d", caption, whole);
        case 8: return format("%s-%d%%", caption, whole);
        default: return {};
    }
}

} // namespace

void TalentDetails::refreshTalentState(const TalentItem& talent) {
    // Without this the texts and buttons of the talent shown before would stay under the new ones.
    // The callback is a field, not a child, so it outlives the clearing.
    removeAllChildren();
    addDescription(talent);
    if (TalentModel::getInstance()->isUnlock(talent.getName())) {
        addValues(talent);
        addOffer(talent);
    } else {
        addRequirements(talent);
    }
}

void TalentDetails::addDescription(const TalentItem& talent) {
    addPicture(this, "ui_icon_paper_bg_0.png", onScreen(751, 384));
    addPicture(this, talent.getName() + "_l.png", onScreen(751, 384));
    addText(this, talent.getTitle(), FntName::Button, onScreen(751, 340).anchored(0.5, 1).scaled(0.916f));
    wrap(
        addText(this, talent.getText(), FntName::Content, onScreen(604, 310).anchored(0, 1).scaled(0.75f).tinted(kInk)),
        screenSize(295, 0).width);
}

// Gives each parent a row with its picture and the level it must reach. The rows go down by 40
// from the heading's height, so three parents stand at 205, 165 and 125.
void TalentDetails::addRequirements(const TalentItem& talent) {
    double y = 205;
    addText(this, "talent_request", FntName::Content, textSpot(604, y).anchored(0, 0.5));
    for (const auto& parent : talent.getParents()) {
        addPicture(this, parent.name + "_l.png", onScreen(720, y).scaled(0.5f));
        addLabel(this, format("Lv.%d", static_cast<int>(parent.requestLevel)), FntName::Content, textSpot(780, y));
        y -= 40;
    }
}

void TalentDetails::addValues(const TalentItem& talent) {
    const auto addLine = [this](const std::string& text, double y) {
        addLabel(this, text, FntName::Content, textSpot(751, y).tinted(kValueColor));
    };
    // This type has to be handled first, because formatValue knows no notation for it and would
    // return an empty line.
    if (talent.getType() == kLearnedType) {
        const char* state = talent.isFinished() ? "talent_has_learned" : "talent_has_not_learned";
        addLine(StringTunables::getString("talent_current") + StringTunables::getString(state), 186);
        return;
    }
    addLine(formatValue("talent_current", talent.getType(), talent.getValue()), 186);
    // A finished talent has no next level, so its second line is left out.
    if (!talent.isFinished()) addLine(formatValue("talent_next", talent.getType(), talent.getNextValue()), 154);
}

void TalentDetails::addOffer(const TalentItem& talent) {
    // Until hard mode is enabled, a talent stops at its limit for normal mode. With a limit of 3,
    // level 2 still gets an offer and level 3 gets the notice.
    const bool isCapped =
        !LevelTunables::isMissionEnable(GameMode::kHard) && talent.getCurrentLevel() == talent.getLimitLevelInNormal();
    if (talent.isFinished() || isCapped) {
        // When a talent is both finished and capped, the notice of the highest level wins, since
        // finishing normal mode would bring it nothing more.
        const char* notice = talent.isFinished() ? "talent_max_level" : "talent_request_completed_normal_mode";
        wrap(addText(this, notice, FntName::Content, textSpot(752, 86)), screenSize(295, 0).width, TextAlign::Center);
        return;
    }
    addPicture(this, "handbook_line.png", onScreen(759, 119));
    addPicture(this, "blue_crystal.png", onScreen(708, 119));
    addLabel(this, std::to_string(talent.getCostCoins()), FntName::Title, onScreen(759, 119).scaled(0.6111f));
    addCaption(addButton(this, "btn_yellow_normal.png", onScreen(752, 64), onUpgrade_), "ui_button_upgrade");
}
