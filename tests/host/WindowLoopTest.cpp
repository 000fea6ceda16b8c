/*
 * Posts SDL events and lets the window loop deliver them in one pumpEvents() call, while a
 * listener on a node of the running scene records the pointer and the place of each touch that
 * begins. The session is made first, because the loop works on its host.
 */
#include <SDL.h>

#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/input/EventDispatcher.h"
#include "host/WindowLoop.h"

using namespace engine;

namespace {

// SDL_PushEvent gives 1 only when the event was queued; 0 means that a filter dropped it.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button = {
        .type = type, .button = SDL_BUTTON_LEFT, .state = Uint8(type == SDL_MOUSEBUTTONDOWN), .x = x, .y = y};
    return event;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .fingerId = 3, .x = x, .y = y};
    return event;
}

// The game lifts a spell above a finger and not under the mouse's pointer, so it must know which a touch comes from.
TEST(WindowLoop, TellsTheGameWhetherATouchComesFromTheMouseOrAFinger) {
    Session session({.host = {.display = HostOptions::Display::Offscreen, .size = {960, 576}, .locale = "us"}});
    WindowLoop loop(session.host());
    std::vector<std::pair<Pointer, Vec2>> seen;
    Node* everywhere = Node::create();
    Director::getInstance()->getRunningScene()->addChild(everywhere, 100000);
    everywhere->addTouchListener([&](const Touch& touch) {
        seen.emplace_back(touch.getPointer(), touch.getLocation());
        return true;
    });

    // The mouse counts in window pixels: 239 of 960 is a quarter across, 431 of 576 three quarters
    // down.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 239, 431));
    push(mouseButton(SDL_MOUSEBUTTONUP, 239, 431));
    // A finger counts in fractions of the window: 0.25 down from the top is three quarters up in
    // the world.
    push(finger(SDL_FINGERDOWN, 0.75f, 0.25f));
    push(finger(SDL_FINGERUP, 0.75f, 0.25f));
    ASSERT_TRUE(loop.pumpEvents());

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, Pointer::Mouse);
    EXPECT_EQ(seen[1].first, Pointer::Finger);
    // From the window's top left to the world's bottom left.
    const Size world = Director::getInstance()->getWinSize();
    EXPECT_LT(seen[0].second.distance({world.width / 4, world.height / 4}), 2);
    EXPECT_LT(seen[1].second.distance({world.width * 3 / 4, world.height * 3 / 4}), 2);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getLastPointer(), Pointer::Finger);
}

} // namespace
