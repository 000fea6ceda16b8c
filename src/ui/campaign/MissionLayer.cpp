/*
 * Shows the scrolling world map of the normal or hard campaign. `init` builds the map, tabs and
 * buttons, then `setMode` settles which campaign is shown and has `setMapView` redraw roads,
 * names, flags and scenery from that chain's progress. Tapping a flag opens the level dialog for
 * the map and the current mode. Each time the screen is entered, at most one thing asks for
 * attention: a due lesson comes first, then the activity prompt, then a promotion, and last the
 * video prompt.
 */
#include "ui/campaign/MissionLayer.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/screens/CrystalWidget.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"
#include "framework/AudioMgr.h"
#include "framework/ResolutionMgr.h"
#include "framework/SkAnimate.h"
#include "tasks/ActivityMgr.h"
#include "tasks/screens/ActivityPromptDialog.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/MenuButtonLayer.h"
#include "ui/ModeLayer.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelLayer.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/MapScreenParts.h"
#include "ui/campaign/Mission.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kMapPicture[] = "images/ui_mission_bg.png";
constexpr char kPage[] = "um_page_MapScene";

// As measured on the drawing: from its top left corner, inside a margin of 50.
constexpr Vec2 kFlags[Mission::kMapCount] = {{116, 339}, {155, 541}, {342, 588}, {294, 416}, {478, 350},
                                             {504, 522}, {687, 569}, {823, 445}, {697, 329}, {756, 186},
                                             {721, 42},  {572, 141}, {405, 74},  {321, 177}, {187, 160}};
// Road `i` leads from flag `i + 1` to flag `i + 2`, which is why there is one entry fewer than
// there are maps.
constexpr Vec2 kRoads[Mission::kMapCount - 1] = {{100, 469}, {247, 625}, {319, 530}, {385, 405}, {492, 464},
                                                 {595, 577}, {755, 537}, {759, 418}, {719, 285}, {764, 141},
                                                 {653, 121}, {489, 137}, {375, 144}, {254, 192}};
constexpr Vec2 kPlaceNames[] = {{133, 338}, {208, 521}, {424, 622}, {503, 354}, {674, 645},
                                {726, 328}, {528, 24},  {352, 147}, {206, 106}};

// Turns a measurement from the top left into a position from the bottom left. Flag 1 at (116, 339)
// becomes (166, 446), and `flagPosition` then lowers it by 25 to (166, 421).
Vec2 onMap(Vec2 measured) { return {measured.x + 50, 835 - measured.y - 50}; }
// `mapIndex` counts from 1 and is not checked; callers keep it between 1 and `kMapCount`.
Vec2 flagPosition(int mapIndex) { return onMap(kFlags[mapIndex - 1]) - Vec2(0, 25); }
float mapScale() { return corvane::ResolutionMgr::getInstance()->getMaxScale(); }

bool isHardOpen() {
    const Mission* normal = LevelTunables::getMission(GameMode::kNormal);
    return normal && normal->getIsFinished();
}

// A flag's stars count the map's levels won with the full rating, not the stars earned: ratings of
// 3, 3 and 2 light two stars.
int countPerfectLevels(int mapIndex, const std::string& mode) {
    int count = 0;
    for (int subLevel = 1; subLevel <= Mission::kLevelsPerMap; ++subLevel) {
        count +=
            LevelTunables::getLevelInfoByGlobal(LevelTunables::getGlobalLevel(mapIndex, subLevel, mode)).stars == 3;
    }
    return count;
}

// A tutorial key with the function that puts its lesson on the screen. The `atButton` and `atFlag`
// wrappers give the differing tutorial functions one signature, so that they fit in one table.
struct Lesson {
    const char* key;
    void (*add)(Node* screen, Vec2 firstFlag);
};

template <void (*addStep)(Node*, int)>
void atButton(Node* screen, Vec2) {
    addStep(screen, TutorialAdapter::kZ);
}

template <void (*addStep)(Node*, int, Vec2)>
void atFlag(Node* screen, Vec2 flag) {
    addStep(screen, TutorialAdapter::kZ, flag);
}

// Table order is lesson order: the first one still needed wins, and later ones wait. The pet
// choice comes last and also requires the egg lesson to be done, as that one is not part of this
// table.
const Lesson* dueLesson() {
    static constexpr Lesson kLessons[] = {
        {TutorialKey::kSelectFirstLevel, atFlag<TutorialAdapter::add_select_first_level>},
        {TutorialKey::kSelectTalent, atButton<TutorialAdapter::add_select_talent>},
        {TutorialKey::kSelectSecondLevel, atFlag<TutorialAdapter::add_select_second_level>},
        {TutorialKey::kEnterHero, atButton<TutorialAdapter::add_enter_hero>},
        {TutorialKey::kEnterPet, atButton<TutorialAdapter::add_enter_pet>},
    };
    static constexpr Lesson kChoosePet{TutorialKey::kEnterHeroChoosePet,
                                       atButton<TutorialAdapter::add_enter_hero_choose_pet>};
    for (const Lesson& lesson : kLessons) {
        if (TutorialAdapter::needTutorial(lesson.key)) return &lesson;
    }
    const bool hasHatched = !TutorialAdapter::needTutorial(TutorialKey::kIncubateEgg);
    return hasHatched && TutorialAdapter::needTutorial(kChoosePet.key) ? &kChoosePet : nullptr;
}

} // namespace

