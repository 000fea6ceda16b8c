/*
 * Fills the hero picker with the states of one endless level's three boards, and hands each
 * content that differs from the stored state back to EndlessModeMgr.
 */
#include "modes/screens/EndlessChooseHeroLayer.h"

#include "modes/EndlessModeMgr.h"

using namespace engine;

EndlessChooseHeroLayer* EndlessChooseHeroLayer::create(GameUILayer* owner, int level) {
    Boards boards;
    for (const int board : {1, 2, 3}) {
        const std::string state = EndlessModeMgr::getInstance()->getHeroBoardStatus(level, board);
        boards[TeamBoards::getBoardDes(board)] = state == BoardState::kInvisible ? BoardState::kDisabled : state;
    }
    return withInit(make<EndlessChooseHeroLayer>(owner, level), std::move(boards));
}

void EndlessChooseHeroLayer::onBoardsChanged(const Boards& boards) {
    EndlessModeMgr& endless = *EndlessModeMgr::getInstance();
    // The board number is counted, not read from the key, so the boards must iterate in the order
    // 1, 2, 3.
    for (int board = 1; const auto& [key, content] : boards) {
        if (content != endless.getHeroBoardStatus(levelIndex_, board))
            endless.onSelectHero(levelIndex_, board, content);
        ++board;
    }
}
