#pragma once

#include <array>
#include <string>

#include "modes/LeaderboardClient.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

class MenuButtonLayer;

/// The base of the maps of the expedition and the endless mode, on which each level that is reached has a flag.
class ModeMapLayer : public GameUILayer {
public:
    struct Chart {
        /// The chain, after which the map's picture, rules and settings are named too.
        std::string mode;
        const char* analyticsPage;
        /// From the top left corner.
        std::array<engine::Vec2, kRankedLevels> flags;
        float flagDrop;
    };

    explicit ModeMapLayer(Chart chart);
    ~ModeMapLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBack(engine::Ref* sender = nullptr) override;
    void onBackground() override;

protected:
    void addHeaderButton(const std::string& picture, const std::string& captionKey, float x,
                         engine::MenuCallback onTap);
    virtual void onLevelSelected(int level);

private:
    /// Tells whether a lesson was shown.
    virtual bool onTeach() { return false; }
    virtual void decorateFlag(engine::Node* flag, int level) = 0;
    virtual engine::Node* createLevelCard(int level) = 0;

    void setMapView();
    std::string mapPicture() const { return "images/" + chart_.mode + "_map.png"; }
    /// The last level that can be played in this version.
    int openLevel() const;
    bool announcesLevel(int level) const;
    std::string newMarkKey(int level) const;

    Chart chart_;
    MenuButtonLayer* menuButtonLayer_ = nullptr;
};
