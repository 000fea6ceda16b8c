#pragma once

#include <string>
#include <vector>

namespace xml {
class Element;
}

/// One entry of the animations table: a skeleton's animation, or a run of sprite frames.
struct AnimationProto {
    /// Fills the entry from its element; one without a "key" leaves it as it is.
    void load(const xml::Element& element, int defaultIndexStart, int defaultCount, int defaultStep,
              float defaultInterval);

    std::string name;
    bool isSpine = false;

    std::vector<std::string> frames;
    float interval = 0;
    unsigned keyFrame = 0; ///< the frame at which the animation has its effect

    std::string json;
    std::string atlas;
    std::string animation = "animation";
    std::string skin;
    float timeScale = 1;
};
