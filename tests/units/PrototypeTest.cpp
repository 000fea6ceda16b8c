/*
 * Checks what the enemy, hero and tower prototypes make of XML with repeated, absent or unusable
 * values, and whether the tower families agree with the evolutions in the tower table. Most tests
 * parse a short text straight into a prototype through read(), with no file involved. The family
 * rules are first tried on tables built in memory, then through UnitFactory with an encrypted
 * file, where a disagreement turns up as a message in missing_.
 */
#include <gmock/gmock.h>

#include "battle/UnitFactory.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/ResourceUtil.h"
#include "framework/Xml.h"
#include "support/ScratchAssets.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerFamilies.h"
#include "units/towers/TowerProto.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

namespace {

// Loads into a freshly made prototype, so whatever the text leaves out shows the type's default.
template <class Proto>
Proto read(const char* text) {
    Proto proto;
    proto.load(xml::parse(text));
    return proto;
}

TEST(EnemyProto, ReadsFiguresAnimationsSkillsAndExtras) {
    const auto proto = read<EnemyProto>(R"(
        <e name="Bat" hp="40" speed="70" attackInterval="1.5" baseAttack="6" attackRange="90" wood="4" lifeCost="2"
           bossLevel="1" moveType="air" attackType="longrange" attOffset="{-3, 4.5}" bound="{{1,2},{30,40}}" rebornCd="9">
          <animations isSpine="true">
            <walk animationKey="old"/><walk animationKey="fly"/><walk/><skill animationKey="shriek"/>
            <spine json="bat.json" atlas="bat.atlas"/>
          </animations>
          <skills><dodge/><critHit/></skills>
          <ext_property aoeRange="30"/><ext_property aoeRange="99" fuse="2"/>
        </e>)");
    EXPECT_EQ(proto.desc(),
              "enemyProto:n=Bat, hp=40, speed=70, attackInterval=1.5, baseAttack=6.0, range=90, lifeCost=2, wood=4");
    EXPECT_EQ(proto.moveType, RoleType::Air);
    EXPECT_EQ(proto.attackType, RoleAttackType::LongRange);
    EXPECT_EQ(proto.attOffset, Vec2(-3, 4.5));
    // The first pair is the origin and the second the size, not the opposite corner.
    EXPECT_EQ(proto.bound, Rect(1, 2, 30, 40));
    EXPECT_EQ(proto.rebornCd, -1) << "the enemy file can't grant a rebirth";
    EXPECT_TRUE(proto.animationKeys.isSpine);
    // The last walk that has a key wins: "fly" replaces "old", and the third walk, which has no
    // key, changes nothing.
    EXPECT_EQ(proto.animationKeys.walk, "fly");
    EXPECT_EQ(proto.animationKeys.useSkill, "shriek");
    EXPECT_THAT(proto.skillInfos, ElementsAre(Field(&SkillInfo::name, "dodge"), Field(&SkillInfo::name, "critHit")));
    // Extra properties go the other way and keep the first value: aoeRange stays 30 despite the
    // later 99, while fuse is still taken from that same element.
    EXPECT_EQ(proto.extProperty, (PropertyMap{{"aoeRange", "30"}, {"fuse", "2"}}));
}

TEST(RoleProto, AnEnemyLacksWhatAHeroHasOneOfByDefault) {
    const auto enemy = read<EnemyProto>(R"(<e name="Ghost" moveType="Air"/>)");
    const auto hero = read<HeroProto>(R"(<h name="Page"><levels hpPL="20"/></h>)");
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(enemy.baseAttack, 0);
    // Move types are matched by exact case. "Air" is not recognised and leaves the enemy on the
    // ground, whereas "air" in the test above makes a flyer.
    EXPECT_EQ(enemy.moveType, RoleType::Ground);
    EXPECT_EQ(hero.hp, 1);
    EXPECT_EQ(hero.baseAttack, 1);
    EXPECT_EQ(hero.hpPL, 20);
    // The levels element is present but does not name this figure, so the default stands beside
    // the hpPL that was read.
    EXPECT_EQ(hero.minAttackInterval, 0.2f);
}

TEST(TowerProto, KeepsTheFirstOfALevelAndNeverFallsBackToALowerOne) {
    const auto proto = read<TowerProto>(R"(
        <t name="hut" soldEnable="false">
          <i level="1" range="100" upgradePrice="50">
            <animations><idle animationKey="a" isOverlay="true"/><attack animationKey="b"/></animations>
            <skills><critHit/></skills><hiddenSkills><dodge/></hiddenSkills>
          </i>
          <i level="1" range="999"/>
          <i range="5"/>
          <i level="3"><animations><attack animationKey="c" isOverlay="true"/></animations></i>
        </t>)");
    EXPECT_FALSE(proto.soldEnable);
    // The second level 1 is dropped, and so is the entry with no level. Level 2 is absent, and
    // asking for it gives null rather than the figures of level 1.
    ASSERT_THAT(proto.levels, ElementsAre(Key(1), Key(3)));
    EXPECT_EQ(proto.getProperty(2), nullptr);

    const TowerProperty& first = *proto.getProperty(1);
    EXPECT_EQ(first.range, 100);
    // Only the attack element sets this flag; the overlay on idle does not carry over.
    EXPECT_FALSE(first.keys.isOverlayAttack);
    EXPECT_THAT(first.skillInfos, ElementsAre(Field(&SkillInfo::hidden, false)));
    EXPECT_THAT(first.hiddenSkillInfos, ElementsAre(Field(&SkillInfo::hidden, true)));

    const TowerProperty& last = *proto.getProperty(3);
    EXPECT_TRUE(last.keys.isOverlayAttack);
    // An absent price reads as the largest int, so a level without one does not come out as free.
    EXPECT_EQ(last.upgradePrice, std::numeric_limits<int>::max());
    EXPECT_EQ(last.attackInterval, kNever);
}

TEST(TowerProto, SkipsEvolutionsAndHiresThatAreUnnamedOrFree) {
    const auto proto = read<TowerProto>(R"(
        <t name="hut">
          <evolution><a name="fort" upgradePrice="200"/><b name="gift"/><c upgradePrice="5"/></evolution>
          <hire>
            <a army="Monk" price="70" descNameKey="n" descKey="d"/><b army="Thief" price="80" descNameKey="n"/>
            <c army="Beggar" price="0"/><d price="9"/>
          </hire>
        </t>)");
    // An evolution needs both a name and a price: "gift" has no price and the third entry has no
    // name.
    EXPECT_THAT(proto.evolutions, ElementsAre(FieldsAre("fort", 200)));
    // The two description keys count only as a pair. The Thief has a name key but no text key, so
    // both come out empty, though he can still be hired.
    EXPECT_THAT(proto.hires, ElementsAre(FieldsAre("Monk", 70, "n", "d"), FieldsAre("Thief", 80, "", "")));
}

/// Towers as the table has them, each with the evolutions given.
TowerProtoTable towersEvolving(const std::vector<std::pair<std::string, std::vector<std::string>>>& evolutions) {
    // Only the towers named as keys get an entry. One that appears just as an evolution gets none,
    // so a test can leave it out of the table.
    TowerProtoTable towers;
    for (const auto& [name, into] : evolutions) {
        towers[name].name = name;
        for (const std::string& evolved : into) towers[name].evolutions.push_back({evolved, 100});
    }
    return towers;
}

TEST(TowerFamilies, HoldTheTowerTableToItsEvolutions) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> shipped = {
        {"bunker", {"alchemist_lab", "flying_fortress"}},
        {"barracks", {"steel_works", "steam_works"}},
        {"magicTower", {"power_tower", "black_arts_tower"}},
        {"cannon", {"artillery", "super_cannons"}},
        {"alchemist_lab", {}},
        {"shooter", {}}};
    EXPECT_THAT(TowerFamilies::problemsWith(towersEvolving(shipped)), IsEmpty());
    // Disagreement is reported in both directions: a family member that the base does not evolve
    // into, and an evolution that the family does not list. The cannon without evolutions raises
    // nothing, and neither does the hut, which heads no family.
    EXPECT_THAT(TowerFamilies::problemsWith(
                    towersEvolving({{"bunker", {"alchemist_lab", "stone_keep"}}, {"cannon", {}}, {"hut", {"fort"}}})),
                ElementsAre("flying_fortress of the family of bunker is no evolution of it",
                            "stone_keep, which bunker evolves into, is not in its family"));
    EXPECT_EQ(TowerFamilies::baseOf("steam_works"), "barracks");
    // A tower outside the families counts as its own base.
    EXPECT_EQ(TowerFamilies::baseOf("hut"), "hut");
    EXPECT_THAT(TowerFamilies::membersOf("cannon"), ElementsAre("cannon", "artillery", "super_cannons"));
    // Only a base has members, and it comes first among them; an evolved tower yields an empty
    // list.
    EXPECT_THAT(TowerFamilies::membersOf("alchemist_lab"), IsEmpty());
    // Four families with two evolved towers each.
    EXPECT_EQ(TowerFamilies::evolvedTowers().size(), 8);
}

class TowerTable : public ScratchAssets {};

TEST_F(TowerTable, ReportsATowerThatItsFamilyLeavesOut) {
    // The key must be set before the text is encrypted, since the factory has to decrypt the file
    // with the same one.
    ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
    writeFile("data/towers.xml", ResourceEncryptUtil::encrypt(R"(<towers>
        <t name="bunker"><i level="1" cost="70"/><evolution><e name="alchemist_lab" upgradePrice="190"/>
            <e name="flying_fortress" upgradePrice="220"/><e name="stone_keep" upgradePrice="250"/></evolution></t>
        <t name="stone_keep"><i level="1" cost="250"/></t></towers>)")
                                     .value());
    UnitFactory::getInstance()->loadTowerProtoWithFile("data/towers.xml");
    EXPECT_THAT(missing_,
                UnorderedElementsAre("tower family stone_keep, which bunker evolves into, is not in its family"));
    // The disagreement is only reported; the table is loaded all the same.
    EXPECT_TRUE(UnitFactory::getInstance()->getTowerProto("stone_keep"));
}

} // namespace
