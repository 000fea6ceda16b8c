#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/handbook/UnitType.h"

/// The popup that introduces a unit in battle: one card, or two side by side. Popups stack in a layer of the battle
/// scene, only the topmost in view, and the battle stays paused until the last is closed.
class UnitUnlockLayer final : public engine::Layer {
public:
    /// Null when the card cannot be built.
    static UnitUnlockLayer* create(const std::string& name, UnitType type) { return create(name, {}, type); }
    /// Two cards, unless the second name is empty.
    static UnitUnlockLayer* create(const std::string& name, const std::string& secondName, UnitType type);
    bool init(const std::string& name, const std::string& secondName, UnitType type);

    /// Popups are read one after another: those under the topmost wait hidden, as their cards would show between its
    /// cards.
    static void showTopPopupOnly(engine::Node& stack);
    /// Removes the topmost popup of whatever kind at once, and resumes the battle if it was the last.
    static void closeTopPopup();

    void onClose();
    void onExit() override;

private:
    bool createUnlockItem(float x, const std::string& name, UnitType type);

    std::vector<engine::Node*> cards_;
    std::vector<std::string> loadedTextures_;
    bool closing_ = false;
};
