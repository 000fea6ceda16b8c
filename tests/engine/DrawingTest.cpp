/*
 * Draws small scenes offscreen and compares the pixels with expected colours, then checks how
 * pictures, sheets, fonts, particles and skeletons load when their files are damaged. A drawing
 * test writes its pictures into the test's folder, builds nodes from them, hands them to draw()
 * and reads the result with at() or colorsAt(), where each letter stands for a colour and K is the
 * black background. Other tests cover textures used in several graphics contexts, loads answered
 * in a later frame, and the fitting of the drawing area into a window.
 */
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Surface.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/Canvas.h"
#include "support/Frames.h"

using namespace engine;
using namespace testing;

namespace {

class Drawing : public Canvas {
protected:
    // One point inside each quarter of quarters(), in the order top left, top right, bottom left,
    // bottom right, as y points up. The untouched sprite therefore reads "RGBW".
    const std::vector<Vec2> kQuarters{{40, 60}, {60, 60}, {40, 40}, {60, 40}};

    /// 40 units square, in the middle: red and green over blue and white.
    Sprite* quarters() {
        // Two cells of 40 pixels make 80 pixels a side, which at 2 pixels per unit gives 40 units.
        writePicture("quarters.png", {{kR, kG}, {kB, kW}}, 40, 2);
        return placed(Sprite::create("quarters.png"), {50, 50});
    }

