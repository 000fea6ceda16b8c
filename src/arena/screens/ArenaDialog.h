#pragma once

#include "arena/ArenaRecords.h"
#include "ui/Layout.h"
#include "ui/NoTouchLayer.h"

class ListView;

/// What the arena's lobby and its dialogs have in common.
namespace arenaui {

void showLoading(GameUILayer* screen);
void dismissLoading(GameUILayer* screen);
void showNetworkError(engine::Node* screen);
/// Asks whether to buy more fights. The lobby carries the purchase out.
void offerFights(GameUILayer* owner);
/// A player's rank, score, fights and power, in lines from `first` downward.
void addFigures(engine::Node* card, const ArenaItem& player, const ui::Spot& first, float pitch);

} // namespace arenaui

/// The base of the dialogs that the lobby's bottom bar opens. The bar returns when one closes.
class ArenaDialog : public NoTouchLayer {
public:
    using NoTouchLayer::NoTouchLayer;
    void onBack(engine::Ref* sender = nullptr) override;
    /// Replies that come later reach nothing.
    void onExit() override;

protected:
    /// Hidden at first.
    void addEmptyNote(const std::string& key);
    /// Spends a fight once the opponent's defence has come, calls `onStart`, and enters the battle.
    void challenge(const ArenaItem& opponent, std::function<void()> onStart = {});

    engine::Label* emptyNote_ = nullptr;
};

/// An arena dialog that is a scrolling list on parchment.
class ArenaListDialog : public ArenaDialog {
public:
    using ArenaDialog::ArenaDialog;

protected:
    static constexpr engine::Color3 kRowInk{124, 70, 6};

    /// The flag of a region, or of no known one.
    static engine::Node* addFlag(engine::Node* row, const std::string& region, engine::Vec2 left);

    /// Builds the dialog, and leaves it waiting for its data.
    void addList(const std::string& titleKey, const std::string& emptyKey, float height);
    void reloadList();

private:
    virtual int countRows() const = 0;
    virtual void fillRow(engine::Node* row, int index) = 0;

    ListView* list_ = nullptr;
};
