#pragma once

#include "ui/NoTouchLayer.h"

enum class DialogType { LockedProp = 0, VideoOffer = 3, VideoReward = 4 };

/// Offers a rewarded video, pays for one, or tells of a locked prop. The reward is paid however the dialog is closed.
class DialogLayer final : public NoTouchLayer {
public:
    static DialogLayer* create(DialogType type, GameUILayer* owner);
    DialogLayer(DialogType type, GameUILayer* owner) : NoTouchLayer(owner), type_(type) {}
    bool init() override;
    void onBack(engine::Ref* sender = nullptr) override;

private:
    void addLockedProp();
    void addVideo(const std::string& description, const std::string& buttonKey, engine::MenuCallback onButton,
                  engine::MenuCallback onClose);
    void playVideo();

    DialogType type_;
};
