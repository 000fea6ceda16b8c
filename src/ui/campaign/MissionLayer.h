#pragma once

#include <string>

#include "engine/Forward.h"
#include "ui/GameUILayer.h"

class MenuButtonLayer;
namespace engine {
class ScrollView;
}

/// The campaign's world map, with a flag on every map that the player has reached. Once the normal campaign is
/// finished, two tabs switch between it and the hard one.
class MissionLayer final : public GameUILayer {
public:
    static MissionLayer* create() { return engine::create<MissionLayer>(); }
    MissionLayer();
    ~MissionLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBack(engine::Ref* sender = nullptr) override;
    void onBackground() override;

    /// Any name but "normal" asks for the hard map, which shows only after the normal campaign.
    void setMode(const std::string& mode);
    bool isInTeach() const;
    /// The two tabs, once the normal campaign is finished.
    void onNormal(engine::Ref* sender = nullptr);
    void onHard(engine::Ref* sender = nullptr);
    /// Of the four children tagged 0 to 3, shows only the one tagged `mode`.
    void levelModeVisiable(int mode);

private:
    void addMap();
    void addTabs();
    void setMapView();
    void addScenery();
    void createLevelUI(int mapIndex, bool isCurrent);
    void moveToCurrentLevel(engine::Vec2 point);
    void openMap(int mapIndex);

    /// What the screen may open by itself, in order of precedence; each tells whether it did.
    bool onTeach();
    bool onActivityToast();
    bool onDialog();

    std::string mode_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Sprite* mapBackground_ = nullptr;
    engine::Node* normalTab_ = nullptr;
    engine::Node* hardTab_ = nullptr;
    MenuButtonLayer* menuButtonLayer_ = nullptr;
};
