#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

class SkAnimate;
struct LevelMission;
namespace engine {
class SkeletonAnimation;
}

/// The base of the victory and defeat screens: a skeleton, the banner, over the dimmed field. The banner is the whole
/// layout, for every text and picture hangs on one of its bones. Once the screen allows it, a tap leaves for the map.
class ResultLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    /// Null when the file can't be read; the screen then works on without it.
    engine::SkeletonAnimation* addSkeleton(const std::string& file, int z);
    /// Plays an animation once, at the pace of these screens.
    static SkAnimate* play(engine::SkeletonAnimation* skeleton, const std::string& animation);
    /// Returns the holder that follows the bone, in which the content keeps its own scale.
    static engine::Node* hang(engine::SkeletonAnimation* skeleton, const std::string& bone, engine::Node* content,
                              int z = 0);
    /// The same on the banner.
    engine::Node* hang(const std::string& bone, engine::Node* content, int z = 0);
    engine::Node* hangPicture(const std::string& bone, const std::string& picture, float scale = 1, int z = 0);
    /// Unseen until `showLabels`.
    void hangHidden(const std::string& bone, engine::Node* content);
    void showLabels();
    void after(float seconds, std::function<void()> step);

    /// The first row of the endless and expedition panels.
    void addGoalRow(const std::string& picture, float scale, const std::string& captionKey, const std::string& amount);
    void addMissionRow(const LevelMission& mission, const std::string& amount);
    /// The row of an endless run, which also serves an expedition level that sets no mission.
    void addWaveRow(const std::string& amount);
    void addArenaRows();
    void addTapLine();
    /// Blocks the screen until the arena has answered, and then fills in the new score and rank.
    void submitMatch(bool won);
    bool isWaiting() const { return waitingLayer_ != nullptr; }
    /// From now on a tap leaves the screen. May show an advertisement.
    void allowContinue();

    /// For the languages whose words need more room.
    static bool hasLongWords();
    static int waveCount();
    static int minutesPlayed();

    int levelIndex_ = 0;
    engine::SkeletonAnimation* banner_ = nullptr;
    /// Where set, entering the screen leaves its steps in the log under that name.
    std::string traceName_;

private:
    void displayAd() const;
    void onMatchSubmitted(bool ok);

    std::vector<engine::RefPtr<engine::Node>> hiddenRows_;
    engine::RefPtr<engine::Label> newScoreLabel_;
    engine::RefPtr<engine::Label> newRankLabel_;
    engine::Node* waitingLayer_ = nullptr;
    bool canContinue_ = false;
};
