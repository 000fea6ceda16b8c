/*
 * Tests the rules of hatching, binding, merging and mixing pets directly on the pet system,
 * without screens. The fixture loads a small set of prototypes and chances of its own, which makes
 * the expected values and odds known. Pets are hatched first and then passed on by their ids, and
 * a refused request is told by a null pet and an unchanged count. Tests of storage write the state
 * out and have the system read it again.
 */
#include "battle/UnitFactory.h"
#include "framework/CVUserDefault.h"
#include "pets/PetAdapter.h"
#include "pets/PetInfo.h"
#include "pets/PetProto.h"
#include "pets/PetSystem.h"
#include "support/ProgressTest.h"

using namespace corvane;

namespace {

using Ids = std::vector<std::string>;

class PetSystemTest : public ProgressTest {
protected:
    PetSystemTest() {
        // Level 1 pets draw on the l2 row, named for the level that they would become: four of
        // them have a chance of 0.5 and five are certain. Two have no entry there. The slime's
        // ability range is what the restart test derives its value from.
        writeData("petsys.xml", R"(<petsys>
            <pets>
                <p name="slime"><i level="1"><skills><spit/></skills>
                    <ability><attack target="bunker" min="0.1" max="0.2"/></ability></i></p>
                <p name="imp" weight="0"/>
            </pets>
            <chance>
                <mixChance><l2 c3="0.25" c4="0.5" c5="1"/><l4 c3="0" c4="0" c5="0"/></mixChance>
            </chance>
        </petsys>)");
        UnitFactory::getInstance()->loadPetProtoWithFile("data/petsys.xml");
    }

    static PetSystem& pets() { return *PetSystem::getInstance(); }
    static std::size_t owned() { return pets().getPetInfos().size(); }
    // Gives the ids in the order of hatching. The new pet is used without a check, so ask for a
    // level and kind that can hatch.
    static Ids hatch(int count, int level, int subLevel, const char* kind = "slime") {
        Ids ids;
        while (count-- > 0) ids.push_back(pets().hatchingEgg(level, subLevel, kind)->uId);
        return ids;
    }
    // Hatches new inputs for each mix, since a mix uses them up. What the mixes leave behind stays
    // owned, and tests that count pets have to include it.
    static int successesOf(int mixes, int petsPerMix) {
        int successes = 0;
        while (mixes-- > 0) successes += pets().mixPets(hatch(petsPerMix, 1, 1), false).success;
        return successes;
    }
};

TEST_F(PetSystemTest, HatchedPetsAndTheirBondsSurviveARestart) {
    EXPECT_EQ(pets().hatchingEgg(5), nullptr);
    EXPECT_EQ(pets().hatchingEgg(1, 1, "dodo"), nullptr);
    const std::string slime = pets().hatchingEgg(1, 5)->uId;
    const std::string imp = hatch(1, 2, 1, "imp").front();
    pets().bindPetToHero(imp, "Warrior");
    // A hero has one pet: binding the slime frees the imp, whose bond is empty after the restart.
    pets().bindPetToHero(slime, "Warrior");
    pets().flush();

    restart();
    ASSERT_EQ(owned(), 2u);
    // The imp comes first although it was hatched second, as its level is the higher one.
    EXPECT_THAT(*pets().getPetInfos()[0], testing::FieldsAre(imp, "imp", 2, 1, "", testing::IsEmpty(), ""));
    const PetInfo& bound = *pets().getBindPetInfoForHero("Warrior");
    EXPECT_EQ(bound.skillName, "spit");
    EXPECT_EQ(bound.abilities.at(0).target, "bunker");
    // Sub-level 5 lies four fifths of the way from 0.1 to 0.2, so the value is 0.18.
    EXPECT_FLOAT_EQ(bound.abilities.at(0).value, 0.18f);
}

TEST_F(PetSystemTest, AMisshapenRecordLosesNoOtherPet) {
    CVUserDefault::setStringForKey("PetSystem_PetInfos",
                                   R"([3, {"uId":"a","name":"imp","level":0}, {"uId":7,"name":"imp"},
        {"uId":"b","name":"imp","abilities":[{"name":""},{"name":"range","value":1}]}, {"uId":"c","name":"imp","abilities":5}])");
    // Drops the pets in memory, so that the next use reads the stored records. Of the five, two
    // are kept, and b keeps one of its two abilities.
    PetSystem::destroyInstance();
    EXPECT_EQ(owned(), 2u);
    EXPECT_EQ(pets().getPetInfo("b")->abilities.size(), 1u);
}

