// The game's own tables, read by its own loaders. A table that breaks one of these rules still loads: the game just
// loses a skill, a price or a tutorial step without a word.

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "arena/PvpSkillMgr.h"
#include "battle/UnitFactory.h"
#include "economy/DailyBonusFactory.h"
#include "economy/GrownthGiftController.h"
#include "economy/StoreManager.h"
#include "engine/platform/FileUtils.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/TalentModel.h"
#include "framework/AudioResConfig.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "framework/ResourceUtil.h"
#include "framework/StringTunables.h"
#include "pets/PetProto.h"
#include "skills/SkillFactory.h"
#include "support/ScratchAssets.h"
#include "tasks/AchievementTunables.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/UIHeroController.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerProto.h"

using namespace testing;

namespace {

// A sales channel as the tables see it: the id and the Tencent switch go into BuildConfig, and
// money is the currency its shop must then show.
struct Channel {
    const char* name;
    const char* id;
    bool isTencent;
    const char* money;
};

// PrintToStringParamName() builds test names from this, so a channel's name may hold nothing but
// letters, digits and underscores.
void PrintTo(const Channel& channel, std::ostream* out) { *out << channel.name; }

constexpr Channel kGooglePlay{"GooglePlay", BuildConfig::kGooglePlayChannel, false, "usd"};
constexpr Channel kTencent{"Tencent", BuildConfig::kSocialLoginChannel, true, "rmb"};
// An id that is neither of the two above, for the tables that any other channel gets.
constexpr Channel kOther{"Other", "unspecified", false, "rmb"};

// Looks up the key alone and says nothing about the text behind it.
MATCHER(IsText, "is a key of the strings table") { return StringTunables::hasString(arg); }

// Exactly one: a skill listed twice fails just as a missing one does.
MATCHER_P(HasSkill, name, "") { return std::ranges::count(arg, name, &SkillInfo::name) == 1; }

// Loads the shipped tables anew for each test, in an order that matters because later tables use
// earlier ones, and collects the log while it does so. Tests then read the singletons directly.
class Tables : public ScratchAssets {
protected:
    void SetUp() override { load(kGooglePlay); }

    // The callback holds a pointer to this fixture, so it must be gone before the fixture is.
    void TearDown() override { corvane::setCVLogCallback(nullptr); }

    // The channel's id is set before the configuration is read, and the Tencent switch after it,
    // so that the file cannot overwrite the switch. Talents and hero skills come before the units,
    // because loading the heroes' prototypes uses them to decide which skills are on.
    void load(const Channel& channel) {
        openSave();
        BuildConfig::getInstance()->setChannelId(channel.id);
        BuildConfig::getInstance()->loadWithFile("build_config.xml");
        BuildConfig::getInstance()->setValue("TencentChannel", channel.isTencent ? "true" : "false");
        GlobalConfig::getInstance()->loadWithFile("data/global_config.xml");
        StringTunables::load();
        TalentModel::getInstance()->init();
        HeroFactory::getInstance()->load();
        loadUnits();
        LevelTunables::load();
        HandBookTunables::init();
        UIHeroController::getInstance()->load();
        AchievementTunables::load();
        DailyTaskMgr::getInstance()->loadProtoWithFile("data/daily_task.xml");
        DailyBonusFactory::getInstance()->load();
        GrownthGiftController::getInstance()->parseXml();
        StoreManager::getInstance()->init();
        AudioResConfig::getInstance()->loadWithFile("data/audio_config.xml");
        PvpSkillMgr::getInstance()->init();
    }

    // Equipment is loaded before the heroes, whose skills depend on the level of their pieces. The
    // main heroes' names are set first for the loaders that follow.
    void loadUnits() {
        units_->setMainHeroNames({"Warrior", "Assassin", "Wizard", "Priest", "DragonWarrior", "BombMan"});
        EquipmentSystem::getInstance()->loadProtoWithFile("data/equipmentsys.xml");
        units_->loadEnemyProtoWithFile("data/enemies.xml");
        units_->loadTowerProtoWithFile("data/towers.xml");
        units_->loadHeroProtoWithFile("data/heroes.xml");
        units_->loadPetProtoWithFile("data/petsys.xml");
        units_->loadAnimationsWithFile("data/animations.xml");
    }

