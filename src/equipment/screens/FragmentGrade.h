#pragma once

#include <string>

/// How the screens frame and price a fragment, which depends only on its quality.
class FragmentGrade {
public:
    static FragmentGrade of(const std::string& fragment);

    std::string getLocalName() const;
    std::string getCellFrame() const { return "border_" + getColorName() + ".png"; }
    std::string getPanelFrame() const { return "border_fillet_" + getColorName() + ".png"; }
    /// Of one fragment, in purple crystals; 0 when none is configured.
    int getPrice() const;

private:
    std::string getColorName() const;

    std::string quality_;
};

/// Tells analytics of purple crystals that were exchanged for fragments.
void reportFragmentExchange(int price);
