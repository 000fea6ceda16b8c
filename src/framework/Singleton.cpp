#include "framework/Singleton.h"

#include <algorithm>
#include <vector>

namespace {

/// In the order they were made. Never destroyed, for the same reason as the singletons themselves.
std::vector<void (*)()>& destroyers() {
    static auto* instance = new std::vector<void (*)()>;
    return *instance;
}

} // namespace

void Singletons::made(void (*destroy)()) {
    auto& list = destroyers();
    std::erase(list, destroy);
    list.push_back(destroy);
}

void Singletons::destroyAll() {
    auto& list = destroyers();
    while (!list.empty()) {
        void (*destroy)() = list.back();
        list.pop_back();
        destroy();
    }
}
