/*
 * Plays a scripted battle in which a stronghold falls. `start` hides the controls, calls the next
 * wave and lays the intro's skeletons over the scene. The director skeleton is the timeline: its
 * events reach `onEvent`, which cues speech, spells, the world boss, the fall of the towers and
 * the closing fade, and its bones guide the camera and the boss through `stepCamera`. The fade, a
 * tap on the lower bar or a missing director leads to `finish`, which acts once and moves on to
 * another screen or battle.
 */
#include "battle/FirstPlayIntro.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitLayer.h"
#include "battle/WaveController.h"
#include "battle/map/MapController.h"
#include "battle/map/MapLayer.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/SkAnimate.h"
#include "hud/BuildingLayer.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/UpgradeLayer.h"
#include "skills/Skill.h"
#include "skills/buffers/DamageOverTime.h"
#include "ui/Layout.h"
#include "ui/ModeLayer.h"
#include "ui/campaign/LevelTunables.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using corvane::cvlog;
using namespace engine;
using Texts = StringTunables;

namespace {

// The values after kWorldBossZ count on from it, so the talk is at 6 and the bars, fade and texts
// at 7, above both skeletons.
enum ZOrder { kDirectorZ = 0, kWorldBossZ = 5, kTalkZ, kFrameZ };
enum Tag { kDirectorTag = 100, kWorldBossTag, kFadeTag = 100931 };
enum Line { kChargeLine = 6, kHaltLine, kEpilogueLine = 9 };

constexpr float kBarHeight = 85;
constexpr char kWarrior[] = "Warrior_NPC";
constexpr char kWizard[] = "Wizard_NPC";
constexpr char kDragonRider[] = "DragonWarrior_NPC";

// Acts on every hero of that name, so one call can reach a whole squad, and does nothing when
// there is none.
template <class Act>
void direct(const char* name, Act act) {
    for (Hero* hero : battle::heroes().getHeros())
        if (hero->getName() == name) act(*hero);
}

void send(const char* name, Vec2 goal) {
    direct(name, [=](Hero& hero) { battle::map().routeHero(hero.getID(), goal, true); });
}

template <class Change>
void changeTowerSkills(Change change) {
    for (const Tower* tower : battle::towers().getTowers()) {
        for (const auto& [name, skill] : tower->getSkills())
            if (skill->getEnabled()) change(*skill);
    }
}

void play(Node* skeleton, const char* animation, Action* then = nullptr) {
    if (skeleton) runOnBattleClock(skeleton, sequence(SkAnimate::createFor(skeleton, animation), then));
}

/// It multiplies the screen by its colour, and so fades it in from black.
Node* addFadeLayer(Node& scene, float seconds, Action* then = nullptr) {
    auto* layer = LayerColor::create({0, 0, 0, 255});
    // A screen value of 200 shows as 0 under black, about 100 under a tint of 128, and 200 under
    // white. A fully white layer is thus unseen, though still there to be darkened again.
    layer->setBlendFunc({BlendFactor::DstColor, BlendFactor::Zero});
    scene.addChild(layer, kFrameZ, kFadeTag);
    runOnBattleClock(layer, sequence(tintTo(seconds, {255, 255, 255}), then));
    return layer;
}

void callFireRain() {
    send(kWizard, {480, 395});
    const auto cast = [](Hero& wizard) {
        wizard.useSkillOnce("skill_");
        wizard.setSkillKeyFrameCallback([](auto&&...) {
            battle::menu().prop_callFireRains();
            return true;
        });
    };
    // The wizard is looked up again after the delay, so no pointer has to outlast it. The rain
    // waits for the skill's key frame, to fall in time with the gesture.
    runAfterBattleDelay(1.2f, call([cast] { direct(kWizard, cast); }));
}

void burnSoldiers() {
    direct("lv3Warrior", [](Hero& soldier) { Burn::create(5, soldier.getHP() / 3)->applyTo(soldier.getID()); });
    Unit::addAutoRemoveAnimation("wdboss_fire", {480, 443.52f});
}

void explodeTower(int id) {
    const Tower* tower = BattleMgr::getInstance()->getTowerByUId(id);
    const SkeletonEffect explosion = makeSkeletonEffect("tower_destroy_explosion");
    if (!tower || !explosion) return;
    addToUnitLayer(explosion.node, tower->getPosition(), kEffectZ);
    explosion.playOnce();
    // The tower may be gone when the delay ends, so it is looked up again by id before the sound
    // and the removal.
    runAfterBattleDelay(0.2f, call([id] {
                            if (!BattleMgr::getInstance()->getTowerByUId(id)) return;
                            corvane::playEffect("tower_exp");
                            battle::towers().removeTower(id);
                        }));
}

void overrunStronghold() {
    constexpr float kRushFactor = 5;
    for (Hero* hero : battle::heroes().getHeros()) hero->die();
    for (Enemy* enemy : battle::enemies().getEnemies()) {
        enemy->setAttackSpeedUpFactor(kRushFactor);
        enemy->setSpeedModifyFactor(kRushFactor);
    }

    // The ids are copied because the explosions take towers out of the controller's own list
    // later. The shuffle swaps each place with a random one at or below it. Its index is signed:
    // with no towers it starts at -1 and the loop ends at once, where an unsigned one would wrap
    // round.
    std::vector<int> towers;
    for (const Tower* tower : battle::towers().getTowers()) towers.push_back(tower->getID());
    for (int i = static_cast<int>(towers.size()) - 1; i > 0; --i) std::swap(towers[i], towers[battleRand() % (i + 1)]);
    float wait = 0;
    for (int id : towers) {
        // The waits add up, so the towers fall one after another. A draw of 0x40000000 is half of
        // the divisor and makes the gap 0.15 seconds.
        wait += 0.1f * (1 + static_cast<float>(battleRand()) / 0x1p31f);
        runAfterBattleDelay(wait, call([id] { explodeTower(id); }));
    }
}

} // namespace

