#pragma once

#include <vector>

#include "framework/StringTunables.h"
#include "ui/NoTouchLayer.h"

/// Sound, music, language and account. It hides three gestures for developers: seven presses of the sound switch
/// log the configuration, seven of the music switch turn logging on, and ten taps on the title unlock the campaign.
class SettingLayer final : public NoTouchLayer {
public:
    static SettingLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<SettingLayer>(owner)); }
    using NoTouchLayer::NoTouchLayer;

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    struct Text {
        engine::Label* label;
        std::string key;
        FntName font;
    };

    void addTitleWithGesture();
    engine::MenuItem* addSwitch(const std::string& key, float captionTop, engine::Vec2 position, bool isOn,
                                std::function<bool(bool)> onToggle);
    void addTextButton(const std::string& key, float x, float y, float anchorX, engine::MenuCallback onTap);
    bool toggleSound(bool on);
    bool toggleMusic(bool on);
    void logOut();
    void onSelect(const std::string& locale);
    void updateView();

    std::vector<Text> texts_;
    int soundPressCount_ = 0;
    int musicPressCount_ = 0;
    int titleTapCount_ = 0;
};
