#pragma once

#include <set>

#include "engine/Forward.h"
#include "ui/GameUILayer.h"

/// The arena's lobby: the player's card, team and skill, and the ways to the defence editor, the opponents, the ranks
/// and the reports. It uploads the stored defence whenever it is left.
class PvpMapLayer final : public GameUILayer {
public:
    static PvpMapLayer* create() { return engine::create<PvpMapLayer>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBack(engine::Ref* sender = nullptr) override;
    void onBackground() override { addTeach(); }

private:
    void addAllowance();
    void addDefenseButtons();
    void initBottomButton();
    void addBottomButton(float x, const std::string& icon, const std::string& captionKey, std::function<void()> onTap);
    void observeDialogs();
    void initHeroBoard();
    void initMyInfo();
    void showAllowance();
    void showSkill(const std::string& icon);

    void syncUserInfo();
    void onUserInfoSynced(bool synced);
    void checkVersion();
    /// Syncs again when the server has not yet said that this version may play.
    bool waitsForVersionCheck();
    /// True while a step is on show.
    bool addTeach();
    /// Takes the step away, if it is due.
    bool endTeach(const char* key);

    void onHeroBoardClicked(const std::string& key);
    void onEditClicked();
    void onSkillClicked();
    void onRuleClicked();
    void onBattleClicked();
    void openList(engine::Node* dialog);
    void onBuyTimes();
    void onUnlockBoard();
    void onRefreshHeroBoard(const engine::Value& picked);

    static inline bool s_hasCheckVersion = false;

    std::string unlockBoardKey_;
    engine::Node* heroBoardNode_ = nullptr;
    engine::Node* bottomBar_ = nullptr;
    engine::Node* buyTimesButton_ = nullptr;
    engine::Node* infoPanel_ = nullptr;
    engine::Node* newLevelDot_ = nullptr;
    engine::Label* timesLabel_ = nullptr;
    engine::Sprite* skillIcon_ = nullptr;
    std::set<std::string> shownTeachKeys_;
    bool isTeaching_ = false;
};