MissionLayer::MissionLayer() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/ui/root_ui_choose_level.plist");
}

MissionLayer::~MissionLayer() { TextureCache::getInstance()->removeTextureForKey(kMapPicture); }

bool MissionLayer::init() {
    if (!GameUILayer::init()) return false;
    addMap();
    addTabs();
    addBackButton(this);
    addChild(CrystalWidget::createWithShopButton());
    menuButtonLayer_ = MenuButtonLayer::create();
    addChild(menuButtonLayer_);

    // Copied into a string because the getters return references and the next statement clears one
    // of the sources.
    const std::string mode =
        LevelTunables::getMode().empty() ? LevelTunables::getPreBattleMode() : LevelTunables::getMode();
    LevelTunables::setPreBattleMode("");
    // Comes last, since it draws on the map and fades the tabs, which must exist by then.
    setMode(mode);
    return true;
}

void MissionLayer::addMap() {
    const Vec2 view = toScreen({960, 576});
    scrollView_ = ScrollView::create({view.x, view.y}, ScrollView::Direction::Both);
    scrollView_->setBounceable(false);
    addChild(scrollView_);
    mapBackground_ = addPicture(scrollView_->getContainer(), kMapPicture, Spot({0, 0}, mapScale()).anchored(0, 0));
    // The bounding box includes the map's scale, so the scroll range matches the size on the
    // screen, not that of the picture file.
    scrollView_->setContainerSize(mapBackground_->getBoundingBox().size);
}

void MissionLayer::addTabs() {
    Node* background = addPicture(this, "mission_tab_bg.png", onScreen(177, 526));
    normalTab_ = addButton(this, "ui_tab_normal_btn.png", onScreen(151, 526), [this] { onNormal(); });
    hardTab_ = addButton(this, "ui_tab_hard_btn.png", onScreen(228, 526), [this] { onHard(); });
    for (Node* part : {background, normalTab_, hardTab_}) part->setVisible(isHardOpen());
}

void MissionLayer::onNormal(Ref*) {
    setMode(GameMode::kNormal);
    UIToast::showKey(this, "toast_select_normal");
}

void MissionLayer::onHard(Ref*) {
    // Without this check `setMode` would fall back to the normal campaign while the toast
    // announced the hard one.
    if (!isHardOpen()) {
        corvane::AudioMgr::getInstance()->playEffect("ui_pop_menu");
        UIToast::showKey(this, "toast_lock_hard");
        return;
    }
    UIToast::showKey(this, "toast_select_hard");
    setMode(GameMode::kHard);
}

void MissionLayer::setMode(const std::string& mode) {
    // Any mode other than normal, even an empty one, leads to the hard campaign once that is open,
    // and to the normal one before.
    const bool hard = mode != GameMode::kNormal && isHardOpen();
    mode_ = hard ? GameMode::kHard : GameMode::kNormal;
    // Reads `mode_`, so the mode has to be set first.
    setMapView();
    normalTab_->setOpacity(hard ? 127 : 255);
    hardTab_->setOpacity(hard ? 255 : 127);
}

// Rebuilds everything on the map from scratch, which is why the old children go first. Roads are
// added before flags, so that the flags lie over them.
void MissionLayer::setMapView() {
    mapBackground_->removeAllChildren();
    const Mission* chain = LevelTunables::getMission(mode_);
    const int current = chain ? chain->unlockLevel() : 1;
    // `current` can be 16 when the campaign is finished. The clamped value keeps the table lookups
    // in range, while the raw one is compared below, so that no flag is then marked as the latest.
    const int reached = std::clamp(current, 1, Mission::kMapCount);

    for (int road = 0; road < reached - 1; ++road) {
        addPicture(mapBackground_, corvane::format("ui_map_line_%d.png", road), onMap(kRoads[road]));
    }
    // All nine names are shown whatever the progress is; their text keys count from 1.
    for (int place = 1; const Vec2 position : kPlaceNames) {
        addText(mapBackground_, corvane::format("map_place_name_%d", place++), FntName::Title,
                Spot(onMap(position), 4.f / 9).anchored(0, 1));
    }
    for (int mapIndex = 1; mapIndex <= reached; ++mapIndex) createLevelUI(mapIndex, mapIndex == current);
    moveToCurrentLevel(onMap(kFlags[reached - 1]));
    addScenery();
}

