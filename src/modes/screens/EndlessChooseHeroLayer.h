#pragma once

#include "ui/heroes/ChooseHeroDialog.h"

/// The hero picker of one endless level. Every change counts at once, however the dialog is closed.
class EndlessChooseHeroLayer final : public ChooseHeroDialog {
public:
    static EndlessChooseHeroLayer* create(GameUILayer* owner, int level);

    EndlessChooseHeroLayer(GameUILayer* owner, int level) : ChooseHeroDialog(owner), levelIndex_(level) {}

private:
    void onBoardsChanged(const Boards& boards) override;
    void onClose(engine::Ref* button) override { onBack(button); }
    bool isArenaHintDue() const override { return false; }

    int levelIndex_;
};
