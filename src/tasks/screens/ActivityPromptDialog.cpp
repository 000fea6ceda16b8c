/*
 * Builds a dialog around the picture of one activity, found through a table that ties each prompt
 * type to an activity name and a static flag. `init` clears the flag without testing it, so asking
 * whether a prompt is still due is left to the caller.
 */
#include "tasks/screens/ActivityPromptDialog.h"

#include "tasks/ActivityMgr.h"
#include "tasks/screens/ActivityPoster.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

/// By `ActivityPromptType`.
constexpr std::pair<const char*, bool*> kPrompts[] = {
    {ActivityName::kHappyWeekend, &ActivityPromptDialog::isShowShopDiscount},
    {ActivityName::kHappyMixPetTime, &ActivityPromptDialog::isShowPetMix},
    {ActivityName::kExtDrop, &ActivityPromptDialog::isShowExpDrop},
};

} // namespace

ActivityPromptDialog* ActivityPromptDialog::create(GameUILayer* owner, ActivityPromptType type) {
    return withInit(make<ActivityPromptDialog>(owner), type);
}

bool ActivityPromptDialog::init(ActivityPromptType type) {
    if (!initPaperStage("ui_header_tab_activity")) return false;
    // The enum value is the index, so the table must keep the enum's order and hold a row for each
    // value.
    const auto [name, isDue] = kPrompts[static_cast<int>(type)];
    *isDue = false;
    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(name);
    // Without a valid activity or a readable picture the stage stays bare, yet `init` succeeds and
    // the flag stays cleared.
    if (Texture* picture = activity ? ActivityPoster::load(*activity) : nullptr) {
        put(contentPanel_, Sprite::createWithTexture(picture),
            centerOf(contentPanel_).shifted(0, -20).scaled(ActivityPoster::kDialogScale));
    }
    return true;
}
