/*
 * Plays the pet screens through a running session with taps and back presses, then checks what
 * came of it in the inventory, the coins, the open dialogs and the texts and named nodes on show.
 * The game's state lives in singletons that screens and tests share, so a test first sets up pets,
 * eggs, stones or chances, reads the coins it will compare with, and then opens the screen. After
 * a tap the session has to play on for a while before the result can be seen. The card test at the
 * end opens no screen: it draws cards straight into cells and measures their labels.
 */
#include <gmock/gmock.h>
#include <limits>

#include "battle/UnitFactory.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "framework/FileStorage.h"
#include "framework/ResolutionMgr.h"
#include "pets/PetAdapter.h"
#include "pets/PetInfo.h"
#include "pets/PetProto.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetCard.h"
#include "pets/screens/PetComposeLayer.h"
#include "pets/screens/PetLayer.h"
#include "pets/screens/PetMixLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "worldboss/WorldBossModeMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class PetScreensTest : public testing::Test {
protected:
    explicit PetScreensTest(const char* profile = "veteran") : session_({.profile = profile}) {}

    // Tapped on the compose board as well as on the mix board, so the tests need the main button
    // of both at this same point.
    static constexpr engine::Vec2 kMainButton{799, 89};

    static PetSystem& pets() { return *PetSystem::getInstance(); }
    static int purple() { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); }
    // Looks the text up by its key in the strings that are loaded, so a check holds in whatever
    // language the session runs.
    static bool says(const char* key) { return inspect::findText(StringTunables::getString(key)).has_value(); }

    // Hatches exactly `count` slimes: the count is compared before it is lowered, so 4 gives four
    // and 0 gives none.
    static void own(int count, int level, int subLevel = 1) {
        while (count-- > 0) pets().hatchingEgg(level, subLevel, "slime");
    }

    /// The level and sub-level of each pet.
    static std::vector<std::pair<int, int>> inventory() {
        // Keeps the order of getPetInfos(), which the tests rely on when they list their pets with
        // ElementsAre.
        std::vector<std::pair<int, int>> grades;
        for (const PetInfo* pet : pets().getPetInfos()) grades.emplace_back(pet->level, pet->subLevel);
        return grades;
    }

    /// Past the first mixes, which always succeed.
    static void makeLuckless() {
        // Two things have to go: the sure mixes, by counting three as made already, and the luck
        // after them, by emptying the chance of every level. The map is a copy, so it takes effect
        // only once it is set back.
        PetAdapter::setPetMixTimes(3);
        PetChanceMap chances = pets().getPetChanceMap();
        for (auto& [level, chance] : chances.mixChance) chance = {};
        pets().setPetChanceMap(chances);
    }

    void open(engine::Layer* screen) {
        ui::pushScreen(screen);
        session_.wait(1);
    }

    // Playing on after the tap gives the game time to act on it; taps that start a longer
    // animation pass more seconds.
    void tap(engine::Vec2 point, float seconds = 0.5f) {
        session_.tap(point);
        session_.wait(seconds);
    }
    // A node that isn't there makes value() throw, so the test stops at the tap that went wrong
    // and not at some later check.
    void tapNamed(const std::string& name) { tap(inspect::findNamed(name).value()); }
    void tapText(const char* key) { tap(inspect::findText(StringTunables::getString(key)).value()); }

    Session session_;
};

// Four eggs and one bought for 300 blue coins make five. The first opening hatches three and
// leaves 2, then with fewer than three left they go one at a time: 1 left and 4 pets, 0 left and 5
// pets.
TEST_F(PetScreensTest, EggsHatchByThreesAndThenSingly) {
    FileStorage::setPetEggsCount(4);
    open(PetLayer::create());
    const int blue = CrystalManager::getInstance()->getCoin(CrystalType::Blue);
    tapNamed("pet_egg_icon_btn.png");
    EXPECT_EQ(CrystalManager::getInstance()->getCoin(CrystalType::Blue), blue - 300);

    for (const auto& [eggsLeft, owned] : {std::pair(2, 3u), {1, 4u}, {0, 5u}}) {
        tapText("ui_button_open_egg");
        // This tap and the back press come before the opening has played out, and neither may
        // close the dialog; the same tap does so 1.5 seconds later.
        tap({480, 60});
        session_.pressBack();
        EXPECT_THAT(inspect::dialogNames(), ElementsAre("PetEggOpenLayer")) << "too early to close";
        session_.wait(1.5f);
        tap({480, 60});
        EXPECT_THAT(inspect::dialogNames(), IsEmpty());
        EXPECT_EQ(FileStorage::getPetEggsCount(), eggsLeft);
        EXPECT_EQ(inventory().size(), owned);
    }
    // With the last egg gone, the screen offers composing in place of opening.
    EXPECT_FALSE(says("ui_button_open_egg"));
    EXPECT_TRUE(says("pet_compose_new"));
}