    static DrawNode* box(const Rect& rect) {
        auto* node = DrawNode::create();
        node->drawSolidRect(rect, kW);
        return node;
    }
};

TEST_F(Drawing, SpriteIsUprightAtItsDesignSizeAndFlipsAndTurns) {
    Sprite* sprite = quarters();
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    draw({sprite});
    EXPECT_EQ(colorsAt(kQuarters), "RGBW");
    // The sprite covers 30 up to 70, so 30 and 69 are its outermost columns while 29 and 70
    // already show the background.
    EXPECT_EQ(colorsAt({{29, 60}, {30, 60}, {69, 60}, {70, 60}}), "KRGK");

    sprite->setFlippedX(true);
    draw({sprite});
    EXPECT_EQ(colorsAt(kQuarters), "GRWB");

    sprite->setFlippedX(false);
    // Positive angles turn clockwise: blue moves from bottom left to top left, and red from top
    // left to top right.
    sprite->setRotation(90);
    draw({sprite});
    EXPECT_EQ(colorsAt(kQuarters), "BRWG");
}

TEST_F(Drawing, TrimmedFrameOfAnUnloadedSheetKeepsItsPlaceAndSurvivesEviction) {
    writePicture("sheet.png", {{kR, kG}}, 20, 2);
    // The frame is the green 20 by 20 pixels at x = 20 on the page, placed at the top left of an
    // untrimmed picture of 80 by 80. At 2 pixels per unit it fills x 30 to 40 and y 60 to 70 of
    // the canvas.
    writeSheet("sheet.plist", "sheet.png", {{"corner.png", "0 20 0 20 20 0 0 80 80"}});
    // Ties the frame's name to its sheet, so that the sprite can be created by name although the
    // sheet was not loaded beforehand.
    writeFile("sheets.index", "corner.png\tsheet.plist\n");
    const RefPtr<Sprite> sprite = placed(Sprite::createWithSpriteFrameName("corner.png"), {50, 50});
    // From here on the sprite must draw from what it holds itself, as the cache has given up the
    // frames.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet.plist");
    drainFramePool();

    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    draw({sprite});
    EXPECT_EQ(colorsAt({{35, 65}, {65, 65}, {35, 35}}), "GKK");
    // Flipping mirrors the whole untrimmed area, not just the visible part, so the green corner
    // moves from x = 35 to x = 65.
    sprite->setFlippedX(true);
    draw({sprite});
    EXPECT_EQ(colorsAt({{35, 65}, {65, 65}}), "KG");
}

TEST_F(Drawing, TranslucentPicturesBlendWithoutDarkening) {
    writePicture("veil.png", {{{255, 255, 255, 128}}}, 100);
    auto* veil = placed(Sprite::create("veil.png"), {50, 50});
    draw({LayerColor::create(kR), veil});
    // Half of white plus half of red: red stays 255, while green and blue rise to 128.
    EXPECT_THAT(at(50, 50), IsAbout(255, 128, 128));

    veil->setOpacity(128);
    veil->setColor(kGreen);
    draw({veil});
    // The picture's alpha and the node's opacity multiply: 255 * 0.5 * 0.5 is about 64 over black.
    EXPECT_THAT(at(50, 50), IsAbout(0, 64, 0));
}

TEST_F(Drawing, MultiplyingLayerOfWhiteChangesNothingWhateverItsOpacity) {
    auto* fade = LayerColor::create({255, 255, 255, 80});
    // The result is source times destination. If white were first scaled by its opacity of 80, the
    // picture would darken to 80/255 of its brightness.
    fade->setBlendFunc({BlendFactor::DstColor, BlendFactor::Zero});
    draw({quarters(), fade});
    EXPECT_EQ(colorsAt(kQuarters), "RGBW");
}

TEST_F(Drawing, NineSliceStretchesOnlyItsMiddle) {
    writePicture("frame.png", {{kR, kG, kB}, {kG, kW, kG}, {kB, kG, kR}}, 10);
    auto* panel = placed(Scale9Sprite::create("frame.png"), {50, 50});
    panel->setContentSize({100, 100});
    draw({panel});
    // The corners stay 10 units wide and the middle covers 10 to 90. With plain stretching each
    // cell would be 33 wide, and the points (20, 80) and (80, 20) would be red instead of white.
    EXPECT_EQ(colorsAt({{8, 91}, {50, 91}, {91, 91}, {20, 80}, {80, 20}, {8, 8}, {91, 8}}), "RGBWWBR");
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    auto* bar = placed(ProgressTimer::createBar(quarters(), 50), {50, 50});
    draw({bar});
    EXPECT_EQ(colorsAt(kQuarters), "RKBK");

    auto* dial = placed(ProgressTimer::create(quarters()), {50, 50});
    // The dial fills clockwise from the top, so at 75 percent only the top left quarter is still
    // empty. Reversed, that same quarter is the first to fill.
    dial->setPercentage(75);
    draw({dial});
    EXPECT_EQ(colorsAt(kQuarters), "KGBW");
    dial->setReverseDirection(true);
    dial->setPercentage(25);
    draw({dial});
    EXPECT_EQ(colorsAt(kQuarters), "RKKK");
    dial->setPercentage(140);
    EXPECT_EQ(dial->getPercentage(), 100);
}

TEST_F(Drawing, ClippingNodesNestAndInvert) {
    auto* left = ClippingNode::create(box({0, 0, 50, 100}));
    auto* notBottom = ClippingNode::create(box({0, 0, 100, 50}));
    notBottom->setInverted(true);
    notBottom->addChild(quarters());
    left->addChild(notBottom);
    // The left half and the part that is not the bottom leave only the top left quarter. The small
    // box is drawn after the clipped nodes and outside both areas, so it shows only if clipping
    // ends with them.
    draw({left, box({90, 0, 10, 10})});
    EXPECT_EQ(colorsAt(kQuarters), "RKKK");
    EXPECT_EQ(colorsAt({{95, 5}}), "W");
}

TEST_F(Drawing, RenderTextureCutsHolesInADarkness) {
    // Each source is multiplied by the alpha already in the target, and the target's old colour is
    // dropped.
    constexpr BlendFunc kStamp{BlendFactor::DstAlpha, BlendFactor::Zero};
    writePicture("hole.png", {{kClear}}, 20);
    auto* hole = placed(Sprite::create("hole.png"), {20, 80});
    hole->setBlendFunc(kStamp);
    auto* darkness = LayerColor::create({0, 0, 0, 128});
    darkness->setBlendFunc(kStamp);
    auto* overlay = placed(RenderTexture::create({kSide, kSide}), {50, 50});
    // The order matters. The target starts opaque white; the hole then writes alpha 0 into its
    // square, so the darkness that follows is multiplied by 0 there and by 1 elsewhere. Over white
    // the rest becomes 255 * (1 - 128/255) = 127.
    overlay->render({hole, darkness}, kW);

    draw({LayerColor::create(kW), overlay});
    EXPECT_THAT(at(20, 80), IsAbout(255, 255, 255));
    EXPECT_THAT(at(20, 20), IsAbout(127, 127, 127));
}

TEST_F(Drawing, GlobalZDrawsOverLaterNodes) {
    Sprite* sprite = quarters();
    sprite->setGlobalZOrder(1);
    // The black layer comes later and would cover the sprite if the order of the nodes alone
    // decided.
    draw({sprite, LayerColor::create(kK)});
    EXPECT_EQ(colorsAt(kQuarters), "RGBW");
}

TEST_F(Drawing, MoreQuadsThanABatchHoldsAreAllDrawn) {
    std::vector<Node*> dots;
    for (int i = 0; i < kSide * kSide; ++i) dots.push_back(box(Rect(i % kSide, i / kSide, 1, 1)));
    draw(dots);
    // Each point belongs to one box, so a lost quad leaves a black pixel. ASSERT stops at the
    // first one instead of reporting thousands.
    for (int i = 0; i < kSide * kSide; ++i) ASSERT_EQ(at(i % kSide, i / kSide), kWhite) << i;
}

/// The colour in the middle of a frame of the surface that shows nothing but the texture, stretched over it all.
Color3 drawnOn(Surface& surface, Texture* texture) {
    Renderer& renderer = surface.beginFrame();
    {
        // The sprite ends with this block, and with it its hold on the texture. Otherwise setting
        // the caller's pointer to null would not end the texture.
        const RefPtr<Sprite> sprite = placed(Sprite::createWithTexture(texture), {50, 50});
        sprite->setScale(100 / sprite->getContentSize().width);
        sprite->visit(renderer, {});
        renderer.endFrame();
        drainFramePool();
    }
    const Image picture = renderer.readPixels();
    // Four bytes per pixel: half the rows down, then half a row across.
    const std::uint8_t* middle = &picture.pixels.at((picture.width * picture.height / 2 + picture.width / 2) * 4);
    return {middle[0], middle[1], middle[2]};
}

TEST_F(Drawing, ATextureThatEndsIsFreedInItsOwnContext) {
    // Each context numbers its textures from the same start, so those of two fresh ones share their numbers.
    const auto square = [](Color4 color) {
        return RefPtr<Texture>(Texture::createWithImage({1, 1, {color.r, color.g, color.b, 255}}, 1));
    };
    {
        const Surface::Kind kind = Surface::Kind::Offscreen;
        Surface first(kind, {kSide, kSide}), second(kind, {kSide, kSide});
        RefPtr<Texture> red = square(kR);
        const RefPtr<Texture> green = square(kG), blue = square(kB);
        EXPECT_THAT(drawnOn(first, red), IsAbout(255, 0, 0));
        EXPECT_THAT(drawnOn(second, green), IsAbout(0, 255, 0));
        // The second context drew last and is still current. If red's number were deleted there,
        // green, which has the same number, would be lost.
        red = nullptr;
        EXPECT_THAT(drawnOn(second, green), IsAbout(0, 255, 0));
        // A new texture in the first context may take over the number that red gave up, and must
        // not disturb green in the second.
        EXPECT_THAT(drawnOn(first, blue), IsAbout(0, 0, 255));
        EXPECT_THAT(drawnOn(second, green), IsAbout(0, 255, 0));
    }
    {
        // One after the other, and one that outlives its context.
        RefPtr<Texture> red = square(kR);
        {
            Surface first(Surface::Kind::Offscreen, {kSide, kSide});
            EXPECT_THAT(drawnOn(first, red), IsAbout(255, 0, 0));
        }
        Surface second(Surface::Kind::Offscreen, {kSide, kSide});
        const RefPtr<Texture> green = square(kG);
        EXPECT_THAT(drawnOn(second, green), IsAbout(0, 255, 0));
        // The context of red is gone by now, so its number must not be deleted in the second
        // context, where it belongs to green.
        red = nullptr;
        EXPECT_THAT(drawnOn(second, green), IsAbout(0, 255, 0));
    }
    // The other tests draw in the context of their own surface again.
    draw({});
}

TEST_F(Drawing, BrokenFilesGiveNullAndAreNamedWithTheirFault) {
    writePicture("good.png", {{kR, kG}}, 32);
    const std::string png = *files::read("good.png");
    const SdlSurface surface(IMG_Load((folder_ / "good.png").c_str()));
    ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder_ / "good.jpg").c_str(), 90), 0);
    const std::string jpeg = *files::read("good.jpg");
    std::string changed = png;
    // The packed data begins 4 bytes after the start of "IDAT", with a two-byte zlib header, so
    // this flips a bit in the third data byte. The length stays the same, but the chunk's checksum
    // no longer fits.
    changed[changed.find("IDAT") + 6] ^= 1;
    writeFile("good.fnt", "common lineHeight=9\npage id=0 file=\"good.png\"\nchar id=97 width=4 height=4\n");
    writeFile("sparks.plist", "<plist><dict><key>textureFileName</key><string>cut.png</string></dict></plist>");
    writeFile("atlas.plist", "<plist><dict><key>pages</key><array><string>good.png</string></array></dict></plist>");

    // Each of these helpers returns a load to be run later, because the loop below writes the
    // file's bytes first.
    const auto picture = [](const char* file) { return [=] { return Sprite::create(file) != nullptr; }; };
    const auto sheet = [](const char* file) { return [=] { return loadSpriteSheet(file).has_value(); }; };
    const auto font = [](const char* file) { return [=] { return Label::createWithBMFont(file, "a") != nullptr; }; };
    const auto particles = [](const char* file) { return [=] { return ParticleSystem::create(file) != nullptr; }; };
    const auto skeleton = [](const char* file) {
        return [=] {
            std::string error;
            return loadSkeletonData(file, *loadSpriteSheet("atlas.plist"), error) != nullptr;
        };
    };
    // Empty bytes mean that the file is already there. The fault is only the start of the expected
    // log line.
    struct Case {
        std::string file;
        std::string bytes;
        std::function<bool()> load;
        std::string fault;
    };
    // The order of the rows matters: sparks.plist and cutpage.fnt use the cut.png written by an
    // earlier row, and the second half.plist reuses the file of the first. In wide.fnt the letter
    // ends at 60 + 8 = 68 on a page 64 pixels wide. In nested.json 100,000 open brackets must end
    // in an error, not in an exhausted stack.
    const Case cases[] = {
        {"text.png", "no picture", picture("text.png"), "text.png: not a PNG or JPEG"},
        {"cut.png", png.substr(0, png.size() - 20), picture("cut.png"), "cut.png: the picture is cut short"},
        {"changed.png", changed, picture("changed.png"), "changed.png: the picture is cut short or damaged"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), picture("cut.jpg"), "cut.jpg: the picture is cut short"},
        {"endless.jpg", jpeg.substr(0, jpeg.size() - 2), picture("endless.jpg"), "endless.jpg: the picture is cut"},
        {"page.plist", "", sheet("page.plist"), "page.plist: the frame a.png is malformed"},
        {"off.plist", "", sheet("off.plist"), "off.plist: the frame b.png is malformed, lies off its page"},
        {"half.plist", "<plist><dict><key>pages</key><arr", sheet("half.plist"), "half.plist: not a property list"},
        {"cut.fnt", "char id=97 x=0 y=0 width=4 height=4\n", font("cut.fnt"), "cut.fnt: not a usable font"},
        {"wide.fnt", "common lineHeight=9\npage id=0 file=\"good.png\"\nchar id=97 x=60 width=8 height=4\n",
         font("wide.fnt"), "wide.fnt: not a usable font: a letter lies off its page"},
        {"cutpage.fnt", "common lineHeight=9\npage id=0 file=\"cut.png\"\nchar id=97 width=4 height=4\n",
         font("cutpage.fnt"), "cutpage.fnt: not a usable font: a page is missing"},
        {"half.plist", "", particles("half.plist"), "half.plist: not a property list"},
        {"sparks.plist", "", particles("sparks.plist"), "sparks.plist: the picture cut.png cannot be used"},
        {"cut.json", R"({"bones": [{"name": "root"}], "slo)", skeleton("cut.json"), "cut.json: Missing"},
        {"nested.json", std::string(100'000, '['), skeleton("nested.json"), "nested.json: "},
    };
    writeSheet("page.plist", "cut.png", {{"a.png", "0 0 0 1 1 0 0 1 1"}});
    // The frame would end at 40 + 30 = 70 on a page 64 pixels wide.
    writeSheet("off.plist", "good.png", {{"b.png", "0 40 0 30 30 0 0 30 30"}});
    for (const auto& [file, bytes, load, fault] : cases) {
        if (!bytes.empty()) writeFile(file, bytes);
        // Without this, a line logged by an earlier row could satisfy the check.
        log_.clear();
        EXPECT_FALSE(load()) << file;
        EXPECT_THAT(log_, Contains(StartsWith(fault))) << file;
    }
    // The same helpers succeed on whole files, so the refusals above come from the damage.
    EXPECT_TRUE(picture("good.jpg")() && picture("good.png")() && font("good.fnt")()) << log_.back();
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_THAT(missing_, Contains("picture absent.png"));
}

TEST_F(Drawing, EveryCutOfAPictureIsRefusedAndNoChangedByteUpsetsTheLoader) {
    // The picture is kept tiny because it is loaded again for every length and every byte of its
    // file.
    writePicture("small.png", {{kR, kG}, {kB, kClear}}, 4);
    const SdlSurface surface(IMG_Load((folder_ / "small.png").c_str()));
    ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder_ / "small.jpg").c_str(), 90), 0);
    for (const char* file : {"small.png", "small.jpg"}) {
        const std::string whole = *files::read(file);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_EQ(RefPtr(Texture::createWithBytes(whole.substr(0, length), file)), nullptr) << file << length;
        }
        for (std::size_t at = 0; at < whole.size(); ++at) {
            std::string changed = whole;
            changed[at] = static_cast<char>(~changed[at]);
            // A changed byte may still leave a usable picture, so neither outcome is checked:
            // creating and decoding just have to come to an end normally.
            if (const RefPtr texture = Texture::createWithBytes(changed, file)) texture->decode();
        }
    }
}

