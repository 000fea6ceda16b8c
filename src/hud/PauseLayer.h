#pragma once

#include "hud/BattleDialog.h"

/// The dialog over a paused battle: resume, restart or leave, and the switches for music and sound. While the arena
/// defence is edited, it also saves and uploads that.
class PauseLayer final : public BattleDialog {
public:
    /// Its place on the battle scene.
    static constexpr int kZOrder = 11;
    static constexpr int kTag = 1239230;

    /// Pauses the battle and lays the dialog over it.
    static void open();
    static PauseLayer* create() { return engine::create<PauseLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void addButtons();
    void addChoice(const char* picture, const char* captionKey, float x, void (PauseLayer::*onTap)());
    /// `toggle` answers whether it is now on.
    engine::Node* addSwitch(const char* picture, float y, bool on, bool (*toggle)());

    void onResumeClicked();
    void onBackToMenuClicked();
    void onGiveUpClicked();
    void onRestartClicked();
    void onSaveClicked();
    void onPvpSubmitResult(bool uploaded);

    engine::Node* musicButton_ = nullptr;
    engine::Node* soundButton_ = nullptr;
    bool editsDefense_ = false;
};
