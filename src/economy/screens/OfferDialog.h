#pragma once

#include <functional>
#include <string>

#include "ui/NoTouchLayer.h"

namespace ui {
struct Spot;
}

/// The base of the dialogs that are set like a little stage, between two curtains: gifts, discounts and posters.
class OfferDialog : public NoTouchLayer {
public:
    using NoTouchLayer::NoTouchLayer;
    void onExit() override;

protected:
    /// Each makes the content panel, with its curtains, title and close button, and pops it in. What is added to the
    /// panel later lies behind those.
    bool initGiftStage(const std::string& titleKey);
    bool initPaperStage(const std::string& titleKey);

    /// The plate behind two packs that stand side by side.
    void addPackArea();
    /// A large picture, whose texture is dropped when the dialog leaves.
    void addPoster(const std::string& file, engine::Vec2 position);
    /// The dialog stays open while the product is paid for.
    engine::MenuItem* addBuyButton(engine::Vec2 position, std::function<void()> buy, const std::string& caption = {});
    engine::MenuItem* addBuyButton(engine::Vec2 position, const std::string& productId,
                                   const std::string& caption = {});
    /// A buy button's caption that names the price, in the currency of the channel's store.
    static std::string buyFor(float price);
    /// Each is anchored at its left: "x3", and a key's text.
    void addAmount(int amount, engine::Vec2 position, float scale);
    engine::Label* addLine(const std::string& text, engine::Vec2 position, float scale);
    /// A picture that follows the end of a line.
    void addAfter(const engine::Node* line, const std::string& picture);

    /// Shows hours, minutes and seconds through a key's format. When the seconds are below 0, the dialog vanishes.
    void addCountdown(engine::Vec2 position, const std::string& formatKey, std::function<int()> secondsLeft);
    /// The same behind a little clock.
    void addClock(engine::Vec2 position, const std::string& formatKey, std::function<int()> secondsLeft);

private:
    void addCurtains();

    std::string posterFile_;
};