void FirstPlayIntro::start() {
    cvlog("BattleScene::startFirstPlayAnimation");
    scene_.getBuildingLayer()->setVisible(false);
    scene_.getUpgradeLayer()->setVisible(false);
    scene_.getMenuLayer()->setVisible(false);
    BattleMgr::getInstance()->getWaveController()->nextWaveImmediately();

    addDirector();
    addWorldBoss();
    if (Node* effects = addSkeleton("spine/intro/intro_effects.json", kTalkZ)) play(effects, "animation");
    addTalk();
    addLetterbox();
    // `fadeToBlack` uses this layer without a test, so it has to exist before the director's first
    // fade event.
    fadeLayer_ = addFadeLayer(scene_, 2.5f);
    runAfterBattleDelay(0.1f, call([this] { placeCast(); }));
}

SkeletonAnimation* FirstPlayIntro::addSkeleton(const std::string& json, int z, int tag) {
    auto* skeleton = ui::add(&scene_, makeSkeleton(json, "spine/intro.atlas"), ui::screenCenter().z(z).tagged(tag));
    const Vec2 stretch = toScreen({1, 1});
    if (skeleton) skeleton->setScale(stretch.x, stretch.y);
    return skeleton;
}

void FirstPlayIntro::addDirector() {
    director_ = addSkeleton("spine/intro/intro_map.json", kDirectorZ, kDirectorTag);
    // `finish` replaces the screen, so it is put off rather than called here, while `start` still
    // has layers to add to the scene.
    if (!director_) return runAfterBattleDelay(0, call([this] { finish(); }));

    // A marker is an empty node that follows its bone, from which `stepCamera` reads place and
    // scale. A bone that the skeleton lacks gives null, and that part is then not moved.
    const auto mark = [this](const char* bone) {
        Node* node = director_->hasBone(bone) ? Node::create() : nullptr;
        if (node) director_->bindNodeToBone(node, bone);
        return node;
    };
    cameraMark_ = mark("map");
    worldBossMark_ = mark("worldboss");
    director_->advance(0);
    director_->setEventListener([this](const SkeletonEvent& event) { onEvent(event); });
    play(director_, "animation");
}

