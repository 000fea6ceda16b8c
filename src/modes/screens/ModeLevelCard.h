#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "ui/campaign/MapCardLayer.h"

/// The base of the level cards of the expedition and the endless mode, in which level n is played on map n.
class ModeLevelCard : public MapCardLayer {
public:
    using MapCardLayer::MapCardLayer;

protected:
    static constexpr engine::Color3 kHeadingInk{78, 40, 6};

    struct Record {
        const char* titleKey;
        std::string value;
        float y;
        float valueScale = 1.0833f;
    };

    /// What becomes of the values when one line is too long: each moves `gap` beneath its title and is scaled.
    struct Stacking {
        float scale;
        float gap = 0;
    };

    /// The box beside the picture: the level's description, and the player's records.
    void addRecordBox(float y, const std::string& descriptionKey, const std::vector<Record>& records,
                      Stacking stacking);
    void addFightButton(engine::MenuCallback onTap);
};
