#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Tower;

/// Spends the bot's wood. It ranks the build sites by the traffic that they overlook, gives each a line of towers, and
/// saves up for whatever is cheapest for the worth of its site.
class Builder {
public:
    /// With `onlyKind`, such as "artillery", it builds nothing but that kind and what leads to it.
    explicit Builder(const std::string& onlyKind);

    void spend();

private:
    struct Site {
        int index = 0;
        float worth = 0;
        std::string kind;
        std::string evolution;
        int spent = 0;
    };
    struct Purchase {
        int price = 0;
        std::function<void()> make;
        bool isSkill = false;
    };

    static std::optional<Purchase> nextFor(const Site& site);
    static std::optional<Purchase> improvementOf(Tower& tower, const Site& site);

    std::vector<Site> sites_;
};