    // Gathers the skills of roles, of towers at each level, hidden ones included, and of pets at
    // each level. A skill with several owners appears once for each of them, since their figures
    // may differ.
    std::vector<SkillInfo> allSkills() const {
        std::vector<SkillInfo> skills;
        auto add = [&](const std::vector<SkillInfo>& more) { skills.insert(skills.end(), more.begin(), more.end()); };
        for (const auto& [name, role] : units_->getRoleProtosMap()) add(role->skillInfos);
        for (const auto& [name, tower] : units_->getTowerProtosMap()) {
            for (const auto& [level, property] : tower.levels) {
                add(property.skillInfos);
                add(property.hiddenSkillInfos);
            }
        }
        for (const auto& [name, pet] : units_->getPetProtosMap()) {
            for (const auto& [level, property] : pet->properties) add(property.skillInfos);
        }
        return skills;
    }

    UnitFactory* units_ = UnitFactory::getInstance();
    TalentModel* talents_ = TalentModel::getInstance();

private:
    void openSave() {
        engine::files::setAssetsPath(FENBROOK_ASSETS);
        ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
        corvane::CVUserDefault::init("");
        log_.clear(); // a new save is reported as a missing file
        corvane::setCVLogEnable(true);
        // From here on each line of the log is kept, which makes a complaint by a loader visible
        // to the tests.
        corvane::setCVLogCallback([this](const char* line) { log_.emplace_back(line); });
    }
};

class ChannelTables : public Tables, public WithParamInterface<Channel> {
    // Replaces the base SetUp() instead of calling it, so the tables are loaded once, for the
    // channel under test.
    void SetUp() override { load(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Each, ChannelTables, Values(kGooglePlay, kTencent, kOther), PrintToStringParamName());

TEST_P(ChannelTables, LoadWithoutComplaint) {
    auto* config = GlobalConfigAdapter::getInstance();
    // The value is thrown away on purpose. The read is there for the log, where a missing key
    // would leave a complaint for the last check to find.
    for (const auto& hero : units_->getMainHeroNames()) config->getFloatValue(hero + "_price");
    // Each name becomes part of two keys, as in open_Arena and Arena_limit_level, so it has to be
    // spelled as the table spells it.
    for (std::string mode : {"Quick_battle", "Daily_tasks", "Expedition", "Endless_tria", "Arena", "Boss_rush"}) {
        EXPECT_TRUE(config->getBoolValue("open_" + mode)) << mode;
        config->getFloatValue(mode + "_limit_level");
    }
    EXPECT_TRUE(ActivityMgr::getInstance()->loadWithFile(
        BuildConfig::getInstance()->isGooglePlayChannel() ? "data/activity_gp.xml" : "data/activity.xml"));
    EXPECT_GT(GrownthGiftController::getInstance()->getGrownthGiftSize(), 0);
    EXPECT_THAT(PvpSkillMgr::getInstance()->getSkillNames(), SizeIs(10));
    // Proves that the log was really captured; over an empty log the next check would pass without
    // testing anything.
    EXPECT_THAT(log_, Contains(HasSubstr("success")));
    EXPECT_THAT(log_, Each(Not(ContainsRegex("error|fail|not exist|can ?not find"))));
}

// No channel of this platform reads them, so they are read here by name.
TEST_F(Tables, LoadTheVariantsOfTheOtherPlatform) {
    // Drops what the fixture's own loading has logged, so only the two files below are judged.
    log_.clear();
    EXPECT_TRUE(StoreManager::getInstance()->parseXml("data/store_ios.xml"));
    ASSERT_TRUE(StoreManager::getInstance()->getStore());
    EXPECT_THAT(StoreManager::getInstance()->getStore()->storeNormal.items, Not(IsEmpty()));
    EXPECT_TRUE(ActivityMgr::getInstance()->loadWithFile("data/activity_ios.xml"));
    EXPECT_THAT(log_, Each(Not(ContainsRegex("error|fail|not exist|can ?not find"))));
}

TEST_P(ChannelTables, FillBothPagesOfTheShopInTheirCurrency) {
    const Store* store = StoreManager::getInstance()->getStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->money, GetParam().money);
    // The shop has two pages of getShopTableSize() packs. Sizes are asserted before the loop
    // because it indexes both lists.
    const int packs = 2 * GlobalConfigAdapter::getInstance()->getShopTableSize();
    ASSERT_THAT(store->storeNormal.items, SizeIs(packs));
    ASSERT_THAT(store->storeDiscount.items, SizeIs(packs));
    for (int pack = 0; pack < packs; ++pack) {
        EXPECT_GT(StoreManager::getInstance()->getStoreItemCrystal(pack), 0) << pack;
        EXPECT_GT(StoreManager::getInstance()->getStoreItemPrice(pack), 0) << pack;
        // The same position in both lists means the same pack, and the discounted one must give
        // strictly more diamonds as a present.
        EXPECT_GT(store->storeDiscount.items[pack].presentDiamond.getValue(),
                  store->storeNormal.items[pack].presentDiamond.getValue());
    }
}

// Compares the tables with the factory in both directions: a skill that can be built needs an
// owner, and a skill that is named needs a builder.
TEST_F(Tables, UseEverySkillAndNoOther) {
    std::set<std::string> used;
    for (const auto& skill : allSkills()) {
        used.insert(skill.name);
        EXPECT_TRUE(skill.getSkillProperty(1)) << skill.name << " would keep a cooldown that never ends";
    }
    // erase() returns 0 for a name that no table uses. What remains in the set afterwards has an
    // owner but no builder.
    for (const auto& name : SkillFactory::getInstance()->getNames())
        EXPECT_TRUE(used.erase(name)) << name << " has no owner";
    EXPECT_THAT(used, Each(StartsWith("WDBoss"))) << "only the world boss may name skills that are not built yet";
}

// Depending on the skill, the unit it summons stands under one of three keys. getProperty() gives
// an empty string for a key that is not set, which is accepted.
TEST_F(Tables, SummonOnlyWhatExists) {
    for (const auto& skill : allSkills()) {
        for (const char* key : {"deadName", "spriteName", "name"}) {
            const auto summon = skill.getProperty(1, key);
            EXPECT_TRUE(summon.empty() || units_->getRoleProto(summon)) << skill.name << ": " << summon;
        }
        if (skill.name == "deathDivisive") {
            EXPECT_EQ(skill.getProperty(1, "coolDown"), "");
        }
    }
}

TEST_F(Tables, KeepSkillFiguresWhereTheSkillsWork) {
    for (const auto& skill : allSkills()) {
        // Skill levels count from 1 up to and including the maximum.
        for (int level = 1; level <= skill.getMaxLevel(); ++level) {
            SCOPED_TRACE(skill.name + " " + std::to_string(level));
            // More targets than three find no chain to follow; a wave without speed never arrives.
            if (const auto targets = skill.getProperty(level, "targetNum"); !targets.empty()) {
                EXPECT_THAT(corvane::toInt(targets), AllOf(Ge(1), Le(3)));
            }
            if (skill.name == "energyShock") {
                EXPECT_GT(corvane::toFloat(skill.getProperty(level, "speed")), 0);
            }
        }
    }
}

// Follows what the player can buy: the tower's own upgrade, its evolutions, and the skills sold at
// its top level.
TEST_F(Tables, LetThePlayerBuyEveryStepOfEveryTower) {
    for (const auto& [name, tower] : units_->getTowerProtosMap()) {
        SCOPED_TRACE(name);
        ASSERT_THAT(tower.getMaxLevel(), AnyOf(1, 2)) << "a saved defence is upgraded only once";
        // A tower offers either no soldiers for hire or exactly two kinds.
        EXPECT_THAT(tower.hires, SizeIs(AnyOf(0, 2)));
        for (const auto& evolution : tower.evolutions) EXPECT_TRUE(units_->getTowerProto(evolution.name));
        if (tower.getMaxLevel() == 2) {
            // The price of a step is kept at the level it starts from, so level 1 holds what level
            // 2 costs.
            EXPECT_THAT(tower.getProperty(1)->upgradePrice.getValue(), AllOf(Gt(0), Lt(1000)));
        }
        for (const auto& [level, property] : tower.levels) {
            EXPECT_THAT((std::array{property.descNameKey, property.descKey}), Each(IsText()));
            // Skills are sold at the top level alone. A lower level that lists one fails here.
            EXPECT_THAT(property.skillInfos,
                        SizeIs(level == tower.getMaxLevel() ? Matcher<size_t>(AnyOf(0, 2, 3)) : Eq(0)));
            for (const auto& skill : property.skillInfos) {
                SCOPED_TRACE(skill.name);
                // A skill for sale starts switched off, or the player would have it before paying.
                EXPECT_FALSE(skill.enabled);
                EXPECT_THAT(skill.getMaxLevel(), AnyOf(2, 3));
                // The first step is paid by cost, the later ones by upgradePrice.
                EXPECT_GT(corvane::toInt(skill.getProperty(1, "cost")), 0);
                for (int step = 1; step <= skill.getMaxLevel(); ++step) {
                    // The last step has nothing to go on to. With a maximum of 3, steps 1 and 2
                    // need an upgradePrice and step 3 must have none.
                    EXPECT_EQ(corvane::toInt(skill.getProperty(step, "upgradePrice")) > 0, step < skill.getMaxLevel());
                    EXPECT_THAT((std::array{skill.getDescNameKey(step), skill.getDescKey(step)}), Each(IsText()));
                }
            }
        }
    }
}

// A tower with an army sells skills that its soldiers carry out, so the two tables have to agree
// by name.
TEST_F(Tables, GiveSoldiersTheSkillsTheirTowerSells) {
    for (const auto& [name, tower] : units_->getTowerProtosMap()) {
        SCOPED_TRACE(name);
        for (const auto& hire : tower.hires) EXPECT_TRUE(units_->getHeroProto(hire.army)) << hire.army;
        for (const auto& [level, property] : tower.levels) {
            // Towers that fight by themselves have no army and are passed over.
            if (!property.extProperty.has("army")) continue;
            const HeroProto* soldier = units_->getHeroProto(property.extProperty.getString("army"));
            ASSERT_TRUE(soldier);
            EXPECT_LE(soldier->rebornCd, 0) << "a dismissed soldier would rise again";
            // Hidden skills count as well: the soldier needs them just as much as those shown for
            // sale.
            for (const auto& skills : {property.skillInfos, property.hiddenSkillInfos}) {
                for (const auto& skill : skills) {
                    // The only skill that such a tower uses itself.
                    if (skill.name == "longsight") continue;
                    EXPECT_THAT(soldier->skillInfos, HasSkill(skill.name));
                }
            }
        }
    }
}

// A tower's damage a second as its card gives it: what each target receives, times the targets, over the interval.
// A blow that is shared among targets sums to the attack. A workshop's card gives the attack of each of its three
// soldiers, who strike at their own interval; the flying fortress sends one airship, at the airship's interval.
double damagePerSecond(const UnitFactory& units, const TowerProto& tower, int level) {
    const TowerProperty& property = *tower.getProperty(level);
    // The tower's own interval holds unless it has an army, which then strikes at its own.
    double interval = property.attackInterval;
    int strikers = 1;
    if (property.extProperty.has("army")) {
        const HeroProto* army = units.getHeroProto(property.extProperty.getString("army"));
        interval = army->attackInterval;
        if (army->moveType != RoleType::Air) strikers = 3;
    }
    // With an attack of 10 and soldiers that strike every 1.5 seconds, a workshop gives 3 x 10 /
    // 1.5 = 20 a second. An airship with the same figures gives a third of that.
    return strikers * property.baseAttack.getValue() / interval;
}

// A move from one tower and level to another. For an upgrade the kind stays the same; for an
// evolution the level goes back to 1.
struct Step {
    std::string kind;
    int level;
    std::string from;
    int fromLevel;
};

// The wood paid to have the tower at that level, from an empty site.
int woodFor(UnitFactory& units, const std::string& kind, int level) {
    // Searches for the tower that evolves into this kind and adds up the way there. With a first
    // tower at 100 and its upgrade at 80, an evolution at 200 and an upgrade at 150, the evolved
    // tower costs 380 at level 1 and 530 at level 2.
    for (const auto& [name, base] : units.getTowerProtosMap()) {
        for (const auto& evolution : base.evolutions) {
            if (evolution.name != kind) continue;
            // An evolution starts from the base's top level, so the base's own upgrade is paid as
            // well. The recursion ends at a kind that nothing evolves into, which requires
            // evolutions without a circle.
            const int top = woodFor(units, name, base.getMaxLevel()) + static_cast<int>(evolution.upgradePrice);
            return level == 1 ? top : top + units.getTowerProto(kind)->getProperty(1)->upgradePrice.getValue();
        }
    }
    // Reached for a first kind, which is built on the empty site at its cost.
    const TowerProperty& first = *units.getTowerProto(kind)->getProperty(1);
    return first.cost.getValue() + (level == 1 ? 0 : first.upgradePrice.getValue());
}

// Each step up, an upgrade or an evolution, as the player takes it.
std::vector<Step> stepsUp(const TowerProtoTable& towers) {
    std::vector<Step> steps;
    for (const auto& [name, tower] : towers) {
        // Neutral towers are not the player's to build up.
        if (tower.isNeutral) continue;
        // An evolved tower is also an entry of the table, so its own upgrade is added when the
        // loop comes to it.
        for (int level = 2; level <= tower.getMaxLevel(); ++level) steps.push_back({name, level, name, level - 1});
        for (const auto& evolution : tower.evolutions) steps.push_back({evolution.name, 1, name, tower.getMaxLevel()});
    }
    return steps;
}

TEST_F(Tables, MakeEveryStepUpATowerHitAFifthHarder) {
    const std::vector<Step> steps = stepsUp(units_->getTowerProtosMap());
    // Four upgrades of the first kinds, eight evolutions and eight upgrades of the evolved towers.
    // A changed sum means that the table gained or lost a step.
    EXPECT_THAT(steps, SizeIs(4 + 8 + 8)) << "the four first kinds and their eight evolutions, at two levels each";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from + " " + std::to_string(step.fromLevel) + " to " + step.kind + " " +
                     std::to_string(step.level));
        const double before = damagePerSecond(*units_, *units_->getTowerProto(step.from), step.fromLevel);
        // From zero damage any step would pass the comparison below.
        EXPECT_GT(before, 0);
        EXPECT_GE(damagePerSecond(*units_, *units_->getTowerProto(step.kind), step.level), 1.2 * before);
    }
}