TEST_F(PetSystemTest, FiveAlikeMergeIntoTheNextSubLevel) {
    const PetInfo* merged = pets().mergePets(hatch(5, 2, 3));
    ASSERT_THAT(pets().getPetInfos(), testing::ElementsAre(merged));
    EXPECT_EQ(std::pair(merged->level, merged->subLevel), std::pair(2, 4));
}

TEST_F(PetSystemTest, ARefusedRequestKeepsEveryPet) {
    const Ids four = hatch(4, 1, 1);
    const auto with = [&](const std::string& id) { return Ids{four[0], four[1], four[2], four[3], id}; };
    // In turn a pet named twice, an unknown id, a pet of another level, and one pet alone.
    const Ids refusedByBoth[] = {with(four[0]), with("nobody"), with(hatch(1, 2, 1).front()), {four[0]}};
    // Merging is stricter than mixing: it wants five, of one sub-level too, and sub-level 5 has no
    // next one.
    const Ids refusedMerges[] = {four, with(hatch(1, 1, 2).front()), hatch(5, 1, 5)};
    // Counted after the lists are made, because making them hatches pets.
    const std::size_t before = owned();

    for (const Ids& ids : refusedByBoth) {
        EXPECT_EQ(pets().mergePets(ids), nullptr);
        EXPECT_EQ(pets().mixPets(ids, true).pet, nullptr);
    }
    for (const Ids& ids : refusedMerges) EXPECT_EQ(pets().mergePets(ids), nullptr);
    EXPECT_EQ(owned(), before);
}

TEST_F(PetSystemTest, InputsAreKeptWhenTheNewPetCannotHatch) {
    const Ids five = hatch(5, 1, 1);
    // Taken away after the inputs hatched, so they are valid and only the new pet fails. The
    // failed mix must not use up one of the sure ones either.
    UnitFactory::getInstance()->getPetProtosMap().erase("slime");
    EXPECT_EQ(pets().mergePets(five), nullptr);
    EXPECT_FALSE(pets().mixPets(five, true).success);
    EXPECT_EQ(owned(), 5u);
    EXPECT_EQ(PetAdapter::getPetMixTimes(), 0);
}

TEST_F(PetSystemTest, OnlyTheFirstThreeMixesAreSure) {
    EXPECT_EQ(successesOf(3, 2), 3);

    const Ids pair = hatch(2, 1, 1);
    const auto unlucky = pets().mixPets(pair, false);
    EXPECT_FALSE(unlucky.success);
    EXPECT_THAT(pair, testing::Contains(unlucky.pet->uId));
    // Three level 2 pets from the sure mixes and the one that the unlucky mix gave back.
    EXPECT_EQ(owned(), 4u);

    EXPECT_EQ(pets().mixPets(hatch(2, 1, 1), true).pet->level, 2);
    // Level 4 pets succeed even past the sure mixes, although the l4 row gives three of them a
    // chance of 0.
    EXPECT_TRUE(pets().mixPets(hatch(3, 4, 1), false).success);
}

TEST_F(PetSystemTest, TheHappyHourRaisesTheChance) {
    PetAdapter::setPetMixTimes(3);
    runActivities(R"(<activity name="happyMixPetTime" imageUrl="m.png"><i key="petMixChancePromotion" value="100"/>
        <i key="startTime_everyday" value="20:00"/><i key="endTime_everyday" value="21:00"/></activity>)");
    // Outside the hour four pets have a chance of 0.5, so about 20 of 40 succeed; the wide margin
    // keeps bad luck from failing the test.
    EXPECT_NEAR(successesOf(40, 4), 20, 10);
    setClock(2025, 6, 4, 20, 30);
    EXPECT_EQ(successesOf(20, 4), 20);
}

TEST_F(PetSystemTest, AMixedPetIsNoBetterThanTheBestInputOfItsKind) {
    for (int mix = 0; mix < 20; ++mix) {
        Ids ids = hatch(2, 1, 4, "imp");
        ids.push_back(hatch(1, 1, 1).front());
        const PetInfo& mixed = *pets().mixPets(ids, true).pet;
        // A slime may not inherit the imps' sub-level 4: it has to stay at 1, the best of its own
        // kind.
        EXPECT_TRUE(mixed.name == "imp" || mixed.subLevel == 1);
    }
}

} // namespace
