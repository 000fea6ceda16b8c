#pragma once

#include <algorithm>
#include <array>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

/// Stands for no bone, no skin or no attachment.
inline constexpr int kNoIndex = -1;

/// Shapes the way from one key to the next.
struct Curve {
    enum class Kind { Straight, Stepped, Bezier };

    Kind kind = Kind::Straight;
    Vec2 first;
    Vec2 second;

    /// From the share of the time that has passed to the share of the way that is done.
    float ease(float share) const;
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Tint = std::array<float, 4>;

inline float blend(float from, float to, float share) { return from + (to - from) * share; }
inline Vec2 blend(Vec2 from, Vec2 to, float share) { return from.lerp(to, share); }
inline Tint blend(Tint from, const Tint& to, float share) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = blend(from[i], to[i], share);
    return from;
}
/// Attachments do not blend.
inline int blend(int from, int, float) { return from; }

template <class T>
struct Timeline {
    struct Key {
        float time;
        T value;
        Curve curve;
    };

    std::vector<Key> keys;

    T valueAt(float time, T beforeFirstKey) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return beforeFirstKey;
        const Key& key = *std::prev(next);
        if (next == keys.end()) return key.value;
        return blend(key.value, next->value, key.curve.ease((time - key.time) / (next->time - key.time)));
    }
};

/// Where a bone stands on its parent, or a picture on its bone. The rotation is in degrees, counter-clockwise.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toAffine() const;
};

/// One animation. It has timelines, empty or not, for every bone and every slot.
struct SkeletonClip {
    struct BoneTimelines {
        Timeline<Vec2> translate;
        Timeline<float> rotate;
        Timeline<Vec2> scale;
    };
    struct SlotTimelines {
        Timeline<Tint> color;
        Timeline<int> attachment;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<SkeletonEvent> events;
};

/// What a skeleton file says. It never changes, so nodes share it.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent;
        Placement setup;
    };
    /// A picture or a box.
    struct Attachment {
        RefPtr<Texture> texture;
        Quad quad; ///< in its bone's space
        std::optional<Rect> box;
    };
    /// A name that a slot can show, with what each skin has under it.
    struct Variant {
        std::string name;
        std::vector<std::optional<Attachment>> bySkin;
    };
    struct Slot {
        std::string name;
        int bone;
        Tint color;
        bool additive;
        std::vector<Variant> variants;
        int setupVariant = kNoIndex;
    };
    struct Skin {
        std::string name;
    };

    static constexpr int kDefaultSkin = 0;

    Size size;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins{{"default"}};
    std::vector<SkeletonClip> clips;
};

template <class Named>
int indexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? kNoIndex : static_cast<int>(found - items.begin());
}

} // namespace engine
