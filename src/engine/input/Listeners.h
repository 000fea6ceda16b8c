#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// What a touch comes from. A finger hides what lies under it; the mouse's pointer hides next to nothing.
enum class Pointer { Finger, Mouse };

/// One finger, or the mouse with its button down. Locations are in world coordinates.
class Touch {
public:
    Touch(int id, Vec2 location, Pointer pointer = Pointer::Finger)
        : id_(id), pointer_(pointer), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Pointer getPointer() const { return pointer_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Pointer pointer_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

enum class KeyCode { None = 0, Back = 6 };

/// What touch and key listeners share. Each belongs to a node, which makes it.
class Listener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

/// Is offered each new touch, and follows the ones it claims to their end.
class TouchListener final : public Listener {
public:
    /// Answers whether it claims the touch.
    using Began = std::function<bool(const Touch&)>;
    using Handler = Callback<const Touch&>;

    Began onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
    /// Keeps a claimed touch from the listeners further down.
    bool swallows = true;
    /// Negative is offered touches before the scene's order, positive after it.
    int priority = 0;
};

class KeyListener final : public Listener {
public:
    using Handler = std::function<void(KeyCode)>;

    Handler onReleased;
};

} // namespace engine