void FirstPlayIntro::addWorldBoss() {
    worldBoss_ = makeSkeleton("spine/worldboss/worldboss.json", "spine/worldboss.atlas");
    if (!worldBoss_) return;
    scene_.addChild(worldBoss_, kWorldBossZ, kWorldBossTag);
    worldBoss_->setVisible(false);
    worldBoss_->setSortOffset(static_cast<int>(toScreen({0, -worldBoss_->getContentSize().height / 4}).y));
}

void FirstPlayIntro::addTalk() {
    SkeletonAnimation* talk = addSkeleton("spine/intro/intro_talk.json", kTalkZ);
    if (!talk) return;
    // Replaces the stretch set by `addSkeleton` with one even scale, so that the letters keep
    // their shape.
    talk->setScale(ui::minScale());
    play(talk, "animation");

    float scale = Texts::isLocaleEnglish() ? 0.5625f : 0.625f;
    if (Texts::isLocaleRussian() || Texts::isLocaleGerman()) scale = 0.53125f;
    auto* holder = Node::create();
    speech_ = ui::addLabel(holder, "", FntName::Content, ui::at(0, 0).anchored(0, 1).scaled(scale).tinted(kBlack));
    ui::wrap(speech_, 170);
    // The bone moves the holder and not the label, which keeps its own anchor and its scale for
    // the language.
    talk->addChild(holder, 1);
    talk->bindNodeToBone(holder, "text");
}

void FirstPlayIntro::addLetterbox() {
    const Vec2 bar = toScreen({kField.size.width, kBarHeight});
    for (const float y : {0.0f, scene_.getContentSize().height - bar.y})
        ui::add(&scene_, LayerColor::create({0, 0, 0, 255}, {bar.x, bar.y}), ui::at(0, y).z(kFrameZ));

    const bool isWordy =
        Texts::isLocaleRussian() || Texts::isLocaleGerman() || Texts::isLocalePortuguesa() || Texts::isLocaleSpanish();
    Node* label = ui::addText(&scene_, "tap_to_skip", FntName::Title,
                              ui::onScreen(isWordy ? 768 : 848, 43).scaled(0.627778f).z(kFrameZ));
    // The hidden controls would still answer a touch, so every one is kept from them.
    label->addTouchListener([](const Touch&) { return true; })->onEnded = [this, bar](const Touch& touch) {
        // What counts is where the touch began. With a bar 127.5 high, a start at 100 skips the
        // intro, while one at 300 is taken and does nothing.
        if (touch.getStartLocation().y >= bar.y) return;
        cvlog("BattleScene::finish firstPlayAnimation, tap to skip");
        finish();
    };
}

void FirstPlayIntro::placeCast() {
    for (const auto& [name, bone] : {std::pair<const char*, const char*>{kWarrior, "warrior"},
                                     {kWizard, "master"},
                                     {kDragonRider, "assassinator"}}) {
        // The bone's place counts from the middle of the field, (480, 288), so a bone at (-100,
        // 50) puts its hero at (380, 338).
        const Vec2 place = kField.center() + artOffset(boneWorldPosition(director_, bone));
        direct(name, [=](Hero& hero) {
            hero.placeAt(place);
            hero.setOriginStandingPos(place);
        });
    }
    changeTowerSkills([](Skill& skill) {
        // The elapsed time is taken from the old cooldown, so it has to be set first: a cooldown
        // of 11 gives 6.6 elapsed, and then becomes 10.
        skill.setElapsed(skill.getCoolDown() * 0.6f);
        skill.setCoolDown(skill.getCoolDown() / 1.1f);
    });
}

void FirstPlayIntro::stepCamera() {
    if (cameraMark_) {
        // Both layers get the same place and scale, or the units would slide off the map.
        for (Node* layer : std::initializer_list<Node*>{scene_.getMapLayer(), scene_.getUnitLayer()}) {
            layer->setPosition(toScreen(cameraMark_->getPosition()));
            layer->setScale(cameraMark_->getScaleX(), cameraMark_->getScaleY());
        }
    }
    if (worldBossMark_ && worldBoss_) {
        // The marker counts from the scene's centre in design units. At (0, 0) with a y scale of
        // 1.5, the boss stands 30 above the centre.
        worldBoss_->setPosition(toScreen(worldBossMark_->getPosition() + Vec2(0, 20)) + scene_.getContentCenter());
        worldBoss_->setScale(ui::minScale() * worldBossMark_->getScaleX(),
                             ui::minScale() * worldBossMark_->getScaleY());
    }
}

