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
    /// Moves on by `dt` times the time scale, and calls the listeners. By 0, it only takes up the pose.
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
    /// Its own times that of all its parents, as a node bound to it takes it; (1, 1) for an unknown bone.
    Vec2 getBoneScale(std::string_view name) const;
    /// The box that a slot holds (or, while it shows none, its first box), from the box's own vertices.
    std::optional<Rect> getSlotRect(std::string_view slot) const;
    /// A picture that the skeleton draws in its pose: its slot's name and the picture's box, from the skeleton's
    /// origin.
    struct ShownPicture {
        std::string slot;
        Rect box;
    };
    /// In drawing order; the ones that add light, and the ones that the tint makes clear, are left out.
    std::vector<ShownPicture> getShownPictures() const;
    /// Sets the node's scale to 0, and gives it the bone's position and scale (not its rotation) at every `advance`;
    /// so on an unknown bone it is never seen. A node without a parent becomes a child. With a slot to fade with, the
    /// node also takes that slot's alpha as its opacity, so that it comes and goes with the picture that it writes on.
    void bindNodeToBone(Node* node, std::string_view bone, std::string_view fadeWith = {});

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Pose;
    struct Binding {
        WeakPtr<Node> node;
        int bone;
        int slot;
    };

    const Pose& pose() const;
    void playOn();
    void placeBoundNodes();

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Pose> pose_;
    std::vector<Binding> bindings_;
    mutable bool poseIsStale_ = true;
    const SkeletonClip* clip_ = nullptr;
    float time_ = 0;
    float timeScale_ = 1;
    std::size_t nextEvent_ = 0;
    unsigned playCount_ = 0; ///< tells a listener's new animation from the one that called it
    int skin_;
    bool playing_ = false;
    bool posed_ = false; ///< by the animation; otherwise it stands in the setup pose
    bool loops_ = false;
    bool flippedX_ = false;
    RefPtr<ShaderProgram> shader_;
    Callback<const SkeletonEvent&> onEvent_;
    std::function<void()> onEnd_;
};

} // namespace engine
