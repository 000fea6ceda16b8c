#pragma once

#include <ctime>

/// What a stored day reads as before anything was stored.
inline constexpr int kNoDay = -1;

/// The whole local date, as days since 1970 by the local calendar: what is stored for whatever is renewed daily
/// (tasks, expedition energy, arena battles, the daily pay limit). Saves of before kept the day of the year alone,
/// 0 to 365, which no date since 1971 can be mistaken for.
int calendarDay(const std::tm& local);

/// Whether what is renewed daily is due again. A small step back is taken for a corrected clock, and a larger one for
/// a clock that was wrong when the day was stored; a day of the year from an old save is compared as it always was, a
/// larger step back being the turn of the year.
bool isNewDay(int storedDay, const std::tm& now);

/// Whether the day stored, in either form, is today's.
bool isSameDay(int storedDay, const std::tm& now);
