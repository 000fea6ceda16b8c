#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "ui/GameUILayer.h"

/// The base of the screens that are laid out like an open book: sheets of parchment under a row of tabs.
/// Its time on show is reported to analytics under the page name, if it has one.
class TabbedLayer : public GameUILayer {
public:
    explicit TabbedLayer(std::string pageName) : pageName_(std::move(pageName)) {}

    void onEnter() override;
    void onExit() override;

    /// A level or upright line between two design positions, to join the entries of a tree.
    static void createTreeLine(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float thickness);

protected:
    /// The background, and the back button, which calls `onBack` unless it is given a function.
    void addBackdrop(engine::MenuCallback onBackTapped = {});
    void addSheet(float x, float width);
    /// A wide sheet on the left for a list, and a narrow one on the right for the chosen entry.
    void addListAndDetailSheets();
    /// Both balances, with a button to the shop.
    void addCrystalBar();

    /// The only tab of a screen, which is just its title.
    void addTitleTab(const std::string& titleKey);
    /// The next tab from the left. `open` is called for a tap while another tab is the current one.
    engine::MenuItem* addTab(const std::string& titleKey, std::function<void()> open);
    /// Makes a tab the current one: it slides down to the sheet, and the former one slides back.
    void changeTabAction(int tab);
    int getCurrentTab() const { return currentTab_; }

private:
    static constexpr int kNoTab = -1;

    std::string pageName_;
    std::vector<engine::MenuItem*> tabs_;
    int currentTab_ = kNoTab;
};
