#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A thumb dragged along a track, from 0 to 100 percent. It is as large as the track.
class Slider final : public Node {
public:
    static Slider* create(Node* track, Node* progress, Node* thumb);
    Slider(Node* track, Node* progress, Node* thumb);

    int getPercent() const { return percent_; }
    void setPercent(int percent);
    /// Called when a touch changes the percentage.
    void setOnChanged(Callback<Slider*> onChanged) { onChanged_ = std::move(onChanged); }

private:
    void follow(const Touch& touch);

    RefPtr<Node> progress_;
    RefPtr<Node> thumb_;
    Callback<Slider*> onChanged_;
    int percent_ = 0;
};

} // namespace engine
