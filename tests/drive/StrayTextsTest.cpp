#include <gmock/gmock.h>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"
#include "ui/NoTouchLayer.h"

using namespace engine;
using namespace ui;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

/// Labels laid on a bare screen, and what the check of the screens makes of them.
class StrayTextsTest : public testing::Test {
protected:
    StrayTextsTest() {
        screen_ = GameUILayer::create();
        replaceScreen(screen_);
        session_.wait(1);
    }

    Node* addBoard(Size size) {
        return addPanel(screen_, "ui_paper_9.png", screenSize(size.width, size.height), screenCenter());
    }
    static std::vector<std::string> strays() {
        std::vector<std::string> found;
        for (const inspect::StrayText& stray : inspect::strayTexts())
            found.push_back(stray.text + " on " + stray.board);
        return found;
    }

    static std::vector<std::string> crowded() {
        std::vector<std::string> found;
        for (const inspect::CrowdedText& text : inspect::crowdedTexts())
            found.push_back(text.text + " near " + text.neighbour);
        return found;
    }

    static std::vector<std::string> covered() {
        std::vector<std::string> found;
        for (const inspect::CoveredText& text : inspect::coveredTexts())
            found.push_back(text.text + " under " + text.board);
        return found;
    }

    Session session_;
    GameUILayer* screen_ = nullptr;
};

TEST_F(StrayTextsTest, ATextThatRunsOverItsBoardOrOffTheScreenIsFound) {
    Node* board = addBoard({160, 80});
    addLabel(board, "Fits", FntName::Content, centerOf(board));
    addLabel(board, "Far too long a line for so small a board", FntName::Content, centerOf(board).shifted(0, -20));
    addLabel(screen_, "Off the edge", FntName::Content, onScreen(950, 500).anchored(0, 0.5));
    session_.wait(0.1f);
    EXPECT_THAT(strays(),
                ElementsAre("Far too long a line for so small a board on ui_paper_9.png", "Off the edge on screen"));
    EXPECT_GT(inspect::strayTexts().front().overrun, 50);
}

TEST_F(StrayTextsTest, ATextLaidOverABoardOfItsScreenIsHeldToThatBoard) {
    addBoard({160, 80});
    addLabel(screen_, "A long line laid over the board beside it", FntName::Content, screenCenter());
    // A dialog's text does not lie on the boards of the screen under it.
    Layer* dialog = add(screen_, Layer::create(), at(0, 0).z(5));
    addLabel(dialog, "A dialog's line wider than the board below", FntName::Content, screenCenter().shifted(0, -20));
    session_.wait(0.1f);
    EXPECT_THAT(strays(), ElementsAre("A long line laid over the board beside it on ui_paper_9.png"));
}

TEST_F(StrayTextsTest, ACaptionUnderAnIconAndATextScrolledOutOfViewAreNoStrays) {
    MenuItem* icon = addButton(screen_, "ui_handbook.png", onScreen(200, 100), {});
    addLabel(icon, "A caption wider than its icon", FntName::Content, at(icon->getContentCenter().x, 0));

    Node* board = addBoard({300, 200});
    auto* view = add(board, ScrollView::create({200, 60}, ScrollView::Direction::Vertical), at(50, 70));
    view->setContainerSize({200, 300});
    addLabel(view->getContainer(), "A long line that the view cuts at both of its sides", FntName::Content,
             at(100, 290));
    addLabel(view->getContainer(), "Scrolled out", FntName::Content, at(100, 10));
    session_.wait(0.1f);
    EXPECT_THAT(strays(), IsEmpty());
}

