// The device's own dialogs and notices, which stand in for a phone's, speak the game's language in words from its
// tables, and the device's language before the game has read them; the back key on the home screen asks before the
// game closes.

#include <cctype>
#include <regex>

#include "app/bridges/Java.h"
#include "arena/RankListAdapter.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/Format.h"
#include "framework/StringTunables.h"
#include "host/DesktopPhone.h"
#include "host/SystemUi.h"
#include "host/VideoStock.h"

using namespace testing;

namespace {

SessionOptions withDevice(const std::string& locale, const std::string& profile = "veteran",
                          const std::string& channel = {}) {
    SessionOptions options;
    options.host.locale = locale;
    options.host.channel = channel;
    options.profile = profile;
    return options;
}

/// Whether a letter of a word, in any of the game's scripts, begins at `at`; it moves `at` past the character.
bool takeLetter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int each = 1; each < length && at + each < text.size(); ++each)
        point = point << 6 | (static_cast<unsigned char>(text[at + each]) & 0x3F);
    at += length;
    if (point < 0x80) return std::isalpha(static_cast<int>(point));
    // Marks and punctuation: Latin-1's, the general ones, the CJK ones and the full-width ones.
    const bool mark = point <= 0xBF || (point >= 0x2000 && point <= 0x206F) || (point >= 0x3000 && point <= 0x303F) ||
                      (point >= 0xFF00 && point <= 0xFF20) || (point >= 0xFF3B && point <= 0xFF40) ||
                      (point >= 0xFF5B && point <= 0xFF65);
    return !mark;
}

/// Whether an entry has words of its own, besides its conversions: one that has none, such as "%s", "%s: %s" or
/// "%d%%", would take any text for one of its conversions.
bool hasFixedWords(const std::string& entry) {
    static const std::regex kConversion("%[sd%]");
    const std::string fixed = std::regex_replace(entry, kConversion, "");
    for (std::size_t at = 0; at < fixed.size();) {
        if (takeLetter(fixed, at)) return true;
    }
    return false;
}

/// Whether the text is one of the table's, a figure or a name standing for each of its conversions. Only an entry
/// whose own words the text holds, in their places, can stand for it.
bool isFromTable(const std::string& text, const std::unordered_map<std::string, std::string>& table) {
    static const std::regex kConversion("%[sd]");
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    for (const auto& [key, entry] : table) {
        if (entry == text) return true;
        if (entry.find('%') == std::string::npos || !hasFixedWords(entry)) continue;
        // A counted word may stand in any of its forms: one, few and many are those of 1, 2 and 5.
        for (const int count : {1, 2, 5}) {
            const std::string pattern = std::regex_replace(
                std::regex_replace(corvane::chooseForms(entry, count), kSpecial, R"(\$&)"), kConversion, ".+");
            if (std::regex_match(text, std::regex(pattern))) return true;
        }
    }
    return false;
}

TEST(DeviceWordsCheck, ATextOfAnotherLanguageIsNotTakenForAConversion) {
    const std::unordered_map<std::string, std::string> german{{"pay", "Produkt: %s"},  {"name", "%s"},
                                                              {"pair", "%s: %s"},      {"share", "%d%%"},
                                                              {"title", "Scheinkauf"}, {"chinese", "关卡 %d"}};
    const struct {
        const char* text;
        bool fromTable;
    } cases[]{
        {"Scheinkauf", true},       {"Produkt: first_pack", true},  {"关卡 12", true},    {"Pretend purchase", false},
        {"Leave the game?", false}, {"Product: first_pack", false}, {"Produkt: ", false}, {"50%", false}};
    for (const auto& [text, fromTable] : cases) EXPECT_EQ(isFromTable(text, german), fromTable) << text;
}

class DeviceWords : public TestWithParam<std::string> {
protected:
    void SetUp() override { StringTunables::reload(GetParam()); }

    SystemUi& ui() { return session_.host().getSystemUi(); }

    /// What the device shows now, the dialog's answers among it, and then puts away.
    std::vector<std::string> takeShown() {
        std::vector<std::string> shown;
        if (const Prompt* prompt = ui().getPrompt()) {
            for (const std::string* text : {&prompt->title, &prompt->text}) shown.push_back(*text);
            for (const auto& choice : prompt->choices) shown.push_back(choice.caption);
            ui().answer(false);
        }
        shown.push_back(ui().getToast());
        ui().update(60);
        std::erase(shown, "");
        return shown;
    }

    Session session_{withDevice("us")};
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, DeviceWords, Values("us", "de", "cn", "cht", "ru", "pt", "sp"),
                         [](const auto& info) { return info.param; });