void FirstPlayIntro::onEvent(const SkeletonEvent& event) {
    if (event.name == "text") speak(event.intValue);
    if (event.name == "master") callFireRain();
    if (event.name == "worldboss") directWorldBoss(event.stringValue);
    if (event.name == "towers") overrunStronghold();
    if (event.name == "fade" && event.stringValue == "out") fadeToBlack();
}

void FirstPlayIntro::speak(int line) {
    const std::string words = Texts::getString("first_play_animation_text_" + std::to_string(line));
    // The epilogue empties the speech and appears in the middle of the screen instead. The cues
    // below do not depend on the speech label, so the heroes move even without it.
    if (speech_) speech_->setString(line == kEpilogueLine ? "" : words);
    if (line == kChargeLine) {
        send(kWarrior, {208, 400});
        send(kDragonRider, {738, 414});
    } else if (line == kHaltLine) {
        for (const char* name : {kWarrior, kDragonRider}) direct(name, [](Hero& hero) { hero.stopMove(); });
    } else if (line == kEpilogueLine) {
        Label* epilogue = ui::addLabel(&scene_, words, FntName::Content, ui::screenCenter().z(kFrameZ));
        ui::wrap(epilogue, 450 * ui::minScale(), TextAlign::Center)->setOpacity(0);
        epilogue->runAction(fadeIn(1.5f));
    }
}

void FirstPlayIntro::directWorldBoss(const std::string& act) {
    const auto perform = [this](const char* animation, const char* sound) {
        corvane::playEffect(sound);
        if (!worldBoss_) return;
        // Ends the act before, whose closing stand loop would otherwise repeat for good beside the
        // new one. The sound above plays even when the boss has no skeleton.
        worldBoss_->stopAllActions();
        worldBoss_->setVisible(true);
        play(worldBoss_, animation,
             call([this] { runOnBattleClock(worldBoss_, repeatForever(SkAnimate::createFor(worldBoss_, "stand"))); }));
    };
    if (act == "intro_birth") {
        perform("intro_birth", "wdboss_birth");
    } else if (act == "intro_summon") {
        perform("intro_summon", "BOSS_fire");
        burnSoldiers();
    } else if (act == "intro_attack") {
        perform("intro_attack1", "BOSS_nightmare");
    }
}

void FirstPlayIntro::fadeToBlack() {
    changeTowerSkills([](Skill& skill) { skill.setCoolDown(1000); });
    // The steps take 0.8 + 2 + 1 seconds, so `finish` comes 3.8 seconds after the event unless a
    // tap brings it sooner.
    fadeLayer_->runAction(sequence(tintTo(0.8f, {0, 0, 0}), delay(2), fadeOut(1), call([this] { finish(); })));
}

void FirstPlayIntro::finish() {
    // A tap during the closing fade and the end of that fade can both arrive here. The exchange
    // sets the flag and answers its old value, so only the first goes on.
    if (std::exchange(finished_, true)) return;
    corvane::AudioMgr::getInstance()->stopBGM(true);
    KslPrefs::finishFirstPlayAnimation();

    // Above level 0 the intro leads back to the mode screen; otherwise the first level follows.
    // The intro has been recorded as finished before this choice, even when it was skipped.
    if (LevelTunables::getCurrentGlobalLevel() > 0) {
        cvlog("BattleScene::finish firstPlayAnimation, first play = 1");
        return ui::replaceScreen(ModeLayer::create());
    }
    cvlog("BattleScene::finish firstPlayAnimation, first play = 0");
    // The callback captures nothing of this intro and works only on the scene it is given. There
    // the fade layer removes itself after its second, unlike the intro's own, which is kept for
    // the closing fade.
    BattleMgr::getInstance()->replaceBattle(LevelAdapter::getLevelFile(1), {}, 1, {}, [](BattleScene& scene) {
        scene.setRestartedAfterIntro();
        addFadeLayer(scene, 1, removeSelf());
    });
}
