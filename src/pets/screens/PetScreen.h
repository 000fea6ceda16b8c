#pragma once

#include <string>
#include <vector>

#include "ui/Layout.h"
#include "ui/TabbedLayer.h"

/// The base of the three pet screens, whose header has a button for each tier.
class PetScreen : public TabbedLayer {
public:
    explicit PetScreen(std::string pageName = {});

protected:
    /// Everything but the tier buttons. Without a function the back button calls `onBack`.
    void addHeader(const std::string& titleKey, engine::MenuCallback onBackTapped = {});
    /// The button of the next tier, beginning with the stars.
    void addTierTab(engine::MenuCallback onTap, bool brightens = true);
    /// Dims every tier button but that level's.
    void selectTab(int level);
    static engine::MenuItem* addYellowButton(engine::Node* parent, const std::string& captionKey, const ui::Spot& spot,
                                             engine::MenuCallback onTap);

private:
    std::vector<engine::Node*> tierTabs_;
};
