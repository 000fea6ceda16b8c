/*
 * Runs the home screen: an animated picture with a touch area that leads into the game, and
 * buttons and extras that depend on the build's channel. init() builds the nodes, and updateView()
 * later changes the animation and labels to another language without rebuilding them. onEnter()
 * and onExit() bracket the page statistics and the banner. On the Tencent channel a player's
 * picture comes from a file cache, and while it is being downloaded a guest picture is shown and a
 * timer looks for the file.
 */
#include "ui/MainmenuLayer.h"

#include <cstdlib>
#include <set>

#include "app/BuildConfig.h"
#include "app/StatManager.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "app/bridges/AndroidUtil.h"
#include "app/bridges/Java.h"
#include "app/bridges/LogIn.h"
#include "app/bridges/Pay.h"
#include "arena/RankListAdapter.h"
#include "economy/MXUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "framework/CVUserDefault.h"
#include "framework/FileDownloader.h"
#include "framework/FileUtil.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/MD5.h"
#include "framework/Notifications.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/ModeLayer.h"
#include "ui/SettingLayer.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace corvane;
using namespace engine;
using namespace ui;

namespace {

constexpr char kBackground[] = "images/ui_home_page.png";
constexpr char kSharePicture[] = "images/facebook.png";
constexpr char kShareDotKey[] = "fb_dot_visiable";
constexpr char kPage[] = "MainScene";
constexpr char kAvatarPoll[] = "avatar";
constexpr float kCaptionScale = 23.f / 24;
constexpr float kAvatarWidth = 60;
constexpr char kMotto[] = "logo_motto";
constexpr float kMottoScale = 0.8f;
constexpr float kRibbonWidth = 230;

const BuildConfig& build() { return *BuildConfig::getInstance(); }

// The full scale is restored before fitting, because shrinkToWidth() can only make a node smaller.
// Otherwise a motto shrunk for a long text would stay small after a change to a shorter one.
void fitMotto(Label* motto) {
    motto->setScale(kMottoScale);
    shrinkToWidth(motto, kRibbonWidth);
}

// A file that cannot be read and bytes that cannot be decoded both give null, which lets the
// avatar timer simply try again.
Texture* readTexture(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    Image image = bytes ? Image::decode(*bytes) : Image();
    return image.isEmpty() ? nullptr : Texture::createWithImage(std::move(image), 1);
}

// Brings the picture to 60 design units wide whatever its own size: at a minScale() of 1, one 120
// wide gets a scale of 0.5. The height follows by the same factor.
void fitAvatar(Sprite* avatar) { avatar->setScale(kAvatarWidth * minScale() / avatar->getContentSize().width); }

} // namespace

MainmenuLayer::MainmenuLayer() { CVUserDefault::flush(); }

// The share picture leaves the texture cache with the layer, while the background leaves it
// earlier, in onExit().
MainmenuLayer::~MainmenuLayer() { TextureCache::getInstance()->removeTextureForKey(kSharePicture); }

bool MainmenuLayer::init() {
    if (!GameUILayer::init()) return false;
    addBackground(this, kBackground);
    homeAnimation_ = addSkeleton(this, "ui", "home.json", screenCenter());
    if (homeAnimation_) {
        // Replaces the single scale from screenCenter() with one for each axis, so the animation
        // stretches with the window.
        homeAnimation_->setScale(toScreen({1, 1}).x, toScreen({1, 1}).y);
        Node* ribbon = Node::create();
        // The motto hangs on a node tied to the bone, so it moves with the ribbon in the
        // animation. Without the skeleton there is no motto, and updateView() allows for that.
        homeAnimation_->bindNodeToBone(ribbon, "motto");
        motto_ = addMotto(ribbon, {0, 0});
    }
    playLocaleAnimation();
    // The listener hears touches anywhere on the screen, so it must not swallow them, or the ones
    // it accepts would be kept from other listeners.
    addTouchListener(onScreenTouched)->swallows = false;
    addButtons();
    if (build().isTencentChannel()) {
        // Both calls belong together: the timer that addAvatar() may start also uses the label
        // that addNickname() makes.
        addAvatar();
        addNickname();
        showNoticeOnce();
    }
    return true;
}

