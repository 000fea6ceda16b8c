/*
 * Checks how text is made and read: printf-like formatting with plural forms and grouped digits,
 * number parsing, splitting, URL and signed-number coding, property lookups and the values held by
 * QVValue. The plural rule, the digit grouping and the log callback are settings that outlast a
 * call, so a test that changes one must put it back or clear it. A guard object does so for the
 * plural rule; the other two are reset by hand.
 */
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "framework/Log.h"
#include "framework/PropertyMap.h"
#include "framework/QVValue.h"
#include "framework/StringUtil.h"

using namespace corvane;
using namespace testing;

namespace {

TEST(Format, PrintsAsPrintfDoes) {
    EXPECT_EQ(format("%s %02d %ld %.1f%% %-3s|%x", std::string("a"), 7, 5000000000L, 12.34f, "b", 255),
              "a 07 5000000000 12.3% b  |ff");
    EXPECT_EQ(format("%d of %.2f", QVValue<int>(3), QVValue<float>(1.5f)), "3 of 1.50");
    std::string text = "x";
    // The target is also both arguments, so the result must be complete before it replaces the
    // text.
    qvsprintf(text, "%s%s", text, text);
    EXPECT_EQ(text, "xx");
}

TEST(Format, SurvivesAnyPatternFromADataFile) {
    // Patterns that are not supported stay as written and use up no argument, so the 1 goes to the
    // last %d.
    EXPECT_EQ(format("%n%p%*d %d", 1), "%n%p%*d 1");
    EXPECT_EQ(format("%s and %s", 5), "5 and %s");
    // The argument's own type decides how it is read: 2.9 is cut to 2, 3 becomes 3.0, and a text
    // is printed even under %d.
    EXPECT_EQ(format("%d %.1f %d", 2.9f, 3, "text"), "2 3.0 text");
    // To printf, "% s" is a conversion with a blank flag; here it must stay text, or it would take
    // the 2 meant for %d.
    EXPECT_EQ(format("50% slower for %d s, 100%", 2), "50% slower for 2 s, 100%");
    EXPECT_EQ(format("%99999999d", 1), "%99999999d");
    EXPECT_THAT(format("%s", std::string(40000, 'x')), SizeIs(32766));
}

/// Sets a plural rule for one test and puts back the one before.
class PluralRuleFor {
public:
    explicit PluralRuleFor(PluralRule rule) { setPluralRule(rule); }
    ~PluralRuleFor() { setPluralRule(before_); }

private:
    // This is initialised before the constructor's body runs, so it holds the rule from before the
    // change.
    PluralRule before_ = getPluralRule();
};

TEST(Format, CountsEachWordInTheFormThatItsFigureWants) {
    const struct {
        PluralRule rule;
        std::vector<std::pair<long long, const char*>> counts;
        const char* pattern;
    } languages[]{
        {PluralRule::OneOrOther, {{1, "1 bat"}, {0, "0 bats"}, {2, "2 bats"}, {21, "21 bats"}}, "%d {bat|bats}"},
        {PluralRule::ZeroOrOneOrOther,
         {{0, "0 cristal"}, {1, "1 cristal"}, {2, "2 cristais"}},
         "%d {cristal|cristais}"},
        {PluralRule::Slavic,
         {{1, "1 кристалл"},
          {21, "21 кристалл"},
          {2, "2 кристалла"},
          {34, "34 кристалла"},
          {5, "5 кристаллов"},
          {11, "11 кристаллов"},
          {12, "12 кристаллов"},
          {114, "114 кристаллов"},
          {0, "0 кристаллов"},
          {101, "101 кристалл"},
          {-2, "-2 кристалла"}},
         "%d {кристалл|кристалла|кристаллов}"},
        {PluralRule::Invariable, {{1, "1隻"}, {20, "20隻"}}, "%d{隻|隻}"},
    };
    for (const auto& [rule, counts, pattern] : languages) {
        PluralRuleFor language(rule);
        // The Slavic rule goes by the last digits: 21 and 101 take the first form, 2 and 34 the
        // second, but 11, 12 and 114 the third. The sign does not matter, so -2 counts as 2.
        for (const auto& [count, expected] : counts) {
            EXPECT_EQ(format(pattern, count), expected);
            // Dropping the two characters of "%d" leaves only the choice, and the count is passed
            // directly; both ways must agree.
            EXPECT_EQ(std::to_string(count) + chooseForms(std::string_view(pattern).substr(2), count), expected);
        }
    }
}

TEST(Format, AChoiceTakesTheFigureFilledInLastBeforeIt) {
    PluralRuleFor russian(PluralRule::Slavic);
    // Each choice looks back to the nearest figure, so the first word goes by 3 and the second by
    // 25.
    EXPECT_EQ(format("%s: %d {бой|боя|боёв} за %d {кристалл|кристалла|кристаллов}", "Арена", 3, 25),
              "Арена: 3 боя за 25 кристаллов");
    EXPECT_EQ(format("%.0f {кристалл|кристалла|кристаллов}", 1.0), "1 кристалл");
    // A choice short of forms gives its last; one without a figure before it, or that is no choice, stays as it is.
    EXPECT_EQ(format("%d {раз|раза}", 7), "7 раза");
    EXPECT_EQ(format("{a|b} %d {} {blue} {x|y", 2), "{a|b} 2 {} {blue} {x|y");
    EXPECT_EQ(chooseForms("{x|%d}", 2), "{x|%d}");
}

// A fraction counts as it is printed: "%.0f" shows a whole number, and digits after the point take the form of a
// fraction, which no whole number's form is in English and Russian.
TEST(Format, AFractionCountsAsItIsPrinted) {
    const struct {
        PluralRule rule;
        const char* pattern;
        double figure;
        const char* expected;
    } cases[]{
        {PluralRule::OneOrOther, "%.0f {crystal|crystals}", 0.4, "0 crystals"},
        {PluralRule::OneOrOther, "%.0f {crystal|crystals}", 0.6, "1 crystal"},
        {PluralRule::OneOrOther, "%.1f {crystal|crystals}", 1.0, "1.0 crystals"},
        {PluralRule::OneOrOther, "%d {crystal|crystals}", 1.9, "1 crystal"},
        {PluralRule::Slavic, "%.0f {кристалл|кристалла|кристаллов}", 4.5, "4 кристалла"},
        {PluralRule::Slavic, "%.0f {кристалл|кристалла|кристаллов}", 0.5, "0 кристаллов"},
        {PluralRule::Slavic, "%.1f {кристалл|кристалла|кристаллов}", 5.5, "5.5 кристалла"},
        {PluralRule::Slavic, "%.1f {кристалл|кристалла|кристаллов}", -1.5, "-1.5 кристалла"},
        {PluralRule::ZeroOrOneOrOther, "%.1f {cristal|cristais}", 1.5, "1.5 cristal"},
        {PluralRule::ZeroOrOneOrOther, "%.1f {cristal|cristais}", 2.5, "2.5 cristais"},
        {PluralRule::OneOrOther, "%g {crystal|crystals}", 1e6, "1e+06 crystals"},
    };
    for (const auto& [rule, pattern, figure, expected] : cases) {
        PluralRuleFor language(rule);
        // The printed text decides: 0.5 and 4.5 round to the even 0 and 4, giving the third and
        // second Slavic forms, while %d cuts 1.9 to 1. Under ZeroOrOneOrOther 1.5 still takes the
        // first form, and 2.5 the second.
        EXPECT_EQ(format(pattern, figure), expected) << pattern << " of " << figure;
    }
}

// "%'d" writes a count as the language writes one; a word that the count counts still takes the count's form.
TEST(Format, GroupsTheDigitsOfACountAsTheLanguageDoes) {
    const struct {
        // The number is the fewest digits that get grouped: with 4, 1000 becomes 1,000; with 5 it
        // stays whole and 10000 is the first to be split. A minus sign is not counted as a digit.
        DigitGrouping grouping;
        PluralRule rule;
        std::vector<std::pair<long long, const char*>> counts;
    } languages[]{
        {{",", 4},
         PluralRule::OneOrOther,
         {{999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"}, {-30000, "-30,000"}}},
        {{".", 4}, PluralRule::OneOrOther, {{30000, "30.000"}, {123456789, "123.456.789"}}},
        {{" ", 5}, PluralRule::Slavic, {{1000, "1000"}, {10000, "10 000"}, {-100000, "-100 000"}}},
        {{"", 0}, PluralRule::Invariable, {{1000000, "1000000"}}},
    };
    for (const auto& [grouping, rule, counts] : languages) {
        setDigitGrouping(grouping);
        PluralRuleFor language(rule);
        for (const auto& [count, expected] : counts) {
            EXPECT_EQ(groupDigits(count), expected);
            EXPECT_EQ(format("%'d", count), expected);
        }
    }
    setDigitGrouping({".", 4});
    // Only the quote mark asks for grouping, so the plain %d stays 30000, and a fraction keeps its
    // decimal point.
    EXPECT_EQ(format("+%'d {Kristall|Kristalle}, %d, %'.1f", 30001, 30000, 2.5), "+30.001 Kristalle, 30000, 2.5");
    setDigitGrouping({" ", 5});
    PluralRuleFor russian(PluralRule::Slavic);
    EXPECT_EQ(format("%'d {кристалл|кристалла|кристаллов}", 21001), "21 001 кристалл");
    // No guard restores the grouping, so later tests depend on this line.
    setDigitGrouping({",", 4});
}

TEST(Format, Numbers) {
    EXPECT_EQ(floatToString(1.25f, 2), "1.25");
    EXPECT_EQ(floatToString(1.25f, 0) + floatToString(1.25f, 5), "");
    // Decimal digits are counted without the sign, and 0 has one.
    EXPECT_THAT((std::array{getBitOfInteger(0), getBitOfInteger(-45), getBitOfInteger(100)}), ElementsAre(1, 2, 3));
    // Reading stops at the first character that is no digit, so -3.9 gives -3, and text without a
    // leading number gives 0.
    EXPECT_THAT((std::array{toInt(" +12abc"), toInt("-3.9"), toInt("x"), toInt("")}), ElementsAre(12, -3, 0, 0));
}

TEST(Log, TheCallbackGetsLinesEvenWhileLoggingIsOff) {
    std::vector<std::string> lines;
    setCVLogCallback([&](const char* line) { lines.emplace_back(line); });
    cvlog("wave %d", 3);
    // The callback refers to the local vector, so it must be cleared before the test returns.
    setCVLogCallback(nullptr);
    cvlog("unheard");
    EXPECT_THAT(lines, ElementsAre("wave 3\n"));
}

TEST(StringUtil, TheTwoSplitsDifferAtTheEnd) {
    // This split keeps the empty piece after the last separator, and so makes one piece of an
    // empty text. The other drops that piece and gives none.
    EXPECT_THAT(strutil::split(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(strutil::split("", ","), ElementsAre(""));
    EXPECT_THAT(split(",a,,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(split("", ','), IsEmpty());
}

TEST(StringUtil, IntListsNeedTheirBrackets) {
    // Text before the bracket is skipped, fractions are cut, and an empty place counts as 0.
    EXPECT_THAT(intArrayFromString("x[1, -2.7,,4]"), ElementsAre(1, -2, 0, 4));
    for (const char* text : {"", "1,2", "[]", "]1[", "[1", "1]", "[[1]]"})
        EXPECT_THAT(intArrayFromString(text), IsEmpty()) << text;
}

TEST(StringUtil, UrlsRoundTrip) {
    EXPECT_EQ(strutil::UrlEncode("a b&é~"), "a+b%26%C3%A9~");
    // Lower-case hex digits are accepted, and an escape that is broken or cut short is kept as
    // text.
    EXPECT_EQ(strutil::UrlDecode("a+b%26%c3%A9%zz%4"), "a b&é%zz%4");
}

TEST(StringUtil, ASignedNumberReadsOnlyUnchangedAndWithItsKey) {
    const std::string encoded = strutil::encryptString("user", 1700000000, 123);
    // After five leading characters come the digits of 123 and then those of the number itself.
    EXPECT_EQ(encoded.substr(5), "1231700000000");
    EXPECT_EQ(strutil::decodeValue(encoded, "user"), 1700000000);
    EXPECT_EQ(strutil::decodeValue(encoded, "other"), 0);
    EXPECT_EQ(strutil::decodeValue(encoded.substr(0, 7), "user"), 0);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        std::string edited = encoded;
        // Flipping the lowest bit turns a digit into another digit, 7 into 6 for instance, so the
        // check has to notice the change, not the number parser. The result for failure is 0,
        // which a real 0 could not be told from.
        edited[i] ^= 1;
        EXPECT_EQ(strutil::decodeValue(edited, "user"), 0) << edited;
    }
}

TEST(PropertyMap, OnlyAMissingKeyLeavesTheDefault) {
    const PropertyMap properties{{"range", "2.5"}, {"junk", "x"}, {"on", "true"}};
    QVValue<float> range = 1;
    EXPECT_FALSE(properties.read("absent", range));
    EXPECT_EQ(range.getValue(), 1);
    EXPECT_TRUE(properties.read("range", range));
    EXPECT_EQ(range.getValue(), 2.5f);
    // The key is there, so its unreadable text gives 0 and not the default of 9.
    EXPECT_EQ(properties.getInt("junk", 9), 0);
    EXPECT_TRUE(properties.getBool("on"));
}

TEST(QVValue, KeepsNumbersToSixDecimalsAndAnyText) {
    EXPECT_EQ(QVValue<int>(-5).getStrValue(), "-5");
    // The smallest value has no positive counterpart in long long, so simply negating it would
    // overflow.
    EXPECT_EQ(QVValue<long long>(LLONG_MIN).getValue(), LLONG_MIN);
    EXPECT_EQ(QVValue<float>(2.5f).getStrValue(), "2.500000");
    EXPECT_EQ(QVValue<float>(1e-7f).getValue(), 0);
    EXPECT_EQ(QVValue<float>(-3.4e38f).getValue(), -3.4e38f);
    // The middle text has a zero byte inside, so its length must be kept rather than found by a
    // search for the end.
    for (const std::string& text : {std::string(), std::string("a\0b", 3), std::string(1000, 'x')}) {
        EXPECT_EQ(QVValue<std::string>(text).getValue(), text);
    }
    QVValue<int> letters;
    letters.setStrValue(std::string(100, 'x'));
    EXPECT_EQ(letters.getValue(), 0);
}

TEST(QVValue, NeverShowsItsValueInMemoryAndCopiesAfresh) {
    const std::vector<QVValue<int>> copies(20, QVValue<int>(1234567));
    std::set<std::string> images;
    for (const auto& copy : copies) {
        const std::string image(reinterpret_cast<const char*>(&copy), sizeof copy);
        // The object's raw bytes are searched for the digits both forwards and backwards.
        EXPECT_THAT(image, Not(AnyOf(HasSubstr("1234567"), HasSubstr("7654321"))));
        images.insert(image);
    }
    // All twenty are copies of one value, so their bytes differ only if copying stores it anew. Up
    // to four repeats are allowed.
    EXPECT_THAT(images, SizeIs(Gt(15)));
}

TEST(QVValue, IsSafeOnAnyThreadAndLeavesTheGamesRandomNumbersAlone) {
    srand48(1);
    const long expected = lrand48();
    // Rewinds the C library's generator after noting its first draw; any draw made by QVValue
    // below would shift the one compared at the end.
    srand48(1);
    const auto count = [] {
        QVValue<float> total;
        // 0.5 is exact both in binary and in six decimals, so the sum must be exactly 10000.
        for (int i = 0; i < 20000; ++i) total += QVValue<float>(0.5f);
        EXPECT_EQ(total.getValue(), 10000);
    };
    std::jthread other(count);
    count();
    // The thread must be done before the draw below, or its work would escape the check.
    other.join();
    EXPECT_EQ(lrand48(), expected);
}

} // namespace
