#pragma once

#include "ui/NoTouchLayer.h"

/// A spinner that covers a screen until that screen removes it.
class ProgressLayer : public NoTouchLayer {
public:
    static ProgressLayer* create(GameUILayer* owner, bool dims = true, bool swallows = true);
    using NoTouchLayer::NoTouchLayer;
    bool init(bool dims, bool swallows);
};

/// A spinner that starts some work, and closes when a notification brings the result.
class WaitingLayer final : public ProgressLayer {
public:
    static WaitingLayer* create(GameUILayer* owner, const std::string& notification, const std::function<void()>& start,
                                engine::Observer finished);
    using ProgressLayer::ProgressLayer;
    bool init(const std::string& notification, const std::function<void()>& start, engine::Observer finished);

    void onEnter() override;
    void onExit() override;

private:
    void onFinished(const engine::Value& result);

    engine::Observer finished_;
    engine::Subscription waiting_;
};