TEST_F(StrayTextsTest, ATextThatABoardOfItsScreenIsDrawnOverIsCovered) {
    addLabel(screen_, "Under a plate laid on it", FntName::Content, screenCenter().shifted(0, 40));
    addPanel(screen_, "toast_bg.png", screenSize(200, 20), screenCenter().shifted(0, 40));
    // Written on a board, or on one that stands beside it, a text is in view; so is one under a board whose
    // picture is clear, and one under a dialog, which is meant to hide the screen.
    addLabel(addBoard({160, 40}), "On its board", FntName::Content, at(80, 20));
    addLabel(screen_, "Beside a plate", FntName::Content, screenCenter().shifted(0, -40));
    addPanel(screen_, "toast_bg.png", screenSize(100, 20), screenCenter().shifted(140, -40));
    addLabel(screen_, "Under a clear plate", FntName::Content, screenCenter().shifted(0, -80));
    addPanel(screen_, "toast_bg.png", screenSize(200, 20), screenCenter().shifted(0, -80))->setOpacity(0);
    addLabel(screen_, "Under a dialog", FntName::Content, screenCenter().shifted(0, 120));
    Layer* dialog = add(screen_, Layer::create(), at(0, 0).z(5));
    addPanel(dialog, "ui_paper_9.png", screenSize(300, 60), screenCenter().shifted(0, 120));
    session_.wait(0.1f);
    EXPECT_THAT(covered(), ElementsAre("Under a plate laid on it under toast_bg.png"));
}

TEST_F(StrayTextsTest, ATextUnderTheBoardOfASkeletonsArtIsCovered) {
    // A line at the foot of the screen, as the one that asks for a tap to go on, and a parchment of a skeleton
    // that comes down over it.
    addLabel(screen_, "Tap to go on", FntName::Title, screenCenter());
    addSkeleton(screen_, "ui_battle", "victory.json", screenCenter().shifted(0, 150));
    session_.wait(0.1f);
    EXPECT_THAT(covered(), ElementsAre("Tap to go on under paper"));
}

TEST_F(StrayTextsTest, AMapTextThatTheScreensButtonsHideWhereverTheMapIsDraggedIsCovered) {
    // A map that scrolls under a bar of buttons, and one that fits its view and so cannot be dragged at all.
    const auto addMap = [&](Size container) {
        auto* view = add(screen_, ScrollView::create(screenSize(960, 576), ScrollView::Direction::Both), at(0, 0));
        view->setContainerSize(screenSize(container.width, container.height));
        view->setContentOffset(view->minContainerOffset());
        return view->getContainer();
    };
    Node* tall = addMap({960, 900});
    addLabel(tall, "Low on a tall map", FntName::Title, at(100, 10).anchored(0, 0));
    Node* flat = addMap({960, 576});
    addLabel(flat, "Low on a map that fits", FntName::Title, at(400, 10).anchored(0, 0));
    addLabel(flat, "High on a map that fits", FntName::Title, at(100, 400).anchored(0, 0));
    addLabel(flat, "Under the bubble", FntName::Title, at(640, 400).anchored(0, 0));
    // The bar lies in a layer of its own, as the map screens' button bar does; the bubble lies on the screen itself.
    Layer* bar = add(screen_, Layer::create(), at(0, 0));
    for (int x = 60; x < 960; x += 100) addButton(bar, "ui_handbook.png", onScreen(x, 48), {});
    addPanel(screen_, "frame_down.png", screenSize(250, 100), onScreen(750, 410));
    // A dialog over the map and a lesson's hint hide it on purpose.
    addLabel(flat, "Under a dialog", FntName::Title, at(100, 250).anchored(0, 0));
    Layer* dialog = add(screen_, make<NoTouchLayer>(screen_), at(0, 0));
    addPanel(dialog, "ui_paper_9.png", screenSize(300, 60), onScreen(200, 260));
    session_.wait(0.1f);
    EXPECT_THAT(covered(), ElementsAre("Low on a map that fits under ui_handbook.png wherever the view is dragged",
                                       "Under the bubble under frame_down.png wherever the view is dragged"));
}

