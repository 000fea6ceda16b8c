#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/widgets/Menu.h"

/// A button of a tower ring, with its price in wood on a tag. It is grey while it can't be used.
class RingButton final : public engine::MenuItem {
public:
    /// Adds itself to the ring, in a menu of its own. Its name is that of its picture.
    static RingButton* create(engine::Node* ring, const std::string& picture, engine::Vec2 place,
                              engine::MenuCallback onTap);
    RingButton(const std::string& picture, engine::MenuCallback onTap);

    /// Also lifts a lock.
    void setPicture(const std::string& picture);
    /// Shows the tick that asks for a second tap, or the picture again.
    void setTicked(bool ticked);
    /// A grey padlock without a price, whatever the wood.
    void lockButton();

    /// 0 without a price.
    int getPrice() const { return price_.value_or(0); }
    bool hasPrice() const { return price_.has_value(); }
    /// Without a price the tag is hidden.
    void setPrice(std::optional<int> price);
    /// Enables the button if that much wood pays for it, and else turns its price red.
    void updatePriceState(int wood);
    void setAffordable(bool affordable);

    /// The frame of a tower skill, with a pip for each level learned. Without a level it is the plain frame.
    void setSkillMark(std::optional<int> level);

private:
    void showPicture(const std::string& picture);

    std::string picture_;
    std::optional<int> price_;
    bool locked_ = false;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* priceTag_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Sprite* markSockets_ = nullptr;
    engine::Sprite* mark_ = nullptr;
};