// Compares the evolved towers at their top level by the damage they give for the wood sunk into
// them, from the empty site on.
TEST_F(Tables, GiveEveryAdvancedTowerItsShareOfDamageForTheWood) {
    std::map<std::string, double> perWood;
    for (const auto& [name, tower] : units_->getTowerProtosMap()) {
        if (tower.isNeutral) continue;
        for (const auto& evolution : tower.evolutions) {
            const TowerProto& advanced = *units_->getTowerProto(evolution.name);
            const int top = advanced.getMaxLevel();
            // Scaled to 100 wood, which makes the figures in a failure message easier to read.
            perWood[evolution.name] =
                100 * damagePerSecond(*units_, advanced, top) / woodFor(*units_, evolution.name, top);
        }
    }
    // The median below reads the fourth and fifth of eight values, so the count has to be certain
    // first.
    ASSERT_THAT(perWood, SizeIs(8));
    std::vector<double> sorted;
    for (const auto& [name, value] : perWood) sorted.push_back(value);
    std::ranges::sort(sorted);
    const double median = (sorted[3] + sorted[4]) / 2;
    for (const auto& [name, value] : perWood) {
        // With a median of 5, a tower may give between 3 and 8. Changing one tower can move the
        // median and so make another one fail.
        EXPECT_THAT(value / median, AllOf(Ge(0.6), Le(1.6))) << name << " gives " << value << " a second per 100 wood";
    }
}

