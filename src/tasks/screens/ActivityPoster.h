#pragma once

#include "engine/Forward.h"

class ActivityItem;

/// The picture of an activity, as the dialogs and the carousel show it.
class ActivityPoster {
public:
    enum class Place { HeroDialog, Carousel };
    /// At which a poster fits a dialog.
    static constexpr float kDialogScale = 0.9011f;

    ActivityPoster() = delete;

    /// Null when the file is missing or holds no picture.
    static engine::Texture* load(const ActivityItem& activity);
    /// Writes on the poster of a hero sale what changes: the player's total payments, or the sale's period.
    static void annotate(engine::Node* poster, const ActivityItem& activity, Place place);
};