TEST_F(PetScreensTest, EggsThatCannotHatchAreKeptAndOpenNothing) {
    FileStorage::setPetEggsCount(3);
    open(PetLayer::create());
    // Emptied after the screen is open, so that the screen itself is built as usual and just the
    // hatching finds no prototype.
    UnitFactory::getInstance()->getPetProtosMap().clear();
    tapText("ui_button_open_egg");
    session_.wait(2);
    EXPECT_EQ(FileStorage::getPetEggsCount(), 3);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
    EXPECT_THAT(inventory(), IsEmpty());
}

// Of four pets one is bound to a hero, so filling up can take the other three: they become one of
// level 2 for 2 purple coins, and the bound one stays at level 1.
TEST_F(PetScreensTest, ComposingLeavesBoundPetsAloneAndReturnsToAFreshList) {
    own(4, 1);
    pets().bindPetToHero(pets().getPetInfos().front()->uId, "Warrior");
    const int before = purple();
    open(PetLayer::create());
    tap({798, 84}, 1);
    tapText("ui_button_fillup");
    tap(kMainButton, 3);
    EXPECT_THAT(inventory(), ElementsAre(Pair(2, 1), Pair(1, 1)));
    EXPECT_EQ(purple(), before - 2);

    // The bound pet is all that is left to put in, so a second press is answered with a message
    // and makes nothing.
    tap(kMainButton);
    EXPECT_TRUE(says("pets_no_enough"));
    session_.pressBack();
    session_.wait(1);
    // The list behind must have been built anew: it shows the card of the level 2 pet, which did
    // not exist when the list was first opened, and still marks the bound one.
    EXPECT_TRUE(inspect::findNamed("slime_card_2.png"));
    EXPECT_TRUE(says("pet_has_battle"));
}

// A failed compose is still paid for. Three pets go in, one of the same level comes back, and 2
// purple coins are gone.
TEST_F(PetScreensTest, AnUnluckyComposeCostsAndLeavesOnePetOnTheBoard) {
    own(3, 1);
    makeLuckless();
    const int before = purple();
    open(PetComposeLayer::create(1));
    tap(kMainButton, 2);
    EXPECT_TRUE(says("pet_compose_failed"));
    session_.wait(1);
    EXPECT_THAT(inventory(), ElementsAre(Pair(1, 1)));
    EXPECT_EQ(purple(), before - 2);
    // One button and no second: the pet that came back is on the board by itself.
    EXPECT_TRUE(inspect::findNamed("pet_btn_0"));
    EXPECT_FALSE(inspect::findNamed("pet_btn_1"));
}

TEST_F(PetScreensTest, ARefusedComposeCostsNothing) {
    own(3, 1);
    // A map with no chances at all has the compose refused, unlike an unlucky one, so neither pets
    // nor coins may go.
    pets().setPetChanceMap({});
    const int before = purple();
    open(PetComposeLayer::create(1));
    tap(kMainButton);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
    EXPECT_EQ(inventory().size(), 3u);
    EXPECT_EQ(purple(), before);
}

// Stones make the compose certain although the luck was taken away, and the five pets become one
// of level 2. The total score of 100 pays for exactly one purchase and ends at 0.
TEST_F(PetScreensTest, BoughtStonesMakeFivePetsCertain) {
    own(5, 1);
    makeLuckless();
    PetAdapter::setMergeStoneCount(6);
    WorldBossModeMgr::getInstance()->setTotalScore(100);
    open(PetComposeLayer::create(1));
    tapNamed("pet_synthetic_stone_icon.png");
    // Too few stones and too few pets on the board are both true here, and the stones are reported
    // first. Once they are bought, the same press reports the pets.
    EXPECT_TRUE(says("pets_no_enough_mergestone"));

    tapNamed("pet_synthetic_stone_btn.png");
    tapNamed("btn_yellow_normal.png");
    EXPECT_EQ(WorldBossModeMgr::getInstance()->getTotalScore(), 0);
    tapNamed("pet_synthetic_stone_icon.png");
    EXPECT_TRUE(says("pets_no_enough_pets"));

    tapText("ui_button_fillup");
    tapNamed("pet_synthetic_stone_icon.png");
    tap(kMainButton, 3);
    EXPECT_THAT(inventory(), ElementsAre(Pair(2, 1)));
    EXPECT_EQ(PetAdapter::getMergeStoneCount(), 1);
    // The board shows the new pet's card, and the compose says whom it made.
    const PetInfo& made = *pets().getPetInfos().front();
    EXPECT_TRUE(inspect::findText(StringTunables::getString(PetAdapter::getPetNameStr(made.name))));
}