TEST_F(StrayTextsTest, AWordThatRunsOverAPictureBesideItOnItsBoardIsCrowded) {
    // Rows of an icon and a word, as a unit's ratings are: one word clear of its icon, and one that runs over it.
    Node* board = addBoard({400, 200});
    addPicture(board, "handbook_att_0.png", at(60, 150));
    addLabel(board, "Clear", FntName::Content, at(82, 150).anchored(0, 0.5));
    addPicture(board, "handbook_att_0.png", at(60, 100));
    addLabel(board, "Over the heart", FntName::Content, at(70, 100).anchored(0, 0.5));
    // A count hugs the picture of what it counts.
    addPicture(board, "handbook_att_1.png", at(200, 150));
    addLabel(board, "x3", FntName::Content, at(214, 150).anchored(0, 0.5));
    // A caption written on its picture or on its button is no crowding, nor is a picture of another board or dialog,
    // nor art larger than an icon that frames the board.
    addPicture(board, "ui_cloth_right.png", at(360, 100));
    addLabel(board, "Beside the curtain", FntName::Content, at(330, 20));
    addLabel(addPicture(board, "handbook_att_2.png", at(270, 150)), "On it", FntName::Content, at(17, 17));
    addCaption(addButton(board, "btn_yellow_normal.png", at(300, 60), {}), "ui_button_yes");
    Layer* dialog = add(screen_, Layer::create(), at(0, 0).z(5));
    addLabel(dialog, "Over a picture under the dialog", FntName::Content, onScreen(300, 288).anchored(0, 0.5));
    addPicture(screen_, "handbook_att_3.png", onScreen(310, 288));
    session_.wait(0.1f);
    EXPECT_THAT(crowded(), ElementsAre("Over the heart near handbook_att_0.png"));
}

TEST_F(StrayTextsTest, AWordOnAPlateRunsOverAPictureThatReachesPastThePlatesEnd) {
    // A row laid on a screen wider than the art: the icon's middle lies past the plate's end, on the panel under it.
    addBoard({400, 200});
    Node* row = add(screen_, Node::create(), at(0, 0));
    const Rect plate = addPicture(row, "handbook_line.png", onScreen(480, 320))->getBoundingBox();
    addPicture(row, "handbook_att_0.png", at(plate.minX() - 4, plate.midY()));
    addLabel(row, "Over the heart", FntName::Content, at(plate.minX() + 2, plate.midY()).anchored(0, 0.5));
    // A plate drawn over a picture of the panel hides it under the words written on the plate.
    addPicture(row, "handbook_att_2.png", onScreen(440, 250));
    Sprite* title = addPicture(row, "popup_props_title_bg.png", onScreen(480, 250));
    addLabel(title, "Written on the plate", FntName::Content, centerOf(title));
    session_.wait(0.1f);
    EXPECT_THAT(crowded(), ElementsAre("Over the heart near handbook_att_0.png"));
}

TEST_F(StrayTextsTest, TextsThatTouchOrStandTooCloseOnOneLineAreCrowded) {
    Node* board = addBoard({500, 240});
    const auto inkOf = [](const Label* label) { return label->getNodeToWorldTransform().apply(label->getInkRect()); };
    // The second text's letters begin that far, in design units, past the first one's: after them on their line, or
    // under them.
    const auto addPair = [&](float y, const char* first, const char* second, float gap, bool under) {
        const Label* one = addLabel(board, first, FntName::Content, at(100, y));
        Label* other = addLabel(board, second, FntName::Content, at(100, y));
        const Rect a = inkOf(one), b = inkOf(other);
        other->setPosition(other->getPosition() +
                           (under ? Vec2(0, a.minY() - gap - b.maxY()) : Vec2(a.maxX() + gap - b.minX(), 0)));
    };
    addPair(220, "Velho Alder", "Irmã Maud", 3, false);
    addPair(190, "Far", "apart", 8, false);
    addPair(160, "Over", "lapping", -4, false);
    // Parts of one line written apart, as a value in another colour, stand as close as letters.
    addPair(130, "Score: ", "0", 0, false);
    addPair(100, "519", "+10", -1, false);
    // Lines above one another may stand closer than a word's space, but not on each other.
    addPair(70, "An upper line", "a lower line", 1, true);
    addPair(25, "A line", "on a line", -2, true);
    session_.wait(0.1f);
    EXPECT_THAT(crowded(),
                ElementsAre("Velho Alder near \"Irmã Maud\"", "Over near \"lapping\"", "A line near \"on a line\""));
}

} // namespace
