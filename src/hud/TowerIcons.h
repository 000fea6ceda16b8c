#pragma once

#include <string>

// The pictures of the tower rings. Each function answers the plain upgrade arrow for a name that it doesn't know.

inline constexpr char kUpgradeIcon[] = "ui_icon_upgrade.png";

/// On the button that builds a tower of that kind, or turns another into one.
std::string getTowerIcon(const std::string& tower);
std::string getTowerSkillIcon(const std::string& skill);
std::string getArmyIcon(const std::string& army);
