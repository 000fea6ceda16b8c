#pragma once

#include "engine/Forward.h"
#include "engine/widgets/Menu.h"
#include "ui/GameUILayer.h"

/// The base of the modal dialogs. It dims the screen, keeps touches from it, and closes by shrinking its panel, at
/// which its owner hears `onBackground`. From then on it takes no more input, so a double tap never acts twice.
class NoTouchLayer : public GameUILayer {
public:
    explicit NoTouchLayer(GameUILayer* owner = nullptr, int tag = 0) : bottomLayer_(owner), dialogTag_(tag) {}
    using GameUILayer::init;
    bool init(bool dims, bool swallows);

    /// The standard close: the sound, the shrinking and the word to the owner.
    void onBack(engine::Ref* sender = nullptr) override;
    /// Silently, with that action on the panel; null is the standard one.
    void onBack(engine::Ref* sender, engine::Action* closing);
    /// Only the shrinking.
    void onOk(engine::Ref* sender = nullptr);
    /// At once.
    void dismiss();
    bool isClosing() const { return closing_; }
    /// Called when the dialog leaves the scene.
    void setOnExitCallback(std::function<void()> callback) { onExit_ = std::move(callback); }
    void onExit() override;

protected:
    /// The parts that most dialogs are made of, in the order in which they usually come.
    /// The first makes the parchment in the middle of the screen the content panel; the others lie on that panel.
    engine::Node* addPaperPanel(engine::Size size = {560, 344});
    /// Without a function it calls `onBack`.
    engine::MenuItem* addCloseButton(engine::Vec2 position = {525, 312}, engine::MenuCallback onTap = {});
    /// A plate that hangs from `top`, with the text on it. Returns the plate, whose label is named "title".
    engine::Sprite* addTitle(const std::string& text, const std::string& plate = "popup_props_title_bg.png",
                             float top = 360);
    engine::Label* addBody(const std::string& text, float top = 250, float scale = 1);
    engine::MenuItem* addMainButton(const std::string& captionKey, engine::MenuCallback onTap);
    void popIn();

    engine::Node* contentPanel_ = nullptr;
    engine::WeakPtr<GameUILayer> bottomLayer_;
    int dialogTag_;
    engine::TouchListener* touchListener_ = nullptr;

private:
    /// False when it is closing already.
    bool close(engine::Action* closing);

    std::function<void()> onExit_;
    bool closing_ = false;
};
