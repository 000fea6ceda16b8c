#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/NoTouchLayer.h"

/// Lets the player put owned heroes on the boards of a mode. The close button posts `Notify::kSelectBattleHero` with a
/// dictionary of all the boards; the back key drops the changes.
class ChooseHeroDialog : public NoTouchLayer {
public:
    /// From "board_1" on. A board holds a hero's name, or is "open", "lock" or "disable".
    using Boards = std::map<std::string, std::string>;

    static ChooseHeroDialog* create(GameUILayer* owner, Boards boards);
    using NoTouchLayer::NoTouchLayer;
    bool init(Boards boards);

private:
    virtual void onBoardsChanged(const Boards&) {}
    virtual void onClose(engine::Ref* button);
    virtual bool isArenaHintDue() const;

    void updateView();
    void addBoardRow();
    void addHeroGrid();
    void startTutorial();
    Boards::iterator findBoard(const std::string& content);

    void onHeroTapped(const std::string& hero);

    Boards boards_;
    std::vector<std::string> heroes_; ///< those owned, then "open" for each empty cell
    engine::Node* container_ = nullptr;
};
