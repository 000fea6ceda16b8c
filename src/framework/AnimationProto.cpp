/*
 * Reads one table entry, either as a skeleton's files and settings or as a list of frame names,
 * spelled out one by one or counted from a pattern.
 */
#include "framework/AnimationProto.h"

#include "framework/Format.h"
#include "framework/Xml.h"

void AnimationProto::load(const xml::Element& element, int defaultIndexStart, int defaultCount, int defaultStep,
                          float defaultInterval) {
    if (!element.read("key", name)) return;
    isSpine = element.getBool("isSpine");
    if (isSpine) {
        element.read("json", json);
        element.read("atlas", atlas);
        element.read("animation", animation);
        element.read("skin", skin);
        element.read("timeScale", timeScale);
        return;
    }
    if (element.child()) {
        for (const xml::Element& frame : element.children("frame")) {
            if (frame.has("key")) frames.push_back(frame.getString("key"));
        }
    } else if (std::string pattern; element.read("format", pattern)) {
        const long long start = element.getInt("indexStart", defaultIndexStart);
        const long long step = element.getInt("step", defaultStep);
        // A step of zero or less gives no frames. Start 1, step 2 and count 3 put 1, 3 and 5 into
        // the pattern.
        const int count = step > 0 ? element.getInt("count", defaultCount) : 0;
        for (int i = 0; i < count; ++i) frames.push_back(corvane::format(pattern, start + i * step));
    } else {
        return;
    }
    interval = element.getFloat("interval", defaultInterval);
    // Without a given key frame the effect falls at the end of the run. A given one is capped at
    // the frame count, so 12 becomes 8 for eight frames.
    keyFrame = frames.size();
    if (unsigned given = 0; element.read("keyFrame", given)) keyFrame = std::min(keyFrame, given);
}
