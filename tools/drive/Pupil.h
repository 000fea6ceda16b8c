#pragma once

#include <string>

class Session;
namespace tutorial {
struct Step;
}

/// Does what the tutorial's hints ask, by touches, and puts new-unit cards away, until no hint has come for that many
/// seconds, or until a hint that holds the words `stopAt` shows. Throws a `DriveError` at a hint that stays although
/// it was obeyed.
void followHints(Session& session, float patience, const std::string& stopAt = {});

/// Whether a hint of the tutorial is in view.
bool showsHint();
/// The step of the topmost hint in view; null without one.
const tutorial::Step* shownStep();
/// Reads the hint in view and does what it asks, once, as `followHints` does; false if none is in view. Both throw a
/// `DriveError` at a hint whose board lies over the middle of what it shows.
bool answerHint(Session& session);
