#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every reference-counted object. Make one with `make` or `create`, own it with a `RefPtr`,
/// and watch it without owning it with a `WeakPtr`.
class Ref {
public:
    virtual ~Ref() = default;

protected:
    Ref() = default;
    Ref(const Ref&) {}
    // A copy keeps its own count, so assigning leaves everything as it is.
    Ref& operator=(const Ref&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable std::atomic<int> count_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

/// Shares the ownership of a `Ref`. `T` may be incomplete wherever the pointer is only held, copied or dropped.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.object_, other.ref_) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (ref_) ref_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    RefPtr(T* object, const Ref* ref) : object_(object), ref_(ref) {
        if (ref_) ref_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(ref_, other.ref_);
    }

    T* object_ = nullptr;
    const Ref* ref_ = nullptr;
};

/// Points at a `Ref` without keeping it, and reads as null once it is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object) {
        if (object) alive_ = static_cast<const Ref*>(object)->aliveFlag();
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { alive_.reset(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Keeps an object until the frame ends (on another thread: until that thread drains its pool or ends).
void keepForFrame(const Ref* object);
/// Lets go of all that this thread kept for the frame.
void drainFramePool();

/// Constructs an object that lives to the end of the frame, and longer if something has come to own it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

/// The second phase of construction: the object, or null when its `init` fails.
template <class T, class... Args>
T* withInit(T* object, Args&&... args) {
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Both phases, for a class whose constructor takes nothing.
template <class T, class... Args>
T* create(Args&&... args) {
    return withInit(make<T>(), std::forward<Args>(args)...);
}

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto whileAlive(const Ref* owner, Callback callback) {
    return [weak = WeakPtr<const Ref>(owner), callback = std::move(callback)](auto&&... args) mutable
           -> decltype(void(std::declval<Callback&>()(std::forward<decltype(args)>(args)...))) {
        if (RefPtr<const Ref> held = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
