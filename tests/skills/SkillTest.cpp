/*
 * Drives skills by hand to check when they fire, how skill and buffer records load from XML, and
 * what the factory makes of them. In the timing tests, init sets the cooldown, update advances the
 * clock and overridden triggers count firings. The factory tests pass a SkillInfo, parsed or
 * filled in directly, through createSkill and compare the result with literal values.
 */
#include <gtest/gtest.h>

#include "framework/Xml.h"
#include "skills/BufferInfo.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"

using namespace engine;

namespace {

template <class Base>
struct Counting final : Base {
    void trigger() override { ++fired; }
    int fired = 0;
};

// The flag lets a test hold a skill ready past its cooldown and choose the update at which it may
// fire.
struct Waiting final : Skill {
    bool shouldAutoTriggle() override { return willing; }
    void trigger() override { ++fired; }
    bool willing = false;
    int fired = 0;
};

template <class Record>
Record parse(const char* text) {
    Record record;
    record.load(xml::parse(text));
    return record;
}

// Files the properties under level 1 and requests that same level. The result is null for a name
// the factory does not know; names are case-sensitive.
Skill* makeSkill(const std::string& name, const PropertyMap& properties) {
    SkillInfo info;
    info.name = name;
    info.levels[1] = properties;
    return SkillFactory::getInstance()->createSkill(info, 1);
}

TEST(SkillClock, StaysReadyUntilWillingAndThenCountsFromThatMoment) {
    Waiting skill;
    skill.init(PropertyMap{{"coolDown", "2"}});
    skill.update(1.5f);
    EXPECT_FALSE(skill.getIsReady());
    skill.update(5);
    EXPECT_TRUE(skill.getIsReady());
    EXPECT_EQ(skill.fired, 0);

    skill.willing = true;
    // The 6.5 already waited must not carry over, or the next 1.5 would bring a second firing.
    skill.update(0);
    skill.update(1.5f);
    EXPECT_EQ(skill.fired, 1);
    // Drops the 1.5 gathered so far. Otherwise the next 1.5 would make 3 and pass the cooldown of
    // 2.
    skill.refresh();
    skill.update(1.5f);
    EXPECT_EQ(skill.fired, 1);
    skill.update(0.5f);
    EXPECT_EQ(skill.fired, 2);
}

TEST(SkillClock, VariesEachCycleWithinItsBounds) {
    Counting<Skill> skill;
    skill.init(PropertyMap{{"coolDown", "10"}, {"coolDownVar", "2"}});
    float shortest = kNever, longest = 0;
    for (int i = 0; i < 500; ++i) {
        // Sampled before update, because firing draws the next cooldown. Draws stay within 8 to
        // 12, so a step of 12 completes every cycle.
        shortest = std::min(shortest, skill.getCoolDownTmp());
        longest = std::max(longest, skill.getCoolDownTmp());
        skill.update(12);
    }
    EXPECT_EQ(skill.fired, 500);
    // The tolerance accepts 8.0 to 8.2, so a draw below the bound fails too.
    EXPECT_NEAR(shortest, 8.1f, 0.1f);
    EXPECT_NEAR(longest, 11.9f, 0.1f);
}

TEST(SkillClock, WithoutACooldownFiresEveryFrame) {
    Counting<Skill> skill;
    skill.init(PropertyMap{});
    skill.update(0);
    skill.update(0);
    EXPECT_EQ(skill.fired, 2);
}

TEST(SkillModes, OneTimeFiresOncePerArmingAndManualOnlyWhenTold) {
    Counting<OneTimeSkill> once;
    once.update(0);
    once.update(9);
    EXPECT_EQ(once.fired, 1);
    once.refresh();
    once.update(0);
    EXPECT_EQ(once.fired, 2);

    Counting<ManualTriggleSkill> manual;
    manual.init(PropertyMap{{"coolDown", "1"}});
    manual.update(5);
    EXPECT_TRUE(manual.getIsReady());
    EXPECT_EQ(manual.fired, 0);
    manual.manualTriggle();
    EXPECT_FALSE(manual.getIsReady());
    // Fires although the skill is not ready: manualTriggle leaves that check to its caller.
    manual.manualTriggle();
    EXPECT_EQ(manual.fired, 2);
}

TEST(SkillModes, ChancesOfNoneAndAllAreCertain) {
    for (const char* name : {"critHit", "dodge", "batter", "stunMoment", "imprison", "goldSteal", "magicSteal"}) {
        // The cast is unchecked, so each listed name must build a ManualTriggleSkill.
        auto* never = static_cast<ManualTriggleSkill*>(makeSkill(name, {}));
        auto* always = static_cast<ManualTriggleSkill*>(makeSkill(name, {{"chance", "100"}}));
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(always->shouldManualTriggle() && !never->shouldManualTriggle()) << name;
    }
}

TEST(SkillInfoTest, ReadsAttributesAndKeepsTheFirstOfALevel) {
    // A capitalised "False" does not disable, and a non-numeric timeScale gives 1. An i without a
    // level counts as level 1, and j is skipped, so the highest level is 2.
    const auto info = parse<SkillInfo>(R"(<critHit enabled="False" animationKey="skill2" timeScale="fast">
        <i chance="5"/> <i level="2" chance="10" descKey="crit"/> <i level="2" chance="99"/> <j level="3"/>
    </critHit>)");
    EXPECT_EQ(info.name, "critHit");
    EXPECT_TRUE(info.enabled);
    EXPECT_EQ(info.animationKey, "skill2");
    EXPECT_EQ(info.timeScale, 1);
    EXPECT_EQ(info.getMaxLevel(), 2);
    EXPECT_EQ(info.getProperty(1, "chance"), "5");
    EXPECT_EQ(info.getProperty(2, "chance"), "10");
    EXPECT_EQ(info.getDescKey(2), "crit");
    EXPECT_EQ(info.getProperty(3, "chance"), "");
    EXPECT_FALSE(parse<SkillInfo>(R"(<dodge enabled="false"/>)").enabled);
}

TEST(BufferInfoTest, GathersPropertiesAndKeepsTheFirstOfAKey) {
    // Property elements merge into one map: a stays 1 rather than 3, and c is added.
    const auto info = parse<BufferInfo>(R"(<b name="Mine"><property a="1"/><other b="2"/><property a="3" c="4"/></b>)");
    EXPECT_EQ(info.name, "Mine");
    EXPECT_EQ(info.getBufferPropertyMap(), (PropertyMap{{"a", "1"}, {"c", "4"}}));
}

TEST(SkillFactoryTest, ALevelBeyondTheLastGetsNoParameters) {
    auto info = parse<SkillInfo>(R"(<sendBack><i level="1" coolDown="9"/><i level="2" coolDown="7"/></sendBack>)");
    info.hidden = true;
    const Skill* second = SkillFactory::getInstance()->createSkill(info, 2);
    EXPECT_EQ(second->getLevel(), 2);
    EXPECT_EQ(second->getCoolDown(), 7);
    EXPECT_TRUE(second->getHidden() && second->getEnabled());
    // Falls back to level 1 in number only: its cooldown is kNever, not the 9 of that level.
    const Skill* third = SkillFactory::getInstance()->createSkill(info, 3);
    EXPECT_EQ(third->getLevel(), 1);
    EXPECT_EQ(third->getCoolDown(), kNever);
    EXPECT_EQ(makeSkill("SendBack", {}), nullptr);
}

TEST(SkillFactoryTest, DescriptionsShowWhatWasRead) {
    // Fractions are cut, not rounded: 120.9 shows as 120, and 30.7 as 30.0. Omitted properties pin
    // the defaults, such as range 0 for speedUp but 1 for forceAura.
    const struct {
        const char* name;
        PropertyMap properties;
        const char* description;
    } cases[] = {
        {"courageAuraSkill", {{"range", "120.9"}}, "range:120 pt:1"},
        {"critHit", {{"chance", "12.9"}, {"multiple", "1.5"}}, "chance:12 multiple:1.50"},
        {"stunMoment",
         {{"duration", "2.5"}, {"slowDownPercent", "30.7"}},
         "chance:0 duration:2.5 slowDownPercent:30.0"},
        {"skillResearch", {{"cdReducePercent", "0.2"}}, "cdReducePercent:20"},
        {"speedUp", {{"percent", "30"}}, "range:0 duration:0 percent:30"},
        {"forceAura", {}, "range:1 duration:0 percent:0"},
        {"summonSprite", {{"spriteName", "Ent"}}, "spriteName:Ent lifeTime:10 num:1 spriteLevel:1"},
        {"sniper", {}, ""},
    };
    for (const auto& [name, properties, description] : cases)
        EXPECT_EQ(makeSkill(name, properties)->getDesc(), description);
}

} // namespace
