#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "host/Prompt.h"

/// What the device shows over the game: its dialogs, one at a time, and its toasts. It belongs to no scene, so it
/// stays up while the game changes screens.
class SystemUi final : public engine::Node {
public:
    /// After the dialogs that are up or waiting.
    void show(Prompt prompt);
    /// Before them: the one that was up waits until this is answered.
    void showFirst(Prompt prompt);
    void showToast(const std::string& text);

    /// The dialog that is up, or null.
    const Prompt* getPrompt() const { return prompts_.empty() ? nullptr : &prompts_.front(); }
    /// Empty when none is up.
    const std::string& getToast() const { return toastText_; }
    /// What the dialog that is up draws, or null, to look at how it is laid out.
    const engine::Node* getDialogNode() const { return dialog_.get(); }
    /// Where a choice's button is, in world coordinates.
    engine::Rect getButtonRect(std::size_t choice) const { return buttons_.at(choice)->getWorldBoundingBox(); }

    /// These do nothing without a dialog, or without a field in it.
    void answer(bool yes);
    void tap(engine::Vec2 from, engine::Vec2 to);
    void type(std::string_view letters);
    void eraseLetter();

    void update(float dt) override;
    /// Draws the dialog and the toast, so that the renderer can put both off until the frame's end.
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    Prompt::Field* getField();
    void choose(std::size_t choice);
    void rebuildDialog();

    std::deque<Prompt> prompts_;
    engine::RefPtr<engine::Node> dialog_;
    std::vector<engine::Node*> buttons_;
    engine::RefPtr<engine::Node> toast_;
    std::string toastText_;
    float toastSecondsLeft_ = 0;
};
