#pragma once

/// What a stored day of the year reads as before anything was stored.
inline constexpr int kNoDay = -1;

/// Whether whatever is renewed daily (tasks, expedition energy, arena battles) is due again. Only the day of the year
/// is stored, so a small step back is taken for a corrected clock and a larger one for the turn of the year.
constexpr bool isNewDay(int storedDay, int today) {
    constexpr int kLargestClockCorrection = 7;
    return storedDay == kNoDay || today > storedDay || storedDay - today > kLargestClockCorrection;
}
