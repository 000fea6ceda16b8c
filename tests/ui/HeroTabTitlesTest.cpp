#include "support/InEveryLanguage.h"
#include "ui/heroes/HeroLayer.h"

namespace {

using HeroTabTitlesTest = ScreenInEveryLanguage;

// "Poderes" and "Equipar" under the hero's tabs stood so close that they read as one.
TEST_P(HeroTabTitlesTest, EachTitleStandsClearOfTheNext) {
    const auto* heroes = show([] { return HeroLayer::create(); });
    expectApart(*heroes, {"ui_button_skills", "ui_button_armour", "ui_button_bag", "ui_button_pets"}, 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroTabTitlesTest, kEveryLanguage);

} // namespace
