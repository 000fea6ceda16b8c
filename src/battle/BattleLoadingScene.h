#pragma once

#include "engine/scene/Scene.h"
#include "framework/CVResourceLoader.h"

/// The screen between a menu and a battle. It swaps the menus' resources for the battle's, has the level and the
/// prototypes loaded, and opens the battle scene.
class BattleLoadingScene final : public engine::Scene {
public:
    static BattleLoadingScene* createWithFile(const std::string& levelFile);
    bool initWithFile(const std::string& levelFile);
    ~BattleLoadingScene() override;

    int getLevelIndex() const { return levelIndex_; }
    void setLevelIndex(int index) { levelIndex_ = index; }
    const std::vector<std::string>& getUserSelectedHeroNames() const { return heroNames_; }
    void setUserSelectedHeroNames(std::vector<std::string> names) { heroNames_ = std::move(names); }

    void onEnter() override;
    void onExit() override;

private:
    void addLamp();
    void addTip();
    void load();
    std::vector<std::string> heroesOfBattle() const;
    void openBattle();

    int levelIndex_ = 0;
    std::vector<std::string> heroNames_;
    std::string levelFile_;
    corvane::CVResourceLoader loader_;
};
