/*
 * Turns a skeleton's JSON into the indexed data that the animation plays. The loader parses the
 * file and hands it to a reader that goes through bones, slots, skins and animations in that
 * order, replacing names by indexes, so each section can refer to what came before it. Whatever
 * does not fit throws, and the loader turns that into a null result with a reason. The easing of
 * curves and the transform of a placement are worked out here as well.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Throws the one type that loadSkeletonData catches, so reader code should refuse through here.
[[noreturn]] void refuse(const std::string& reason) { throw std::runtime_error(reason); }

/// The member, or the fallback if it is absent or null. One of another type than the fallback's is refused.
const Json& member(const Json& object, const char* key, const Json& fallback) {
    if (!object.IsObject()) refuse(std::string("expected an object with \"") + key + '"');
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || found->value.IsNull()) return fallback;
    // JSON true and false are two separate types in RapidJSON, so booleans are compared by IsBool.
    // Whole and fractional numbers share one type, and both pass.
    const bool fits = fallback.IsBool() ? found->value.IsBool() : found->value.GetType() == fallback.GetType();
    if (!fits) refuse(std::string("\"") + key + "\" is of the wrong type");
    return found->value;
}

// The fallback is a temporary that member may return by reference, so the value has to be taken
// within the same expression.
float number(const Json& object, const char* key, float fallback = 0) {
    return member(object, key, Json(fallback)).GetFloat();
}

std::string text(const Json& object, const char* key, const char* fallback = "") {
    return member(object, key, Json(rapidjson::StringRef(fallback))).GetString();
}

Json::ConstArray items(const Json& object, const char* key) {
    // Static, because the returned view may point into it after the call.
    static const Json empty(rapidjson::kArrayType);
    return member(object, key, empty).GetArray();
}

Json::ConstObject members(const Json& object) {
    if (!object.IsObject()) refuse("expected an object");
    return object.GetObject();
}

Json::ConstObject members(const Json& object, const char* key) {
    static const Json empty(rapidjson::kObjectType);
    return member(object, key, empty).GetObject();
}

// Reads a flat list of x and y in turn: [0, 0, 4, 0, 4, 3] gives three points. A number left over
// at the end is dropped.
std::vector<Vec2> readPoints(const Json& object, const char* key, std::size_t atLeast) {
    const auto numbers = items(object, key);
    if (numbers.Size() < atLeast * 2 || !std::ranges::all_of(numbers, &Json::IsNumber)) {
        refuse(std::string("\"") + key + "\" needs " + std::to_string(atLeast) + " points");
    }
    std::vector<Vec2> points;
    for (unsigned i = 1; i < numbers.Size(); i += 2)
        points.emplace_back(numbers[i - 1].GetFloat(), numbers[i].GetFloat());
    return points;
}

Vec2 readPosition(const Json& json) { return {number(json, "x"), number(json, "y")}; }

Placement readPlacement(const Json& json) {
    return {readPosition(json), number(json, "rotation"), {number(json, "scaleX", 1), number(json, "scaleY", 1)}};
}

// Eight hex digits in the order red, green, blue, alpha; "ff8000ff" gives (1, 0.502, 0, 1).
// Without a colour the tint is opaque white.
Tint readTint(const Json& json) {
    const std::string digits = text(json, "color", "ffffffff");
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so the whole text must have
    // been used up. Eight digits just fill the 32 bits and cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) refuse("bad colour " + digits);
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Without a curve the default one is returned. The key must already be known to be an object,
// which readKeys ensures by reading its time first.
Curve readCurve(const Json& key) {
    const auto curve = key.FindMember("curve");
    if (curve == key.MemberEnd()) return {};
    if (curve->value == "stepped") return {Curve::Kind::Stepped};
    const auto points = readPoints(key, "curve", 2);
    return {Curve::Kind::Bezier, points[0], points[1]};
}

Rect readBox(const Json& json) {
    const auto corners = readPoints(json, "vertices", 3);
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {corners.front(), Size(right.x - left.x, top.y - bottom.y)};
}

// For names that must have been read already; a name that comes later in the file is refused as
// unknown.
template <class Named>
int require(const std::vector<Named>& items, const std::string& name, const char* kind) {
    const int index = indexByName(items, name);
    if (index == kNoIndex) refuse(std::string("unknown ") + kind + " \"" + name + '"');
    return index;
}

/// Adds the item if it is new.
template <class Named>
int intern(std::vector<Named>& items, const std::string& name) {
    if (indexByName(items, name) == kNoIndex) items.push_back({name});
    return indexByName(items, name);
}

// An empty name stands for showing nothing. A named variant may be added before a skin fills it,
// or never be filled; it then has no attachment to show.
int internVariant(SkeletonData::Slot& slot, const std::string& name) {
    return name.empty() ? kNoIndex : intern(slot.variants, name);
}

/// Builds a skeleton's data from its JSON, and throws at the first thing that makes no sense.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const SpriteSheet& atlas) : data_(data), atlas_(atlas) {}

    // The order matters: slots look up bones, skins look up slots, and clips look up both and size
    // their timelines by them.
    void read(const Json& root) {
        data_.size = {number(root, "width"), number(root, "height")};
        for (const Json& bone : items(root, "bones")) readBone(bone);
        for (const Json& slot : items(root, "slots")) readSlot(slot);
        for (const auto& [name, skin] : members(root, "skins")) readSkin(intern(data_.skins, name.GetString()), skin);
        for (const auto& [name, clip] : members(root, "animations")) readClip(name.GetString(), clip);
    }

private:
    void readBone(const Json& json) {
        const std::string parent = text(json, "parent");
        // Looked up before this bone is added, so a parent always has a lower index than its
        // child. The pose relies on that to place all bones in a single pass.
        const int parentIndex = parent.empty() ? kNoIndex : require(data_.bones, parent, "bone");
        data_.bones.push_back({text(json, "name"), parentIndex, readPlacement(json)});
    }

    // Slots keep the order of the file, which is also the order in which they are drawn.
    void readSlot(const Json& json) {
        data_.slots.push_back({text(json, "name"), require(data_.bones, text(json, "bone"), "bone"), readTint(json),
                               member(json, "additive", Json(false)).GetBool()});
        auto& slot = data_.slots.back();
        slot.setupVariant = internVariant(slot, text(json, "attachment"));
    }

    void readSkin(std::size_t skin, const Json& json) {
        for (const auto& [slotName, attachments] : members(json)) {
            auto& variants = data_.slots[require(data_.slots, slotName.GetString(), "slot")].variants;
            for (const auto& [name, attachment] : members(attachments)) {
                const int variant = intern(variants, name.GetString());
                auto& bySkin = variants[variant].bySkin;
                // Grows the list just far enough and never shrinks it. For skin 2 on an empty list
                // it makes three entries, of which 0 and 1 stay empty and fall back to the default
                // skin when shown.
                bySkin.resize(std::max(bySkin.size(), skin + 1));
                bySkin[skin] = readAttachment(name.GetString(), attachment);
            }
        }
    }

    // A bounding box gets no texture, so it is never drawn. A picture is looked up in the atlas by
    // its path, or by its own name if it has none.
    SkeletonData::Attachment readAttachment(const char* name, const Json& json) const {
        if (text(json, "type") == "boundingbox") return {.box = readBox(json)};
        const std::string path = text(json, "path", name);
        const auto found = atlas_.find(path);
        if (found == atlas_.end()) refuse("the atlas has no \"" + path + '"');

        const SpriteFrame& frame = *found->second;
        const Rect part = frame.getTrimmedRect();
        // Places the trimmed part relative to the centre of the untrimmed picture, so trimming
        // does not shift it. In a picture of 100 by 80, a part that starts at (10, 20) starts at
        // (-40, -20) here.
        Quad quad = frame.quadOf(part, {part.origin - frame.getOriginalSize().center(), part.size}, {});
        // The attachment's own placement is worked into the corners once, at loading, so drawing
        // needs just the bone's transform.
        const Affine toBone = readPlacement(json).toAffine();
        for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
            corner->position = toBone.apply(corner->position);
        }
        return {frame.getTexture(), quad};
    }

    void readClip(const char* name, const Json& json) {
        // The clip joins the data before its keys are read, because readTime lengthens the last
        // clip. The reference holds, as no other clip is added meanwhile.
        SkeletonClip& clip = data_.clips.emplace_back(SkeletonClip{name, number(json, "duration")});
        // One entry for each bone and slot, even those without keys, so the pose can index them
        // without a check.
        clip.bones.resize(data_.bones.size());
        clip.slots.resize(data_.slots.size());
        for (const auto& [bone, keys] : members(json, "bones")) {
            auto& timelines = clip.bones[require(data_.bones, bone.GetString(), "bone")];
            readKeys(timelines.translate, items(keys, "translate"), readPosition);
            readKeys(timelines.rotate, items(keys, "rotate"), [](const Json& key) { return number(key, "angle"); });
            readKeys(timelines.scale, items(keys, "scale"),
                     [](const Json& key) { return Vec2(number(key, "x", 1), number(key, "y", 1)); });
        }
        for (const auto& [slotName, keys] : members(json, "slots")) {
            const int slot = require(data_.slots, slotName.GetString(), "slot");
            readKeys(clip.slots[slot].color, items(keys, "color"), readTint);
            // A key may name an attachment that no skin has mentioned so far; it then becomes a
            // new variant of the slot.
            readKeys(clip.slots[slot].attachment, items(keys, "attachment"),
                     [&](const Json& key) { return internVariant(data_.slots[slot], text(key, "name")); });
        }
        for (const Json& event : items(json, "events")) {
            // Clamped first, because converting a float that does not fit an int is undefined.
            const int intValue = static_cast<int>(std::clamp(number(event, "int"), -1e9f, 1e9f));
            clip.events.push_back(
                {readTime(event), text(event, "name"), intValue, number(event, "float"), text(event, "string")});
        }
        // Playing walks the events in order and stops at the first one still to come. Events of
        // equal time keep the order of the file.
        std::ranges::stable_sort(clip.events, {}, &SkeletonEvent::time);
    }

    template <class T, class ReadValue>
    void readKeys(Timeline<T>& timeline, Json::ConstArray keys, ReadValue readValue) {
        // The braces fix the order from left to right, so readTime has refused a key that is no
        // object before readCurve searches it.
        for (const Json& key : keys) timeline.keys.push_back({readTime(key), readValue(key), readCurve(key)});
        // Keys are not sorted but refused when out of order; two keys of equal time are allowed.
        if (!std::ranges::is_sorted(timeline.keys, {}, &Timeline<T>::Key::time)) refuse("keys out of order");
    }

    /// Makes the animation that is being read last at least that long.
    float readTime(const Json& key) {
        const float time = number(key, "time");
        data_.clips.back().duration = std::max(data_.clips.back().duration, time);
        return time;
    }

    SkeletonData& data_;
    const SpriteSheet& atlas_;
};

} // namespace

// Maps the share of time between two keys to the share of the change. A stepped curve answers 0
// and so holds the earlier value. A Bezier curve runs from (0, 0) to (1, 1): eleven halving steps
// look for the t whose x is the share, and the y at that t is the answer. The search needs x to
// rise with t, as it does while both control points have x between 0 and 1.
float Curve::ease(float share) const {
    if (kind != Kind::Bezier) return kind == Kind::Straight ? share : 0;
    const auto along = [](float a, float b, float t) { return 3 * t * (1 - t) * ((1 - t) * a + t * b) + t * t * t; };
    float t = 0.5f;
    for (float step = 0.25f; step > 0.0002f; step /= 2) t += along(first.x, second.x, t) < share ? step : -step;
    return along(first.y, second.y, t);
}

// Scales, then turns, then moves. With 90 degrees and a scale of (2, 1), the point (1, 0) lands 2
// above the position. No rotation skips the trigonometry and stays exact.
Affine Placement::toAffine() const {
    const Vec2 turn = rotation == 0 ? Vec2(1, 0) : Vec2::forAngle(toRadians(rotation));
    return {turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y, position.x, position.y};
}

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& file, const SpriteSheet& atlas,
                                                     std::string& error) {
    try {
        const auto bytes = files::read(file);
        if (!bytes) refuse("the file cannot be read");
        rapidjson::Document document;
        // The iterative parser keeps nesting off the call stack, so a deeply nested file cannot
        // exhaust it.
        document.Parse<rapidjson::kParseIterativeFlag>(bytes->c_str());
        if (document.HasParseError()) refuse(rapidjson::GetParseError_En(document.GetParseError()));
        auto data = std::make_shared<SkeletonData>();
        SkeletonReader(*data, atlas).read(document);
        return data;
    } catch (const std::runtime_error& refusal) {
        // Data read up to the failure is dropped, so a caller never gets half a skeleton.
        error = refusal.what();
        log("%s: %s", file.c_str(), error.c_str());
        reportMissing("skeleton", file);
        return nullptr;
    }
}

} // namespace engine