TEST_F(Tables, PriceAndValueEveryLevelOfEveryTalent) {
    for (auto* tree : {&talents_->getTowerTalents(), &talents_->getSkillTalents(), &talents_->getHeroTalents()}) {
        EXPECT_THAT(*tree, SizeIs(Ge(12)));
        for (auto& [name, talent] : *tree) {
            SCOPED_TRACE(name);
            EXPECT_THAT((std::array{talent.getTitle(), talent.getText()}), Each(IsText()));
            // Parents are looked up within the same tree, so a talent cannot depend on one from
            // another tree.
            for (const auto& parent : talent.getParents()) {
                ASSERT_TRUE(tree->contains(parent.name));
                // A parent that cannot reach the requested level in normal mode would keep its
                // child locked there.
                EXPECT_LE(parent.requestLevel.getValue(), tree->at(parent.name).getLimitLevelInNormal());
            }
            // Cost and next value belong to the step out of the current level, so the loop stops
            // one short of the maximum.
            for (int level = 0; level < talent.getMaxLevel(); ++level) {
                talent.setCurrentLevel(level);
                EXPECT_GT(talent.getCostCoins(), 0);
                // A next value equal to the present one would sell the player nothing.
                EXPECT_THAT(talent.getNextValue(), AllOf(Gt(0), Ne(talent.getValue())));
            }
        }
    }
}

