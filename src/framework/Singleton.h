#pragma once

#include <memory>

/// Every singleton that has been made, so that all can be put back as a fresh process has them.
class Singletons {
public:
    /// Destroys each, the last made first. One that another's destructor asks for again goes as well.
    static void destroyAll();

private:
    template <class T>
    friend class Singleton;
    static void made(void (*destroy)());
};

/// Gives a class one shared instance, made on first use. Unless it is destroyed by hand it outlives every static
/// object, so nothing that runs at exit can find it gone.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!slot_.instance) {
            slot_.instance = std::make_unique<T>();
            Singletons::made(&destroyInstance);
        }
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
