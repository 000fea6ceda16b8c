#pragma once

#include <functional>
#include <type_traits>

namespace engine {

/// A `std::function<void(Arg)>` that also takes a function with no use for the argument.
template <class Arg>
class Callback : public std::function<void(Arg)> {
    using Base = std::function<void(Arg)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F&, Arg> Callback(F function) : Base(std::move(function)) {}
    template <class F>
    requires(!std::is_invocable_v<F&, Arg> && std::is_invocable_v<F&>) Callback(F function) {
        if constexpr (std::is_same_v<F, std::function<void()>>) {
            if (!function) return;
        }
        Base::operator=([function = std::move(function)](Arg) mutable { function(); });
    }
};

} // namespace engine