// Level 0 is what a player has before buying anything, so these values already shape the first
// battle.
TEST_F(Tables, StartABattleFromTheUnboughtTalents) {
    EXPECT_GT(talents_->produceTalent("max_life")->getValue(0), 0);
    EXPECT_GT(talents_->produceTalent("intense_flames")->getValue(0), 0);
    EXPECT_GT(talents_->produceTalent("intense_flames")->getValue2(0), 0);
    // The same starting figure stands in two tables, under the talent's name and under the
    // tunable's. Whoever changes one must change the other.
    const std::pair<const char*, const char*> twins[] = {
        {"max_mana", "manaLimit"},          {"mana_recovery", "manaIncreasePPS"},
        {"crystal_magic", "manaByCrystal"}, {"endurance", "soliderLifeTime"},
        {"trumpet_call", "callSoliderCd"},  {"combat_training", "soliderBaseAttack"},
        {"survival_training", "soliderHp"}};
    for (auto [talent, tunable] : twins) {
        EXPECT_EQ(talents_->produceTalent(talent)->getValue(0), GlobalConfig::getInstance()->getFloatValue(tunable))
            << talent;
    }
}

TEST_F(Tables, SwitchOnEverySkillOfAFullyTrainedHero) {
    for (const auto& hero : units_->getMainHeroNames()) {
        for (auto [name, talent] : HeroFactory::getInstance()->produceHeroSkills(hero)) {
            // Runs before the level is raised: an untrained skill must be worth 0.
            EXPECT_EQ(talent->getValue(0), 0) << name << " would work unlearned";
            // The talent is a pointer, so the new level reaches the shared object although the
            // pair is a copy.
            talent->setCurrentLevel(talent->getMaxLevel());
        }
        for (const char* piece : EquipmentPiece::kAll) {
            EquipmentSystem::getInstance()->getEquipmentInfo(hero, piece)->level = EquipmentInfo::kMaxLevel;
        }
    }
    // The prototypes took over the skills' switches when they were first loaded, before the
    // training, so they have to be read again to show it.
    units_->loadHeroProtoWithFile("data/heroes.xml");
    for (const auto& hero : units_->getMainHeroNames()) {
        for (const auto& skill : units_->getHeroProto(hero)->skillInfos)
            EXPECT_TRUE(skill.enabled) << hero << ": " << skill.name;
    }
}

