/*
 * Plays a skeleton film with sounds set off by its events, then replaces the screen with the mode
 * screen. The played flag is saved while the layer is being built, and the destructor drops the
 * film's texture and skeleton data from their caches.
 */
#include "tutorial/IntroPlayLayer.h"

#include <map>

#include "battle/BattleNodes.h"
#include "engine/render/TextureCache.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/SpineSkeletonDataCache.h"
#include "ui/Layout.h"
#include "ui/MainmenuLayer.h"
#include "ui/ModeLayer.h"

using namespace engine;

namespace {

constexpr char kSkeleton[] = "spine/ui/json/intro.json";

// Both Chinese locales share one animation, and a locale without its own, such as "de", falls back
// to "us".
std::string animationFor(const std::string& locale) {
    if (locale == "cn" || locale == "cht") return "cn";
    return locale == "ru" ? "ru" : "us";
}

void onIntroSpineEvent(const SkeletonEvent& event) {
    static const std::map<std::string, const char*> kSounds{
        {"shandian", "ui_intro_light"}, {"houjiao", "ui_intro_screame"}, {"majiao", "ui_intro_horse"},
        {"ying", "ui_intro_bird"},      {"chuizi", "ui_intro_warrior"},  {"yingxiong", "hero_show_Warrior"},
    };
    // An event with no entry here stays silent.
    if (const auto sound = kSounds.find(event.name); sound != kSounds.end()) corvane::playEffect(sound->second);
}

void openModes() { ui::replaceScreen(ModeLayer::create()); }

} // namespace

bool IntroPlayLayer::init() {
    if (auto* film = ui::add(this, makeSkeleton(kSkeleton, "spine/intro.atlas"), ui::screenCenter())) {
        // Width and height get separate factors, so the film can stretch unevenly.
        const Vec2 stretch = toScreen({1, 1});
        film->setScale(stretch.x, stretch.y);
        film->setEventListener(onIntroSpineEvent);
        // The logo's ribbon carries the motto in the player's language, as on the home screen, and fades in with it.
        Node* ribbon = Node::create();
        ribbon->setCascadeOpacityEnabled(true);
        film->bindNodeToBone(ribbon, "motto", "logo");
        MainmenuLayer::addMotto(ribbon, {0, 0});
        ui::playAnimation(film, animationFor(KslPrefs::getLocale()), openModes);
    } else {
        // Without a skeleton no animation can lead on, so an action opens the mode screen instead
        // of a call from inside init.
        runAction(call(openModes));
    }
    // Saved before the film ends, so one that is cut short still counts as played.
    KslPrefs::setIntroHasPlayed(true);
    KslPrefs::flush();
    return true;
}

IntroPlayLayer::~IntroPlayLayer() {
    TextureCache::getInstance()->removeTextureForKey("spine/intro.png");
    SpineSkeletonDataCache::getInstance()->removeSkeletonData(kSkeleton);
}
