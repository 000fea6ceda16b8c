// The game's words in each of its languages, as the game reads them: one name for each thing, and nothing that a
// player would read as a slip.

#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "drive/Session.h"
#include "engine/platform/FileUtils.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "ui/campaign/LevelTunables.h"

using namespace testing;

namespace {

class Texts : public TestWithParam<std::string> {
protected:
    void SetUp() override { StringTunables::reload(GetParam()); }

    static std::string text(const std::string& key) { return StringTunables::getString(key); }

    Session session_;
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, Texts, Values("us", "de", "cn", "cht", "ru", "pt", "sp"),
                         [](const auto& info) { return info.param; });

// A lesson that teaches a tower, and the handbook's page of its kind, call it by the name on its card.
TEST_P(Texts, CallATowerByTheNameOnItsCardInTheLessonsAndTheHandbook) {
    const struct {
        const char* tower;
        int handbookPage;
        std::vector<const char*> lessons;
    } kinds[]{{"bunker", 1, {"tutorial_build_tower", "tutorial_second_build"}},
              {"barracks", 2, {"tutorial_build_barracks"}},
              {"cannon", 3, {"tutorial_build_cannon"}},
              {"magicTower", 4, {"tutorial_build_magicTower"}}};
    for (const auto& [tower, page, lessons] : kinds) {
        const std::string name = text(std::string(tower) + "1_name");
        SCOPED_TRACE(name);
        EXPECT_EQ(text("tower_handbook_" + std::to_string(page)), name);
        for (const char* lesson : lessons) EXPECT_THAT(text(lesson), HasSubstr(name)) << lesson;
    }
}

// The name of a level, the battle's title, is in one language.
TEST_P(Texts, NameALevelInOneLanguage) {
    if (GetParam() == "us") GTEST_SKIP();
    StringTunables::reload("us");
    const std::string english = text("game_level");
    StringTunables::reload(GetParam());
    for (const int level : {1, 46, 91, 106}) EXPECT_THAT(LevelAdapter::getLevelName(level), Not(HasSubstr(english)));
}

// An expedition that asks for wood says how much.
TEST_P(Texts, StateTheWoodThatAnExpeditionAsksFor) {
    int asking = 0;
    for (int level = 1; level <= 15; ++level) {
        LevelInfo info;
        ASSERT_TRUE(info.loadWithFile(LevelAdapter::getLevelFile(LevelAdapter::kLastHardLevel + level)));
        const LevelMission* wood = info.missionOfKind(LevelMission::Kind::WoodCollect);
        if (!wood) continue;
        ++asking;
        EXPECT_THAT(text("task_require_des_level_" + std::to_string(level)), HasSubstr(std::to_string(wood->count)))
            << level;
    }
    EXPECT_GT(asking, 0);
}

// A language that lacks a text shows the English one in its place.
TEST(TextTables, EachLanguageHasEveryTextThatAnotherHas) {
    const std::filesystem::path texts = FENBROOK_TEXTS;
    std::map<std::string, std::set<std::string>> keysByLanguage;
    std::set<std::string> every;
    for (const char* language : {"us", "de", "cn", "cht", "ru", "pt", "sp"}) {
        auto& keys = keysByLanguage[language];
        for (const auto& file : std::filesystem::directory_iterator(texts / language)) {
            const xml::Element root = xml::parse(engine::files::read(file.path()).value());
            ASSERT_TRUE(root) << file.path();
            for (const auto& entry : root.children("string")) keys.insert(entry.getString("name"));
        }
        every.insert(keys.begin(), keys.end());
    }
    for (const auto& [language, keys] : keysByLanguage) {
        std::vector<std::string> lacking;
        std::ranges::set_difference(every, keys, std::back_inserter(lacking));
        EXPECT_THAT(lacking, IsEmpty()) << language;
    }
}

// A screen is called by the same word on its button and on its title.
TEST_P(Texts, TitleTheHonoursAsTheirButtonDoes) {
    EXPECT_EQ(text("ui_header_tab_achievement"), text("ui_button_achievement"));
}

} // namespace
