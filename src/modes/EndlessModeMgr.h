#pragma once

#include "framework/Singleton.h"
#include "modes/HeroBoards.h"

/// The three hero boards of each endless level. Levels and boards count from 1.
class EndlessModeMgr : public Singleton<EndlessModeMgr>, private HeroBoards {
public:
    static std::string getHeroBoardStatuDes(int level, int board);
    static std::string getLastSelectHeroDes(int board);

    /// Reads the saved state.
    void init();
    /// Does not flush.
    void onSave() const;

    /// A hero's name or a `BoardState`; open for a board that does not exist.
    std::string getHeroBoardStatus(int level, int board) const;
    std::string getLastSelectHero(int board) const;
    void unlockHeroBoard(int level, int board) { unlockBoard(getHeroBoardStatuDes(level, board)); }
    /// Neither changes a locked or invisible board.
    void onSelectHero(int level, int board, const std::string& hero);
    void onCancelSelectHero(int level, int board) { onSelectHero(level, board, BoardState::kOpen); }

private:
    std::string contentOrOpen(const std::string& key) const;
};
