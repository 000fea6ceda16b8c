/*
 * Declares the ranking dialog, which asks for its data while it is being set up and leaves the
 * drawing to its list base, through the two row overrides.
 */
#pragma once

#include "arena/screens/ArenaDialog.h"

/// The arena's best players.
class PvpRankListLayer final : public ArenaListDialog {
public:
    static PvpRankListLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<PvpRankListLayer>(owner));
    }

    using ArenaListDialog::ArenaListDialog;
    bool init() override;

private:
    engine::Label* addColumnTitle(const std::string& key, const ui::Spot& spot);
    void onRankInfoLoaded(bool loaded);
    int countRows() const override;
    void fillRow(engine::Node* row, int index) override;
};
