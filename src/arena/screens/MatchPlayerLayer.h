#pragma once

#include "arena/screens/ArenaDialog.h"

/// Offers the opponents three at a time. Paging past the last asks the server for new ones.
class MatchPlayerLayer final : public ArenaDialog {
public:
    static MatchPlayerLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<MatchPlayerLayer>(owner));
    }

    using ArenaDialog::ArenaDialog;
    bool init() override;

private:
    void checkForRefresh();
    void onChallengeListLoaded(bool loaded);
    void onDataResult();
    void addCard(const ArenaItem& opponent, int slot);
    void onFight(const ArenaItem& opponent);

    /// The group that is shown next, from 1; 0 when a new list is due. It outlives the dialog.
    static inline int s_group = 0;

    engine::Node* cards_ = nullptr;
};
