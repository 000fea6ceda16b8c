#pragma once

/// The supply of rewarded videos, which runs dry as an advertising network's does: a few a day, with a rest after
/// each. It is kept in the plain settings, and so lasts through a restart.
namespace videoStock {

inline constexpr int kPerDay = 5;
inline constexpr int kRestSeconds = 180;

int leftToday();
bool isReady();
void takeOne();

} // namespace videoStock
