/*
 * Turns the exception that stopped the start into a titled message, and shows it in a small window
 * with one button. The wording is chosen by the exception's type, and each text missing from the
 * table or empty in it falls back on English. show() then runs an event loop of its own, with a
 * SystemUi to lay out, draw and hit-test the dialog, until the button, a key or the window's close
 * ends it.
 */
#include "host/StartupAlert.h"

#include <SDL.h>

#include <chrono>
#include <limits>
#include <map>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/BuildSettings.h"
#include "framework/Format.h"
#include "framework/ResourceUtil.h"
#include "framework/SaveFailure.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "host/DesktopPhone.h"
#include "host/HostOptions.h"
#include "host/SaveFolder.h"
#include "host/SystemUi.h"

namespace {

/// The game's own text, where it could be read.
class Texts {
public:
    // The start may have failed before anything else set the assets path and the key, so both are
    // set here ahead of reading the table.
    explicit Texts(const HostOptions& options) {
        engine::files::setAssetsPath(options.getAssetsFolder());
        ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
        texts_ =
            StringTunables::readTexts(StringTunables::languageOfDevice(DesktopPhone::chooseLocale(options.locale)));
    }

    /// The English one when the table lacks it.
    std::string get(const std::string& key, const std::string& english) const {
        const auto found = texts_.find(key);
        return found == texts_.end() || found->second.empty() ? english : found->second;
    }

private:
    std::unordered_map<std::string, std::string> texts_;
};

std::string explain(const Texts& texts, const SaveFolder::Unusable& error) {
    using Reason = SaveFolder::Unusable::Reason;
    const std::string path = error.path.string();
    switch (error.reason) {
        case Reason::NoPlace:
            return texts.get("save_folder_none",
                             "There is no folder for your saves. Set XDG_DATA_HOME or HOME, or "
                             "start the game with --save-dir and a folder.");
        case Reason::InUse:
            return corvane::format(texts.get("save_folder_in_use",
                                             "The game is already running with the saves in "
                                             "%s. Close it before you start it again."),
                                   path);
        // Leaves the switch, as this case first needs the error number turned into a reason.
        case Reason::CannotWrite: break;
    }
    const char* reason = saveFailureReason(error.errorNumber);
    // Needs an entry for every key that saveFailureReason can return: at() throws for any other,
    // even when the table has a translation, because the English text is looked up before get()
    // runs.
    const std::map<std::string, std::string> kEnglishReasons{
        {"save_failed_disk_full", "the disk is full"},
        {"save_failed_read_only", "the save folder cannot be written to"},
        {"save_failed_disk_error", "the disk reported an error"}};
    // The path fills the first %s and the reason the second, so a translation has to keep that
    // order.
    return corvane::format(texts.get("save_folder_unwritable",
                                     "Your progress cannot be kept in %s, as %s. Put that right, or start the game "
                                     "with --save-dir and a folder that can be written to."),
                           path, texts.get(reason, kEnglishReasons.at(reason)));
}

} // namespace

StartupAlert StartupAlert::of(const HostOptions& options, const std::exception& error) {
    // Null for any other kind of exception, whose own message is then shown untranslated.
    const auto* unusable = dynamic_cast<const SaveFolder::Unusable*>(&error);
    const Texts texts(options);
    return {texts.get("startup_failed_title", "The game cannot start"),
            unusable ? explain(texts, *unusable) : error.what(), texts.get("device_ok", "OK")};
}

void StartupAlert::show() const {
    // The system's own message box draws only the letters of its fonts, which may lack the player's script: the dialog
    // of the game's device draws them all.
    using namespace engine;
    // Three quarters of SystemUi's 960 by 576 layout, so a dialog that fits the layout is drawn at
    // a scale of 0.75.
    constexpr Size kWindow{720, 432};
    constexpr auto kFrame = std::chrono::milliseconds(16);
    try {
        // Comes before the dialog is shown, because SystemUi scales and places it by the
        // Director's window size at that moment.
        Director::getInstance()->setWinSize(kWindow);
        Surface surface(Surface::Kind::Window, kWindow, title);
        const RefPtr<SystemUi> ui = make<SystemUi>();
        bool answered = false;
        // The action only sets the flag, so the loop finishes the frame it is in before it ends.
        ui->show(
            {.title = title, .text = text, .choices = {{ok, [&answered](const std::string&) { answered = true; }}}});
        const auto toWorld = [&surface](int x, int y) {
            // Half a pixel moves the point to the pixel's middle, and the division makes it a
            // fraction of the window: x = 359 in a width of 720 gives 359.5 / 720, about 0.499.
            const Size window = surface.getWindowSize();
            return surface.toWorld({(x + 0.5f) / window.width, (y + 0.5f) / window.height});
        };
        Vec2 pressedAt;
        while (!answered) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) answered = true;
                if (event.type == SDL_KEYDOWN &&
                    (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_ESCAPE)) {
                    answered = true;
                }
                // A tap needs both its ends, so the press is kept until the release; sliding off
                // the button before letting go leaves the dialog up.
                if (event.type == SDL_MOUSEBUTTONDOWN) pressedAt = toWorld(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONUP) ui->tap(pressedAt, toWorld(event.button.x, event.button.y));
            }
            // update() counts in seconds, so 16 milliseconds become 0.016.
            ui->update(kFrame.count() / 1000.0f);
            Renderer& renderer = surface.beginFrame();
            renderer.defer(std::numeric_limits<float>::max(), *ui, {});
            renderer.endFrame();
            surface.present();
            std::this_thread::sleep_for(kFrame);
        }
    } catch (const std::exception& error) {
        // Nothing to draw on: no display, most likely, and so nobody to tell.
        log("no window for the alert: %s", error.what());
    }
}
