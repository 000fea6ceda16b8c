/*
 * Sets up a battle from a few small files and steps it frame by frame. The constructor writes the
 * art, loads the units and the level, then builds the scene and the map from them and gives the
 * game `stepUnits` to run at its updates. Tests add units through the battle's controllers, and
 * `play` moves time on.
 */
#include "support/ProvingGround.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "equipment/TalentModel.h"
#include "framework/AnimationProto.h"
#include "framework/Format.h"
#include "framework/Game.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "skills/SkillFactory.h"
#include "support/Frames.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

// Distance between the road's points. `addEnemy` also works out an enemy's place on the road from
// it, so both must use the same value.
constexpr int kRoadSpacing = 50;

constexpr char kEnemies[] = R"(<enemies>
    <e name="Dummy" hp="1000" wood="0" speed="0"/>
    <e name="Hopper" hp="1000" wood="0" speed="0"/>
    <e name="Boss" hp="1000" wood="0" speed="0" bossLevel="3"/>
    <e name="Bat" hp="1000" wood="0" speed="0" moveType="air"/>
    <e name="Walker" hp="1000" wood="0" speed="10"/>
</enemies>)";
constexpr char kHeroes[] = R"(<heroes>
    <h name="Knight" hp="1000" baseAttack="10" speed="50"/>
</heroes>)";
constexpr char kTowers[] = R"(<towers>
    <t name="bunker">
        <i level="1" baseAttack="100" attackInterval="1" range="0"/>
        <i level="2" baseAttack="200" attackInterval="0.7" range="0"/>
    </t>
    <t name="cannon"><i level="1" baseAttack="100" attackInterval="1" range="0"/></t>
    <t name="magicTower"><i level="1" baseAttack="100" attackInterval="1" range="0"/></t>
</towers>)";
// One bone, nothing to draw, and four animations whose length repeats `kEffectLength`; the two
// have to change together.
constexpr char kSkeleton[] = R"({"width": 50, "height": 50, "bones": [{"name": "root"}], "animations": {
    "animation": {"duration": 0.5}, "start": {"duration": 0.5}, "loop": {"duration": 0.5}, "end": {"duration": 0.5}}})";

AnimationProto& defineAnimation(const std::string& name) {
    auto& entry = UnitFactory::getInstance()->getAnimationProtosMap()[name] = std::make_unique<AnimationProto>();
    entry->name = name;
    return *entry;
}

// The dead are disposed of before the updates, so a unit that falls during one step is cleared
// away at the start of the next. Bullets come last and meet the units where this step has put
// them.
void stepUnits(float dt) {
    battle::enemies().disposeDead();
    battle::heroes().disposeDead();
    battle::buffers().update(dt);
    battle::enemies().update(dt);
    battle::heroes().update(dt);
    battle::towers().update(dt);
    battle::bullets().update(dt);
}

} // namespace

ProvingGround::ProvingGround() {
    // A game played before in the same process leaves its talents, which would raise these units.
    TalentModel::destroyInstance();
    srand48(1);
    qvsrand(1);
    // `writeData` enciphers with this key, so it has to be set before the units and the level are
    // written.
    ResourceEncryptUtil::setEncryptKey("the proving ground");
    writePicture("effects.png", {{kR}}, 20);
    writeSheet("effects.atlas", "effects.png", {{"spark", "0 0 0 20 20 0 0 20 20"}});
    writeFile("effect.json", kSkeleton);
    writeBlankFonts();
    loadUnits();
    loadLevel();

    auto* scene = make<BattleScene>();
    auto* battle = BattleMgr::getInstance();
    battle->setBattleScene(scene);
    battle->init();
    battle->getGame()->setOnGameUpdate(stepUnits);
    scene->addLayers();
    battle::map().setLevelInfo(battle->getLevelInfo());
    battle::map().setMapInfo(battle->getMapInfo());
    battle::map().init();
    stage(scene);
}

void ProvingGround::writeData(const std::string& file, const std::string& text) const {
    writeFile(file, *ResourceEncryptUtil::encrypt(text));
}

void ProvingGround::loadUnits() const {
    // A new factory holds no units from an earlier test. Animations live in it too, so this has to
    // come before `defineEffects` and `defineFrames`.
    UnitFactory::destroyInstance();
    writeData("enemies.xml", kEnemies);
    writeData("heroes.xml", kHeroes);
    writeData("towers.xml", kTowers);
    auto* factory = UnitFactory::getInstance();
    factory->loadEnemyProtoWithFile("enemies.xml");
    factory->loadHeroProtoWithFile("heroes.xml");
    factory->loadTowerProtoWithFile("towers.xml");
    // The card that introduces a new enemy would pause the battle.
    for (const auto& [name, proto] : factory->getRoleProtosMap()) HandbookAdapter::unlockEnemy(name);
}

void ProvingGround::loadLevel() const {
    std::string points;
    // Point n lies at x = 50n, from 0 up to the last multiple of 50 inside the field.
    for (int x = 0; x <= kField.maxX(); x += kRoadSpacing) points += corvane::format("<p>{%d,%f}</p>", x, kMiddle.y);
    writeData("map.xml", "<map><roads><road>" + points +
                             "</road></roads><tower_locations><tower_location><p>{500,380}</p></tower_location></"
                             "tower_locations></map>");
    writeData("level.xml", "<level><map>map.xml</map></level>");
    ASSERT_TRUE(BattleMgr::getInstance()->loadWithFile("level.xml"));
}

Enemy& ProvingGround::addEnemy(const std::string& name, Vec2 position) {
    EnemyInfo info;
    info.name = name;
    info.position = position;
    // The division drops the remainder: x = 500 gives point 10, and so does 520, so an enemy
    // between two points counts from the one on its left.
    info.pointIndex = static_cast<int>(position.x) / kRoadSpacing;
    return *battle::enemies().produceEnemy(info);
}

Hero& ProvingGround::addHero(const std::string& name, Vec2 position) {
    return *battle::heroes().produceNPCHero(name, position, 1, PVPFaction::None);
}

Tower& ProvingGround::addTower(const std::string& name) {
    Tower& tower = *battle::towers().buildTower(name, 0, false);
    // A frame passes before the test gets the tower, so the test's own timing starts after it.
    play(kFrame);
    return tower;
}

Skill& ProvingGround::teach(Unit& unit, const std::string& name, const PropertyMap& properties) {
    SkillInfo info;
    info.name = name;
    // The properties stand under level 1, the same level that `initUnitSkills` is given below.
    info.levels[1] = properties;
    SkillFactory::getInstance()->initUnitSkills(&unit, {info}, 1);
    return *unit.getSkill(name);
}

void ProvingGround::defineEffects(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        AnimationProto& entry = defineAnimation(name);
        entry.isSpine = true;
        entry.json = "effect.json";
        entry.atlas = "effects.atlas";
    }
}

void ProvingGround::defineFrames(const std::string& name) const {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("effects.atlas");
    AnimationProto& entry = defineAnimation(name);
    entry.frames = {"spark", "spark"};
    // Two frames of 0.25 s make up the 0.5 s of `kEffectLength`, as long as an animation of the
    // skeleton.
    entry.interval = kEffectLength / 2;
}

void ProvingGround::play(float seconds) {
    // Rounds to whole frames: with a frame of 1/60 s, 0.5 s makes 30, and a quotient of 29.99 does
    // not lose one. Less than half a frame plays nothing.
    for (int frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        corvane::Game::getInstance()->update(kFrame);
        runFrames();
    }
}
