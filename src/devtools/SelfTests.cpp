#include "devtools/SelfTests.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/Base64.h"
#include "framework/CVUserDefault.h"
#include "hud/UnitUnlockLayer.h"
#include "tasks/AchievementTunables.h"

using namespace engine;

namespace {

constexpr const char* kEvolvedTowers[] = {"alchemist_lab", "flying_fortress", "super_cannons", "artillery",
                                          "steel_works",   "steam_works",     "power_tower",   "black_arts_tower"};

void logHeading(const char* heading) { engine::log("********************** %s ***********************", heading); }

template <class Convert>
void logSamples(const char* heading, const char* prefix, Convert convert) {
    logHeading(heading);
    for (const char* sample : {"int", "int64", "string"})
        engine::log("%s%s --> %s", prefix, sample, std::string(convert(sample)).c_str());
}

} // namespace

PagedTest::PagedTest(int pages) {
    addTouchListener([this, pages](const Touch&) {
        if (next_ < pages) {
            removeAllChildren();
            showPage(next_++);
        }
        return false;
    });
}

AchievementTest::AchievementTest() : PagedTest(AchievementTunables::getAchievementCount()) {}

void AchievementTest::showPage(int index) { AchievementTunables::showFinishedUI(static_cast<AchievementName>(index)); }

UnitUnlocTest::UnitUnlocTest() : PagedTest(std::size(kEvolvedTowers)) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/mapElements.plist");
}

void UnitUnlocTest::showPage(int index) {
    addChild(UnitUnlockLayer::create(kEvolvedTowers[index], UnitType::TowerSkills));
}

namespace corvane {

void CVTest::testBase64() {
    engine::log("testBase64");
    logSamples("init value", "", std::identity());
    logSamples("encode value", "en ", Base64::encode);
    logSamples("encode then decode value", "de ", [](auto text) { return Base64::decode(Base64::encode(text)); });
    logSamples("encode then decodeAsCString", "de ",
               [](auto text) { return Base64::decodeAsCString(Base64::encode(text)); });
}

void CVTest::testCVUserDefault() {
    constexpr int kInt = 100;
    constexpr long long kInt64 = 1235353523400;
    constexpr std::pair<const char*, const char*> kTexts[] = {{"string", "the marsh is quiet tonight"},
                                                              {"string2", " Wednesday, June 18, 2025 12:00:00"},
                                                              {"string3", "沼泽 marsh 123 <>?:{}+_)(*&^"}};
    engine::log("testCVUserDefault");
    logHeading("init encrypt value");
    engine::log("set int --> %d", kInt);
    CVUserDefault::setEncryptIntForKey("int", kInt);
    engine::log("set int64 --> %lld", kInt64);
    CVUserDefault::setEncryptInt64ForKey("int64", kInt64);
    for (const auto& [key, text] : kTexts) {
        engine::log("set %s --> %s", key, text);
        CVUserDefault::setEncryptStringForKey(key, text);
    }
    CVUserDefault::flush();

    logHeading("get encrypt value");
    engine::log("get int --> %d", CVUserDefault::getEncryptIntForKey("int"));
    engine::log("get int64 --> %lld", CVUserDefault::getEncryptInt64ForKey("int64"));
    for (const auto& [key, text] : kTexts)
        engine::log("get %s --> %s", key, CVUserDefault::getEncryptStringForKey(key).c_str());
}

} // namespace corvane
