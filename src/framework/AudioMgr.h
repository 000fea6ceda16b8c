#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"

namespace corvane {

/// One audio file.
struct AudioInfo {
    std::string path;
    float duration = 1; ///< the least time between two unforced plays
    float timer = 0;    ///< what is left of that time
    bool preloaded = false;
    bool bgm = false;
    std::string tag; ///< the group that it is preloaded and unloaded with
};

/// A name that the game plays, and the files that it stands for.
struct AudioEvent {
    std::string name;
    std::vector<std::string> audios;
    bool force = false; ///< a single file plays even while its timer runs
    bool bgm = false;
    bool loop = false;
    bool unique = false; ///< none of several files plays while any of their timers runs
};

/// Plays music and effects by the names of events, under the rules of the audio table and the player's two switches.
class AudioMgr : public Singleton<AudioMgr> {
public:
    bool getSEOn() const;
    void setSEOn(bool on);
    bool getBGMOn() const;
    void setBGMOn(bool on);

    void playEffect(const std::string& eventName);
    /// Plays one file; false when it did not sound.
    bool playEffect(const std::string& audio, bool force);
    void playEffectUnPlaying(const std::vector<std::string>& audios, bool unique);
    /// Whether a file's timer runs.
    bool isPlaying(const std::string& audio) const;
    void stopEffect();

    const std::string& getBGMEvent() const { return bgmEvent_; }
    void setBGMEvent(std::string eventName) { bgmEvent_ = std::move(eventName); }
    /// Only checks that the event is a piece of music.
    void preLoadBGM(const std::string& eventName) const;
    /// Plays the current music event, if music is on.
    void playBGM();
    /// Plays one file, whatever the switch says.
    bool playBGM(const std::string& audio, bool loop);
    /// The three steps by which a screen starts its own music.
    void switchBGM(const std::string& eventName);
    void stopBGM(bool releaseData);

    void preLoadAll();
    void preLoadAll(const std::string& tag);
    void unLoadAll(const std::string& tag);

    /// Runs the timers down. Only the battle clock calls it.
    void update(float dt);
    void reset();

    void registerAudio(const std::string& name, AudioInfo audio);
    void registerEvent(AudioEvent event);

private:
    const AudioEvent* findMusic(const std::string& eventName) const;

    std::string bgmEvent_;
    std::map<std::string, AudioInfo> audios_;
    std::unordered_map<std::string, AudioEvent> events_;
};

/// Short for `AudioMgr::getInstance()->playEffect(eventName)`.
void playEffect(const std::string& eventName);

} // namespace corvane
