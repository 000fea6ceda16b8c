#pragma once

#include <string>

#include "pets/PetInfo.h"
#include "ui/NoTouchLayer.h"

class PetBoardLayer;

/// Plays the outcome of a compose or a merge over the board, brings the board up to date, and closes by itself.
class PetComposeResultLayer final : public NoTouchLayer {
public:
    /// The pet is the new one, or after a failure the one that is left. `count` pets went in.
    static PetComposeResultLayer* create(GameUILayer* owner, bool success, const PetInfo& pet, int count);

    using NoTouchLayer::NoTouchLayer;
    bool init(bool success, const PetInfo& pet, int count);

private:
    /// Null when the owner has none.
    PetBoardLayer* board() const;
    void onSuccessEvent(const std::string& event);
    void showFailure();
    void finish(bool success);

    PetInfo pet_;
    engine::Node* shade_ = nullptr;
    engine::Node* flyingCard_ = nullptr;
};