void MainmenuLayer::addButtons() {
    const bool usesIcons = build().isGooglePlayChannel();
    MenuItem* settings = addButton(this, usesIcons ? "ui_setting_btn.png" : "home_btn.png", onScreen(70, 537),
                                   withSound([this] { onSettingClicked(); }));
    // Only the text button gets a caption. With the icon there is no label, and relocalize()
    // ignores null.
    if (!usesIcons) settingLabel_ = addCaption(settings, "ui_setting_btn", FntName::Button, kCaptionScale);

    MenuItem* share =
        addPlainButton(this, kSharePicture, onScreen(140, 537).named("FBBtn"), withSound(onFacebookClicked));
    // The layer's direct child is the menu and not the button, so the menu needs the name too if
    // it is to be found from the layer.
    share->getParent()->setName("FBBtn");
    share->setVisible(usesIcons);
    // Shown until the first tap, as the stored flag counts as true while it is missing.
    // onFacebookClicked() finds the dot by this name, so the two must agree.
    addPicture(share, "red_dot.png", at(4, 42).named("redDot"))
        ->setVisible(CVUserDefault::getBoolForKey(kShareDotKey, true));

    if (build().isAboutShowEnable()) {
        // Where the share button at 140 is visible, this one moves right from 190 to 236 to make
        // room.
        MenuItem* about =
            addButton(this, "home_btn.png", onScreen(usesIcons ? 236 : 190, 537), withSound(onContactClicked));
        contactLabel_ = addCaption(about, "ui_contact_btn", FntName::Button, kCaptionScale);
    }
    if (build().isTelecomPayEnable() || build().isYdjdPayEnable()) {
        addButton(this, "moregame.png", onScreen(80, 38), withSound(onMoreGameClicked));
    }
}

void MainmenuLayer::playLocaleAnimation() {
    if (!homeAnimation_) return;
    const std::string locale = KslPrefs::getLocale();
    // The old loop repeats forever, so without this a change of language would leave two
    // animations running on one skeleton.
    homeAnimation_->stopAllActions();
    // Each language's animation shows its own word on the button.
    static const std::set<std::string> ownAnimations{"ru", "de", "pt", "sp"};
    // An empty locale or "cn" plays "cn", "cht" plays "tw", and "de" plays its own; one that is
    // not listed, such as "fr", falls back to "en".
    loopAnimation(homeAnimation_, locale.empty() || locale == "cn" ? "cn"
                                  : locale == "cht"                ? "tw"
                                  : ownAnimations.contains(locale) ? locale
                                                                   : "en");
}

Label* MainmenuLayer::addMotto(Node* parent, const Vec2& ribbon) {
    Label* motto = addText(parent, kMotto, FntName::Button, at(ribbon.x, ribbon.y));
    fitMotto(motto);
    return motto;
}

void MainmenuLayer::updateView() {
    playLocaleAnimation();
    relocalize(motto_, kMotto, FntName::Button);
    if (motto_) fitMotto(motto_);
    relocalize(settingLabel_, "ui_setting_btn", FntName::Button);
    relocalize(contactLabel_, "ui_contact_btn", FntName::Button);
}

bool MainmenuLayer::onScreenTouched(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    cvlog("x : %f y: %f", point.x, point.y);
    // The active area is the lower right of the design screen, x from 800 to 950 and y from 0 to
    // 150. A touch at (870, 60) starts the game, and one at (700, 60) is turned down by returning
    // false.
    const Vec2 corner = toScreen({800, 0});
    const Vec2 extent = toScreen({150, 150});
    if (!Rect(corner.x, corner.y, extent.x, extent.y).contains(point)) return false;

    playButtonSound();
    if (KslPrefs::isFirstPlayAnimationDue()) {
        LevelTunables::toBattle(1, 1, GameMode::kNormal, BattleKind::FirstPlay);
    } else {
        replaceScreen(ModeLayer::create());
    }
    return true;
}

void MainmenuLayer::onSettingClicked() {
    // Opening the settings completes the language tutorial, which onEnter() would otherwise add
    // again on the next visit.
    TutorialAdapter::finishTutorial(TutorialKey::kLanguage);
    CVUserDefault::flush();
    showOnScene(SettingLayer::create(this));
}

void MainmenuLayer::onContactClicked() { MXJavaHelper::showAbloutDialog(); }

