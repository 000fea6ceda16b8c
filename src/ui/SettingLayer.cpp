/*
 * Builds the settings panel and puts a switch's change into force as soon as it is pressed.
 * Captions are entered in texts_ with their string key and font as they are made, so that a new
 * language can redraw them in place. The choice of a language comes back as a notification, heard
 * between onEnter and onExit, and runs through onSelect to updateView.
 */
#include "ui/SettingLayer.h"

#include "app/BuildConfig.h"
#include "app/bridges/LogIn.h"
#include "engine/platform/Platform.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/QVPrefsManager.h"
#include "framework/SysUtil.h"
#include "tasks/ActivityMgr.h"
#include "ui/Layout.h"
#include "ui/MainmenuLayer.h"
#include "ui/SelectLanguageDialog.h"

using namespace corvane;
using namespace engine;
using namespace ui;

namespace {

constexpr char kAutoSyncKey[] = "preference_auto_sync";
constexpr int kSecretPresses = 7;
constexpr int kSecretTaps = 10;

bool toggleAutoSync(bool on) {
    playButtonSound();
    CVUserDefault::setBoolForKey(kAutoSyncKey, on);
    return on;
}

/// One operator's payment kit decides about the sound itself.
bool mayChangeAudio() { return !BuildConfig::getInstance()->isYdjdPayEnable(); }

} // namespace

bool SettingLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    addPaperPanel();
    addCloseButton();
    addTitleWithGesture();

    const AudioMgr& audio = *AudioMgr::getInstance();
    const BuildConfig& build = *BuildConfig::getInstance();
    // The switch is kept because its right edge places a button further down: that button is
    // anchored by its own right edge, 2 past the switch, rounded to a whole number.
    MenuItem* sound = addSwitch("sound", 253, {469, 235}, audio.getSEOn(), [this](bool on) { return toggleSound(on); });
    addSwitch("music", 193, {468, 178}, audio.getBGMOn(), [this](bool on) { return toggleMusic(on); });
    if (build.isTencentChannel()) {
        // Syncing counts as on until the player has stored a choice.
        addSwitch("auto_sync_preference_des", 133, {468, 121}, CVUserDefault::getBoolForKey(kAutoSyncKey, true),
                  toggleAutoSync);
    }

    // The language button wins over the account buttons if a debug build is also a Tencent one.
    if (build.isDebugChannel() || build.isGooglePlayChannel()) {
        addTextButton("setting_language", 280, 73, 0.5,
                      withSound([] { showOnScene(SelectLanguageDialog::create(KslPrefs::getLocale())); }));
    } else if (build.isTencentChannel()) {
        addTextButton("setting_logout", 70, 58, 0, [this] { logOut(); });
        addTextButton("restore_preference_des", std::trunc(sound->getBoundingBox().maxX() + 2), 58, 1, playButtonSound);
    }
    setKeyBackListener();
    popIn();
    return true;
}

void SettingLayer::addTitleWithGesture() {
    auto* title = addTitle(StringTunables::getString("setting_title"))->getChildByName<Label>("title");
    texts_.push_back({title, "setting_title", FntName::Title});
    TouchListener* taps = title->addTouchListener([this, title](const Touch& touch) {
        if (!title->containsWorldPoint(touch.getLocation())) return false;
        // Equality makes the tenth tap post once; the eleventh does nothing. The count lives as
        // long as the layer.
        if (++titleTapCount_ == kSecretTaps) postNotification(Notify::kMissionUnlockLevel);
        return true;
    });
    // The touch goes on to whatever else listens, so counting taps takes nothing from other
    // controls.
    taps->swallows = false;
}

// The caption hangs from captionTop by its upper left corner, while position belongs to the
// switch, which is named after the key, such as "sound_switch".
MenuItem* SettingLayer::addSwitch(const std::string& key, float captionTop, Vec2 position, bool isOn,
                                  std::function<bool(bool)> onToggle) {
    Label* caption = addText(contentPanel_, key, FntName::Button, at(72, captionTop).anchored(0, 1));
    texts_.push_back({caption, key, FntName::Button});
    return addCheckBox(contentPanel_, isOn, Spot(position).named(key + "_switch"), std::move(onToggle));
}

void SettingLayer::addTextButton(const std::string& key, float x, float y, float anchorX, MenuCallback onTap) {
    MenuItem* button =
        addButton(contentPanel_, "btn_yellow_normal.png", at(x, y).anchored(anchorX, 0.5), std::move(onTap));
    texts_.push_back({addCaption(button, key), key, FntName::Button});
}

// Returns the state that is in force, not the one asked for, so a refused change reports the old
// state. Presses are counted in both directions, and even when the audio may not be changed.
bool SettingLayer::toggleSound(bool on) {
    if (mayChangeAudio()) {
        playButtonSound();
        AudioMgr::getInstance()->setSEOn(on);
    }
    if (++soundPressCount_ == kSecretPresses) {
        postNotification(Notify::kLogInfo);
        platform::showMessageBox(BuildConfig::getInstance()->getChannelId(), SysUtil::getVersion());
    }
    return AudioMgr::getInstance()->getSEOn();
}

bool SettingLayer::toggleMusic(bool on) {
    if (mayChangeAudio()) {
        playButtonSound();
        AudioMgr::getInstance()->setBGMOn(on);
    }
    if (++musicPressCount_ == kSecretPresses) {
        // The first call acts on the running game, and the second stores the choice.
        setCVLogEnable(true);
        CVUserDefault::setBoolForKey("logEnable", true);
    }
    return AudioMgr::getInstance()->getBGMOn();
}

void SettingLayer::logOut() {
    // A pending flush is carried out before the logout, and its flag is cleared so that it is not
    // done twice.
    if (QVPrefsManager* save = QVPrefsManager::getInstance(); save->getNeedFlush()) {
        save->didFlush();
        save->setNeedFlush(false);
    }
    AudioMgr::getInstance()->stopBGM(true);
    LogIn::logout();
    onBack();
}

void SettingLayer::onEnter() {
    NoTouchLayer::onEnter();
    observe(Notify::kLanguageSelected, [this](const Value& locale) { onSelect(locale.asString()); });
}

void SettingLayer::onExit() {
    NoTouchLayer::onExit();
    unobserveAll();
}

void SettingLayer::onSelect(const std::string& locale) {
    // Choosing the present language again costs no reload.
    if (locale.empty() || locale == KslPrefs::getLocale()) return;
    cvlog("select locale : %s", locale);
    // The strings must be reloaded before updateView, which looks the texts up again by key.
    StringTunables::releaseBMFont();
    StringTunables::reload(locale);
    updateView();
    ActivityMgr::getInstance()->downloadAllActivityImages();
}

void SettingLayer::updateView() {
    // The labels are plain pointers, so each must stay in the panel as long as its entry is in
    // texts_.
    for (const Text& text : texts_) relocalize(text.label, text.key, text.font);
    // The cast gives null when the layer below is not the main menu, and then only this panel is
    // redrawn.
    if (auto* home = dynamic_cast<MainmenuLayer*>(bottomLayer_.get())) home->updateView();
}