TEST_F(PetScreensTest, ThePickerStartsFromTheBoardAndAnswersOnClosing) {
    own(4, 1);
    open(PetComposeLayer::create(1));
    tapNamed("pet_btn_0");
    tap({150, 250});
    tap({400, 250});
    tap({860, 250});
    // The picker has no other confirmation in this test: going back closes it, and the board must
    // then hold two pets, with a second button and no third.
    session_.pressBack();
    session_.wait(0.5f);
    EXPECT_TRUE(inspect::findNamed("pet_btn_1"));
    EXPECT_FALSE(inspect::findNamed("pet_btn_2"));
}

// Four pets of sub-level 1 can't make up a merge, so filling up passes them over for the five of
// sub-level 2. Those become one of sub-level 3, the four remain, and no purple coins are taken.
TEST_F(PetScreensTest, FillingUpMovesOnToFiveEqualPetsWhichMergeForNothing) {
    own(4, 1, 1);
    own(5, 1, 2);
    const int before = purple();
    open(PetMixLayer::create(1));
    tap(kMainButton);
    EXPECT_TRUE(says("pets_mix_no_enough"));
    tapText("ui_button_fillup");
    tap(kMainButton, 3);
    EXPECT_THAT(inventory(), ElementsAre(Pair(1, 3), Pair(1, 1), Pair(1, 1), Pair(1, 1), Pair(1, 1)));
    EXPECT_EQ(purple(), before);
    EXPECT_FALSE(inspect::findNamed("pet_btn_0"));
}

class PetLessonTest : public PetScreensTest {
protected:
    PetLessonTest() : PetScreensTest("5") {}
};

TEST_F(PetLessonTest, LeadsFromThreeFreeEggsToAFreeCompose) {
    using namespace TutorialKey;
    const auto steps = {kEnterPet, kIncubateEgg, kSelectComposeBtn, kComposePet};
    // Marks the four steps as still to be shown, whatever the profile says, so that the lesson
    // runs from its start.
    std::ranges::for_each(steps, TutorialAdapter::resetTutorial);
    const int before = purple();
    open(PetLayer::create());
    tapNamed("pet_moon_btn.png");
    tapText("ui_button_open_egg");
    session_.wait(2);
    tap({480, 60});
    tap({798, 84}, 1);
    tap(kMainButton, 3);
    // The test does not choose the sub-levels of the eggs that the screen hatches, so it checks
    // the level alone.
    EXPECT_THAT(inventory(), ElementsAre(Pair(2, testing::_)));
    EXPECT_EQ(purple(), before);
    EXPECT_TRUE(std::ranges::none_of(steps, TutorialAdapter::needTutorial));

    tap({480, 288});
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

/// Opens the card drawing to a test; it draws only into the cell that it is given.
struct CardDrawing : PetCardSource {
    using PetCardSource::addPetCard;
};

/// The lowest edge of the node's labels, in the node's space.
float lowestText(const engine::Node& node) {
    // Starts at the largest float so that the first label always replaces it; a node without
    // labels returns that value. Labels deeper than the direct children are not measured.
    float lowest = std::numeric_limits<float>::max();
    for (const auto& child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            lowest = std::min(lowest, label->getBoundingBox().minY());
    }
    return lowest;
}

// Every pet's abilities and skill stay on its card, in the most that a pet can have and in every language: the
// Chinese lines stand further apart, and a line that wraps there must not push the skill past the frame.
TEST(PetCardTest, EveryLineStaysOnTheCard) {
    Session session(SessionOptions{});
    const float frame = 12 * corvane::ResolutionMgr::getInstance()->getYScale();
    for (const std::string& locale : StringTunables::getLocaleList()) {
        StringTunables::reload(locale);
        for (const char* kind : {"gollum", "imp", "mogo", "sapling", "slime", "stonebaby", "turtle"}) {
            for (int level = 1; level <= PetInfo::kMaxLevel; ++level) {
                const PetInfo pet =
                    PetSystem::getInstance()->generatePetInfo(kind, "card", level, PetInfo::kMaxSubLevel);
                // Each card gets a new cell, so the lowest text found is this card's and not one
                // drawn before.
                engine::Node* cell = engine::Node::create();
                engine::Director::getInstance()->getRunningScene()->addChild(cell);
                CardDrawing::addPetCard(cell, pet);
                EXPECT_GE(lowestText(*cell), frame) << kind << " " << level << " in " << locale;
            }
        }
    }
    // The loaded strings outlive the session, so the default language is put back for the tests
    // that run after this one.
    StringTunables::reload(SessionOptions{}.host.locale);
}

} // namespace
