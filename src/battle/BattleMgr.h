#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"

namespace corvane {
class Game;
}
class BattleScene;
class BufferController;
class BulletController;
class Enemy;
class EnemyController;
class Hero;
class HeroController;
class MapController;
class MapInfo;
class MenuController;
class PetController;
class Role;
class Tower;
class TowerController;
class Unit;
class WaveController;
struct HeroInfo;
struct LevelInfo;
struct LevelMission;

/// Holds one battle together: the level and the map, the nine controllers, their order in a frame, and the verdict.
/// It is made when a level is loaded and ends with the battle scene; between battles there is none.
class BattleMgr {
public:
    /// The scales at which things are drawn.
    static constexpr float s_tower_scale = 0.9f;
    static constexpr float s_role_scale = 0.9f;
    static constexpr float s_portal_scale = 0.9f;
    static constexpr float s_tip_scale = 0.9f;
    static constexpr float s_firerain_scale = 0.85f;
    /// Tags on the battle scene.
    static constexpr int kRevivalTag = 2230122;
    static constexpr int kResultTag = 2230123;
    /// The preference that counts this battle's offers of a revival.
    static constexpr char kRevivalKey[] = "revival";

    static BattleMgr* getInstance() { return s_instance ? s_instance : createInstance(); }
    static bool hasInstance() { return s_instance != nullptr; }
    static void destroyInstance();
    BattleMgr();
    ~BattleMgr();

    /// On failure the player is sent back to the map, and nothing of the level is kept.
    bool loadWithFile(const std::string& file);
    /// Both are called by the battle scene, in this order, once it is set.
    void init();
    void initControllers();
    void update(float dt);
    /// Play has really begun: the first wave is on its way.
    void battleStarted();
    /// Adds twenty waves to an endless or arena level that has reached its last.
    void generateWave();
    /// Works out how many bonus crystals the battle's kills share.
    void updateExtCrystal();

    void settle();
    void win();
    void lose();
    void revival();
    void restart();
    /// Replaces the battle by a fresh one without a loading screen. `prepare` runs between loading the level and
    /// building the scene, and `adjust` on the new scene.
    void replaceBattle(std::string file, std::vector<std::string> heroNames, int levelIndex,
                       std::function<void(BattleMgr&)> prepare, std::function<void(BattleScene&)> adjust = {});
    /// Reads the towers and heroes afresh, with the player's talents and equipment and, in the arena, the opponent's.
    static void loadPrototypes(int levelIndex);
    void releaseResource();

    /// Null when there is no such unit. A pet counts as a unit and a role, but not as a hero.
    Unit* getUnitByUId(int id) const;
    Role* getRoleByUId(int id) const;
    Enemy* getEnemyByUId(int id) const;
    Hero* getHeroByUId(int id) const;
    Tower* getTowerByUId(int id) const;

    EnemyController* getEnemyController() const { return enemies_.get(); }
    HeroController* getHeroController() const { return heroes_.get(); }
    TowerController* getTowerController() const { return towers_.get(); }
    BulletController* getBulletController() const { return bullets_.get(); }
    BufferController* getBufferController() const { return buffers_.get(); }
    WaveController* getWaveController() const { return waves_.get(); }
    MenuController* getMenuController() const { return menu_.get(); }
    MapController* getMapController() const { return map_.get(); }
    PetController* getPetController() const { return pets_.get(); }

    BattleScene* getBattleScene() const { return scene_; }
    void setBattleScene(BattleScene* scene);
    /// The battle scene's; -1 before there is one.
    int getLevelIndex() const { return levelIndex_; }
    LevelInfo* getLevelInfo() const { return levelInfo_.get(); }
    MapInfo* getMapInfo() const { return mapInfo_.get(); }
    corvane::Game* getGame() const { return game_; }
    const std::string& getBattleFileName() const { return battleFileName_; }
    /// The heroes that the battle starts with: the player's picks in their order, then the level's own.
    const std::vector<HeroInfo>& getPresetHeroes() const { return presetHeroes_; }

