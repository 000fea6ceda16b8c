/*
 * Plays the hero, equipment, talent, pet and line-up screens as a player would, tapping nodes by
 * their name, and then checks both what the screen shows and what was stored. Most tests start a
 * Player on a named profile, set the crystals with own, open a layer or show a dialog, tap, and
 * read the result back through inspect, FileStorage, KslPrefs and the game's singletons. Those
 * singletons, the configuration and the language are shared state, so a test that changes the
 * language or a setting puts it back. Upgrades follow a fixed order: the fragments have to be
 * bought before the same button raises the level.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ranges>

#include "app/GlobalConfig.h"
#include "battle/BattleAccess.h"
#include "battle/UnitFactory.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/screens/EquipmentUpgradeDialog.h"
#include "equipment/screens/TalentLayer.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVPrefsManager.h"
#include "framework/StringTunables.h"
#include "hud/MenuController.h"
#include "pets/PetSystem.h"
#include "support/Player.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/ChooseHeroDialog.h"
#include "ui/heroes/HeroLayer.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using enum CrystalType;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Upgrading, buying fragments and confirming a warning all use a button with this picture, so what
// a tap on it does depends on the screen or dialog open at that moment.
constexpr char kPriceButton[] = "btn_yellow_normal.png";

// Looks the piece up anew on each call, so that tests hold no reference across an upgrade or a new
// Player. The result is dereferenced unchecked: the Warrior has to have a weapon.
EquipmentInfo& weapon() { return *EquipmentSystem::getInstance()->getEquipmentInfo("Warrior", "weapon"); }
TalentItem& talent(const char* name) { return *TalentModel::getInstance()->produceTalent(name); }

/// A text as read, whatever lines it is broken into.
std::string oneLine(std::string text) {
    // The text came in by value, so the label keeps its line breaks and only the copy is
    // flattened.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Searches depth first and tests each child before that child's own children; the starting node
// itself is not tested. The result is null when nothing matches, and otherwise points into the
// scene tree, so it is of use only while that label lives.
const Label* findLabel(const Node& node, const std::string& text) {
    for (const auto& child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && oneLine(label->getString()) == text)
            return label;
        if (const Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

} // namespace

// The same button passes through three stages: without fragments it opens the purchase, in that
// dialog it buys them, and with the fragments at hand it pays for the step itself.
TEST(HeroScreenTest, AnEquipmentStepTakesItsFragmentsAndItsPrice) {
    Player player("3");
    player.own(Purple, 100);
    player.open(HeroLayer::create("Warrior", "equipment"));
    // Kept from before the upgrade, because the last loop still has to check the fragments of this
    // step once the weapon stands at level 2.
    const auto needs = EquipmentSystem::getInstance()->getUpgradeNeeds(weapon());

    player.tap({"weapon", kPriceButton});
    ASSERT_THAT(inspect::dialogNames(), ElementsAre("FragementBuyDialog"));
    player.tap({kPriceButton});
    // The purchase brings in exactly what the step needs, and the weapon stays at level 1 until
    // the button is tapped again.
    for (const auto& [fragment, count] : needs) EXPECT_EQ(FileStorage::getEquipFragmentCount(fragment), count);
    EXPECT_EQ(weapon().overallLevel(), 1);

    // own sets the balance and does not add to it. With exactly 2 crystals, an empty purse
    // afterwards shows that the first step costs 2.
    player.own(Purple, 2);
    player.tap({kPriceButton});
    EXPECT_EQ(weapon().overallLevel(), 2);
    EXPECT_EQ(player.has(Purple), 0);
    for (const auto& need : needs) EXPECT_EQ(FileStorage::getEquipFragmentCount(need.name), 0);
}

// The one crystal is there when the warning opens and gone when it is confirmed, so the grant has
// to depend on the balance at the confirmation, not on the one that opened the dialog.
TEST(HeroScreenTest, AnExchangeGrantsNothingWhenTheCrystalsHaveGoneMeanwhile) {
    Player player("3");
    player.own(Purple, 1);
    player.open(HeroLayer::create());
    player.tap({"hero_bag_btn.png", "bog_iron", "fragent_switch.png"});
    ASSERT_THAT(inspect::dialogNames(), ElementsAre("WarnLayer"));

    player.own(Purple, 0);
    player.tap({kPriceButton});
    EXPECT_EQ(FileStorage::getEquipFragmentCount("bog_iron"), 0);
}

TEST(HeroScreenTest, APieceShowsItsLastNameAndNoOfferAtTheTop) {
    Player player("3");
    player.own(Purple, 100000);
    // Has to be read before the purchase, as it is compared with what was paid after the weapon
    // has reached the top.
    const int fullPrice = EquipmentUpgradeDialog::getFullPrice(weapon());
    // The five ordinary steps add up to 20, and the price of the final upgrade comes on top.
    EXPECT_EQ(fullPrice, 2 + 3 + 4 + 5 + 6 + EquipmentSystem::getInstance()->getUpgradeEquipmentFinalPrice(&weapon()));

    // The dialog quotes the price level by level; nine tenths are taken.
    player.show(EquipmentUpgradeDialog::create(nullptr, weapon(), {}));
    EXPECT_TRUE(player.reads(corvane::format("costs %d purple crystals.", fullPrice)));
    player.tap({kPriceButton});
    // Multiplying before dividing cuts the fraction only once. A full price of 27 would give 243 /
    // 10 = 24, whereas 27 / 10 * 9 would give 18.
    EXPECT_EQ(player.has(Purple), 100000 - fullPrice * 9 / 10);

    // The screen is opened only after the purchase, so it is built from the weapon's new level.
    player.open(HeroLayer::create("Warrior", "equipment"));
    player.tap({"weapon"});
    EXPECT_TRUE(player.reads("Lv.15 Anvilheart"));
    EXPECT_FALSE(inspect::findNamed(kPriceButton));
}

// What the final upgrade says it saves is what its button leaves of the full price, in every language, also where the
// full price is no multiple of ten and a tenth of it, cut to a whole number, is one short.
TEST(HeroScreenTest, TheFinalUpgradeQuotesWhatItsButtonSaves) {
    Player player("3");
    const int fullPrice = EquipmentUpgradeDialog::getFullPrice(weapon());
    // With a multiple of ten both ways of counting agree, and the test would prove nothing: 30
    // costs 27 and saves 3, which is also its tenth. At 27 the button takes 24 and saves 3, while
    // a tenth cut to a whole number is 2.
    ASSERT_NE(fullPrice % 10, 0);
    for (const char* locale : {"us", "de", "ru", "sp", "pt", "cn", "cht"}) {
        StringTunables::reload(locale);
        // The purchase of the previous pass left the weapon at the top and the purse lighter, so
        // both are set back before the next language is tried.
        weapon().setOverallLevel(1);
        player.own(Purple, 1000);
        player.show(EquipmentUpgradeDialog::create(nullptr, weapon(), {}));
        const auto texts = inspect::texts();
        // The sentence is found by the price in it, since its words differ from language to
        // language.
        const auto sentence = std::ranges::find_if(texts, [&](const inspect::Item& text) {
            return text.name.find(std::to_string(fullPrice)) != std::string::npos;
        });
        ASSERT_NE(sentence, texts.end()) << locale;
        // Copied before the tap, so that the quote can be compared once the purchase has been
        // made.
        const std::string quoted = sentence->name;
        player.tap({kPriceButton});
        const int taken = 1000 - player.has(Purple);
        EXPECT_EQ(taken, fullPrice * 9 / 10) << locale;
        // The saving is worked out from the crystals really taken, so the sentence is held against
        // the button and not against a second copy of the formula.
        EXPECT_EQ(quoted, StringTunables::format("equipment_upgrade_final", fullPrice, fullPrice - taken)) << locale;
    }
    // Other tests look for English words, and the loaded language is shared by them all.
    StringTunables::reload("us");
}

TEST(HeroScreenTest, OnlyTheShownCardTakesAPetAndLettingItGoIsSaved) {
    Player player("10");
    // The id is copied, because the pet system that handed it out is destroyed further down.
    const std::string pet = PetSystem::getInstance()->hatchingEgg(1)->uId;
    player.open(HeroLayer::create("Warrior"));

    // The choice arrives as an array with the pet's id, and the hero whose card is open, here the
    // Warrior, receives the pet. An empty array lets the pet go.
    postNotification(Notify::kPetSelectResult, Value::Array{pet});
    EXPECT_EQ(PetSystem::getInstance()->getPetInfo(pet)->bindHero, "Warrior");

    postNotification(Notify::kPetSelectResult, Value::Array{});
    // Dropping the instance makes the next getInstance start from what was saved, so a release
    // that was made only in memory would show up here.
    PetSystem::destroyInstance();
    EXPECT_EQ(PetSystem::getInstance()->getPetInfo(pet)->bindHero, "");
    // The bond is recorded on both sides, with the pet and with the hero, and both have to be
    // cleared.
    EXPECT_EQ(KslPrefs::getPetBattle("Warrior"), "");
}

TEST(HeroScreenTest, BoardsAreFilledInOrderAndReportedOnlyByTheCloseButton) {
    Player player("veteran");
    // Declared before the subscription, and so destroyed after it, because the callback writes
    // into this map by reference.
    std::map<std::string, std::string> reported;
    const auto subscription = subscribe(Notify::kSelectBattleHero, [&](const Value& boards) {
        for (const auto& [board, content] : boards.asDictionary()) reported[board] = content.asString();
    });
    // A board holds "open" when it is free, "lock" when it takes nobody, or else the name of the
    // hero standing on it.
    const ChooseHeroDialog::Boards boards{{"board_1", "open"}, {"board_2", "open"}, {"board_3", "lock"}};

    player.show(ChooseHeroDialog::create(nullptr, boards));
    // Every face bears its hero's name.
    for (const std::string& hero : UIHeroController::getInstance()->getHeroList()) {
        EXPECT_TRUE(std::ranges::any_of(inspect::texts(), [&](const inspect::Item& text) {
            return oneLine(text.name) == StringTunables::getString(hero + "_name");
        })) << hero;
    }
    // A hero is picked first, so that leaving with the back key has a change to throw away. The
    // wait gives a late report the time to arrive.
    player.tap({"Wizard"});
    player.session.pressBack();
    player.session.wait(0.5f);
    EXPECT_TRUE(reported.empty());

    player.show(ChooseHeroDialog::create(nullptr, boards));
    // Wizard takes board_1 and Priest board_2; BombMan finds no free board, as board_3 is locked.
    // Tapping board_1 sends Wizard away, Assassin fills the gap, and the second tap on Priest
    // clears board_2. Only then does the close button report all three boards, the unchanged one
    // included.
    player.tap({"Wizard", "Priest", "BombMan", "board_1", "Assassin", "Priest", "close.png"});
    EXPECT_THAT(reported, ElementsAre(Pair("board_1", "Assassin"), Pair("board_2", "open"), Pair("board_3", "lock")));
}

// A veteran has met the heroes that fought beside them, so that a battle introduces none of them as new; a hero
// bought and never fielded is still to be met.
TEST(HeroScreenTest, AVeteransBattleIntroducesNoHeroOfTheLineUp) {
    Session session(SessionOptions{.profile = "veteran"});
    for (const char* hero : {"Warrior", "Priest"}) EXPECT_TRUE(HandbookAdapter::isHeroUnLocked(hero)) << hero;
    EXPECT_FALSE(HandbookAdapter::isHeroUnLocked("BombMan"));

    session.startBattle(18);
    // Gives an introduction the time to appear; without the wait the checks below would pass on a
    // battle that has hardly begun.
    session.wait(2);
    for (const char* hero : {"Warrior", "Priest"})
        EXPECT_FALSE(inspect::findText(StringTunables::getString(std::string(hero) + "_name"))) << hero;
}

/// Every hero on a board of its own, so that each face bears the board's flag, in a language and on a screen.
class HeroNamesTest : public testing::TestWithParam<std::tuple<const char*, Size>> {};

// Collects every visible name, flag and menu item of the dialog in one walk, then measures each
// name against the flags, the other heroes' faces and the names beside it. All distances are in
// design units, so the same limits hold for both screen sizes.
TEST_P(HeroNamesTest, EveryNameIsLargeEnoughToReadAndNoFlagOrNeighbourHidesIt) {
    SessionOptions options{.profile = "veteran"};
    // The size has to be in the options before the session is built from them. The parameters are
    // picked by type, which works because the tuple holds each type once.
    options.host.size = std::get<Size>(GetParam());
    Session session(options);
    session.wait(1);
    // Comes before the dialog is created, so that its labels are made in the language under test.
    StringTunables::reload(std::get<const char*>(GetParam()));
    ChooseHeroDialog::Boards boards;
    const std::vector<std::string> heroes = UIHeroController::getInstance()->getHeroList();
    // Board numbers start at one while the list starts at zero, so the first hero stands on
    // board_1.
    for (std::size_t board = 0; board < heroes.size(); ++board)
        boards["board_" + std::to_string(board + 1)] = heroes[board];
    ChooseHeroDialog* dialog = ChooseHeroDialog::create(nullptr, boards);
    ui::showOnScene(dialog);
    session.wait(1);

    std::vector<const Label*> names;
    std::vector<const Node*> flags;
    std::vector<const MenuItem*> cells;
    // A std::function, because the lambda calls itself by name to go down the tree. Returning at a
    // hidden node leaves out everything below it too.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            const auto hero = std::ranges::find_if(heroes, [&](const std::string& each) {
                return oneLine(label->getString()) == StringTunables::getString(each + "_name");
            });
            if (hero != heroes.end()) names.push_back(label);
        }
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // A sprite may have no frame, so that is checked before its name is read.
        if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == "hero_battle_flag.png")
            flags.push_back(&node);
        if (const auto* cell = dynamic_cast<const MenuItem*>(&node)) cells.push_back(cell);
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*dialog);
    // One name and one flag for each hero, or else the loops below would pass by having too little
    // to measure.
    ASSERT_EQ(names.size(), heroes.size());
    ASSERT_EQ(flags.size(), heroes.size());

    // World boxes grow with the screen, and dividing by the screen's scale brings them back to
    // design units: at a scale of 1.25, 50 units in the world are 40 in the design.
    const float toDesign = 1 / ui::minScale();
    const auto box = [&](const Node* node) {
        const Rect world = node->getWorldBoundingBox();
        return Rect{world.origin * toDesign, {world.size.width * toDesign, world.size.height * toDesign}};
    };
    // The scale of a name fresh from the button font serves as the measure, so the limits below
    // are shares of it and not absolute scales.
    const float fullSize = StringTunables::makeBMFWithKey("Warrior_name", FntName::Button)->getScaleY();
    const float largest = std::ranges::max(names | std::views::transform(&Label::getScaleY));
    for (const Label* name : names) {
        SCOPED_TRACE(oneLine(name->getString()));
        // Large enough to read, whatever its length.
        EXPECT_GE(name->getScaleY(), 0.4f * fullSize) << name->getScaleY() / fullSize;
        // No name is set much smaller than the others ("Schwester Maud" beside "Bram").
        EXPECT_GE(name->getScaleY(), 0.75f * largest) << name->getScaleY() / largest;
        // Looks at the raw text, as oneLine would hide the very line break that is ruled out here.
        EXPECT_EQ(name->getString().find('\n'), std::string::npos);
        for (const Node* flag : flags) EXPECT_FALSE(box(flag).intersects(box(name)));
        // Clear of every face and tile but its own, the faded tiles of the row below among them: each is a round
        // badge a little inside its picture.
        const Rect named = box(name);
        // The middle of the edge at minY. The cell that contains this point is the name's own and
        // is skipped below, since a name may lie on its own face.
        const Vec2 middle = named.origin + Vec2(named.size.width / 2, 0);
        for (const MenuItem* cell : cells) {
            const Rect face = box(cell);
            if (face.contains(middle)) continue;
            // A picture 100 units wide counts as a circle of radius 49.
            const float radius = face.size.width / 2 - 1;
            // Clamping the circle's centre into the name's box gives the point of the box nearest
            // to it. For a centre at (50, 50) and a box from (60, 40) to (120, 60) that is (60,
            // 50), 10 units away, which would lie well inside a radius of 49.
            const Vec2 nearest(std::clamp(face.midX(), named.minX(), named.maxX()),
                               std::clamp(face.midY(), named.minY(), named.maxY()));
            EXPECT_GT(nearest.distance(face.center()), radius) << cell->getName();
        }
        // Two names on a row keep more than the space between the words of a name between their letters, however
        // long both are, so that they never read as one ("Velho Alder Irmã Maud").
        const auto letters = [&](const Label* label) {
            // Measures the drawn letters and not the label's box, whose empty margin would make
            // the gap look smaller than it reads. The ink is given in the label's own space and so
            // goes through its world transform.
            const Rect world = label->getNodeToWorldTransform().apply(label->getInkRect());
            return Rect{world.origin * toDesign, {world.size.width * toDesign, world.size.height * toDesign}};
        };
        for (const Label* other : names) {
            const Rect before = letters(other), written = letters(name);
            // Two names share a row as soon as their heights overlap at all, so they need not
            // stand on exactly the same line.
            const bool onItsRow = before.maxY() > written.minY() && written.maxY() > before.minY();
            // Only names whose middle lies further left are compared, so each pair on a row is
            // measured once, from its right-hand name.
            if (other != name && onItsRow && before.midX() < written.midX()) {
                // The hundredth taken off the 6 units allows for rounding in the float transforms.
                EXPECT_GE(written.minX() - before.maxX(), 6 - 0.01f) << oneLine(other->getString());
            }
        }
    }
}

// Seven languages on two screen sizes make fourteen cases.
INSTANTIATE_TEST_SUITE_P(Languages, HeroNamesTest,
                         testing::Combine(testing::Values("us", "de", "cn", "cht", "ru", "pt", "sp"),
                                          testing::Values(Size{960, 576}, Size{1280, 720})),
                         [](const auto& info) {
                             // Gives names such as "us960". The width alone keeps the two sizes
                             // apart, and GoogleTest needs each name to be unique and free of
                             // punctuation.
                             return std::get<const char*>(info.param) +
                                    std::to_string(static_cast<int>(std::get<Size>(info.param).width));
                         });

TEST(TalentScreenTest, ATalentIsLockedThenSoldThenCapped) {
    Player player("2");
    player.open(TalentLayer::create());
    player.tap({"mana_recovery"});
    EXPECT_FALSE(inspect::findNamed(kPriceButton));

    // Exactly the prices of the first four levels, 1050 in all, so an empty purse at the end shows
    // that each tap charged its own level.
    player.own(Blue, 120 + 190 + 290 + 450);
    player.tap({"max_mana", kPriceButton, kPriceButton, kPriceButton, kPriceButton});
    EXPECT_EQ(talent("max_mana").getCurrentLevel(), 4);
    EXPECT_EQ(player.has(Blue), 0);
    // After the fourth level the talent is capped: a condition stands where the price was, and the
    // button is gone.
    EXPECT_TRUE(player.reads("Finish the normal campaign"));
    EXPECT_FALSE(inspect::findNamed(kPriceButton));

    // With max_mana raised, mana_recovery now has the price button it lacked at the start, but the
    // purse is empty, so the tap must not raise it.
    player.tap({"mana_recovery", kPriceButton});
    EXPECT_EQ(talent("mana_recovery").getCurrentLevel(), 0);
}

TEST(TalentScreenTest, TheTutorialKeepsABoughtLevel) {
    Player player("2");
    // Bought ahead of the lesson, so that the lesson's free upgrade meets a talent that already
    // has levels.
    talent("power_shot").upgrade(3);
    for (const char* step : {TutorialKey::kSelectTalentTower, TutorialKey::kSelectTalentItem,
                             TutorialKey::kUpgradeTalent, TutorialKey::kExitTalent}) {
        TutorialAdapter::resetTutorial(step);
    }
    const int crystals = player.has(Blue);

    player.open(TalentLayer::create());
    player.tap({"Towers", "power_shot", kPriceButton, "ui_back.png"});
    // Read from the stored value: the lesson must neither add its free level to the three nor put
    // its own in their place.
    EXPECT_EQ(KslPrefs::getUpgrades("power_shot"), 3);
    EXPECT_EQ(player.has(Blue), crystals);
    EXPECT_FALSE(TutorialAdapter::needTutorial(TutorialKey::kUpgradeTalent));
}

TEST(HeroScreenTest, TheTutorialLeadsThroughEveryPageForFree) {
    Player player("3");
    // Every lesson is made pending again, whatever the profile had finished, and the balances are
    // noted afterwards to show that none of the steps charges.
    for (const char* step : TutorialKey::kAll) TutorialAdapter::resetTutorial(step);
    const int blue = player.has(Blue);
    const int purple = player.has(Purple);

    player.open(HeroLayer::create());
    player.tap({"battle", "hero_skill_btn.png", "necromastery", kPriceButton});
    player.tap({"hero_equ_btn.png", "weapon", kPriceButton});
    // Asked only after the weapon has reached level 2, because the needs are those of the next
    // step; the second fragment on that list is the one to exchange for.
    const std::string fragment = EquipmentSystem::getInstance()->getUpgradeNeeds(weapon()).at(1).name;
    player.tap({fragment + ".png", "fragent_switch.png"});

    EXPECT_TRUE(KslPrefs::getHeroHasBattle("Warrior"));
    EXPECT_EQ(talent("necromastery").getCurrentLevel(), 1);
    EXPECT_EQ(weapon().overallLevel(), 2);
    EXPECT_EQ(FileStorage::getEquipFragmentCount(fragment), 1);
    EXPECT_EQ(player.has(Blue), blue);
    EXPECT_EQ(player.has(Purple), purple);
    EXPECT_FALSE(TutorialAdapter::needTutorial(TutorialKey::kBattleHero));
}

TEST(HeroScreenTest, APetLessonThatComesTooEarlyEndsOnTheLockedSlot) {
    Player player("5");
    // The test rests on the player standing at level 4, below the unlock level of 6 set further
    // down.
    ASSERT_EQ(LevelTunables::getCurrentGlobalLevel(), 4);
    PetSystem::getInstance()->hatchingEgg(1);
    auto* config = GlobalConfig::getInstance();
    const std::string unlockLevel = config->getValue("hero_pet_unlock_level");
    config->setValue("hero_pet_unlock_level", "6");
    for (const char* step : TutorialKey::kPetChoiceChain) TutorialAdapter::resetTutorial(step);
    ASSERT_TRUE(TutorialAdapter::needTutorial(TutorialKey::kEnterHeroChoosePet));

    player.open(HeroLayer::create("Warrior"));
    player.tap({"hero_pet_icon_lock.png"});
    // Restored before the checks, since the configuration is shared and would otherwise carry the
    // 6 into other tests.
    config->setValue("hero_pet_unlock_level", unlockLevel);
    // The whole chain has to end together; a step left pending would wait for a pet choice that
    // the locked slot cannot give.
    for (const char* step : TutorialKey::kPetChoiceChain) EXPECT_FALSE(TutorialAdapter::needTutorial(step)) << step;
    EXPECT_TRUE(player.reads(StringTunables::format("toast_lock_after_level", LevelTunables::formateLevelToStr(6))));
}

TEST(HeroScreenDeathTest, PurchasesOutliveTheProcessAndChangeTheNextBattle) {
    // The process id keeps test runs going on at the same time out of each other's saves.
    const auto folder = std::filesystem::temp_directory_path() / ("fenbrook-heroes-" + std::to_string(getpid()));
    // Runs in the child process of the death test, so nothing it changes in memory reaches the
    // checks below; only the files in the folder do.
    const auto shopAndDie = [&] {
        Player player("2", folder);
        // 120 pays for the first level of max_mana and 190 for the skill, which leaves no blue
        // crystal over.
        player.own(Blue, 120 + 190);
        player.own(Purple, 100);
        player.open(TalentLayer::create());
        player.tap({kPriceButton});
        player.open(HeroLayer::create("Warrior", "skill"));
        // The first price tap buys the skill. The three on the weapon open the fragment dialog,
        // buy the fragments and raise the level.
        player.tap({kPriceButton, "hero_equ_btn.png", "weapon", kPriceButton, kPriceButton, kPriceButton});
        // Lets the preferences finish writing first. SIGKILL cannot be caught and runs no
        // destructors, so whatever is not on disk by then is lost.
        QVPrefsManager::getInstance()->waitForQuit();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(shopAndDie(), testing::KilledBySignal(SIGKILL), "");

    {
        // The same folder is opened under another profile, so the levels checked here come from
        // what the killed process left behind.
        Player player("fresh", folder);
        EXPECT_EQ(player.has(Blue), 0);
        ASSERT_EQ(weapon().overallLevel(), 2);
        player.session.startBattle(2, {"Warrior"});
        EXPECT_EQ(battle::menu().getHUD()->getManaLimit(), talent("max_mana").getValue(1));

        const auto* hero = UnitFactory::getInstance()->getRoleProto("Warrior");
        const float bonus = EquipmentSystem::getInstance()->getEquipmentValue("Warrior", "weapon", "attack", 2);
        // A difference of up to one point is allowed between the prototype's attack and the sum of
        // base and bonus.
        EXPECT_NEAR(hero->baseAttack, FileStorage::getHeroBaseAttack("Warrior") + bonus, 1);
        EXPECT_EQ(talent("hammerWhirly").getCurrentLevel(), 2);
    }
    std::filesystem::remove_all(folder);
}

// The last words of the hero's lessons stand clear of their board's tail and breathe like every other hint, until a
// touch puts them away.
TEST(HeroScreenTest, TheClosingHintOfTheLessonsBreathesUntilItIsTouched) {
    Player player("3");
    using namespace TutorialKey;
    // With all the earlier lessons finished, only the fragment purchase is left to play, and its
    // end brings up the closing words.
    for (const char* key : {kEnterHero, kBattleHero, kSelectHeroSkill, kSelectSkillItem, kUpgradeSkillItem,
                            kSelectHeroEquipment, kSelectEquipmentItem, kUpgradeEquipmentItem, kEnterHeroBag})
        TutorialAdapter::finishTutorial(key);
    TutorialAdapter::resetTutorial(kBuyEquipmentFragement);
    ASSERT_TRUE(TutorialAdapter::needTutorial(kBuyEquipmentFragement));
    player.open(HeroLayer::create());
    player.tap({"hero_bag_btn.png", "bog_iron", "fragent_switch.png"});

    const std::string words = StringTunables::getString("tutorial_new_hero");
    const auto place = inspect::findText(words);
    ASSERT_TRUE(place.has_value());
    // inspect gives only a place to tap; the label itself is needed to measure where it sits on
    // its board and how wide it is drawn.
    const Label* label = findLabel(*Director::getInstance()->getRunningScene(), words);
    ASSERT_NE(label, nullptr);
    // Positions count from the bottom of the board, so taking the label's from the board's height
    // gives its distance from the top edge.
    EXPECT_FLOAT_EQ(label->getParent()->getContentSize().height - label->getPositionY(), 36) << "words on the tail";
    std::vector<float> widths;
    // Six samples a quarter of a second apart span a second and a half, so they catch the pulse at
    // different widths.
    for (int i = 0; i < 6; ++i) {
        player.session.wait(0.25f);
        widths.push_back(label->getWorldBoundingBox().size.width);
    }
    EXPECT_GT(std::ranges::max(widths) - std::ranges::min(widths), 1) << "the board stands still";

    player.session.tap(*place);
    player.session.wait(0.5f);
    EXPECT_FALSE(Player::reads(words));
}