TEST_F(Drawing, BackgroundLoadsAnswerInALaterFrame) {
    writePicture("late.png", {{kR}}, 8);
    std::map<std::string, bool> loaded;
    for (const std::string file : {"late.png", "absent.png"}) {
        // The name is captured by copy, since the loop variable is gone by the time the answer
        // comes. A failed load answers too, with null, which is stored as false.
        TextureCache::getInstance()->addImageAsync(file, [&, file](Texture* texture) { loaded[file] = texture; });
    }
    EXPECT_THAT(loaded, IsEmpty());
    while (loaded.size() < 2) runFrames();
    // The map sorts by name, so it does not matter which answer came first.
    EXPECT_THAT(loaded, ElementsAre(Pair("absent.png", false), Pair("late.png", true)));
}

TEST(Letterbox, KeepsTheDrawablesShapeInTheMiddleOfTheWindow) {
    EXPECT_EQ(Surface::letterbox({1280, 768}, {1280, 768}), Rect(0, 0, 1280, 768));
    // The height limits the scale to 1080 / 768 = 1.40625, which makes the width 1800 and leaves
    // 60 on either side. In the next case the width limits it to 0.5, leaving (1000 - 384) / 2 =
    // 308 above and below.
    EXPECT_EQ(Surface::letterbox({1280, 768}, {1920, 1080}), Rect(60, 0, 1800, 1080));
    EXPECT_EQ(Surface::letterbox({1280, 768}, {640, 1000}), Rect(0, 308, 640, 384));
}

} // namespace
