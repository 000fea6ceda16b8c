#pragma once

#include <string>

class Unit;

/// A unit's live figures and skills, a line to a topic.
std::string dumpUnit(const Unit& unit);
