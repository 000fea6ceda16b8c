#pragma once

#include "arena/screens/ArenaDialog.h"

/// The player's recent fights. Each attack on the player can be avenged once.
class PvpReportLayer final : public ArenaListDialog {
public:
    static PvpReportLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<PvpReportLayer>(owner)); }

    using ArenaListDialog::ArenaListDialog;
    bool init() override;

private:
    static void addChange(engine::Node* row, const std::string& titleKey, float x, int change, bool isBetter);

    void onHistoryLoaded();
    void onRevengeButton(const ArenaHistoryItem& fight);
    int countRows() const override;
    void fillRow(engine::Node* row, int index) override;
};
