/*
 * Builds the bitmap-font labels of the result screens. Most come from `makeLeftAligned`, whose
 * anchor sits at the middle of the left edge, so a longer text grows to the right of its point and
 * rows stay aligned. Titles and button captions skip that helper and keep the anchor that
 * `makeBMF` gives them.
 */
#include "hud/results/ResultLabels.h"

#include "battle/BattleNodes.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

Label* makeLeftAligned(const std::string& text, FntName font, float scale = 1, Color3 color = kWhite) {
    Label* label = StringTunables::makeBMF(text, font);
    label->setScale(scale);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    return label;
}

} // namespace

Label* makeResultLabel(const std::string& text) { return makeLeftAligned(text, FntName::Content, 0.9375f, ui::kInk); }

Label* makeResultKeyLabel(const std::string& key) { return makeResultLabel(StringTunables::getString(key)); }

// Goes through `makeResultLabel` for font, scale and anchor, then replaces the ink, so a change of
// size there reaches these rows too.
Label* makeModeRowLabel(const std::string& text) {
    Label* label = makeResultLabel(text);
    label->setColor({130, 89, 43});
    return label;
}

Label* makeResultValueLabel(const std::string& text) {
    return makeLeftAligned(text, FntName::Title, 2.0f / 3, {248, 248, 246});
}

Label* makeResultTitleLabel(const std::string& key) {
    return StringTunables::makeBMF(StringTunables::getString(key), FntName::Title);
}

Label* makeResultHeadingLabel(const std::string& key) {
    return makeLeftAligned(StringTunables::getString(key), FntName::Button);
}

Label* makeResultTotalLabel(int crystals) { return makeLeftAligned("= " + std::to_string(crystals), FntName::Button); }

Label* makeResultCrystalLabel(int crystals) { return makeResultLabel("x " + std::to_string(crystals)); }

Label* makeButtonLabel(const std::string& key) {
    Label* label = StringTunables::makeBMF(StringTunables::getString(key), FntName::Button);
    // The caption is returned while the fade is already running, so the caller has only to place
    // it.
    runOnBattleClock(label, fadeIn(2));
    return label;
}

std::string outOf(int part, int whole) { return corvane::format("%d/%d", part, whole); }
