#pragma once

#include <string_view>

/// How the first battles' lessons follow the player through the two tower rings. None does anything once its lesson is
/// learned.
namespace lessons {

/// While a building lesson is due, the ring opens only on the site that it points at.
bool admitsSite(int portalIndex);
void onKindSelected(std::string_view tower);
void onKindConfirmed(std::string_view tower);

bool holdTowerMenuOpen();
void onUpgradeSelected();
void onUpgradeConfirmed();

bool isRallyDue();
void onRallyBegun();
void onRallyChosen();

} // namespace lessons
