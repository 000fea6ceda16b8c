#pragma once

#include <string>

/// Turns a fresh save into a player's: "veteran" has everything open and a full purse, and a number is someone about
/// to play that campaign level, with what play up to there would have bought. "fresh" changes nothing.
void applyProfile(const std::string& profile);
