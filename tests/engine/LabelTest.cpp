#include "engine/render/Label.h"

#include "support/Canvas.h"

using namespace engine;
using namespace testing;

namespace {

/// Every letter of its font is a white square of 10 units, on lines of 20.
class Labels : public Canvas {
protected:
    Labels() {
        writePicture("font.png", {{kW}}, 20, 2);
        // Sizes come out at half the file's numbers: lineHeight=40 gives lines of 20 and
        // xadvance=20 gives 10. The kerning of -4 takes 2 off "AV", which is therefore 18 wide.
        std::string font = "common lineHeight=40\npage id=0 file=\"font.png\"\nchar id=32 width=0 xadvance=20 page=0\n";
        for (const char32_t letter : std::u32string(U"aAV中。-5%顆！")) {
            font += "char id=" + std::to_string(letter) + " x=0 y=0 width=20 height=20 yoffset=10 xadvance=20 page=0\n";
        }
        writeFile("font.fnt", font + "kerning first=65 second=86 amount=-4\n");
    }

    static Label* label(const std::string& text, float maxLineWidth = 0) {
        auto* made = Label::createWithBMFont("font.fnt", text, TextAlign::Left, maxLineWidth);
        made->setAnchorPoint({0, 0});
        return made;
    }
};

TEST_F(Labels, SizeFollowsTheTextAndItsWrapping) {
    // An empty line keeps its height, while a letter the font lacks and broken UTF-8 take no room.
    // A width is inclusive: "aa aa" fits 50 and wraps at 49. Spaces at a break vanish. A word too
    // long for a line starts a new one and is cut there, so "a aaaaaaa" within 30 becomes a, aaa,
    // aaa, a. A line holds at least one letter, however narrow.
    const struct {
        const char* text;
        float maxLineWidth;
        Size size;
    } cases[] = {
        {"", 0, {0, 0}},           {"aa a", 0, {40, 20}},           {"AV", 0, {18, 20}},
        {"a\n\naaa", 0, {30, 60}}, {"a?\xFF\xE4\xB8", 0, {10, 20}}, {"aa aa", 50, {50, 20}},
        {"aa aa", 49, {20, 40}},   {"aaa   aa a", 40, {40, 40}},    {"a aaaaaaa", 30, {30, 80}},
        {"aa", 5, {10, 40}},       {"a 中中中", 40, {30, 40}},
    };
    for (const auto& [text, maxLineWidth, size] : cases) {
        const Size found = label(text, maxLineWidth)->getContentSize();
        EXPECT_THAT(found, FieldsAre(size.width, size.height)) << text << " within " << maxLineWidth;
    }
}

TEST_F(Labels, BreaksBetweenAnyLettersButNotBeforeAFullStop) {
    auto* text = label("a 中中中", 40);
    text->setLineBreakWithoutSpace(true);
    EXPECT_EQ(text->getContentSize(), Size(40, 40));
    // Four letters would fill the 40 exactly and leave the stop to open the next line, so one
    // letter goes down with it: 30 wide, not 40.
    text->setString("中中中中。");
    EXPECT_EQ(text->getContentSize(), Size(30, 40));
    EXPECT_EQ(text->getStringLength(), 5);
    // A run of Latin letters goes to the next line whole, as a number would.
    for (const auto& [string, size] : {std::pair("中中aa", Size(20, 40)), {"中aaaa", Size(30, 60)}}) {
        auto* run = label(string, 30);
        run->setLineBreakWithoutSpace(true);
        EXPECT_EQ(run->getContentSize(), size) << string << ": a run longer than a line is still cut";
    }
}

// A figure that ends a line, as a bonus after its name does, goes to the next line with the word before it; in
// Chinese a figure goes with its measure word.
TEST_F(Labels, KeepAFigureAtTheEndWithTheWordBeforeIt) {
    // "aa aa -5%" is 90 wide. Filling the first line would give 50 by 40; moving "aa -5%" down
    // whole gives 60.
    const struct {
        const char* text;
        bool breaksAnywhere;
        float width;
        Size size;
    } cases[]{{"aa aa -5%", false, 80, {60, 40}}, {"aa aa -5%\naa", false, 80, {60, 60}},
              {"aa aa 555", false, 80, {60, 40}}, {"aa -5% aa", false, 80, {60, 40}},
              {"中中中-5%", true, 40, {40, 40}},  {"中中中55顆！", true, 60, {40, 40}}};
    for (const auto& [string, breaksAnywhere, width, size] : cases) {
        auto* text = label(string, width);
        text->setLineBreakWithoutSpace(breaksAnywhere);
        EXPECT_EQ(text->getContentSize(), size) << string;
    }
}

TEST_F(Labels, WrapWidthIsMeasuredInTheParent) {
    auto* text = label("aaa aaa");
    text->setWidth(40);
    EXPECT_EQ(text->getBoundingBox().size, Size(40, 40));
    // At half scale the 70 units of text take 35 of the parent's, so one line is enough; the box
    // stays 40 wide because that width was set.
    text->setScale(0.5f);
    EXPECT_EQ(text->getBoundingBox().size, Size(40, 10));
}

TEST_F(Labels, DrawsAlignedLinesAndColouredLetters) {
    auto* text = label("a aa\na");
    text->setAlignment(TextAlign::Right);
    text->setColor(kGreen);
    text->setLetterColor(2, kRed);
    draw({text});
    // The index 2 counts the space, so the red letter is the third character. The last point lies
    // in the gap above the letters.
    EXPECT_EQ(colorsAt({{5, 30}, {15, 30}, {25, 30}, {35, 30}, {35, 37}}), "GKRGK");
    EXPECT_EQ(colorsAt({{5, 10}, {35, 10}}), "KG");
}

TEST_F(Labels, UnusableFontGivesNoLabel) {
    writeFile("pageless.fnt", "common lineHeight=9\npage id=0 file=\"absent.png\"\nchar id=97 width=1 height=1\n");
    EXPECT_EQ(Label::createWithBMFont("pageless.fnt", "a"), nullptr);
    // A font whose picture is absent is reported under the font's own name, just like a font file
    // that does not exist.
    EXPECT_EQ(Label::createWithBMFont("absent.fnt", "a"), nullptr);
    EXPECT_THAT(missing_, ElementsAre("font pageless.fnt", "font absent.fnt"));
}

TEST_F(Labels, SystemFontHasLatinCyrillicAndChineseUnderAnyName) {
    for (const char* text : {"H", "Ж", "中"}) {
        auto* letter = placed(Label::createWithSystemFont(text, "Arail", 40), {50, 50});
        draw({letter});
        const Rect box = letter->getBoundingBox();
        int inside = 0, outside = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            if (at(i % kSide, i / kSide).r > 128) ++(box.contains(Vec2(i % kSide, i / kSide)) ? inside : outside);
        }
        EXPECT_GT(inside, 100) << text;
        EXPECT_EQ(outside, 0) << text;
    }
}

} // namespace
