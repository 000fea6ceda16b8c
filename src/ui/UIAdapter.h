#pragma once

#include <string>

/// The way from a battle back to the menus.
class UIAdapter {
public:
    static void backToUIMap(const std::string& mode);
};
