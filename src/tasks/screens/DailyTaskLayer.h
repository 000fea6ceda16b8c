#pragma once

#include "ui/NoTouchLayer.h"

class ListView;
class Task;

/// The day's tasks, each with a button that leads to where it is done or pays its award. The last task of the day,
/// which asks for all the others, is not a row but the foot of the dialog.
class DailyTaskLayer final : public NoTouchLayer {
public:
    static DailyTaskLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<DailyTaskLayer>(owner)); }
    using NoTouchLayer::NoTouchLayer;
    bool init() override;
    /// A new day is noticed only here.
    void onEnter() override;
    void onExit() override;
    void onBackground() override;

private:
    void fillRow(engine::Node* cell, int row);
    void addRowButton(engine::Node* cell, const Task& task, int row);
    /// Builds the foot afresh.
    void updateView();
    void onReceiveButton(int index);
    void onGoButton(const std::string& kind);

    ListView* list_ = nullptr;
    engine::Node* foot_ = nullptr;
};
