/*
 * Sets up the battle that the unit tests share. The constructor resets what earlier tests may have
 * left, writes the tables, the map and the level as encrypted files in a scratch folder, loads the
 * units and then starts the scene. Units must be loaded before the scene, and the map written
 * before the level that names it. The remaining methods are short ways to place units through the
 * battle's controllers.
 */
#include "units/Skirmish.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "engine/scene/Director.h"
#include "equipment/TalentModel.h"
#include "framework/AnimationProto.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "support/Frames.h"
#include "ui/handbook/HandbookAdapter.h"

using namespace engine;

namespace {

constexpr int kLevelIndex = 20;

// Tests calculate with these figures. What an entry leaves out takes the prototype's default, so
// only the Grunt has an attack, and one that moves as "air" flies.
constexpr char kEnemies[] = R"(<enemies>
  <e name="Grunt" hp="1000" speed="100" baseAttack="10" attackInterval="1" wood="7" lifeCost="2" bound="{{0,0},{30,30}}"/>
  <e name="Knight" hp="1000" armor="100"/>
  <e name="Bat" hp="1000" moveType="air" bound="{{0,0},{30,30}}"/>
  <e name="Giant" hp="1000" bossLevel="3"/>
  <e name="BombCar" hp="1000"/>
  <e name="Wurm" hp="1000" attackInterval="1"/>
</enemies>)";

// The Guard's single point of health makes it plain when a barracks supplies the figures instead:
// its soldiers stand there with 200.
constexpr char kHeroes[] = R"(<heroes>
  <h name="Champion" hp="100" baseAttack="5" attackInterval="1" awareRange="80" speed="100" rebornCd="2">
    <levels maxLevel="6" hpPL="20" attackIntervalPL="0.1" minAttackInterval="0.6"/>
  </h>
  <h name="Guard" hp="1" attackInterval="1" awareRange="60" speed="100"/>
</heroes>)";

// The cannon's interval of 100 seconds allows a single shot per test, so the damage read is that
// of one shell. The steel_works has no baseAttack, and the church has room for one at level 1 and
// five at level 2.
constexpr char kTowers[] = R"(<towers>
  <t name="cannon"><i level="1" baseAttack="100" range="200" attackInterval="100"><ext_property aoeRange="50"/></i></t>
  <t name="magicTower">
    <i level="1" baseAttack="10" range="200" attackInterval="1"/><i level="2" baseAttack="30" range="200" attackInterval="1"/>
  </t>
  <t name="barracks">
    <i level="1" hp="200" baseAttack="12" range="150" attackInterval="3">
      <animations><attack animationKey="door"/></animations><ext_property army="Guard"/>
    </i>
  </t>
  <t name="steel_works"><i level="1" hp="50" range="150" attackInterval="3"><ext_property army="Guard"/></i></t>
  <t name="church">
    <i level="1" range="150"><ext_property maxNum="1"/></i><i level="2" range="150"><ext_property maxNum="5"/></i>
  </t>
  <t name="neutralBarracks"><i level="1" hp="50" attackInterval="3"/></t>
</towers>)";

// A wormhole joins the points before and after it: a walker vanishes at x = 100 and comes out at x
// = 500 after the duration of one second. The placeholder takes one character for each cell of the
// terrain.
constexpr char kMap[] = R"(<map>
  <terrain>%s</terrain>
  <roads>
    <road><p>{10,300}</p><p>{400,300}</p><p>{900,300}</p><p>{1000,300}</p></road>
    <road><p>{10,100}</p><p>{100,100}</p><wormhole duration="1"/><p>{500,100}</p><p>{900,100}</p></road>
  </roads>
  <tower_locations><tower_location><p>{400,360}</p><p>{800,540}</p></tower_location></tower_locations>
</map>)";

// The placeholder takes the path of the map file. The delay of the only wave outlasts any test.
constexpr char kLevel[] = R"(<level>
  <map>%s</map><totalLife>20</totalLife>
  <waves><wave delay="100000000"><e n="Grunt"/></wave></waves>
</level>)";

} // namespace

Skirmish::Skirmish() {
    // A game played before in the same process leaves its talents, which would raise these units.
    corvane::CVUserDefault::init({});
    TalentModel::destroyInstance();
    // Must come before the first writeData, which encrypts with this key; the loaders need the
    // same one to read the files back.
    ResourceEncryptUtil::setEncryptKey("0123456789abcdef");
    // A fixed seed makes random outcomes the same on every run.
    qvsrand(1);
    writeBlankFonts();
    UnitFactory* factory = UnitFactory::getInstance();
    factory->setMainHeroNames({"Champion"});
    factory->loadEnemyProtoWithFile(writeData("enemies.xml", kEnemies));
    factory->loadHeroProtoWithFile(writeData("heroes.xml", kHeroes));
    factory->loadTowerProtoWithFile(writeData("towers.xml", kTowers));
    // The barracks names this animation for its attack, and its soldiers come out at the key
    // frame, 0.3 seconds in.
    addAnimation("door", 3);
    // The card that introduces a new enemy would pause the battle.
    for (const auto& [name, proto] : factory->getRoleProtosMap()) HandbookAdapter::unlockEnemy(name);

    // One '0' for each cell, columns times rows, so the whole field is of one kind.
    const std::string openGround(MapInfo::kColumns * MapInfo::MAPY, '0');
    const std::string map = writeData("map.xml", corvane::format(kMap, openGround));
    const std::string level = writeData("level.xml", corvane::format(kLevel, map));
    EXPECT_TRUE(BattleMgr::getInstance()->loadWithFile(level));
    Director::getInstance()->replaceScene(BattleScene::createWithFile(level, {}, kLevelIndex));
    // Lets the change of scene take effect before the body of a test asks for the battle.
    runFrames();
}

// Returns the full path, which is what the loaders and the level text are given.
std::string Skirmish::writeData(const std::string& name, const std::string& text) const {
    writeFile(name, *ResourceEncryptUtil::encrypt(text));
    return folder_ / name;
}

// A zero position puts the enemy at the start of its road. The factor multiplies the speed from
// the table, so 10 makes a Grunt cover 1000 units a second.
Enemy* Skirmish::spawn(const std::string& name, Vec2 position, float speedFactor, int roadIndex) {
    return battle::enemies().produceEnemy(
        {.name = name, .roadIndex = roadIndex, .position = position, .speedFactor = speedFactor});
}

// For a main hero a level saved earlier takes the place of the one given here.
Hero* Skirmish::enlist(const std::string& name, Vec2 position, int level) {
    return battle::heroes().produceHero(name, position, level, PVPFaction::None);
}

// Passing false skips the building phase, so the tower acts at once. The result is null when the
// site does not exist or is taken.
Tower* Skirmish::build(const std::string& name, int site) { return battle::towers().buildTower(name, site, false); }

// All five frames show the same picture, as only the timing matters: at 0.1 seconds a frame, key
// frame 2 comes after 0.2 seconds. An animation that already has the key is replaced.
void Skirmish::addAnimation(const std::string& key, unsigned keyFrame) {
    UnitFactory::getInstance()->getAnimationProtosMap()[key] = std::make_unique<AnimationProto>(AnimationProto{
        .name = key, .frames = std::vector<std::string>(5, key + ".png"), .interval = 0.1f, .keyFrame = keyFrame});
}
