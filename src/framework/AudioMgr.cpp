/*
 * Turns the names of events into sounds. An event is looked up first, then the files it names, and
 * the engine gets the path only if the switch, the kind of sound and the file's timer allow it.
 * The timers are a bookkeeping of their own: a play sets one to the file's duration and update
 * runs it down, without asking the engine what still sounds. Music has no timer; its current event
 * is remembered, so that it can start again when the player turns music back on.
 */
#include "framework/AudioMgr.h"

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"

using namespace engine;

namespace corvane {

namespace {

const std::string kMusicKey = "AudioMgr::bgMusicOn";
const std::string kEffectsKey = "AudioMgr::soundEffectOn";

void saveSwitch(const std::string& key, bool on) {
    CVUserDefault::setBoolForKey(key, on);
    CVUserDefault::flush();
}

// The flag makes repeated calls harmless: the engine is asked only when the state really changes.
// Music is passed over, because it is streamed.
void setPreloaded(AudioInfo& effect, bool preloaded) {
    if (effect.bgm || effect.preloaded == preloaded) return;
    effect.preloaded = preloaded;
    (preloaded ? audio::preloadEffect : audio::unloadEffect)(effect.path);
    cvlog(preloaded ? "AudioMgr::preLoad effect = %s" : "AudioMgr::unLoad effect = %s", effect.path);
}

} // namespace

void playEffect(const std::string& eventName) { AudioMgr::getInstance()->playEffect(eventName); }

// Effects count as on until the player has chosen otherwise.
bool AudioMgr::getSEOn() const { return CVUserDefault::getBoolForKey(kEffectsKey, true); }

void AudioMgr::setSEOn(bool on) {
    saveSwitch(kEffectsKey, on);
    if (!on) stopEffect();
}

bool AudioMgr::getBGMOn() const { return CVUserDefault::getBoolForKey(kMusicKey, true); }

void AudioMgr::setBGMOn(bool on) {
    // The switch must be saved first, because playBGM reads it back and would stay silent on the
    // old value.
    saveSwitch(kMusicKey, on);
    if (on) {
        playBGM();
    } else {
        stopBGM(true);
    }
}

void AudioMgr::playEffect(const std::string& eventName) {
    if (!getSEOn()) return;
    const auto found = events_.find(eventName);
    // A music event is refused here just like an unknown one, so music cannot start as an effect.
    if (found == events_.end() || found->second.bgm) {
        cvlog("AudioMgr::playEvent error, cannot find effect event name = %s", eventName);
        return reportMissing("sound", eventName);
    }
    const AudioEvent& event = found->second;
    // The force flag matters only for a single file, and the unique flag only for several.
    if (event.audios.size() == 1) {
        playEffect(event.audios.front(), event.force);
    } else {
        playEffectUnPlaying(event.audios, event.unique);
    }
}

bool AudioMgr::playEffect(const std::string& audio, bool force) {
    if (!getSEOn()) return false;
    const auto found = audios_.find(audio);
    if (found == audios_.end() || found->second.bgm) {
        cvlog("AudioMgr::playEffect error, cannot find effect = %s", audio);
        return false;
    }
    AudioInfo& effect = found->second;
    // With a duration of 1, a second request after 0.4 of timer time is refused, which keeps the
    // same sound from piling up. A forced play goes through and starts the timer afresh.
    if (!force && effect.timer > 0) return false;
    cvlog("AudioMgr::playEffect --> %s", audio);
    audio::playEffect(effect.path);
    effect.timer = effect.duration;
    return true;
}

// Starts at a random file and takes the first whose timer has run out. With three files and a
// start at 2, it tries 2, 0 and 1. A unique event instead stays silent while any of its files is
// busy, and otherwise tries just the one drawn.
void AudioMgr::playEffectUnPlaying(const std::vector<std::string>& audios, bool unique) {
    if (!getSEOn() || audios.empty()) return;
    const std::size_t first = lrand48() % audios.size();
    if (unique && std::ranges::any_of(audios, [this](const std::string& audio) { return isPlaying(audio); })) return;
    for (std::size_t i = 0; i < (unique ? 1 : audios.size()); ++i) {
        if (playEffect(audios[(first + i) % audios.size()], false)) return;
    }
}

bool AudioMgr::isPlaying(const std::string& audio) const {
    const auto found = audios_.find(audio);
    return found != audios_.end() && found->second.timer > 0;
}

void AudioMgr::stopEffect() { audio::stopAllEffects(); }

// Music must be marked as such and name exactly one file; an event that fails either test counts
// as not found.
const AudioEvent* AudioMgr::findMusic(const std::string& eventName) const {
    const auto found = events_.find(eventName);
    return found != events_.end() && found->second.bgm && found->second.audios.size() == 1 ? &found->second : nullptr;
}

void AudioMgr::preLoadBGM(const std::string& eventName) const {
    if (!findMusic(eventName)) cvlog("AudioMgr::preLoadBGM error, cannot find bgm event name = %s", eventName);
}

void AudioMgr::playBGM() {
    if (!getBGMOn()) return;
    if (const AudioEvent* music = findMusic(bgmEvent_)) {
        playBGM(music->audios.front(), music->loop);
    } else {
        cvlog("AudioMgr::playBGM error, cannot find bgm event name = %s", bgmEvent_);
        reportMissing("sound", bgmEvent_);
    }
}

bool AudioMgr::playBGM(const std::string& audio, bool loop) {
    const auto found = audios_.find(audio);
    if (found == audios_.end() || !found->second.bgm) {
        cvlog("AudioMgr::playBGM error, cannot find bgm name = %s", audio);
        return false;
    }
    cvlog("AudioMgr::playBGM --> %s, loop = %d", audio, loop);
    audio::playMusic(found->second.path, loop);
    return true;
}

void AudioMgr::switchBGM(const std::string& eventName) {
    preLoadBGM(eventName);
    // The event is remembered even if music is off or the check has failed, so turning music on
    // later starts the piece of this screen and not that of the one before.
    setBGMEvent(eventName);
    playBGM();
}

// Music is streamed, so stopping it leaves nothing to release.
void AudioMgr::stopBGM(bool /*releaseData*/) { audio::stopMusic(); }

void AudioMgr::preLoadAll() {
    for (auto& [name, audio] : audios_) setPreloaded(audio, true);
}

void AudioMgr::preLoadAll(const std::string& tag) {
    for (auto& [name, audio] : audios_) {
        if (audio.tag == tag) setPreloaded(audio, true);
    }
}

void AudioMgr::unLoadAll(const std::string& tag) {
    for (auto& [name, audio] : audios_) {
        if (audio.tag == tag) setPreloaded(audio, false);
    }
}

void AudioMgr::update(float dt) {
    // The floor at zero keeps a timer from going negative: 0.1 less a step of 0.25 gives 0.
    for (auto& [name, audio] : audios_) audio.timer = std::max(audio.timer - dt, 0.0f);
}

// Frees all files to play again at once, without stopping what sounds.
void AudioMgr::reset() {
    for (auto& [name, audio] : audios_) audio.timer = 0;
}

// Registering a name again replaces the whole entry, with its timer and its preloaded flag.
void AudioMgr::registerAudio(const std::string& name, AudioInfo audio) { audios_[name] = std::move(audio); }

void AudioMgr::registerEvent(AudioEvent event) {
    const std::string name = event.name;
    events_[name] = std::move(event);
}

} // namespace corvane
