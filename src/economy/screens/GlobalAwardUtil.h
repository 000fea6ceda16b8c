#pragma once

#include <string>

#include "engine/Forward.h"

struct AwardItem;

/// Floats the icons of what has been granted over a screen, one after another. Granting is the caller's business.
/// `index` is an icon's place in its row: it waits 0.6 s for each place, and every icon shown takes one.
class GlobalAwardUtil {
public:
    GlobalAwardUtil() = delete;

    /// `key` is a `GrantName`, "ga_hero_priest" or "ga_hero_bombman"; any other shows nothing.
    static void show(engine::Node* parent, const std::string& key, int count, float index = 0);
    static void show(engine::Node* parent, const AwardItem& award);
    static void createAward(engine::Node* parent, const std::string& key, int count, float& index);
    static void createPetAward(engine::Node* parent, const std::string& pet, int level, int count, float& index);
};
