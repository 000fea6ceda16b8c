#pragma once

#include <string>

#include "engine/Forward.h"
#include "ui/GameUILayer.h"

class MenuButtonLayer;

/// The village square, where the player picks what to play. Each mode is a building, which the configuration opens
/// and the campaign unlocks; the modes with a ranking ask for a nickname first.
class ModeLayer final : public GameUILayer {
public:
    static ModeLayer* create() { return engine::create<ModeLayer>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBack(engine::Ref* sender = nullptr) override;
    void onBackground() override;

    static bool isModeOpen(const std::string& name);
    static bool isModeUnlock(const std::string& name);
    /// The mode whose building a skeleton file shows, or nothing.
    static std::string convertToMode(const std::string& skeletonFile);

    /// Opens the map of a mode with a ranking, once the player has a nickname.
    void enterWithNickname(const std::string& mode);

private:
    struct Entry;

    void addModeEntry(const Entry& entry, const std::string& animation = "animation", const std::string& opening = {});
    void addCampaignEntry();
    void listenForTaps(const Entry& entry, engine::SkeletonAnimation* building);
    bool onModeEntryTouchBegan(const engine::Touch& touch, engine::SkeletonAnimation* building,
                               const engine::Rect& area);
    void onModeEntryTouchEnded(const Entry& entry, engine::SkeletonAnimation* building);

    void onQuickBattleClicked();
    void onDailyTasksClicked();
    void onTaskModeClicked();
    void onEndlessModeClicked();
    void onWorldBossModeClicked();
    void onPvpModeClicked();
    /// Finishes a lesson that pointed at the entry.
    void finishEntryLesson(const char* key);
    void onEditBoxOK(const std::string& nickname);
    void greet();
    void recreateRedDot();

    MenuButtonLayer* buttonBar_ = nullptr;
    engine::Node* redDotHolder_ = nullptr;
    std::string pendingMode_; ///< whose map opens once a nickname is entered
};
