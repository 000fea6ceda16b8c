#pragma once

#include "engine/Forward.h"
#include "engine/render/Sprite.h"

enum class TipNodeStyle { Plain = 0, Winged = 1 };

/// A wave-call flag. It points at where the coming wave will enter and fills as its countdown runs; a tap calls the
/// wave at once, and pays wood for the seconds skipped.
class TipNode final : public engine::Sprite {
public:
    /// Null without the flag's pictures.
    static TipNode* createWithStyle(TipNodeStyle style);
    bool initWithStyle(TipNodeStyle style);

    /// The share of the countdown that has run.
    float getProgress() const { return progress_; }
    void setProgress(float progress);
    /// Of the pointer alone.
    float getAngle() const { return pointer_->getRotation(); }
    void setAngle(float degrees) { pointer_->setRotation(degrees); }
    bool getTouchEnable() const { return touchEnable_; }
    void setTouchEnable(bool enabled) { touchEnable_ = enabled; }

    /// The endless swelling and shrinking of a flag that waits.
    static engine::Action* breathing();

private:
    bool onTouchBegan(const engine::Touch& touch);
    void payForSkipped(float seconds);

    engine::Sprite* pointer_ = nullptr;
    engine::ProgressTimer* fill_ = nullptr;
    float progress_ = 1;
    bool touchEnable_ = true;
};
