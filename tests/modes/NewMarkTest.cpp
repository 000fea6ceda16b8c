#include <gmock/gmock.h>

#include <utility>

#include "app/GlobalConfig.h"
#include "framework/StringTunables.h"
#include "modes/screens/EndlessMapLayer.h"
#include "support/Player.h"

namespace {

// The mark over the level that a mode opens with is written in the player's language, not painted in English.
TEST(NewMarkTest, TheMarkOnTheOpenLevelSpeaksThePlayersLanguage) {
    Player player("veteran");
    for (const char* key : {"endless_open_level", "gp_endless_open_level"}) {
        GlobalConfig::getInstance()->setValue(key, "1");
    }
    for (const auto& [locale, word] : {std::pair{"us", "NEW"}, {"de", "NEU"}, {"ru", "НОВОЕ"}, {"cht", "新"}}) {
        StringTunables::reload(locale);
        player.open(EndlessMapLayer::create());
        EXPECT_TRUE(inspect::findNamed("ui_icon_new.png")) << locale;
        EXPECT_TRUE(Player::reads(word)) << locale;
    }
}

} // namespace