void MainmenuLayer::onMoreGameClicked() { Pay::getInstance()->onMoreGame(); }

void MainmenuLayer::onFacebookClicked(Node* button) {
    // The dot is used without a null check, which holds because addButtons() puts one on the share
    // button. It is hidden for good on the first tap, and later taps skip the write to storage.
    if (Node* dot = button->getChildByName("redDot"); dot->isVisible()) {
        dot->setVisible(false);
        CVUserDefault::setBoolForKey(kShareDotKey, false);
        CVUserDefault::flush();
    }
    StatisticAdapter::event_countly("FB_SHARE");
    MXUtil::openFB();
}

void MainmenuLayer::onEnter() {
    GameUILayer::onEnter();
    StatisticAdapter::beginLogPageView(kPage);
    StatisticAdapter::event_countly("WATCH_Banner");
    Ad::getInstance()->display(0);
    showFullScreenAdvertising();
    if (TutorialAdapter::needTutorial(TutorialKey::kLanguage)) TutorialAdapter::add_language(this, TutorialAdapter::kZ);
}

// Outside the analytics build, the first entry shows a promotion if the global level is 3 or
// higher, and otherwise nothing. Later entries draw a number from 0 to 2: 0 gives a promotion, 1
// an advert and 2 nothing. An advert that is not ready is skipped, as is a promotion while another
// is on display.
void MainmenuLayer::showFullScreenAdvertising() {
    const auto showAd = [] {
        if (!Ad::getInstance()->isFullScreenAdReady()) return;
        StatisticAdapter::event_countly("WATCH_BP");
        Ad::getInstance()->displayFullScreen();
    };
    const auto showPromotion = [] {
        if (!CrossPromotion::getInstance()->isDisplaying()) CrossPromotion::getInstance()->displayFullScreen();
    };
    // The analytics build always shows the advert, the others now and then.
    if (build().isCountlyEnable()) { // NOLINT(bugprone-branch-clone)
        showAd();
    } else if (std::exchange(s_enterCount, 1) == 0) {
        // The exchange in the condition returns the old count and leaves 1 behind, so this branch
        // is used up by the first entry even when the level is too low for a promotion.
        if (LevelTunables::getCurrentGlobalLevel() > 2) showPromotion();
    } else if (const long pick = lrand48() % 3; pick == 0) {
        showPromotion();
    } else if (pick == 1) {
        showAd();
    }
}

void MainmenuLayer::onExit() {
    GameUILayer::onExit();
    StatisticAdapter::endLogPageView(kPage);
    TextureCache::getInstance()->removeTextureForKey(kBackground);
    Ad::getInstance()->hide();
}

// Does not call the base method, which would pop the scene. The first matching case wins: builds
// with one of the three payment services leave the exit to Pay, the analytics build leaves it to
// Java, and the others try a promotion before the app ends.
void MainmenuLayer::onBack(Ref*) {
    cvlog("MainmenuLayer::onBack channelId=%s", build().getValue("channelId"));
    const CrossPromotion& promotion = *CrossPromotion::getInstance();
    if (build().isTelecomPayEnable() || build().isYdjdPayEnable() || build().isTesselPayEnable()) {
        Pay::getInstance()->onExitGame();
    } else if (build().isCountlyEnable()) {
        java::call(java::kCrossPromotionUtil, "onExit");
    } else if (promotion.getIsEnabled() && promotion.isDisplaying()) {
        // A promotion on display takes the back key for itself, so the first press only closes it.
        promotion.dismiss();
    } else if (!promotion.getIsEnabled() || !StatManager::getInstance()->getIsCrossEnable() ||
               !promotion.displayDialog()) {
        // Reached when either promotion switch is off or displayDialog() returns false. That call
        // is made inside the condition and only with both switches on; if it returns true, the app
        // is not ended here.
        postNotification(Notify::kEndApp);
    }
}

