#pragma once

#include "hud/BattleDialog.h"

/// The offer to go on after the last life is lost, for blue crystals or for watching a video.
class RevivalLayer final : public BattleDialog {
public:
    static RevivalLayer* create() { return engine::create<RevivalLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Clears the field, gives lives back and plays the wave again.
    void revival();

private:
    void addAnswer(const char* captionKey, const char* picture, float x, std::function<void()> onTap);
    void accept(bool byVideo);
    void onVideoCompleted();
};
