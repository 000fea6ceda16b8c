/*
 * Keeps the state of the endless hero boards as text in one map, under keys built from level and
 * board. `init` fills the map from the save or from defaults, the getters and setters work on it
 * by key, and `onSave` writes it back as one JSON object. A key without an entry reads as open, so
 * `init` has to run before the boards are read.
 */
#include "modes/EndlessModeMgr.h"

#include "framework/Format.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"
#include "modes/LeaderboardClient.h"

using namespace BoardState;

namespace {

constexpr int kBoardsPerLevel = 3;

// Level 1 starts with board 1 open and the others invisible. Level 2 adds a locked board 2, and
// from level 3 on boards 1 and 2 are open and board 3 is locked.
const char* defaultState(int level, int board) {
    if (board > level) return kInvisible;
    return board == 1 || (board == 2 && level > 2) ? kOpen : kLocked;
}

} // namespace

std::string EndlessModeMgr::getHeroBoardStatuDes(int level, int board) {
    return corvane::format("endless_boardstatus_level_%d_board_%d", level, board);
}

std::string EndlessModeMgr::getLastSelectHeroDes(int board) {
    return corvane::format("endless_lastselect_board_%d", board);
}

void EndlessModeMgr::init() {
    const json::Value stored = json::parse(KslPrefs::getEndlessHeroBoardInfos());
    const auto restore = [&](const std::string& key, const char* fallback) {
        // `emplace` leaves an existing key alone, so an entry placed in the map beforehand wins
        // over the save.
        boards_.emplace(key, stored.getString(key, fallback));
    };
    // Level 2 has no third board, whatever the save says.
    boards_ = {{getHeroBoardStatuDes(2, 3), kInvisible}};
    for (int board = 1; board <= kBoardsPerLevel; ++board) {
        for (int level = 1; level <= kRankedLevels; ++level) {
            restore(getHeroBoardStatuDes(level, board), defaultState(level, board));
        }
        restore(getLastSelectHeroDes(board), kOpen);
    }
}

void EndlessModeMgr::onSave() const {
    json::Object stored;
    for (const auto& [key, content] : boards_) stored.add(key, content);
    KslPrefs::setEndlessHeroBoardInfos(stored.str());
}

std::string EndlessModeMgr::getHeroBoardStatus(int level, int board) const {
    return contentOrOpen(getHeroBoardStatuDes(level, board));
}

std::string EndlessModeMgr::getLastSelectHero(int board) const { return contentOrOpen(getLastSelectHeroDes(board)); }

void EndlessModeMgr::onSelectHero(int level, int board, const std::string& hero) {
    const std::string key = getHeroBoardStatuDes(level, board);
    const std::string content = getBoardInfo(key);
    // Replacing one hero with another is allowed. Cancelling comes through here as well, with the
    // open state in place of a name.
    if (!hero.empty() && content != kLocked && content != kInvisible) setBoardInfo(key, hero);
}

std::string EndlessModeMgr::contentOrOpen(const std::string& key) const {
    return boards_.contains(key) ? boards_.at(key) : kOpen;
}
