/*
 * Builds a map screen from a Chart: background, header buttons and one flag for each level
 * reached, with stars and a possible "new" mark. Subclasses supply the decoration of the flags,
 * the level card and an optional lesson. Two limits apply to a level: the mission chain decides
 * whether it has a flag, and the configured open level decides whether a tap opens its card or
 * only shows a toast. The sprite frames are loaded in the constructor, before init places any
 * picture.
 */
#include "modes/screens/ModeMapLayer.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/screens/CrystalWidget.h"
#include "engine/render/TextureCache.h"
#include "framework/CVUserDefault.h"
#include "ui/MenuButtonLayer.h"
#include "ui/MessageDialog.h"
#include "ui/ModeLayer.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/MapScreenParts.h"
#include "ui/campaign/Mission.h"

using namespace engine;
using namespace ui;
using corvane::CVUserDefault;

ModeMapLayer::ModeMapLayer(Chart chart) : chart_(std::move(chart)) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/ui/root_ui_choose_level.plist");
}

// The texture is removed under the same path that init used for the background, so both must go
// through mapPicture().
ModeMapLayer::~ModeMapLayer() { TextureCache::getInstance()->removeTextureForKey(mapPicture()); }

bool ModeMapLayer::init() {
    if (!GameUILayer::init()) return false;
    addBackground(this, mapPicture());
    setMapView();
    addBackButton(this);
    addHeaderButton("endless_rule_icon.png", "dialog_rule_btn", 154, [this] {
        showOnScene(MessageDialog::create(this, StringTunables::getString("dialog_rule_title"),
                                          StringTunables::getString("dialog_" + chart_.mode + "_rule"), 20));
    });
    addChild(CrystalWidget::createWithShopButton());
    // onEnter and onBackground use this pointer without a check, so init must have succeeded
    // before either runs.
    addChild(menuButtonLayer_ = MenuButtonLayer::create());
    return true;
}

void ModeMapLayer::addHeaderButton(const std::string& picture, const std::string& captionKey, float x,
                                   MenuCallback onTap) {
    MenuItem* button = addButton(this, picture, onScreen(x, 526), withSound(std::move(onTap)));
    addText(button, captionKey, FntName::Title, centerOf(button).shifted(0, -31).scaled(5.f / 9));
}

void ModeMapLayer::setMapView() {
    const Mission* chain = LevelTunables::getMission(chart_.mode);
    // Without a mission chain only level 1 gets a flag. The loop stops at kRankedLevels because
    // chart_.flags has no more entries; if `latest` lies beyond that, no flag is marked as the
    // latest.
    const int latest = chain ? chain->unlockLevel() : 1;
    for (int level = 1; level <= std::min(latest, kRankedLevels); ++level) {
        const auto [x, y] = chart_.flags[level - 1];
        const int stars =
            LevelTunables::getLevelInfoByGlobal(LevelTunables::getGlobalLevel(level, 0, chart_.mode)).stars;
        // Chart positions count down from the top, while the screen counts up from the bottom,
        // hence the subtraction from 576.
        MenuItem* flag = addMapFlag(this, onScreen(x, 576 - y - chart_.flagDrop), level, level == latest, stars,
                                    [this, level] { onLevelSelected(level); });
        // The stored value defaults to true, so the mark shows until the level has been opened
        // once.
        if (announcesLevel(level) && CVUserDefault::getBoolForKey(newMarkKey(level), true))
            addCaption(addPicture(flag, "ui_icon_new.png", {50, 146}), "ui_new_mark", FntName::Button, 0.6f);
        decorateFlag(flag, level);
    }
}

int ModeMapLayer::openLevel() const {
    return GlobalConfigAdapter::getInstance()->getIntValue(chart_.mode + "_open_level");
}

bool ModeMapLayer::announcesLevel(int level) const {
    const BuildConfig& build = *BuildConfig::getInstance();
    return (build.isGooglePlayChannel() || build.isIOS()) && level == openLevel();
}

// Mode and level are both part of the key, so each newly opened level starts with its own mark.
// Changing the format would bring back marks that players have already cleared.
std::string ModeMapLayer::newMarkKey(int level) const {
    return corvane::format("new_icon_%s_level_%d", chart_.mode, level);
}

// A level can have a flag and still lie past the open level. That test comes first, so such a tap
// neither clears a mark nor creates a card.
void ModeMapLayer::onLevelSelected(int level) {
    if (level > openLevel()) {
        UIToast::showKey(this, "ui_button_coming_soon", 2);
        return;
    }
    if (announcesLevel(level)) {
        CVUserDefault::setBoolForKey(newMarkKey(level), false);
        CVUserDefault::flush();
    }
    showOnScene(createLevelCard(level));
}

void ModeMapLayer::onEnter() {
    GameUILayer::onEnter();
    // The order is a priority: the promotion is tried only if no lesson was shown, and the video
    // prompt only if showPromotion returns false too.
    if (!onTeach() && !showPromotion(this)) menuButtonLayer_->showVideoPrompt();
    StatisticAdapter::beginLogPageView(chart_.analyticsPage);
}

void ModeMapLayer::onExit() {
    GameUILayer::onExit();
    StatisticAdapter::endLogPageView(chart_.analyticsPage);
}

void ModeMapLayer::onBack(Ref*) {
    playButtonSound();
    replaceScreen(ModeLayer::create());
}

void ModeMapLayer::onBackground() { menuButtonLayer_->onBackground(); }
