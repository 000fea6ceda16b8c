#pragma once

#include "engine/Forward.h"
#include "ui/GameUILayer.h"

/// The home screen: the title, the way into the game, the settings, and the way out.
class MainmenuLayer final : public GameUILayer {
public:
    /// 1 once the home screen has been entered for the life of the process (the build with analytics leaves it 0).
    static inline int s_enterCount = 0;

    static MainmenuLayer* create() { return engine::create<MainmenuLayer>(); }
    MainmenuLayer();
    ~MainmenuLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Leaves the game, by way of whichever service wants the last word.
    void onBack(engine::Ref* sender = nullptr) override;
    /// Follows a change of language.
    void updateView();

    /// Where the player's picture from that address is kept; empty for no address.
    static std::string getPicSavedFilePath(const std::string& url);
    /// Writes the motto in the player's language on the logo's ribbon, which the pictures of the logo leave bare.
    /// `ribbon` is the ribbon's middle, which lies 64 below the middle of the logo.
    static engine::Label* addMotto(engine::Node* parent, const engine::Vec2& ribbon);

private:
    void addButtons();
    void playLocaleAnimation();
    static bool onScreenTouched(const engine::Touch& touch);
    void onSettingClicked();
    static void onFacebookClicked(engine::Node* button);
    static void onContactClicked();
    static void onMoreGameClicked();
    static void showFullScreenAdvertising();

    void addAvatar();
    void addNickname();
    void showNoticeOnce();
    void onAvatarDownloaded(const std::string& path);

    engine::Label* settingLabel_ = nullptr;
    engine::Label* contactLabel_ = nullptr;
    engine::SkeletonAnimation* homeAnimation_ = nullptr;
    engine::Label* motto_ = nullptr;
    engine::Sprite* avatar_ = nullptr;
    engine::Label* nickname_ = nullptr;
};
