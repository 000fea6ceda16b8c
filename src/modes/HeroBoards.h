#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Forward.h"

/// What a board holds when no hero stands on it.
namespace BoardState {
inline constexpr char kOpen[] = "open";
inline constexpr char kLocked[] = "lock";
inline constexpr char kDisabled[] = "disable";
inline constexpr char kInvisible[] = "invisible"; ///< the endless mode's word for a disabled board
} // namespace BoardState

/// The slots on which the player stands the heroes of a mode, by key. Each holds a hero's name or a `BoardState`.
/// A change to a key that names no board is ignored.
class HeroBoards {
public:
    using Table = std::map<std::string, std::string>;

    static bool isHero(const std::string& content);
    /// The sprite frame that shows a board with that content.
    static std::string getBoardImage(const std::string& content);

    const Table& getBoards() const { return boards_; }
    /// Empty for an unknown key.
    std::string getBoardInfo(const std::string& key) const;
    void setBoardInfo(const std::string& key, const std::string& content);
    /// The caller has taken the price.
    void unlockBoard(const std::string& key);

protected:
    Table boards_;
};

/// The three boards of a mode that has one team for all its battles.
class TeamBoards : public HeroBoards {
public:
    /// The key of a board, counted from 1.
    static std::string getBoardDes(int board);

    int getBoardSize() const { return static_cast<int>(boards_.size()); }
    /// The owned heroes that stand on the boards.
    std::vector<std::string> getBattledHero() const;
    /// Replaces all boards with the hero picker's dictionary, unless that is null.
    void setSelectHeroInfo(const engine::Value& picked);
    void initDefaultData();
    /// Does not flush.
    void save() const;

protected:
    explicit TeamBoards(const char* storeKey) : storeKey_(storeKey) {}

    /// Stored boards that can't be read give way to the defaults.
    void loadBoards(const char* logFormat);

private:
    const char* storeKey_;
};
