#pragma once

#include <memory>

/// Gives a class one shared instance, made on first use. Unless it is destroyed by hand it outlives every static
/// object, so nothing that runs at exit can find it gone.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!slot_.instance) slot_.instance = std::make_unique<T>();
        return slot_.instance.get();
    }
    static void destroyInstance() { slot_.instance.reset(); }
    static bool hasInstance() { return slot_.instance != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;

private:
    union Slot {
        constexpr Slot() : instance() {}
        ~Slot() {}
        std::unique_ptr<T> instance;
    };

    static inline Slot slot_;
};
