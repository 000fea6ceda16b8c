/*
 * Lays out a hidden text board sized for the language, then fills it and places it beside a tower
 * when one of its offers is selected.
 */
#include "hud/OfferBoard.h"

#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr float kHeight = 180;
/// From the tower to the board's near edge.
constexpr float kGap = 100;

} // namespace

bool OfferBoard::init() {
    const bool russian = StringTunables::isLocaleRussian();
    const bool longWords = russian || StringTunables::isLocalePortuguesa() || StringTunables::isLocaleSpanish();
    // German shares the widest board with the long-worded languages but keeps the full title size;
    // languages not named here get 250.
    const float width = longWords || StringTunables::isLocaleGerman() ? 290
                        : StringTunables::isLocaleEnglish()           ? 280
                                                                      : 250;
    setContentSize({width, kHeight});
    setAnchorPoint({0.5, 0.5});
    addPanel(this, "tower_info_bg.png", getContentSize(), centerOf(this), {16, 16, 16, 16});

    const Spot title = at(16, kHeight - 20).anchored(0, 1).scaled(longWords ? 11.0f / 12 : 1).tinted(kYellow);
    title_ = wrap(addLabel(this, "", FntName::Content, title), width - 38);
    const Spot description = at(16, kHeight - 54).anchored(0, 1).scaled(russian ? 0.75f : 5.0f / 6);
    description_ = wrap(addLabel(this, "", FntName::Content, description), width - 42);
    close();
    return true;
}

void OfferBoard::showInfoBoard(const std::string& titleKey, const std::string& descKey, Vec2 towerPos) {
    if (titleKey.empty() || descKey.empty()) return;
    runAction(sequence(fadeIn(0.06f), show()));

    const float stretch = ui::toScreen({1, 1}).x;
    const float width = getContentSize().width;
    const float offset = stretch * (width / 2 + kGap);
    // With a stretch of 1 and a width of 250 the centre lies 225 from the tower. A tower at x =
    // 350 still has the board on its left, just touching the screen's edge; at 349 it goes to the
    // right.
    setPosition(towerPos + Vec2(towerPos.x < stretch * (width + kGap) ? offset : -offset, 0));
    title_->setString(StringTunables::getString(titleKey));
    description_->setString(StringTunables::getString(descKey));
}

void OfferBoard::close() {
    // Stops a show() that is still waiting behind the fade, which would otherwise bring the closed
    // board back.
    stopAllActions();
    setVisible(false);
}
