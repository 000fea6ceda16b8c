#pragma once

class GameUILayer;
class NoTouchLayer;

/// Makes the dialog of a gift offer, in the variant that this build sells.
class GiftFactory {
public:
    enum class GiftType { Newer = 0, Big = 1, Grownth = 2, Mysterious = 3 };

    GiftFactory() = delete;

    /// The owner may be null. The caller adds the dialog to a screen.
    static NoTouchLayer* createGift(GiftType type, GameUILayer* owner);
};
