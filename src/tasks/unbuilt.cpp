/*
 * These `create` functions build nothing: each returns null whatever it is given, so code linked
 * with them must test the pointer before using it.
 */
#include "tasks/screens/ActivityPromptDialog.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "tasks/screens/AchievementLayer.h"
#include "tasks/screens/DailyTaskLayer.h"

DailyTaskLayer* DailyTaskLayer::create(GameUILayer*) { return nullptr; }
AchievementLayer* AchievementLayer::create() { return nullptr; }
ActivityAndMessageLayer* ActivityAndMessageLayer::create(GameUILayer*) { return nullptr; }
ActivityPromptDialog* ActivityPromptDialog::create(GameUILayer*, ActivityPromptType) { return nullptr; }