TEST_F(Tables, MakeEquipmentOfFragmentsThatDrop) {
    const auto& equipment = EquipmentSystem::getInstance()->getEquipmentSysProto();
    // One piece for each main hero and each kind of equipment.
    EXPECT_THAT(equipment.getEquipProtos(), SizeIs(units_->getMainHeroNames().size() * EquipmentPiece::kAll.size()));
    for (const auto& piece : equipment.getEquipProtos()) {
        SCOPED_TRACE(piece.target + " " + piece.name);
        EXPECT_THAT(piece.fragments, SizeIs(4));
        EXPECT_THAT(piece.properties, SizeIs(Le(3)));
        // Two commas divide the text into three parts.
        EXPECT_EQ(std::ranges::count(StringTunables::getString(piece.target + "_" + piece.name), ','), 2);
        for (const auto& property : piece.properties) EXPECT_THAT("equip_att_" + property.name, IsText());
        // Follows a fragment to its end: it must be defined, be dropped by an enemy that exists,
        // and have a level that the heroes' screen can find.
        for (const auto& name : piece.fragments) {
            const Fragment* fragment = equipment.findFragment(name);
            ASSERT_TRUE(fragment) << name;
            EXPECT_TRUE(units_->getEnemyProto(fragment->enemy)) << name;
            EXPECT_TRUE(UIHeroController::getInstance()->getFragementLevelByName(name)) << name;
        }
    }
}

