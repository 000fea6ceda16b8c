/*
 * Shows pages of game UI one touch at a time, and logs values before and after a round trip
 * through Base64 or the encrypted preferences. PagedTest counts the touches and clears the layer,
 * while its subclasses supply the number of pages and draw the one asked for. The logging tests
 * compare nothing themselves: the developer reads the lines of each block against those of the
 * first.
 */
#include "devtools/SelfTests.h"

#include <array>
#include <functional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/Base64.h"
#include "framework/CVUserDefault.h"
#include "hud/UnitUnlockLayer.h"
#include "tasks/AchievementTunables.h"

using namespace engine;

namespace {

// The length of this list is also the number of pages in UnitUnlocTest, so a new name gets its
// page without further changes.
constexpr const char* kEvolvedTowers[] = {"alchemist_lab", "flying_fortress", "super_cannons", "artillery",
                                          "steel_works",   "steam_works",     "power_tower",   "black_arts_tower"};

/// The samples, "int", "int64" and "string", each through one conversion.
template <class Convert>
std::array<std::string, 3> convertSamples(Convert convert) {
    // Each result is copied into a string of its own, so converters may answer with different
    // string types.
    return {std::string(convert("int")), std::string(convert("int64")), std::string(convert("string"))};
}

} // namespace

// Nothing is shown until the first touch. By then the subclass is fully built, which matters
// because showPage is pure virtual here and can't be called from this constructor.
PagedTest::PagedTest(int pages) {
    addTouchListener([this, pages](const Touch&) {
        // With 8 pages, touches 1 to 8 show pages 0 to 7. Later touches change nothing, so the
        // last page stays.
        if (next_ < pages) {
            removeAllChildren();
            showPage(next_++);
        }
        return false;
    });
}

AchievementTest::AchievementTest() : PagedTest(AchievementTunables::getAchievementCount()) {}

// The cast relies on the achievements' values running from 0 without gaps up to the count.
void AchievementTest::showPage(int index) { AchievementTunables::showFinishedUI(static_cast<AchievementName>(index)); }

UnitUnlocTest::UnitUnlocTest() : PagedTest(std::size(kEvolvedTowers)) {
    // Loaded once, ahead of the first card, rather than with each page.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/mapElements.plist");
}

void UnitUnlocTest::showPage(int index) {
    // As a child of this layer, the card goes away when the next touch clears it.
    addChild(UnitUnlockLayer::create(kEvolvedTowers[index], UnitType::TowerSkills));
}

namespace corvane {

// The samples are the words themselves, not numbers. Their lengths of 3, 5 and 6 bytes cover text
// with and without padding: standard Base64 turns "int" into "aW50" and ends "int64" with one "=".
void CVTest::testBase64() {
    const auto plain = convertSamples(std::identity());
    engine::log("testBase64");
    engine::log("********************** init value ***********************");
    engine::log("int --> %s", plain[0].c_str());
    engine::log("int64 --> %s", plain[1].c_str());
    engine::log("string --> %s", plain[2].c_str());

    const auto encoded = convertSamples(Base64::encode);
    engine::log("********************** encode value ***********************");
    engine::log("en int --> %s", encoded[0].c_str());
    engine::log("en int64 --> %s", encoded[1].c_str());
    engine::log("en string --> %s", encoded[2].c_str());

    // Encodes the samples afresh instead of using the block above, so each line is a full round
    // trip and should equal its initial value.
    const auto decoded = convertSamples([](std::string_view text) { return Base64::decode(Base64::encode(text)); });
    engine::log("********************** encode then decode value ***********************");
    engine::log("de int --> %s", decoded[0].c_str());
    engine::log("de int64 --> %s", decoded[1].c_str());
    engine::log("de string --> %s", decoded[2].c_str());

    const auto asText =
        convertSamples([](std::string_view text) { return Base64::decodeAsCString(Base64::encode(text)); });
    engine::log("********************** encode then decodeAsCString ***********************");
    engine::log("de int --> %s", asText[0].c_str());
    engine::log("de int64 --> %s", asText[1].c_str());
    engine::log("de string --> %s", asText[2].c_str());
}

void CVTest::testCVUserDefault() {
    constexpr int kInt = 100;
    // Too large for 32 bits, so a store that cuts the value down would show it.
    constexpr long long kInt64 = 1235353523400;
    const std::string sentence = "the marsh is quiet tonight";
    const std::string date = " Wednesday, June 18, 2025 12:00:00";
    // Mixes multi-byte characters with ASCII and symbols, to show whether the bytes survive
    // encryption.
    const std::string mixed = "沼泽 marsh 123 <>?:{}+_)(*&^";
    engine::log("testCVUserDefault");
    engine::log("********************** init encrypt value ***********************");
    engine::log("set int --> %d", kInt);
    engine::log("set int64 --> %lld", kInt64);
    engine::log("set string --> %s", sentence.c_str());
    engine::log("set string2 --> %s", date.c_str());
    engine::log("set string3 --> %s", mixed.c_str());
    // Values written by the encrypting setters are read back below by the matching decrypting
    // getters, under the same keys.
    CVUserDefault::setEncryptIntForKey("int", kInt);
    CVUserDefault::setEncryptInt64ForKey("int64", kInt64);
    CVUserDefault::setEncryptStringForKey("string", sentence);
    CVUserDefault::setEncryptStringForKey("string2", date);
    CVUserDefault::setEncryptStringForKey("string3", mixed);
    CVUserDefault::flush();

    engine::log("********************** get encrypt value ***********************");
    engine::log("get int --> %d", CVUserDefault::getEncryptIntForKey("int"));
    engine::log("get int64 --> %lld", CVUserDefault::getEncryptInt64ForKey("int64"));
    engine::log("get string --> %s", CVUserDefault::getEncryptStringForKey("string").c_str());
    engine::log("get string2 --> %s", CVUserDefault::getEncryptStringForKey("string2").c_str());
    engine::log("get string3 --> %s", CVUserDefault::getEncryptStringForKey("string3").c_str());
}

} // namespace corvane
