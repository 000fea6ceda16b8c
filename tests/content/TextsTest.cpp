// The game's words in each of its languages, as the game reads them: one name for each thing, and nothing that a
// player would read as a slip.

#include <algorithm>
#include <ranges>
#include <regex>

#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "drive/Session.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/Format.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "ui/Layout.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/MissionLayer.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookMgr.h"
#include "ui/handbook/UIUnit.h"
#include "units/enemies/EnemyProto.h"
#include "units/towers/TowerProto.h"

using namespace testing;
using engine::Vec2;

namespace {

const auto kLanguages = Values("us", "de", "cn", "cht", "ru", "pt", "sp");
const auto kOtherLanguages = Values("de", "cn", "cht", "ru", "pt", "sp");
std::string nameOf(const TestParamInfo<std::string>& info) { return info.param; }

/// A language's whole table, as the game ships it.
std::map<std::string, std::string> tableOf(const std::string& language) {
    std::map<std::string, std::string> table;
    for (const auto& entry : xml::load("data/strings_" + language + ".xml").children("string")) {
        table.emplace(entry.getString("name"), entry.text());
    }
    return table;
}

/// The letters of UTF-8 text, one code point to an entry.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length && at + next < text.size(); ++next) {
            point = point << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

bool isChinese(char32_t point) { return point >= 0x4E00 && point <= 0x9FFF; }

bool isLetter(char32_t point) {
    const bool latin = (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z') ||
                       (point >= 0xC0 && point <= 0x24F && point != 0xD7 && point != 0xF7);
    return latin || (point >= 0x400 && point <= 0x4FF) || isChinese(point);
}

/// Lower case for the Latin and Cyrillic letters that the tables use.
char32_t lower(char32_t point) {
    if ((point >= 'A' && point <= 'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7)) return point + 0x20;
    if (point >= 0x410 && point <= 0x42F) return point + 0x20;
    if (point >= 0x400 && point <= 0x40F) return point + 0x50;
    return point;
}

/// The words of a text in lower case, leaving out its printf conversions, the {fields} of a painted text, web
/// addresses, the game's flags, words in capitals (settings of the system, licences) and the name of its genre.
std::vector<std::u32string> wordsOf(const std::string& text) {
    static const std::regex fields(
        R"(%%|%[-+#0-9.']*[a-zA-Z]|\{[^}]*\}|[\w.-]+\.(net|com|org)\b|--[\w-]+|\b[A-Z][A-Z0-9_]+\b|[Tt]ower[- ][Dd]efen[cs]e)");
    std::vector<std::u32string> words{{}};
    for (const char32_t point : codePoints(std::regex_replace(text, fields, " "))) {
        if (isLetter(point)) {
            words.back() += lower(point);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool isAscii(const std::u32string& word) {
    return std::ranges::all_of(word, [](char32_t point) { return point < 0x80; });
}

std::string ascii(const std::u32string& word) { return {word.begin(), word.end()}; }

class Texts : public TestWithParam<std::string> {
protected:
    void SetUp() override { StringTunables::reload(GetParam()); }

    static std::string text(const std::string& key) { return StringTunables::getString(key); }

    Session session_;
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, Texts, kLanguages, nameOf);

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

// The dialog that sends the player after a fragment names the level as the battle and the tasks do.
TEST_P(Texts, NameALevelInTheFragmentDialogAsTheBattleDoes) {
    const struct {
        int index;
        const char* mode;
        int map;
        int stage;
    } levels[]{{1, "game_normal", 1, 1}, {LevelAdapter::kLastNormalLevel + 6, "game_hard", 2, 3}};
    for (const auto& [index, mode, map, stage] : levels) {
        EXPECT_THAT(StringTunables::format("dialog_to_battle", text(mode), map, stage, "x"),
                    HasSubstr(LevelAdapter::getLevelName(index)));
    }
}

// A figure says what it counts: "spare 32!" leaves the player to guess at what.
TEST_P(Texts, EndNoExclamationOnABareFigure) {
    static const std::regex bare(R"(%[-+#0-9.']*[dfi] ?(!|！))");
    for (const auto& [key, value] : tableOf(GetParam())) {
        EXPECT_FALSE(std::regex_search(value, bare)) << key << ": " << value;
    }
}

// The Starter Pack's two choices and the Mystery Chest are three things, and are called by three words.
TEST_P(Texts, CallTheStarterPacksChoicesAndTheMysteryChestApart) {
    const auto firstWord = [](const std::string& name) {
        const auto words = wordsOf(name);
        return words.empty() ? std::u32string() : words.front();
    };
    const std::set<std::u32string> names{firstWord(text("newer_gift_pack_1")), firstWord(text("newer_gift_pack_2")),
                                         firstWord(text("ui_button_mysteriousgift"))};
    EXPECT_EQ(names.size(), 3u) << text("newer_gift_pack_1") << ", " << text("newer_gift_pack_2") << ", "
                                << text("ui_button_mysteriousgift");
}

// The rows of the world boss's rank panel stand one under another, and each is called by words of its own: two rows
// that read "Puntos:" leave the player to guess which is the war's score and which the total.
TEST_P(Texts, CallEachRowOfTheWorldBossPanelApart) {
    const std::vector<std::string> rows{"world_boss_award_last_kill", "world_boss_player", "world_boss_rank",
                                        "world_boss_myrank_damage",   "world_boss_score",  "world_boss_battle_award",
                                        "world_boss_total_score"};
    std::map<std::string, std::string> seen;
    for (const std::string& key : rows) {
        const auto [earlier, added] = seen.emplace(text(key), key);
        EXPECT_TRUE(added) << key << " reads \"" << text(key) << "\" as " << earlier->second << " does";
    }
}

// A count on a screen is written as the achievements write theirs: "1.000" and "10.000" in German, "1000" and
// "10 000" in Russian, "1000" in Chinese; and the payment sheet's texts write their counts so.
TEST_P(Texts, WriteCountsAsTheAchievementsDo) {
    for (const auto& [key, count] : std::vector<std::pair<std::string, long long>>{
             {"ach_kills_1_des", 1000}, {"ach_kills_2_des", 10000}, {"ach_spend_3_des", 100000}}) {
        EXPECT_THAT(text(key), HasSubstr(corvane::groupDigits(count))) << key;
    }
    for (const char* key : {"pay_giving", "pay_blue_crystals", "pay_purple_crystals"}) {
        EXPECT_THAT(StringTunables::format(key, 30000), HasSubstr(corvane::groupDigits(30000))) << key;
    }
}

// How many forms a counted word has in each language: Chinese changes no word for a figure and writes its measure
// word instead.
const std::map<std::string, std::size_t> kFormsOfACountedWord{{"us", 2}, {"de", 2}, {"pt", 2}, {"sp", 2},
                                                              {"ru", 3}, {"cn", 0}, {"cht", 0}};

// A choice of forms, "{crystal|crystals}", lists as many forms as the language counts, and follows a figure of its
// text unless it is a word that the game counts itself (the enemies of a kill task). Every enemy that a kill task may
// ask for has that counted word.
TEST_P(Texts, CountWithTheFormsOfTheirLanguage) {
    static const std::regex choice(R"(\{([^{}%]*\|[^{}%]*)\})");
    static const std::regex figure(R"(%[-+#0-9.']*[dfi])");
    const std::size_t forms = kFormsOfACountedWord.at(GetParam());
    const auto table = tableOf(GetParam());
    int choices = 0;
    for (const auto& [key, text] : table) {
        const bool countedByTheGame = key.ends_with("_counted");
        for (std::sregex_iterator at(text.begin(), text.end(), choice), end; at != end; ++at) {
            ++choices;
            const std::string choiceText = (*at)[1];
            EXPECT_EQ(std::ranges::count(choiceText, '|') + 1, static_cast<long>(forms)) << key << ": " << text;
            const std::string before = text.substr(0, at->position());
            EXPECT_TRUE(countedByTheGame || std::regex_search(before, figure))
                << key << ": a choice that no figure comes before, in \"" << text << '"';
        }
    }
    if (forms > 0) {
        EXPECT_GE(choices, 40);
    }

    std::vector<std::string> hunted{"boss"};
    for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
        const auto* enemy = dynamic_cast<const EnemyProto*>(proto.get());
        if (enemy && enemy->bossLevel <= 2) hunted.push_back(name);
    }
    ASSERT_GE(hunted.size(), 20u);
    for (const std::string& enemy : hunted) EXPECT_TRUE(table.contains(enemy + "_counted")) << enemy;
}

// Every text reads whole once its figures are filled in, whatever they are: each choice of forms is one that the
// formatter takes, so no brace or bar of one is left on a screen, and no other text holds a bar.
TEST_P(Texts, FillEveryChoiceOfForms) {
    static const std::regex leftOver(R"(\{[^{}]*\|)");
    for (const auto& [key, text] : tableOf(GetParam())) {
        for (const long long figure : {0, 1, 2, 5, 11, 21, 22, 25, 101}) {
            const std::string filled = key.ends_with("_counted")
                                           ? StringTunables::getCountedString(key, figure)
                                           : corvane::format(text, figure, figure, figure, figure, figure, figure);
            EXPECT_FALSE(std::regex_search(filled, leftOver) || filled.find('|') != std::string::npos)
                << key << " of " << figure << ": " << filled;
        }
    }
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

// A screen is called by the same word on its button and on its title: the map's buttons, the gifts among them, and
// the buttons that open a rank list. A small button may hold the title's first word alone, where that word names the
// thing ("Фонд" for "Фонд хранителя").
TEST_P(Texts, TitleEachScreenAsItsButtonDoes) {
    const std::pair<const char*, const char*> screens[]{
        {"ui_button_achievement", "ui_header_tab_achievement"},
        {"ui_button_newergift", "ui_header_tab_newergift"},
        {"ui_button_grownthgift", "ui_header_tab_grownthgift"},
        {"ui_button_mysteriousgift", "mysterious_gift_title"},
        {"ui_button_biggift", "ui_header_tab_biggift"},
        {"dialog_rank_btn", "dialog_rank_title"},
        {"pvp_battle_rank", "dialog_rank_title"},
    };
    for (const auto& [button, title] : screens) {
        const std::string word = text(button), heading = text(title);
        const bool firstWord = heading.size() > word.size() && heading.starts_with(word) &&
                               (heading[word.size()] == ' ' || heading[word.size()] == '-');
        EXPECT_TRUE(word == heading || firstWord) << button << ": " << word << ", " << heading;
    }
}

class OtherLanguages : public TestWithParam<std::string> {
protected:
    Session session_;
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, OtherLanguages, kOtherLanguages, nameOf);

// The names of heroes, foes, places and sign-in services that every Latin script writes as English does.
const std::set<std::string> kNames{"fenbrook", "bram", "wren", "fizzwick", "maud",
                                   "ash",      "gorm", "vane", "alder",    "wechat"};

// English words that a table of another language may hold where the English table has them too: each language's own
// words that English spells alike. The rest of the names and the game's name aside, Russian and Chinese write no Latin
// letters at all.
const std::map<std::string, std::set<std::string>> kSpeltAlike{
    {"de", {"online",  "start",  "app",        "computer", "store",  "also",  "arena",  "boss",   "chance", "code",
            "doubles", "event",  "expedition", "finale",   "forum",  "frost", "golems", "hammer", "hand",   "horde",
            "limit",   "mana",   "min",        "minute",   "moment", "name",  "normal", "pass",   "post",   "ring",
            "sand",    "server", "stand",      "talent",   "video",  "warm",  "winter"}},
    {"pt", {"online", "banner", "real",  "social", "arena",  "arsenal", "chance", "extra",   "final",
            "finale", "golem",  "item",  "mana",   "min",    "normal",  "pause",  "popular", "ranking",
            "some",   "terror", "total", "troll",  "trolls", "use",     "vale"}},
    {"sp",
     {"banner", "real", "social", "arena", "arsenal", "error", "extra", "final", "gas", "halo", "min", "normal",
      "oasis", "popular", "ranking", "terror", "total", "triple"}},
};

// Words of the game's own jargon that a translation is apt to leave in English.
const std::set<std::string> kJargon{"item", "items", "skill", "skills"};

// A word left in English: one that stands in the English text of the same key, or a word of the jargon, in a Latin
// script; any Latin word in another script. A word that is the same in both languages is allowed, and each allowed
// word must still be met, so that the list holds no more than it must.
TEST_P(OtherLanguages, LeaveNoEnglishWordInTheirTables) {
    const bool latinScript = kSpeltAlike.contains(GetParam());
    const std::set<std::string> alike = latinScript ? kSpeltAlike.at(GetParam()) : std::set<std::string>{};
    const auto english = tableOf("us");
    const auto table = tableOf(GetParam());
    ASSERT_GT(table.size(), 1000u);

    std::set<std::string> metAlike;
    for (const auto& [key, text] : table) {
        std::set<std::string> englishWords;
        if (const auto found = english.find(key); found != english.end()) {
            for (const auto& word : wordsOf(found->second)) englishWords.insert(ascii(word));
        }
        std::set<std::string> words;
        for (const auto& letters : wordsOf(text)) {
            if (isAscii(letters)) words.insert(ascii(letters));
        }
        for (const std::string& word : words) {
            if (kNames.contains(word)) continue;
            const bool left = latinScript ? kJargon.contains(word) || (word.size() >= 3 && englishWords.contains(word))
                                          : word.size() >= 2;
            if (!left) continue;
            if (alike.contains(word)) {
                metAlike.insert(word);
            } else {
                ADD_FAILURE() << key << ": \"" << word << "\" in \"" << text << '"';
            }
        }
    }
    EXPECT_EQ(metAlike, alike) << "an allowed word that no text holds any more";
}

// One thing is called by one word throughout a language: the props of a battle, the skills of heroes, towers and
// the arena, the two crystals and the world boss, in every text whose English names them. German's skills tab has
// room for its shorter word only; Russian may call the world boss's points the boss's.
TEST_P(OtherLanguages, CallEachThingByOneWord) {
    const struct {
        const char* english;
        std::map<std::string, std::vector<std::string>> words;
    } terms[]{
        {R"(\bprops?\b)",
         {{"de", {"Hilfsmittel"}},
          {"ru", {"запас", "Запас"}},
          {"pt", {"item", "itens", "Itens"}},
          {"sp", {"objeto", "Objeto"}},
          {"cn", {"道具"}},
          {"cht", {"道具"}}}},
        {R"(\bskills?\b)",
         {{"de", {"Fähigkeit", "fähigkeit", "Können"}},
          {"ru", {"навык", "Навык"}},
          {"pt", {"poder", "Poder"}},
          {"sp", {"técnica", "Técnica"}},
          {"cn", {"技能"}},
          {"cht", {"技能"}}}},
        {R"(\bblue crystals?\b)",
         {{"de", {"blau", "Blau"}},
          {"ru", {"син", "Син"}},
          {"pt", {"azu"}},
          {"sp", {"azul"}},
          {"cn", {"蓝"}},
          {"cht", {"藍"}}}},
        {R"(\bpurple crystals?\b)",
         {{"de", {"lila", "Lila"}},
          {"ru", {"лилов", "Лилов"}},
          {"pt", {"roxo"}},
          {"sp", {"morado"}},
          {"cn", {"紫"}},
          {"cht", {"紫"}}}},
        {R"(\bworld boss\b)",
         {{"de", {"Weltboss"}},
          {"ru", {"осс мира", "оссу мира", "оссом мира", "очков босса", "очки босса", "очках босса"}},
          {"pt", {"Chefão", "chefão"}},
          {"sp", {"jefe", "Jefe"}},
          {"cn", {"世界首领"}},
          {"cht", {"世界首領"}}}},
    };
    const auto english = tableOf("us");
    const auto table = tableOf(GetParam());
    for (const auto& [pattern, words] : terms) {
        const std::regex naming(pattern, std::regex::icase);
        const auto& forms = words.at(GetParam());
        int named = 0;
        for (const auto& [key, text] : english) {
            if (!std::regex_search(text, naming)) continue;
            ++named;
            const std::string& translation = table.at(key);
            EXPECT_TRUE(std::ranges::any_of(
                forms, [&](const auto& form) { return translation.find(form) != std::string::npos; }))
                << key << ": " << translation;
        }
        EXPECT_GE(named, 8) << pattern;
    }
}

std::string utf8(const std::u32string& word) {
    std::string text;
    for (const char32_t point : word) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | point >> 6);
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | point >> 12);
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

/// The words that a text cuts short: a word with a full stop that a small letter follows, or a figure or a sign at once
/// ("Exp. do", "Nv.6", "Pos.:"), a short word whose full stop ends a text that in English has none ("Slow" as "Медл."),
/// and a word of three letters or fewer on either side of a stroke ("Поб/Пор", "G/P"); a stroke before a lone "s" says
/// "per second" and is no clip.
std::vector<std::string> shortenedWords(const std::string& text, const std::string& english) {
    static const std::regex addresses(R"([\w.-]+\.(net|com|org)\b)");
    const auto points = codePoints(std::regex_replace(text, addresses, " "));
    const bool englishEndsASentence =
        !english.empty() && std::string_view(".!?").find(english.back()) != std::string_view::npos;
    const auto isWordLetter = [](char32_t point) { return isLetter(point) && !isChinese(point); };
    std::vector<std::string> shortened;
    for (std::size_t at = 0; at < points.size();) {
        if (!isWordLetter(points[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < points.size() && isWordLetter(points[at])) ++at;
        const std::u32string word(points.begin() + start, points.begin() + at);
        if (at == points.size()) break;
        if (points[at] == '/' && at + 1 < points.size() && isWordLetter(points[at + 1])) {
            std::size_t end = at + 1;
            while (end < points.size() && isWordLetter(points[end])) ++end;
            const std::u32string second(points.begin() + at + 1, points.begin() + end);
            if (second != U"s" && std::min(word.size(), second.size()) <= 3) {
                shortened.push_back(utf8(word) + "/" + utf8(second));
            }
            continue;
        }
        if (points[at] != '.') continue;
        const char32_t touching = at + 1 < points.size() ? points[at + 1] : U' ';
        std::size_t next = at + 1;
        while (next < points.size() && (points[next] == ' ' || points[next] == '\n')) ++next;
        if (next == points.size()) {
            if (word.size() <= 5 && !englishEndsASentence) shortened.push_back(utf8(word));
            continue;
        }
        const bool small = isWordLetter(points[next]) && lower(points[next]) == points[next];
        const bool sign = (touching >= '0' && touching <= '9') ||
                          std::u32string_view(U"%:/(").find(touching) != std::u32string_view::npos;
        if (small || sign) shortened.push_back(utf8(word));
    }
    return shortened;
}

// The abbreviations that a language writes as a matter of course, as German writes the time that has passed since a
// fight. Each must still be met, so that the list holds no more than it must.
const std::map<std::string, std::set<std::string>> kUsualAbbreviations{
    {"de", {"T", "Std", "Min"}},
};

// A word cut short to fit reads as a clip to a native player ("Nv.6", "Pos.", "Медл.", "G/P"): the tables write words
// whole, where English does too.
TEST_P(OtherLanguages, CutNoWordShort) {
    const auto usual =
        kUsualAbbreviations.contains(GetParam()) ? kUsualAbbreviations.at(GetParam()) : std::set<std::string>{};
    const auto english = tableOf("us");
    std::set<std::string> metUsual;
    for (const auto& [key, text] : tableOf(GetParam())) {
        const auto found = english.find(key);
        for (const std::string& word : shortenedWords(text, found == english.end() ? "" : found->second)) {
            if (usual.contains(word)) {
                metUsual.insert(word);
            } else {
                ADD_FAILURE() << key << ": \"" << word << "\" in \"" << text << '"';
            }
        }
    }
    EXPECT_EQ(metUsual, usual) << "an allowed abbreviation that no text holds any more";
}

// The words that Russian may write after a figure whatever the figure is: units of time, prepositions that begin the
// rest of the line, what is counted as a mass ("дерева", "здоровья") and a noun that never changes ("видео").
const std::set<std::string> kRussianWordsAfterAFigure{"с",  "ч",  "мин",    "д",        "в",    "к",
                                                      "на", "из", "дерева", "здоровья", "видео"};

// A noun counted by a figure that the game fills in takes a form that depends on the figure ("1 кристалл", "2
// кристалла", "5 кристаллов"), so such a noun follows a figure of a Russian text only as a choice of its three forms,
// "%d {кристалл|кристалла|кристаллов}". Each allowed word must still be met.
class RussianTexts : public Test {
protected:
    Session session_;
};

TEST_F(RussianTexts, CountNothingInAFormThatHoldsForSomeFiguresOnly) {
    static const std::regex figure(R"(%[-+#0-9.']*[dfi](?!%)\s+)");
    const auto table = tableOf("ru");
    ASSERT_GT(table.size(), 1000u);
    std::set<std::string> met;
    for (const auto& [key, text] : table) {
        for (std::sregex_iterator at(text.begin(), text.end(), figure), end; at != end; ++at) {
            const auto rest = codePoints(text.substr(at->position() + at->length()));
            std::u32string word;
            for (const char32_t point : rest) {
                if (point < 0x400 || point > 0x4FF) break;
                word += point;
            }
            if (word.empty()) continue;
            if (kRussianWordsAfterAFigure.contains(utf8(word))) {
                met.insert(utf8(word));
            } else {
                ADD_FAILURE() << key << ": \"" << utf8(word) << "\" in \"" << text << '"';
            }
        }
    }
    EXPECT_EQ(met, kRussianWordsAfterAFigure) << "an allowed word that no text holds any more";
}

// Foes are counted as each enemy's own word is: a figure that ends in 2, 3 or 4 takes the form that 22 wants, "22
// врага", as "22 болотника" does.
TEST_F(RussianTexts, CountFoesAsEachEnemyIsCounted) {
    StringTunables::reload("ru");
    const std::string kill = StringTunables::getString("mission_desc_killer");
    const std::string freeze = StringTunables::getString("pvp_skill_Freeze_des");
    for (const auto& [figure, foes] : std::vector<std::pair<int, std::string>>{{1, "1 врага"},
                                                                               {2, "2 врага"},
                                                                               {5, "5 врагов"},
                                                                               {11, "11 врагов"},
                                                                               {21, "21 врага"},
                                                                               {22, "22 врага"},
                                                                               {25, "25 врагов"},
                                                                               {101, "101 врага"}}) {
        EXPECT_EQ(corvane::format(kill, figure, "x"), "Убейте " + foes + ": x.");
        EXPECT_THAT(corvane::format(freeze, double(figure)), HasSubstr("Замораживает " + foes + ","));
    }
}

// A name that the game puts into a Russian sentence stands as the table writes it, in the nominative; straight after a
// preposition it would want another case ("за «Руда»" for "за руду"), so it follows a word that takes the case
// ("за материал «Руда»").
TEST_F(RussianTexts, PutNoNameStraightAfterAPreposition) {
    static const std::regex glued(
        R"((^|[ (])(за|на|в|во|с|со|о|об|у|к|ко|по|от|для|без|из|до|при|про|через|над|под) «%s)");
    for (const auto& [key, text] : tableOf("ru")) {
        EXPECT_FALSE(std::regex_search(text, glued)) << key << ": " << text;
    }
}

// A figure in brackets after what it counts ("за лиловые кристаллы (40)") dodges the noun's grammar; a choice of its
// forms says it as written.
TEST_F(RussianTexts, PutNoFigureAsideToDodgeItsNoun) {
    static const std::regex aside(R"(\(%[-+#0-9.']*[dfi]\))");
    for (const auto& [key, text] : tableOf("ru")) {
        EXPECT_FALSE(std::regex_search(text, aside)) << key << ": " << text;
    }
}

// A span of seconds straight after a comparative or after "урона" reads as what is compared or as the damage's
// measure ("быстрее 5 с" is "faster than 5 s"): the span takes "на" or "в течение", or stands before its verb.
TEST_F(RussianTexts, GiveASpanOfTimeItsPreposition) {
    static const std::regex bare(R"((ее|ше|же|урона) (\d+(,\d+)?|%[-+#0-9.']*[df]) с([ .,]|$))");
    const auto table = tableOf("ru");
    ASSERT_GT(table.size(), 1000u);
    for (const auto& [key, text] : table) {
        EXPECT_FALSE(std::regex_search(text, bare)) << key << ": " << text;
    }
}

// Characters that one Chinese script writes one way and the other another, as simplified and traditional pairs. Each
// simplified one is no traditional character, and each traditional one no simplified character.
const std::vector<std::string> kChineseScriptPairs{
    "与與 专專 东東 丝絲 两兩 严嚴 丰豐 为為 习習 乡鄉 书書 买買 争爭 亚亞 产產 们們 优優 会會 伞傘 传傳 伤傷 侠俠 "
    "侧側 关關",
    "兽獸 军軍 农農 冻凍 击擊 划劃 则則 刚剛 剑劍 动動 励勵 劳勞 势勢 医醫 单單 卖賣 卫衛 压壓 参參 双雙 发發 变變 "
    "号號 吗嗎",
    "听聽 启啟 员員 团團 围圍 图圖 圆圓 圣聖 场場 坏壞 块塊 坚堅 墙牆 声聲 处處 备備 复復 头頭 夺奪 奖獎 学學 宝寶 "
    "实實 宠寵",
    "对對 将將 层層 师師 带帶 帮幫 库庫 应應 开開 弹彈 强強 归歸 当當 录錄 总總 战戰 护護 报報 择擇 挡擋 损損 换換 "
    "敌敵 数數",
    "断斷 时時 显顯 机機 杀殺 条條 来來 极極 枪槍 标標 树樹 样樣 桥橋 欢歡 残殘 毁毀 没沒 满滿 灭滅 灯燈 灵靈 点點 "
    "炼煉 热熱",
    "爱愛 独獨 猎獵 环環 现現 电電 盖蓋 确確 离離 种種 积積 竞競 笼籠 签簽 类類 粮糧 紧緊 级級 纸紙 线線 练練 组組 "
    "细細 终終",
    "经經 结結 给給 绝絕 继繼 续續 绿綠 联聯 脑腦 脚腳 节節 药藥 获獲 营營 蓝藍 补補 装裝 见見 观觀 规規 视視 计計 "
    "认認 让讓",
    "记記 设設 试試 语語 说說 请請 读讀 调調 负負 败敗 购購 费費 贼賊 赢贏 车車 转轉 轮輪 轻輕 输輸 边邊 达達 过過 "
    "运運 还還",
    "这這 进進 远遠 连連 选選 钟鐘 钢鋼 钥鑰 钱錢 铁鐵 银銀 锁鎖 错錯 锤錘 镜鏡 长長 门門 闪閃 问問 间間 队隊 阳陽 "
    "阵陣 阶階",
    "随隨 隐隱 难難 雾霧 页頁 顶頂 领領 频頻 风風 飞飛 饰飾 马馬 验驗 骑騎 鱼魚 鸣鳴 鹰鷹 麦麥 黄黃 齐齊 龙龍 龟龜",
};

// The simplified table writes no traditional-only character, and the traditional table no simplified-only one: a line
// copied from the other table and left unconverted shows as such a character.
class ChineseTables : public OtherLanguages {};

INSTANTIATE_TEST_SUITE_P(EachScript, ChineseTables, Values("cn", "cht"), nameOf);

TEST_P(ChineseTables, WriteEachInItsOwnScript) {
    const bool traditional = GetParam() == "cht";
    std::set<char32_t> other;
    for (const std::string& line : kChineseScriptPairs) {
        const auto points = codePoints(line);
        for (std::size_t at = traditional ? 0 : 1; at < points.size(); at += 3) other.insert(points[at]);
    }
    ASSERT_GT(other.size(), 200u);
    for (const auto& [key, text] : tableOf(GetParam())) {
        for (const char32_t point : codePoints(text)) {
            if (other.contains(point)) ADD_FAILURE() << key << ": " << utf8({point}) << " in \"" << text << '"';
        }
    }
}

// Chinese counts crystals with a measure word, "5颗紫水晶", as it counts every other thing.
TEST_P(ChineseTables, CountCrystalsWithTheirMeasureWord) {
    static const std::regex bare(R"((%[-+#0-9.']*[dfis]|[0-9])(紫水晶|蓝水晶|藍水晶))");
    for (const auto& [key, text] : tableOf(GetParam())) {
        EXPECT_FALSE(std::regex_search(text, bare)) << key << ": " << text;
    }
}

std::u32string lettersOf(const std::string& text) {
    const auto points = codePoints(text);
    return {points.begin(), points.end()};
}

// Chinese runs its words together, so a name with a letter left out ("獵棚" for "獵手棚") reads as a name of its own:
// every text writes the names of the towers and the maps whole.
TEST_P(ChineseTables, CallEachTowerAndPlaceByItsOneName) {
    static const std::regex named(R"([a-z_]+\d_name)");
    const auto table = tableOf(GetParam());
    std::vector<std::u32string> names;
    for (const auto& [key, text] : table) {
        if (std::regex_match(key, named)) names.push_back(lettersOf(text));
    }
    ASSERT_GE(names.size(), 30u);
    for (const auto& [key, text] : table) {
        std::u32string rest = lettersOf(text);
        for (const auto& name : names) {
            for (std::size_t at; (at = rest.find(name)) != std::u32string::npos;) rest.replace(at, name.size(), U"|");
        }
        for (const auto& name : names) {
            for (std::size_t left = 1; left + 1 < name.size(); ++left) {
                const std::u32string clipped = name.substr(0, left) + name.substr(left + 1);
                EXPECT_EQ(rest.find(clipped), std::u32string::npos)
                    << key << ": \"" << utf8(clipped) << "\" for \"" << utf8(name) << "\" in \"" << text << '"';
            }
        }
    }
}

/// The campaign map as a player who has opened every map sees it.
class Regions : public TestWithParam<std::string> {
protected:
    Regions() : session_({.profile = "veteran"}) {
        StringTunables::reload(GetParam());
        ui::replaceScreen(MissionLayer::create());
        session_.wait(1);
    }

    static void collect(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
        visit(node);
        for (const auto& child : node->getChildren()) collect(child.get(), visit);
    }

    /// Where a node is placed, on the screen.
    static Vec2 placeOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    Session session_;
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, Regions, kLanguages, nameOf);

/// The stems of a name: the first five letters of each word of three letters or more, and each pair of Chinese
/// characters; articles left out.
std::vector<std::u32string> stemsOf(const std::string& name) {
    static const std::set<std::u32string> articles{U"the", U"der", U"die", U"das", U"del", U"los", U"las", U"dos"};
    std::vector<std::u32string> stems;
    for (const auto& word : wordsOf(name)) {
        if (isChinese(word.front())) {
            for (std::size_t at = 0; at + 1 < word.size(); ++at) stems.push_back(word.substr(at, 2));
        } else if (word.size() >= 3 && !articles.contains(word)) {
            stems.push_back(word.substr(0, 5));
        }
    }
    return stems;
}

bool share(const std::vector<std::u32string>& some, const std::vector<std::u32string>& others) {
    return std::ranges::any_of(some, [&](const auto& stem) { return std::ranges::count(others, stem) > 0; });
}

// A place name on the map names the land that it starts on, the land of the map whose flag is nearest, and so opens
// that land's maps. Every land is named; no place name shares a word with a map of another land; and in English, a
// place name and a map of its land that are the same kind of place, such as two meadows, are the same place.
TEST_P(Regions, NameTheLandsOfTheMapsThatTheyOpen) {
    std::map<int, Vec2> flags;
    std::map<std::string, Vec2> labels;
    collect(engine::Director::getInstance()->getRunningScene(), [&](engine::Node* node) {
        if (node->getName().starts_with("flag_")) flags[std::stoi(node->getName().substr(5))] = placeOf(node);
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) labels[label->getString()] = placeOf(label);
    });
    ASSERT_EQ(flags.size(), 15u) << "a veteran has opened every map";

    std::map<int, std::string> lands;
    for (const auto& [map, _] : flags) {
        LevelInfo level;
        MapInfo field;
        ASSERT_TRUE(level.loadWithFile(LevelAdapter::getLevelFile((map - 1) * 3 + 1)));
        ASSERT_TRUE(field.loadWithFile(level.map));
        lands[map] = field.getPortalType();
    }

    std::set<std::string> named;
    for (int place = 1; place <= 9; ++place) {
        const std::string name = StringTunables::getString("map_place_name_" + std::to_string(place));
        SCOPED_TRACE(name);
        ASSERT_TRUE(labels.contains(name));
        const Vec2 start = labels.at(name);
        const int nearest =
            std::ranges::min(std::views::keys(flags), {}, [&](int map) { return flags.at(map).distance(start); });
        const std::string& land = lands.at(nearest);
        named.insert(land);

        const auto stems = stemsOf(name);
        for (const auto& [map, mapLand] : lands) {
            const std::string mapName = StringTunables::getString("map_" + std::to_string(map) + "_name");
            const auto mapStems = stemsOf(mapName);
            if (mapLand != land) {
                EXPECT_FALSE(share(stems, mapStems)) << "shares a word with " << mapName << " in another land";
            } else if (GetParam() == "us" && stems.size() > 1 && mapStems.size() > 1 &&
                       stems.back() == mapStems.back()) {
                EXPECT_EQ(stems.front(), mapStems.front())
                    << "names another " << ascii(stems.back()) << " than " << mapName;
            }
        }
    }
    for (const auto& [map, land] : lands) EXPECT_TRUE(named.contains(land)) << "no place name for map " << map;
}

class Cards : public Test {
protected:
    Session session_;
};

// What a unit's card says of its reach, its speed and its health, the ratings beside it show: its English words are
// read against the ratings that the card draws from the unit's figures.
TEST_F(Cards, SayWhatTheirRatingsShow) {
    using enum UnitPropertyType;
    const struct {
        UnitType type;
        UnitPropertyType property;
        const char* words;
        std::set<std::string> ratings;
    } claims[]{
        {UnitType::Tower, Range, R"(\b(long|longest) (reach|range)\b|far-reaching)", {"handbook_very_far"}},
        // The farthest rating reads "Long", so a card saying "very long" outbids its badge.
        {UnitType::Tower, Range, R"(\bvery long (reach|range)\b)", {}},
        {UnitType::Tower, Range, R"(\bshort (reach|range)\b)", {"handbook_close"}},
        {UnitType::Tower, AttackInterval, R"(\b(quick|rapid)( \w+)? (arrows|bolts)\b)", {"handbook_fast"}},
        {UnitType::Tower, AttackInterval, R"(\bslow,?( \w+)? (shells|lightning)\b)", {"handbook_slow"}},
        {UnitType::Tower, HitPoints, R"(\b(frail|brittle)\b)", {"handbook_low"}},
        {UnitType::Enemy, HitPoints, R"(\b(frail|brittle)\b)", {"handbook_low"}},
        {UnitType::Enemy, MoveSpeed, R"(\b(outruns|quick|fast)\b)", {"handbook_fast", "handbook_very_fast"}},
        {UnitType::Enemy, MoveSpeed, R"(\bslow\b(?!-| (it|them)\b))", {"handbook_slow"}},
    };
    const auto text = [](const std::string& key) { return StringTunables::getString(key); };
    const auto check = [&](UnitType type, const std::string& entry, const std::map<UnitPropertyType, float>& shown) {
        int said = 0;
        for (const auto& [claimType, property, words, ratings] : claims) {
            if (claimType != type || !shown.contains(property)) continue;
            if (!std::regex_search(text(entry), std::regex(words, std::regex::icase))) continue;
            ++said;
            const std::string rating =
                HandbookMgr::getInstance()->getUnitPropertyDes(type, property, shown.at(property));
            EXPECT_TRUE(ratings.contains(rating)) << entry << ": \"" << text(entry) << "\" beside " << text(rating);
        }
        return said;
    };
    UnitFactory& units = *UnitFactory::getInstance();
    int said = 0;
    for (int index = 0; index < HandBookTunables::getEnemySize(); ++index) {
        const std::string& name = HandBookTunables::getEnemy(index)->getName();
        const EnemyProto* enemy = units.getEnemyProto(name);
        ASSERT_TRUE(enemy) << name;
        said += check(
            UnitType::Enemy, name,
            {{HitPoints, static_cast<float>(enemy->hp.getValue())}, {MoveSpeed, static_cast<float>(enemy->speed)}});
    }
    for (int index = 0; index < HandBookTunables::getTowerSize(); ++index) {
        const UITower* tower = HandBookTunables::getTower(index);
        const TowerProperty* first = units.getTowerProperty(tower->getBelongName(), 1);
        ASSERT_TRUE(first) << tower->getName();
        // The cards of the towers that send soldiers show their soldiers' health where the others show their reach.
        said += tower->getShowType() == 2
                    ? check(UnitType::Tower, tower->getName(), {{HitPoints, static_cast<float>(first->hp)}})
                    : check(UnitType::Tower, tower->getName(),
                            {{AttackInterval, first->attackInterval},
                             {Range, static_cast<float>(first->range.getValue())}});
    }
    EXPECT_GE(said, 10);
}

// A card that claims the hardest blow or the farthest reach among some towers is read against the figures of every
// level of each of them, so that a change of figures that makes the claim false fails here.
TEST_F(Cards, ClaimNoHardestBlowOrFarthestReachThatTheTablesDeny) {
    UnitFactory& units = *UnitFactory::getInstance();
    std::vector<std::string> wisps{"magicTower"}, everyTower;
    for (const auto& evolution : units.getTowerProto("magicTower")->evolutions) wisps.push_back(evolution.name);
    // The buildings that levels place reach as far as they watch or stir, not as far as they strike.
    for (const auto& [name, tower] : units.getTowerProtosMap()) {
        if (!tower.isNeutral) everyTower.push_back(name);
    }
    const auto blow = [](const TowerProperty& property) { return property.baseAttack.getValue(); };
    const auto reach = [](const TowerProperty& property) { return static_cast<float>(property.range.getValue()); };
    const struct {
        const char* kind;
        int level;
        const char* words;
        const std::vector<std::string>& among;
        float (*figure)(const TowerProperty&);
    } claims[]{
        {"black_arts_tower", 2, "heaviest single blow of any wisp", wisps, blow},
        {"artillery", 2, "longest reach in Fenbrook", everyTower, reach},
    };
    EXPECT_THAT(wisps, SizeIs(3));
    for (const auto& [kind, level, words, among, figure] : claims) {
        const TowerProperty& claimant = *units.getTowerProperty(kind, level);
        SCOPED_TRACE(claimant.descKey);
        ASSERT_THAT(StringTunables::getString(claimant.descKey), HasSubstr(words)) << "reworded: read it here too";
        for (const std::string& other : among) {
            const TowerProto& tower = *units.getTowerProto(other);
            for (int step = 1; step <= tower.getMaxLevel(); ++step) {
                EXPECT_GE(figure(claimant), figure(*tower.getProperty(step))) << other << " " << step;
            }
        }
    }
}

} // namespace