TEST_F(Tables, FillTheHandbook) {
    // Fixed counts, so that an entry which silently fails to load is noticed.
    EXPECT_EQ(HandBookTunables::getEnemySize(), 34);
    for (int index = 0; index < HandBookTunables::getEnemySize(); ++index) {
        const auto name = HandBookTunables::getEnemy(index)->getName();
        EXPECT_TRUE(units_->getEnemyProto(name)) << name;
        // An enemy needs two texts, one under its plain name and one under the name followed by
        // _name.
        EXPECT_THAT((std::array{name, name + "_name"}), Each(IsText()));
    }
    EXPECT_EQ(HandBookTunables::getTowerSize(), 24);
    for (int index = 0; index < HandBookTunables::getTowerSize(); ++index) {
        const UITower* tower = HandBookTunables::getTower(index);
        EXPECT_TRUE(units_->getTowerProto(tower->getBelongName())) << tower->getName();
        // Six entries fill a page, so indices 6 to 11 form the second one. They must show type 2,
        // and the other pages must not.
        EXPECT_EQ(tower->getShowType() == 2, index / 6 == 1) << "the second page shows soldiers";
    }
}

TEST_F(Tables, DescribeEveryPetAndAchievement) {
    for (const auto& [name, pet] : units_->getPetProtosMap()) {
        EXPECT_THAT("pet_" + name, IsText());
        // Exactly the levels 1 to 4, without a gap or a fifth.
        EXPECT_THAT(pet->properties, ElementsAre(Key(1), Key(2), Key(3), Key(4)));
        for (const auto& [level, property] : pet->properties) {
            // The text keys are built from the names in the table, so renaming a skill or an
            // ability also means renaming its text.
            for (const auto& skill : property.skillInfos) EXPECT_THAT("pet_skill_" + skill.name, IsText());
            for (const auto& ability : property.abilities) {
                EXPECT_THAT("pet_att_" + ability.target + "_" + ability.name, IsText());
                EXPECT_LE(ability.max, 1) << "a larger fraction is ignored";
            }
        }
    }
    ASSERT_EQ(AchievementTunables::getAchievementCount(), 38);
    std::set<std::string> titles;
    for (int index = 0; index < AchievementTunables::getAchievementCount(); ++index) {
        const AchievementInfo* achievement = AchievementTunables::getAchievementInfo(index);
        SCOPED_TRACE(achievement->title);
        EXPECT_THAT((std::array{achievement->title, achievement->des}), Each(IsText()));
        // In a new save nothing may count as finished.
        EXPECT_FALSE(achievement->isFinished());
        // second is false when the title is already in the set, so a repeated title fails here.
        EXPECT_TRUE(titles.insert(achievement->title).second) << "a title is a preference key";
        // These fire once on every kill or step past their threshold; the star counts stop at 45 levels x 3.
        if (index == 20 || index == 21 || index == 23) {
            EXPECT_EQ(achievement->request.getValue(), 1);
        }
        if (index >= 36) {
            EXPECT_LE(achievement->request.getValue(), 135);
        }
    }
}

// The tutorial points at fixed places on the screen. Moving one of these talents in its table
// means moving the hint as well.
TEST_F(Tables, PutThingsWhereTheTutorialPoints) {
    const TalentItem* first = talents_->produceTalent("power_shot");
    EXPECT_EQ(std::pair(first->getX(), first->getY()), std::pair(125, 206));
    // No parents, so the talent can be bought at once when the tutorial asks for it.
    EXPECT_THAT(first->getParents(), IsEmpty());
    const TalentItem* skill = talents_->produceTalent("necromastery");
    EXPECT_EQ(std::pair(skill->getX(), skill->getY()), std::pair(559, 178));
    // A higher limit would lock the skill for the hero of a new player.
    EXPECT_LE(skill->getLimitHeroLevel(), 1);

    auto* equipment = EquipmentSystem::getInstance();
    const EquipmentInfo weapon{.target = "Warrior", .equipName = "weapon", .subLevel = 2};
    // The second of the needed materials must be asked for at this sub-level; at() throws if the
    // list is shorter.
    EXPECT_GT(equipment->getUpgradeNeeds(weapon).at(1).count, 0);

    auto* config = GlobalConfig::getInstance();
    // The heroes must open at exactly level 2, while the two pet levels may come earlier than 4
    // but not later.
    EXPECT_EQ(config->getIntValue("hero_unlock_level"), 2);
    EXPECT_LE(config->getIntValue("pet_unlock_level"), 4);
    EXPECT_LE(config->getIntValue("hero_pet_unlock_level"), 4);
}

} // namespace