    bool getBattleStarted() const { return started_; }
    /// Once the verdict has fallen. A world-boss battle ends without the clock's win.
    bool isDecided() const { return decided_; }
    /// On the battle clock.
    double getBattleTimeElapsed() const { return battleTimeElapsed_; }
    /// Whole seconds of real, unpaused play.
    int getSystemTimeElapsed() const;

    /// Whether an enemy is swallowing a hero just now.
    bool getDevourering() const { return devourering_; }
    void setDevourering(bool devourering) { devourering_ = devourering; }
    bool getReleaseResource() const { return releasesResource_; }
    void setReleaseResource(bool releases) { releasesResource_ = releases; }
    bool getIsFirstPlayAnimation() const { return isFirstPlayAnimation_; }
    void setIsFirstPlayAnimation(bool plays) { isFirstPlayAnimation_ = plays; }
    /// Multiplies the damage that enemies take.
    float getDamageFactor() const { return damageFactor_; }
    void setDamageFactor(float factor) { damageFactor_ = factor; }
    /// The clock's speed while the speed-up button is off.
    float getGameSpeedUpFactorNormal() const { return normalSpeed_; }
    void setGameSpeedUpFactorNormal(float speed) { normalSpeed_ = speed; }

    /// Bonus rates, as fractions, from pets and skills.
    float getExtExp() const { return extExp_; }
    void setExtExp(float rate) { extExp_ = rate; }
    float getExtEgg() const { return extEgg_; }
    void setExtEgg(float rate) { extEgg_ = rate; }
    float getExtCrystal() const { return extCrystal_; }
    void setExtCrystal(float rate) { extCrystal_ = rate; }
    float getExtEquipFragment() const { return extEquipFragment_; }
    void setExtEquipFragment(float rate) { extEquipFragment_ = rate; }
    float getExtWood() const { return extWood_; }
    void setExtWood(float chance) { extWood_ = chance; }
    float getExtCrystalDropRate() const { return extCrystalDropRate_; }
    void setExtCrystalDropRate(float rate) { extCrystalDropRate_ = rate; }
    float getTotalEnemyWood() const { return totalEnemyWood_; }
    float getTotalExtCrystal() const { return totalExtCrystal_; }

private:
    static BattleMgr* createInstance();
    bool loadLevelAndMap(const std::string& file);
    void choosePresetHeroes();
    void startLevelBuffers();
    void onPause();
    void onResume();

    int lives() const;
    bool fieldIsCleared() const;
    void settleMission(const LevelMission& mission);
    void settleArena();
    /// When the condition holds, wins a second later if it still does.
    void scheduleVerdict(std::function<bool()> holds);
    /// What winning and losing share.
    void concludeBattle();

    static inline BattleMgr* s_instance = nullptr;

    // The level and the map come first, so that they outlast the controllers that point into them.
    std::unique_ptr<LevelInfo> levelInfo_;
    std::shared_ptr<MapInfo> mapInfo_;
    std::unique_ptr<EnemyController> enemies_;
    std::unique_ptr<HeroController> heroes_;
    std::unique_ptr<TowerController> towers_;
    std::unique_ptr<BulletController> bullets_;
    std::unique_ptr<BufferController> buffers_;
    std::unique_ptr<WaveController> waves_;
    std::unique_ptr<MenuController> menu_;
    std::unique_ptr<MapController> map_;
    std::unique_ptr<PetController> pets_;

    BattleScene* scene_ = nullptr;
    int levelIndex_ = -1;
    corvane::Game* game_ = nullptr;
    std::string battleFileName_;
    std::vector<HeroInfo> presetHeroes_;
    bool started_ = false;
    bool decided_ = false;
    bool devourering_ = false;
    bool releasesResource_ = true;
    bool isFirstPlayAnimation_ = false;
    double battleTimeElapsed_ = 0;
    int systemTimeElapsed_ = 0;
    float damageFactor_ = 1;
    float normalSpeed_ = 1;
    float extExp_ = 0;
    float extEgg_ = 0;
    float extCrystal_ = 0;
    float extEquipFragment_ = 0;
    float extWood_ = 0;
    float extCrystalDropRate_ = 0;
    float totalEnemyWood_ = 0;
    float totalExtCrystal_ = 0;
};