TEST_P(DeviceWords, EveryDialogAndNoticeSpeaksTheGamesLanguage) {
    using namespace java;
    const auto table = StringTunables::readTexts(GetParam());
    ASSERT_GT(table.size(), 1000);
    const struct {
        const char* className;
        const char* method;
        std::vector<Argument> arguments;
    } calls[]{
        {kPaymentUtil, "pay", {"first_pack"}},
        {kPaymentUtil, "onExitGame", {}},
        {kPaymentUtil, "onMoreGame", {}},
        // The title and the text are the game's.
        {kEditBox, "showEditBox", {"", "", 4}},
        {kMXUtil, "showUpdateDialog", {"", ""}},
        {kMXUtil, "showAboutDialog", {}},
        {kMXUtil, "openFB", {}},
        {kMXUtil, "openGooglePlay", {}},
        {kAndroidUtil, "downloadAppFromMarket", {}},
        {kAdUtil, "display", {}},
        {kAdUtil, "displayFullScreen", {}},
        {kTapJoyUtil, "openOfferWall", {}},
        {kCrossPromotionUtil, "displayDialog", {}},
        {kCrossPromotionUtil, "onExit", {}},
        {kVungleUtil, "playVideoAd", {}},
    };
    const auto requireFromTable = [&](const std::string& what) {
        const std::vector<std::string> shown = takeShown();
        EXPECT_THAT(shown, Not(IsEmpty())) << what;
        for (const std::string& text : shown) EXPECT_TRUE(isFromTable(text, table)) << what << ": " << text;
    };
    for (const auto& [className, method, arguments] : calls) {
        // Some answer a number, as whether they showed anything.
        const bool made = method == std::string_view("displayDialog") ? callInt(className, method).has_value()
                                                                      : call(className, method, arguments);
        ASSERT_TRUE(made) << method;
        requireFromTable(method);
    }

    while (videoStock::isReady()) videoStock::takeOne();
    call(kVungleUtil, "playVideoAd");
    requireFromTable("no video");

    engine::platform::showMessageBox("", "");
    requireFromTable("message box");

    session_.pressBack();
    requireFromTable("the back key on the home screen");

    session_.host().getPhone().askForLogin();
    requireFromTable("sign-in");
}

/// A veteran on the bare home screen.
class LeavingTheGame : public Test {
protected:
    LeavingTheGame() { session_.wait(1); }

    const Prompt* question() {
        const Prompt* prompt = session_.host().getSystemUi().getPrompt();
        return prompt && prompt->title == session_.host().getPhone().word("device_leave_title") ? prompt : nullptr;
    }
    static bool hasEnded() { return engine::Director::getInstance()->hasEnded(); }

    Session session_{withDevice("de")};
};

TEST_F(LeavingTheGame, TheBackKeyOnTheHomeScreenAsksFirstAndEndsOnlyOnLeave) {
    ASSERT_EQ(inspect::screenName(), "MainmenuLayer");
    ASSERT_THAT(inspect::dialogNames(), IsEmpty());
    session_.pressBack();
    ASSERT_TRUE(question());
    EXPECT_THAT(question()->choices, SizeIs(2));
    EXPECT_FALSE(hasEnded());

    // The back key again, or the second answer, stays.
    session_.pressBack();
    EXPECT_FALSE(question());
    session_.pressBack();
    session_.host().getSystemUi().answer(false);
    session_.wait(1);
    EXPECT_FALSE(question());
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(inspect::screenName(), "MainmenuLayer");

    session_.pressBack();
    session_.host().getSystemUi().answer(true);
    EXPECT_TRUE(hasEnded());
}

TEST_F(LeavingTheGame, AnExitThatThePlayerHasAlreadyConfirmedIsNotAskedAgain) {
    java::call(java::kCrossPromotionUtil, "displayDialog");
    ASSERT_TRUE(question());
    session_.host().getSystemUi().answer(true);
    EXPECT_FALSE(question());
    EXPECT_TRUE(hasEnded());
}

TEST(LeavingTheSignIn, TheBackKeyAsksBeforeTheSignInAndStayingKeepsIt) {
    Session session(withDevice("cn", "fresh", "微信手Q"));
    SystemUi& ui = session.host().getSystemUi();
    DesktopPhone& phone = session.host().getPhone();
    ASSERT_EQ(ui.getPrompt()->title, phone.word("device_sign_in_title"));
    session.pressBack();
    ASSERT_EQ(ui.getPrompt()->title, phone.word("device_leave_title"));
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    session.pressBack();
    EXPECT_EQ(ui.getPrompt()->title, phone.word("device_sign_in_title"));
    session.pressBack();
    ui.answer(true);
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

// Before a login this channel's game has read no texts: it speaks Chinese afterwards, whatever the device's language.
TEST(SigningIn, AsksAndNamesThePlayerInTheDevicesLanguage) {
    Session session(withDevice("de", "fresh", "微信手Q"));
    SystemUi& ui = session.host().getSystemUi();
    ASSERT_EQ(ui.getPrompt()->title, "Anmelden");
    EXPECT_EQ(ui.getPrompt()->choices[1].caption, "QQ");
    const engine::Vec2 qq = ui.getButtonRect(1).center();
    ui.tap(qq, qq);
    EXPECT_TRUE(session.waitUntil([] { return !RankListAdapter::getMyNickName().empty(); }, 5));
    EXPECT_EQ(RankListAdapter::getMyNickName(), "QQ-Spieler");
}

} // namespace
