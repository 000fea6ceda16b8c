#pragma once

#include <memory>
#include <optional>

#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;
struct SkeletonClip;

/// Reads a skeleton whose pictures lie in the atlas; null, with the reason in `error`, if it cannot. Any thread may.
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& file, const SpriteSheet& atlas,
                                                     std::string& error);

/// A moment that an animation marks.
struct SkeletonEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Shows a skeleton with its origin at the node's position; its content size is the one that the skeleton declares.
/// It moves only by `advance`, holds its last pose, and works that pose out only when it is drawn or asked.
class SkeletonAnimation : public Node {
public:
    /// Null without data.
    static SkeletonAnimation* create(std::shared_ptr<const SkeletonData> data);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation() override;

    const std::shared_ptr<const SkeletonData>& getData() const { return data_; }
    bool hasAnimation(std::string_view name) const;
    /// 0 for an unknown animation.
    float getAnimationDuration(std::string_view name) const;
    /// In order of time; none for an unknown animation.
    const std::vector<SkeletonEvent>& getAnimationEvents(std::string_view name) const;

    /// Starts an animation from the setup pose. An unknown name changes nothing and answers false.
    bool setAnimation(std::string_view name, bool loops);
    /// Stops playing and keeps the pose.
    void clearTracks() { playing_ = false; }
    void setToSetupPose();
    /// Moves on by `dt` times the time scale, and calls the listeners.
    void advance(float dt);
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    void setEventListener(Callback<const SkeletonEvent&> listener) { onEvent_ = std::move(listener); }
    /// Called each time that the animation reaches its end.
    void setEndListener(std::function<void()> listener) { onEnd_ = std::move(listener); }

    /// False for an unknown skin.
    bool setSkin(std::string_view name);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped);
    ShaderProgram* getShaderProgram() const { return shader_; }
    void setShaderProgram(ShaderProgram* shader) { shader_ = shader; }

    bool hasBone(std::string_view name) const;
    /// From the skeleton's origin, in this pose and flip; (0, 0) for an unknown bone.
    Vec2 getBonePosition(std::string_view name) const;
    /// From the bone's parent.
    Vec2 getBoneLocalPosition(std::string_view name) const;
    /// The box that a slot holds, from the box's own vertices.
    std::optional<Rect> getSlotRect(std::string_view slot) const;
    /// A child that moves, turns and scales with a bone; made at the first call. Null for an unknown bone.
    Node* getBoneNode(std::string_view bone);
    /// Adds a child that follows the bone. For an unknown bone it stays at the origin.
    void bindToBone(Node* node, std::string_view bone);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    class BoneNode;
    struct Pose;

    const Pose& pose() const;
    void fireEvents(const SkeletonClip& clip, float until);

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Pose> pose_;
    mutable bool poseIsStale_ = true;
    const SkeletonClip* clip_ = nullptr;
    float time_ = 0;
    float timeScale_ = 1;
    std::size_t nextEvent_ = 0;
    unsigned playCount_ = 0; ///< tells a listener's new animation from the one that called it
    int skin_ = -1;
    bool playing_ = false;
    bool loops_ = false;
    bool flippedX_ = false;
    RefPtr<ShaderProgram> shader_;
    Callback<const SkeletonEvent&> onEvent_;
    std::function<void()> onEnd_;
};

} // namespace engine
