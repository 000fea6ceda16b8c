/*
 * Marks six arena lessons as finished, then flushes once so that a single write covers them all.
 */
#include "arena/PvpUIAdapter.h"

#include "framework/CVUserDefault.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"

void PvpUIAdapter::uploadedDefense() {
    using namespace TutorialKey;
    for (const char* key : {kPvpRule, kPvpToSelectHero, kPvpSelectHero, kPvpToSelectSkill, kPvpSelectSkill, kPvpEdit}) {
        TutorialAdapter::finishTutorial(key);
    }
    corvane::CVUserDefault::flush();
}
