/*
 * Runs the host frame by frame: each turn hands on the waiting SDL events, steps the game by the
 * time that has passed, and sleeps until the next frame is due. Mouse and fingers become numbered
 * touches in world coordinates, while typed text goes to the SystemUi. The loop ends when the host
 * has ended, the window is closed or a signal has set the shared flag, which is looked at once a
 * turn.
 */
#include "host/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Surface.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "host/SystemUi.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Fingers are numbered from the one after this, so the mouse never shares a touch with them.
constexpr int kMouseTouch = 0;
/// After a stall, such as a dragged window, the game goes on rather than leaping ahead.
constexpr Seconds kLongestFrame{0.25f};
constexpr Seconds kBackgroundNap{0.1f};

// Shared by all loops in the process, since a signal handler has no object to reach; the handler
// does nothing but set it.
std::atomic<bool> signalled = false;

} // namespace

WindowLoop::WindowLoop(Host& host) : host_(host) {
    // Keeps SDL from also reporting each finger as a mouse, which would make two touches of one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A signal that ended an earlier loop must not end this one.
    signalled = false;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { signalled = true; });
    // Writing to a closed connection then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void WindowLoop::run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (pumpEvents()) {
        const Clock::time_point now = Clock::now();
        // exchange() gives the last frame's time and stores this one's in the same step.
        host_.step(std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestFrame).count(), true);

        const Seconds interval =
            host_.isInBackground() ? kBackgroundNap : Seconds(Director::getInstance()->getAnimationInterval());
        // Counts from the time the frame was due, not from now, so late wake-ups do not add up.
        // Once that time has passed, now takes its place: a frame due at 116 ms but reached at 300
        // is followed at once, with no burst to make up for those missed.
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

bool WindowLoop::pumpEvents() {
    followTextField();
    // The host is asked before each event, as handling one may end the game; those after it stay
    // in the queue.
    for (SDL_Event event; !host_.hasEnded() && SDL_PollEvent(&event);) handle(event);
    return !closed_ && !signalled && !host_.hasEnded();
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_TEXTINPUT: host_.getSystemUi().type(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_MOUSEMOTION: host_.touchMoved(kMouseTouch, mouseToWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                host_.touchBegan(kMouseTouch, mouseToWorld(event.button.x, event.button.y), Pointer::Mouse);
            } else {
                host_.touchEnded(kMouseTouch, mouseToWorld(event.button.x, event.button.y));
            }
            break;
        default: break;
    }
}

void WindowLoop::handleKey(const SDL_Event& event) {
    SystemUi& ui = host_.getSystemUi();
    const SDL_Keysym& key = event.key.keysym;
    // Comes before the test for repeats, so that holding the key goes on erasing; the keys below
    // act once for each press.
    if (key.sym == SDLK_BACKSPACE) return ui.eraseLetter();
    if (event.key.repeat) return;

    if (key.sym == SDLK_ESCAPE) {
        host_.pressBack();
    } else if (key.sym == SDLK_F11) {
        host_.getSurface()->setFullScreen(!host_.getSurface()->isFullScreen());
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        ui.answer(true);
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over this text to be released with SDL_free. It is typed like any other, so
        // line breaks are dropped and the field's limit holds.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) ui.type(clipboard.get());
    }
}

void WindowLoop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return; // a touch pad moves the mouse
    // Keeps the low 16 bits and adds 1, which gives touches from 1 to 65536: finger 0 becomes 1,
    // and finger 0x10002 becomes 3.
    const int id = kMouseTouch + 1 + static_cast<int>(finger.fingerId & 0xFFFF);
    // SDL gives a finger's place as a fraction of the window already, unlike the mouse's, which is
    // in window units.
    const Vec2 location = host_.getSurface()->toWorld({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        host_.touchBegan(id, location);
    } else if (event.type == SDL_FINGERMOTION) {
        host_.touchMoved(id, location);
    } else {
        host_.touchEnded(id, location);
    }
}

void WindowLoop::handleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) {
        host_.enterBackground();
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
               change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        host_.enterForeground();
    }
}

/// An input method may have the keys only while there is somewhere to type.
void WindowLoop::followTextField() {
    const Prompt* prompt = host_.getSystemUi().getPrompt();
    const bool wanted = prompt && prompt->field;
    // This runs every turn, so SDL is called only when the state has to change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vec2 WindowLoop::mouseToWorld(int x, int y) const {
    const Surface& surface = *host_.getSurface();
    const Size window = surface.getWindowSize();
    // Takes the middle of the pixel, which keeps the fraction between 0 and 1: y = 767 in a height
    // of 768 gives 767.5 / 768.
    return surface.toWorld({(x + 0.5) / window.width, (y + 0.5) / window.height});
}
