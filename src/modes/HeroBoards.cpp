/*
 * Keeps a table from board keys to contents, where one string holds either a hero's name or a
 * state word. HeroBoards reads and changes single boards, and TeamBoards adds the defaults, the
 * picker's choice and the store. Changes stay in memory until save is called.
 */
#include "modes/HeroBoards.h"

#include "engine/core/Value.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"

using namespace BoardState;
using namespace corvane;

// Whatever is not empty or a known state counts as a hero, so a new state word must be added here,
// or it would be shown as a hero's head.
bool HeroBoards::isHero(const std::string& content) {
    return !content.empty() && content != kOpen && content != kLocked && content != kDisabled && content != kInvisible;
}

std::string HeroBoards::getBoardImage(const std::string& content) {
    if (content == kOpen) return "endless_hero_unknown.png";
    if (content == kLocked) return "hero_battle_lock.png";
    return isHero(content) ? content + "_head.png" : "endless_hero_invisible.png";
}

std::string HeroBoards::getBoardInfo(const std::string& key) const {
    const auto board = boards_.find(key);
    return board == boards_.end() ? "" : board->second;
}

void HeroBoards::setBoardInfo(const std::string& key, const std::string& content) {
    // The test keeps operator[] from adding a board under an unknown key.
    if (boards_.contains(key)) boards_[key] = content;
}

void HeroBoards::unlockBoard(const std::string& key) {
    if (getBoardInfo(key) == kLocked) boards_[key] = kOpen;
}

std::string TeamBoards::getBoardDes(int board) { return format("board_%d", board); }

std::vector<std::string> TeamBoards::getBattledHero() const {
    std::vector<std::string> heroes;
    for (const int board : {1, 2, 3}) {
        const std::string content = getBoardInfo(getBoardDes(board));
        if (isHero(content) && KslPrefs::getHeroHasBuy(content)) heroes.push_back(content);
    }
    return heroes;
}

void TeamBoards::setSelectHeroInfo(const engine::Value& picked) {
    if (picked.isNull()) return;
    // The old boards go first, so a board that the dictionary leaves out is gone, and entries with
    // an empty key or without text are dropped.
    boards_.clear();
    for (const auto& [key, content] : picked.asDictionary()) {
        if (const auto* text = content.as<std::string>(); text && !key.empty()) boards_.emplace(key, *text);
    }
}

namespace {

const HeroBoards::Table& defaultBoards() {
    static const HeroBoards::Table boards{{TeamBoards::getBoardDes(1), kOpen},
                                          {TeamBoards::getBoardDes(2), kOpen},
                                          {TeamBoards::getBoardDes(3), kLocked}};
    return boards;
}

/// What a board holds when the save can't say: its default, and a board that has none stays shut.
const char* defaultOf(const std::string& key) {
    const auto board = defaultBoards().find(key);
    return board == defaultBoards().end() ? kLocked : board->second.c_str();
}

} // namespace

void TeamBoards::initDefaultData() { boards_ = defaultBoards(); }

void TeamBoards::save() const {
    json::Array list;
    // One object per board, such as board_1 with open, then board_3 with lock.
    for (const auto& [key, content] : boards_) list.add(json::Object().add(key, content));
    CVUserDefault::setEncryptStringForKey(storeKey_, list.str());
}

void TeamBoards::loadBoards(const char* logFormat) {
    const std::string text = CVUserDefault::getStringForKey(storeKey_);
    cvlog(logFormat, text);
    const json::Value list = json::parse(text);
    // Tested before the boards are cleared. An empty array still counts as stored boards and
    // leaves none.
    if (!list.isArray()) return initDefaultData();
    boards_.clear();
    for (const json::Value& entry : list.items()) {
        // A value that is not text falls back to its board's default: open for board_1, lock for
        // board_3 or an unknown key. emplace keeps the first of two equal keys.
        for (const auto& [key, content] : entry.members()) boards_.emplace(key, content.asString(defaultOf(key)));
    }
}