void MissionLayer::addScenery() {
    loopAnimation(addSkeleton(mapBackground_, "ui", "worldmap.json", at(50, 50)));
    if (SkeletonAnimation* volcano = addSkeleton(mapBackground_, "ui", "volcano_worldmap.json", at(50, 50))) {
        // Plays the eruption once, waits four seconds and starts over, unlike the world map
        // animation, which loops without a pause.
        volcano->runAction(repeatForever(sequence(SkAnimate::createFor(volcano, "animation"), delay(4))));
    }
}

void MissionLayer::levelModeVisiable(int mode) {
    constexpr int kViews = 4;
    for (int tag = 0; tag < kViews; ++tag) {
        if (Node* view = getChildByTag(tag)) view->setVisible(tag == mode);
    }
}

void MissionLayer::createLevelUI(int mapIndex, bool isCurrent) {
    // The flags are children of the scaled map, so dividing by its scale cancels it out. With a
    // map scale of 1.5 and a minimum scale of 1.2, the flag gets 0.8 and appears at 1.2.
    const Spot spot(flagPosition(mapIndex), minScale() / mapScale());
    addMapFlag(mapBackground_, spot, mapIndex, isCurrent, countPerfectLevels(mapIndex, mode_),
               [this, mapIndex] { openMap(mapIndex); });
}

void MissionLayer::moveToCurrentLevel(Vec2 point) {
    // The offset that would bring the point to the middle of the screen, then limited so that no
    // edge of the map comes into view. If the middle were (480, 288) at scale 1, flag 1 at (166,
    // 446) would ask for (314, -158), and x would be cut to 0.
    const Vec2 centred = toScreen({480, 288}) - point * mapScale();
    const Vec2 limit = scrollView_->minContainerOffset();
    scrollView_->setContentOffset(
        {std::min(0.f, std::max(centred.x, limit.x)), std::min(0.f, std::max(centred.y, limit.y))});
}

void MissionLayer::openMap(int mapIndex) {
    // The hint layer of the first two level lessons points at a flag, so it is taken away before
    // the level dialog opens.
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectFirstLevel) ||
        TutorialAdapter::needTutorial(TutorialKey::kSelectSecondLevel)) {
        removeChildByName(TutorialAdapter::kLayerName);
    }
    add(this, LevelLayer::create(this, mapIndex, mode_), at(0, 0).named("level_layer"));
}

void MissionLayer::onEnter() {
    GameUILayer::onEnter();
    // During a lesson neither the back key listener nor any popup is set up. Otherwise the
    // listener goes first, because `showPromotion` asks whether the screen holds the back key. The
    // chain of conditions stops at the first popup that was shown.
    if (!onTeach()) {
        setKeyBackListener();
        if (!onActivityToast() && !onDialog()) menuButtonLayer_->showVideoPrompt();
    }
    StatisticAdapter::beginLogPageView(kPage);
}

bool MissionLayer::isInTeach() const { return dueLesson() != nullptr; }

bool MissionLayer::onTeach() {
    const Lesson* lesson = dueLesson();
    // Both flag lessons concern map 1, which holds levels 1 to 3. The position is converted at
    // this moment because it depends on how far the map is scrolled.
    if (lesson) lesson->add(this, mapBackground_->convertToWorldSpace(flagPosition(1)));
    return lesson != nullptr;
}

bool MissionLayer::onActivityToast() {
    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(ActivityName::kExtDrop);
    // The activity must exist and be within either of its two time windows, and the dialog's
    // static switch must still be on.
    if (!activity || !(activity->isInTime() || activity->isInTime2()) || !ActivityPromptDialog::isShowExpDrop)
        return false;
    add(this, ActivityPromptDialog::create(this, ActivityPromptType::ExtDrop), at(0, 0));
    return true;
}

bool MissionLayer::onDialog() {
    const auto gate = static_cast<int>(GlobalConfig::getInstance()->getFloatValue("mission_dialog_unlock_level"));
    const bool isGated = BuildConfig::getInstance()->getValue("channelId") == BuildConfig::kTelecomChannel;
    // The level gate applies to one channel only; elsewhere promotions may appear from the start.
    // `showPromotion` stands last because it opens the dialog, so it must not run while the gate
    // is closed.
    return (!isGated || LevelTunables::isPassedLevel(gate)) && showPromotion(this);
}

void MissionLayer::onExit() {
    GameUILayer::onExit();
    // Closes the page view begun in `onEnter`; both use the same page name, so the two calls have
    // to stay paired.
    StatisticAdapter::endLogPageView(kPage);
}

void MissionLayer::onBack(Ref*) {
    playButtonSound();
    replaceScreen(ModeLayer::create());
}

void MissionLayer::onBackground() { menuButtonLayer_->onBackground(); }
