#pragma once

#include "engine/scene/Layer.h"

/// The base of the menu screens and of the dialogs over them. Of all such layers in the running scene, only the one
/// that entered last acts on the back key; each keeps a count of its own, so none needs to know the others.
class GameUILayer : public engine::Layer {
public:
    static GameUILayer* create() { return engine::create<GameUILayer>(); }
    GameUILayer();

    /// The back key's action, for which the sender is null. A screen returns to the scene below it.
    virtual void onBack(engine::Ref* sender = nullptr);
    /// A dialog that this layer owns has begun to close.
    virtual void onBackground() {}

    /// Where a screen takes up or lays down its back key. The key follows the counts alone, so these change nothing.
    void setKeyBackListener() {}
    void removeKeyBackListener() {}

    /// While it is off, the back key does nothing on this layer, nor on those beneath it.
    void setKeyBackEnable(bool enabled) { keyBackEnabled_ = enabled; }
    bool holdsKeyBack() const { return keyBackCount_ > 0; }
    void setKeyBackCount(int count) { keyBackCount_ = count; }

    void onEnter() override;
    void onExit() override;

private:
    void retainKeyBackCount(int leavingEntry);
    void releaseKeyBackCount() { --keyBackCount_; }

    int keyBackCount_ = 0; ///< 1 less the number of layers that entered later and are still there
    int entry_ = 0;        ///< numbers the layers in the order in which they entered
    bool keyBackEnabled_ = true;
};
