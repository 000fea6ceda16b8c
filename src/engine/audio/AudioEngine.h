#pragma once

#include <string>

/// Sound. Until the host has opened a device, and where there is none, all of it is silent.
namespace engine::audio {

bool open();
void close();

void preloadEffect(const std::string& file);
void unloadEffect(const std::string& file);
void playEffect(const std::string& file);
void stopAllEffects();
/// How many effects have been played, whether they sounded or not.
int countPlayedEffects();

void playMusic(const std::string& file, bool loops);
void stopMusic();
bool isMusicPlaying();
/// From 0 to 1.
void setMusicVolume(float volume);

/// Holds and resumes music and effects together.
void pauseAll();
void resumeAll();

} // namespace engine::audio
