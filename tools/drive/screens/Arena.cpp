/*
 * Lists the arena's screens by name, each with a function that opens it when the tour or a script
 * asks. The map is pushed as a screen of its own, and the others are laid over the current scene
 * with its owner.
 */
#include "arena/screens/MatchPlayerLayer.h"
#include "arena/screens/PvpMapLayer.h"
#include "arena/screens/PvpRankListLayer.h"
#include "arena/screens/PvpReportLayer.h"
#include "arena/screens/PvpSkillSelectLayer.h"
#include "drive/Screens.h"

using namespace ui;

namespace {

const Screens arena{
    {"PvpMapLayer", [](Session&) { pushScreen(PvpMapLayer::create()); }},
    {"MatchPlayerLayer", [](Session&) { showOnScene(MatchPlayerLayer::create(Screens::owner())); }},
    {"PvpRankListLayer", [](Session&) { showOnScene(PvpRankListLayer::create(Screens::owner())); }},
    {"PvpReportLayer", [](Session&) { showOnScene(PvpReportLayer::create(Screens::owner())); }},
    {"PvpSkillSelectLayer", [](Session&) { showOnScene(PvpSkillSelectLayer::create(Screens::owner())); }},
};

} // namespace
