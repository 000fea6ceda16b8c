#pragma once

#include "engine/scene/Scene.h"

class BuildingLayer;
class FirstPlayIntro;
class MapLayer;
class MenuLayer;
class OverlayMapLayer;
class ScrollLayer;
class UnitLayer;
class UpgradeLayer;

/// The scene of one battle, made once the battle manager has loaded the level. It builds the layers, drives the
/// battle clock, and starts the music and the first-time hints. Its end is the battle manager's.
class BattleScene final : public engine::Scene {
public:
    /// The z-order that tutorial overlays get on this scene.
    static constexpr int kTutorialZ = 10;

    static BattleScene* createWithFile(const std::string& levelFile, const std::vector<std::string>& heroNames,
                                       int levelIndex);
    bool initWithFile(const std::string& levelFile, const std::vector<std::string>& heroNames, int levelIndex);
    ~BattleScene() override;
    /// The field and the controls, still empty. `initWithFile` adds them.
    void addLayers();

    MapLayer* getMapLayer() const { return mapLayer_; }
    UnitLayer* getUnitLayer() const { return unitLayer_; }
    MenuLayer* getMenuLayer() const { return menuLayer_; }
    BuildingLayer* getBuildingLayer() const { return buildingLayer_; }
    UpgradeLayer* getUpgradeLayer() const { return upgradeLayer_; }
    OverlayMapLayer* getOverlayMapLayer() const { return overlayMapLayer_; }
    /// Only the arena's field scrolls; elsewhere this is null and the offset zero.
    ScrollLayer* getScrollLayer() const { return scrollLayer_; }
    engine::Vec2 getScrollOffset() const;

    int getLevelIndex() const { return levelIndex_; }
    void setLevelIndex(int index) { levelIndex_ = index; }
    const std::string& getLevelMapName() const { return levelMapName_; }
    void setLevelMapName(std::string name) { levelMapName_ = std::move(name); }
    const std::vector<std::string>& getUserSelectedHeroNames() const { return heroNames_; }
    /// For the first level when it follows straight on the intro.
    void setRestartedAfterIntro() { restartedAfterIntro_ = true; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void addField(engine::Node& parent);
    void startBattle();
    /// Answers how long the cards delay the tutorial.
    float showNewUnits();
    void startTutorial();
    void briefMission();
    void showVersusBanner();

    void startFirstPlayAnimation();

    MapLayer* mapLayer_ = nullptr;
    UnitLayer* unitLayer_ = nullptr;
    MenuLayer* menuLayer_ = nullptr;
    BuildingLayer* buildingLayer_ = nullptr;
    UpgradeLayer* upgradeLayer_ = nullptr;
    OverlayMapLayer* overlayMapLayer_ = nullptr;
    ScrollLayer* scrollLayer_ = nullptr;
    FirstPlayIntro* intro_ = nullptr;
    int levelIndex_ = 0;
    std::string levelMapName_;
    std::vector<std::string> heroNames_;
    bool restartedAfterIntro_ = false;
};
