#pragma once

#include <string>

#include "engine/Forward.h"

// The texts of the victory and defeat screens. Those made from a key say so.

/// A figure or a name in a row of the panel.
engine::Label* makeResultLabel(const std::string& text);
engine::Label* makeResultKeyLabel(const std::string& key);
/// The same in the darker ink of the endless and expedition panels.
engine::Label* makeModeRowLabel(const std::string& text);
/// A gain, shown beside the panel.
engine::Label* makeResultValueLabel(const std::string& text);
engine::Label* makeResultTitleLabel(const std::string& key);
engine::Label* makeResultHeadingLabel(const std::string& key);
/// The sum at the foot of the panel.
engine::Label* makeResultTotalLabel(int crystals);
/// What one row has earned.
engine::Label* makeResultCrystalLabel(int crystals);
/// Fades in on the battle clock.
engine::Label* makeButtonLabel(const std::string& key);

/// "3/20".
std::string outOf(int part, int whole);
