#pragma once

/// The chapter of the tutorial that leads through the heroes screen. Its steps are all finished together, at its end.
namespace HeroTutorial {

/// The hero that the chapter is played with.
inline constexpr char kHero[] = "Warrior";

bool isDue();
/// Puts the hero back to where the steps can be followed: a skill to learn, and the fragments for a weapon upgrade.
void prepareHero();
/// Whether the step is due and the open heroes screen is teaching.
bool isTeaching(const char* step);
void finish();

} // namespace HeroTutorial
