/*
 * Plays the clips of a shared, read-only skeleton on a node. Advancing moves the clock, tells the
 * listeners of events and ends, and then places the bound nodes. Changes of time, clip, skin or
 * flip just mark the pose as stale; drawing, bone and slot queries and bound nodes fetch it
 * through pose(), which then works it out once. Bones, slots and clip timelines are matched by
 * index throughout, so the pose must keep the order of the data.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

/// Whoever advances a skeleton keeps a sum of its own, and may stop a rounding error short of the end.
constexpr float kEndTolerance = 0.001f;

// Points into the data's own vector, so the result lasts as long as the data, which the node holds
// on to.
const SkeletonClip* findClip(const SkeletonData& data, std::string_view name) {
    const int index = indexByName(data.clips, name);
    return index == kNoIndex ? nullptr : &data.clips[index];
}

// Tries the chosen skin first and then the default one. The list by skin may be shorter than the
// number of skins, as the reader grows it just as far as a skin that fills it, hence the check of
// its size.
const SkeletonData::Attachment* findAttachment(const SkeletonData::Slot& slot, int variant, int skin) {
    if (variant == kNoIndex) return nullptr;
    const auto& bySkin = slot.variants[variant].bySkin;
    for (const int choice : {skin, SkeletonData::kDefaultSkin}) {
        if (choice < std::ssize(bySkin) && bySkin[choice]) return &*bySkin[choice];
    }
    return nullptr;
}

// The node's colour is already premultiplied, so the tint's alpha scales all four channels. White
// under a tint of (1, 0.5, 0, 0.5) gives (128, 64, 0, 128). The clamps keep each result within a
// byte.
Color4 shade(const Tint& tint, Color4 nodeColor) {
    const float alpha = std::clamp(tint[3], 0.0f, 1.0f);
    const auto scale = [alpha](int channel, float factor) {
        return static_cast<std::uint8_t>(static_cast<float>(channel) * std::clamp(factor, 0.0f, 1.0f) * alpha + 0.5f);
    };
    return {scale(nodeColor.r, tint[0]), scale(nodeColor.g, tint[1]), scale(nodeColor.b, tint[2]),
            scale(nodeColor.a, 1)};
}

} // namespace

struct SkeletonAnimation::Pose {
    struct Bone {
        Placement local;
        Affine toSkeleton;
        Vec2 scale; ///< its own times that of all its parents
    };
    struct Slot {
        Tint color;
        const SkeletonData::Attachment* attachment;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // Works down from parents to children in one pass, which needs each parent to come before its
    // children in the data. Clip values are relative to the setup pose: a setup x of 10 with a key
    // of 5 gives 15, and a setup scale of 2 with a key of 0.5 gives 1.
    void placeBones(const SkeletonData& data, const SkeletonClip* clip, float time, bool flipped) {
        // The flip goes into the transform but not into the scale, so bound nodes change place
        // with it without being mirrored themselves.
        const Bone origin{{}, {flipped ? -1.0f : 1.0f}, {1, 1}};
        bones.resize(data.bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Placement local = data.bones[i].setup;
            if (clip) {
                const auto& timelines = clip->bones[i];
                const Vec2 scale = timelines.scale.valueAt(time, {1, 1});
                local.position += timelines.translate.valueAt(time, {});
                local.rotation += timelines.rotate.valueAt(time, 0);
                local.scale = {local.scale.x * scale.x, local.scale.y * scale.y};
            }
            const Bone& parent = data.bones[i].parent == kNoIndex ? origin : bones[data.bones[i].parent];
            bones[i] = {local,
                        parent.toSkeleton * local.toAffine(),
                        {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y}};
        }
    }

    // Unlike bone keys, a clip's colour and attachment replace those of the setup pose. A variant
    // of kNoIndex leaves the slot empty.
    void fillSlots(const SkeletonData& data, const SkeletonClip* clip, float time, int skin) {
        slots.resize(data.slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto& slot = data.slots[i];
            const int variant = clip ? clip->slots[i].attachment.valueAt(time, slot.setupVariant) : slot.setupVariant;
            slots[i] = {clip ? clip->slots[i].color.valueAt(time, slot.color) : slot.color,
                        findAttachment(slot, variant, skin)};
        }
    }
};

SkeletonAnimation* SkeletonAnimation::create(std::shared_ptr<const SkeletonData> data) {
    return data ? make<SkeletonAnimation>(std::move(data)) : nullptr;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(std::make_unique<Pose>()), skin_(SkeletonData::kDefaultSkin) {
    setContentSize(data_->size);
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::hasAnimation(std::string_view name) const { return findClip(*data_, name) != nullptr; }

float SkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const SkeletonClip* clip = findClip(*data_, name);
    return clip ? clip->duration : 0;
}

const std::vector<SkeletonEvent>& SkeletonAnimation::getAnimationEvents(std::string_view name) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<SkeletonEvent> none;
    const SkeletonClip* clip = findClip(*data_, name);
    return clip ? clip->events : none;
}

bool SkeletonAnimation::setAnimation(std::string_view name, bool loops) {
    const SkeletonClip* clip = findClip(*data_, name);
    if (!clip) {
        // An empty name fails without a report.
        if (!name.empty()) reportMissing("animation", name);
        return false;
    }
    clip_ = clip;
    loops_ = loops;
    time_ = 0;
    nextEvent_ = 0;
    ++playCount_;
    playing_ = posed_ = poseIsStale_ = true;
    return true;
}

// Leaves the clip, its time and the playing state alone, so a running animation takes the pose
// back at the next advance.
void SkeletonAnimation::setToSetupPose() {
    posed_ = false;
    poseIsStale_ = true;
}

void SkeletonAnimation::advance(float dt) {
    const RefPtr<Node> self = this; // a listener may remove this node
    if (playing_) {
        time_ += dt * timeScale_;
        posed_ = poseIsStale_ = true;
        // With a step of 0 no listener is called; an event at time 0 waits for the first real
        // step.
        if (dt > 0) playOn();
    }
    // Runs after the listeners, so that an animation they start is the one that bound nodes
    // follow, and also when nothing plays, to pick up a new skin or flip.
    placeBoundNodes();
}

// Each turn of the loop sends one event or handles one end. It stops when a listener stops the
// animation or starts another, whose time must not be spent here. With a looping clip of 1 second
// and the time at 2.5, the remaining events go out, then one end call, then the events up to 0.5.
void SkeletonAnimation::playOn() {
    const unsigned play = playCount_;
    while (playing_ && playCount_ == play) {
        // A loop gets no tolerance: at 0.9995 of 1 second the remainder would still be 0.9995,
        // which would count as the end again and again.
        const bool atEnd = time_ >= clip_->duration - (loops_ ? 0 : kEndTolerance);
        // At the end all remaining events go out first, even one that the tolerance leaves
        // slightly ahead of the time.
        if (nextEvent_ < clip_->events.size() && (atEnd || clip_->events[nextEvent_].time <= time_)) {
            const SkeletonEvent& event = clip_->events[nextEvent_++];
            // Calls a copy, since the listener may replace itself while it runs.
            if (const auto listener = onEvent_) listener(event);
            continue;
        }
        if (!atEnd) return;

        // A looping clip without length ends like a single play, as there is no remainder to wrap
        // to. The state is settled before the end listener runs, so an animation that it starts is
        // not overwritten.
        playing_ = loops_ && clip_->duration > 0;
        time_ = playing_ ? std::fmod(time_, clip_->duration) : clip_->duration;
        nextEvent_ = 0;
        poseIsStale_ = true;
        if (const auto listener = onEnd_) listener();
    }
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    const int skin = indexByName(data_->skins, name);
    if (skin == kNoIndex) return false;
    skin_ = skin;
    poseIsStale_ = true;
    return true;
}

void SkeletonAnimation::setFlippedX(bool flipped) {
    if (std::exchange(flippedX_, flipped) != flipped) poseIsStale_ = true;
}

bool SkeletonAnimation::hasBone(std::string_view name) const { return indexByName(data_->bones, name) != kNoIndex; }

Vec2 SkeletonAnimation::getBonePosition(std::string_view name) const {
    const int bone = indexByName(data_->bones, name);
    return bone == kNoIndex ? Vec2() : pose().bones[bone].toSkeleton.apply(Vec2());
}

Vec2 SkeletonAnimation::getBoneLocalPosition(std::string_view name) const {
    const int bone = indexByName(data_->bones, name);
    return bone == kNoIndex ? Vec2() : pose().bones[bone].local.position;
}

Vec2 SkeletonAnimation::getBoneScale(std::string_view name) const {
    const int bone = indexByName(data_->bones, name);
    return bone == kNoIndex ? Vec2(1, 1) : pose().bones[bone].scale;
}

std::optional<Rect> SkeletonAnimation::getSlotRect(std::string_view name) const {
    const int index = indexByName(data_->slots, name);
    if (index == kNoIndex) return std::nullopt;
    const auto& slot = data_->slots[index];
    const auto* attachment = pose().slots[index].attachment;
    // Starts from what the slot shows; if that is nothing or a picture, goes through the variants
    // in order until one has a box, in the current skin or the default one.
    for (int variant = 0; !attachment || !attachment->box; ++variant) {
        if (variant == std::ssize(slot.variants)) return std::nullopt;
        attachment = findAttachment(slot, variant, skin_);
    }
    return attachment->box;
}

std::vector<SkeletonAnimation::ShownPicture> SkeletonAnimation::getShownPictures() const {
    std::vector<ShownPicture> pictures;
    const Pose& current = pose();
    const Color4 nodeColor = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (std::size_t i = 0; i < current.slots.size(); ++i) {
        const auto& [tint, attachment] = current.slots[i];
        const auto& slot = data_->slots[i];
        if (!attachment || !attachment->texture || slot.additive || shade(tint, nodeColor).a == 0) continue;
        const Quad& quad = attachment->quad;
        // Takes the extremes of all four corners, because the attachment's own rotation or a
        // negative scale may have moved any corner to any side.
        const auto [low, high] = std::minmax({quad.topLeft.position.x, quad.bottomLeft.position.x,
                                              quad.topRight.position.x, quad.bottomRight.position.x});
        const auto [bottom, top] = std::minmax({quad.topLeft.position.y, quad.bottomLeft.position.y,
                                                quad.topRight.position.y, quad.bottomRight.position.y});
        const Rect inBone{low, bottom, high - low, top - bottom};
        pictures.push_back({slot.name, current.bones[slot.bone].toSkeleton.apply(inBone)});
    }
    return pictures;
}

void SkeletonAnimation::bindNodeToBone(Node* node, std::string_view bone, std::string_view fadeWith) {
    if (!node) return;
    if (!node->getParent()) addChild(node);
    node->setScale(0);
    // A node keeps one binding at most, so binding it again moves it; entries whose node is gone
    // are dropped on the way.
    std::erase_if(bindings_, [node](const Binding& binding) { return !binding.node || binding.node == node; });
    const int slot = fadeWith.empty() ? kNoIndex : indexByName(data_->slots, fadeWith);
    if (hasBone(bone)) bindings_.push_back({node, indexByName(data_->bones, bone), slot});
}

// Positions are in the skeleton's coordinates whatever the node's parent is, so a node that hangs
// elsewhere needs a parent whose space matches.
void SkeletonAnimation::placeBoundNodes() {
    for (const auto& [node, index, slot] : bindings_) {
        if (!node) continue;
        const Pose::Bone& bone = pose().bones[index];
        node->setPosition(bone.toSkeleton.apply(Vec2()));
        node->setScale(bone.scale.x, bone.scale.y);
        if (slot == kNoIndex) continue;
        const float alpha = std::clamp(pose().slots[slot].color[3], 0.0f, 1.0f);
        node->setOpacity(static_cast<int>(alpha * 255 + 0.5f));
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 nodeColor = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const Pose& current = pose();
    for (std::size_t i = 0; i < current.slots.size(); ++i) {
        const auto& [tint, attachment] = current.slots[i];
        Color4 color = shade(tint, nodeColor);
        // Must come before additive slots have their alpha set to 0, or they would all be skipped.
        if (!attachment || !attachment->texture || color.a == 0) continue;

        // A premultiplied colour that covers nothing adds its light, and stays in the batch of its neighbours.
        const auto& slot = data_->slots[i];
        if (slot.additive) color.a = 0;
        // A copy, because the data may be shared with other skeletons.
        Quad quad = attachment->quad;
        quad.topLeft.color = quad.bottomLeft.color = quad.topRight.color = quad.bottomRight.color = color;
        renderer.drawQuad({attachment->texture, shader_}, quad, toWorld * current.bones[slot.bone].toSkeleton);
    }
}

// Clears the flag and rebuilds in place, so a reference from an earlier call shows the new pose
// too. The clip is passed over while the setup pose is asked for, but stays remembered.
const SkeletonAnimation::Pose& SkeletonAnimation::pose() const {
    if (std::exchange(poseIsStale_, false)) {
        const SkeletonClip* clip = posed_ ? clip_ : nullptr;
        pose_->placeBones(*data_, clip, time_, flippedX_);
        pose_->fillSlots(*data_, clip, time_, skin_);
    }
    return *pose_;
}

} // namespace engine
