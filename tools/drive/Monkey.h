#pragma once

class Session;

/// Taps, drags and presses back at random for that much game time, mostly on real buttons. When something goes
/// wrong, also by a crash, it prints a script that repeats what it did.
void runMonkey(Session& session, float seconds, unsigned seed);