void MainmenuLayer::addAvatar() {
    const std::string url = CVUserDefault::getEncryptStringForKey(LogIn::kPictureKey);
    // With no stored picture address the cache path stays empty too, so nothing is downloaded and
    // the guest picture is used.
    const std::string cache = url.empty() ? url : getPicSavedFilePath(url);
    const bool isCached = !cache.empty() && files::exists(cache);
    if (!cache.empty() && !isCached) {
        FileDownloader::getInstance()->downloadImage(url, cache);
        // Looks for the file once a second until onAvatarDownloaded() can read it and stops the
        // timer.
        schedule(kAvatarPoll, 1, [this, cache] { onAvatarDownloaded(cache); });
    }

    const std::string path = isCached ? cache : "images/ic_guest.png";
    cvlog("MainmenuLayer::use pic --> %s", path);
    const Spot corner = onScreen(22, 16).anchored(0, 0);
    // The timer runs only when the picture is not cached, and on that path addPicture() gives
    // avatar_ a sprite, which onAvatarDownloaded() uses without a check. Only a cached file that
    // cannot be decoded leaves no avatar.
    if (!isCached) {
        avatar_ = addPicture(this, path, corner);
    } else if (Texture* texture = readTexture(path)) {
        avatar_ = add(this, Sprite::createWithTexture(texture), corner);
    }
    if (avatar_) fitAvatar(avatar_);
}

void MainmenuLayer::addNickname() {
    std::string nick = RankListAdapter::getMyNickName();
    const float unit = minScale();
    if (LogIn::platform == "wx") {
        addPicture(this, "images/ic_weixin.png", onScreen(22, 16).shifted(10 * unit, 10 * unit));
    } else if (LogIn::platform == "qq") {
        addPicture(this, "images/ic_qq.png", onScreen(22, 16).shifted(10 * unit, 8 * unit).scaled(0.8f));
    } else if (nick.empty()) {
        // The word for a guest is used only without either platform. With "wx" or "qq" an empty
        // name stays empty, which is how onAvatarDownloaded() knows that it may still fill it in.
        nick = "游客";
    }
    // Starts 60 scaled units to the right of 30, while the avatar starts at 22 and is 60 wide, so
    // a gap of 8 design units remains between them.
    nickname_ = addSystemLabel(
        this, nick, 22,
        onScreen(30, 16).shifted(kAvatarWidth * unit, 0).anchored(0, 0).tinted({218, 188, 141}).tagged(10000));
}

void MainmenuLayer::showNoticeOnce() {
    constexpr char kShownKey[] = "no_web_game_dialog_showed";
    if (platform::getSetting(kShownKey) == "true") return;
    addChild(ConfirmDialog::create(this, StringTunables::getString("dialog_tip_title"),
                                   StringTunables::getString("dialog_no_web_game_des")));
    // Stored as soon as the dialog is added, so the notice does not return whichever way the
    // player closes it.
    platform::setSetting(kShownKey, "true");
}

void MainmenuLayer::onAvatarDownloaded(const std::string& path) {
    // Runs on each tick before the picture is tried, so the name can appear first. A label that
    // already has text is not overwritten.
    if (const std::string nick = RankListAdapter::getMyNickName(); !nick.empty() && nickname_->getString().empty()) {
        cvlog("MainmenuLayer::first time get nick, set --> %s", nick);
        nickname_->setString(nick);
    }
    Texture* texture = readTexture(path);
    // The timer is left running, and the next tick tries again.
    if (!texture) return;
    cvlog("MainmenuLayer::first time get pic, set --> %s", path);
    avatar_->setTexture(texture);
    // The scale depends on the width of the picture, so it must be worked out again for the new
    // texture.
    fitAvatar(avatar_);
    unschedule(kAvatarPoll);
}

std::string MainmenuLayer::getPicSavedFilePath(const std::string& url) {
    std::string path;
    if (!url.empty()) {
        std::string lowered = url;
        // Only the letters A to Z are lowered, so addresses that differ just in their case share
        // one cached file.
        for (char& letter : lowered) {
            if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
        }
        const std::string folder = files::getWritablePath() + "avatar";
        // The folder is made before the path is returned, so that the download has somewhere to
        // write.
        FileUtil::makeDir(folder);
        // Hashing turns an address of any length into a short file name. The ending is fixed
        // whatever the picture's format, which does no harm to readTexture(), as it decodes from
        // the bytes alone.
        path = folder + "/" + MD5String(lowered) + ".png";
    }
    cvlog("MainmenuLayer::getPicSavedFilePath url = %s, path = %s", url, path);
    return path;
}
