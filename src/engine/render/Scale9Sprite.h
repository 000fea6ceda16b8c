#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills any content size by stretching its centre and edges, never its corners.
class Scale9Sprite : public Node {
public:
    /// `centre` is measured from the picture's top left; an empty one is the middle third. Null without a picture.
    static Scale9Sprite* create(const std::string& file, Rect centre = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, Rect centre = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect centre = {});
    Scale9Sprite(SpriteFrame* frame, Rect centre);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect centre_;
};

} // namespace engine
