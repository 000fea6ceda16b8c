#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kAnyVoice = -1;
/// Leaves room for several effects to sound over the music without clipping.
constexpr int kVolume = MIX_MAX_VOLUME * 3 / 4;

using Effect = std::shared_ptr<Mix_Chunk>;

/// Effects are preloaded by the loader thread too; everything else belongs to the main thread.
std::mutex effectsMutex;
std::unordered_map<std::string, Effect> effects;
bool deviceOpen = false;

Mix_Music* music = nullptr;
std::string musicFile;
bool musicLoops = false;
int playedEffects = 0;

/// Whether the file is there and there is a device to play it on.
bool isPlayable(const std::string& file) {
    if (files::exists(file)) return deviceOpen;
    reportMissing("sound", file);
    return false;
}

void logUnreadable(const std::string& file) { log("cannot read the sound %s: %s", file.c_str(), Mix_GetError()); }

/// Null for a sound that cannot be played, which is tried only once.
Effect loadEffect(const std::string& file) {
    {
        const std::lock_guard lock(effectsMutex);
        if (const auto found = effects.find(file); found != effects.end()) return found->second;
    }
    Effect effect;
    if (isPlayable(file)) {
        // Left to close the stream itself, the mixer forgets to when the file is no sound.
        if (SDL_RWops* stream = SDL_RWFromFile(files::fullPath(file).c_str(), "rb")) {
            effect = Effect(Mix_LoadWAV_RW(stream, 0), Mix_FreeChunk);
            SDL_RWclose(stream);
        }
        if (!effect) logUnreadable(file);
    }
    const std::lock_guard lock(effectsMutex);
    return effects.try_emplace(file, std::move(effect)).first->second;
}

void forgetEffects() {
    const std::lock_guard lock(effectsMutex);
    effects.clear();
}

} // namespace

bool open() {
    if (deviceOpen) return true;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        log("no sound: %s", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kVoices);
    Mix_Volume(kEveryVoice, kVolume);
    Mix_VolumeMusic(kVolume);
    forgetEffects();
    return deviceOpen = true;
}

void close() {
    stopMusic();
    forgetEffects();
    if (!std::exchange(deviceOpen, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadEffect(const std::string& file) { loadEffect(file); }

void unloadEffect(const std::string& file) {
    const std::lock_guard lock(effectsMutex);
    effects.erase(file);
}

void playEffect(const std::string& file) {
    ++playedEffects;
    if (const Effect effect = loadEffect(file)) Mix_PlayChannel(kAnyVoice, effect.get(), 0);
}

int countPlayedEffects() { return playedEffects; }

void stopAllEffects() {
    if (deviceOpen) Mix_HaltChannel(kEveryVoice);
}

void playMusic(const std::string& file, bool loops) {
    if (loops && musicLoops && file == musicFile) return; // screens that share a tune do not restart it
    stopMusic();
    musicFile = file;
    musicLoops = loops;
    if (!isPlayable(file)) return;
    music = Mix_LoadMUS(files::fullPath(file).c_str());
    if (!music || Mix_PlayMusic(music, loops ? -1 : 1) != 0) logUnreadable(file);
}

void stopMusic() {
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
    musicFile.clear();
}

bool isMusicPlaying() { return deviceOpen ? Mix_PlayingMusic() != 0 : !musicFile.empty(); }

void setMusicVolume(float volume) {
    if (deviceOpen) Mix_VolumeMusic(static_cast<int>(volume * kVolume));
}

void pauseAll() {
    if (!deviceOpen) return;
    Mix_Pause(kEveryVoice);
    Mix_PauseMusic();
}

void resumeAll() {
    if (!deviceOpen) return;
    Mix_Resume(kEveryVoice);
    Mix_ResumeMusic();
}

} // namespace engine::audio
