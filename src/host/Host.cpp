/*
 * Wires the game to the desktop and drives it. The constructor finds the assets, opens the
 * surface, installs the hooks through which the game reaches the phone, and starts a local server
 * unless told otherwise. After launch(), each step() runs one frame, with the device's dialogs
 * updated before the game and drawn over it. New touches and the back key are offered to a dialog
 * first. The destructor ends the game and then takes the hooks away.
 */
#include "host/Host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/BuildConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "framework/QVPrefsManager.h"
#include "framework/SaveFailure.h"
#include "framework/StringTunables.h"
#include "host/DesktopPhone.h"
#include "host/SystemUi.h"
#include "server/GameServer.h"

using namespace engine;
namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Unloaded, all that it keeps for itself would be reported as leaked.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept { return 0; }
#endif

namespace {

/// The reserved name that the game's addresses are written with.
constexpr char kGameOrigin[] = "http://game.fenbrook.invalid";

EventDispatcher& input() { return *Director::getInstance()->getEventDispatcher(); }

HostOptions withAssetsFound(HostOptions options) {
    // This fills the first member, so missing assets throw before the save folder or a window is
    // opened. The copy keeps the folder that was found, which later code must read from options_,
    // not from the constructor's argument.
    options.assetsFolder = options.getAssetsFolder();
    for (const char* landmark : {"build_config.xml", "data/global_config.xml", "sheets.index"}) {
        if (!files::exists(fs::absolute(options.assetsFolder) / landmark)) {
            throw std::runtime_error("the game's assets are not in " + options.assetsFolder + " (./play builds them)");
        }
    }
    return options;
}

std::unique_ptr<Surface> openSurface(const HostOptions& options) {
    if (options.display == HostOptions::Display::None) return nullptr;
    const bool windowed = options.display == HostOptions::Display::Window;
    auto surface = std::make_unique<Surface>(windowed ? Surface::Kind::Window : Surface::Kind::Offscreen, options.size,
                                             "Fenbrook");
    if (windowed && options.fullScreen) surface->setFullScreen(true);
    return surface;
}

/// What the game can make again, kept apart from the saves.
fs::path cacheFolder(const HostOptions& options, const fs::path& saveFolder) {
    // The option wins, then XDG_CACHE_HOME, then HOME. A relative path in either variable is
    // passed over: with XDG_CACHE_HOME=cache and HOME=/home/player the result is
    // /home/player/.cache/fenbrook.
    if (!options.cacheFolder.empty()) return options.cacheFolder;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && fs::path(cache).is_absolute()) return fs::path(cache) / "fenbrook";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".cache/fenbrook";
    return saveFolder;
}

/// Its database is in the save folder, so it is most likely the folder's fault.
std::string whyServerDidNotStart(const fs::path& saveFolder) {
    constexpr std::uintmax_t kRoomItNeeds = 1 << 20;
    std::error_code error;
    // Less than 1 MiB free counts as a full disk. The error is tested after space() has set it, so
    // a failed query falls through to the check for write access. Each result is the key of a
    // text, not the text itself.
    if (fs::space(saveFolder, error).available < kRoomItNeeds && !error) return saveFailureReason(ENOSPC);
    if (access(saveFolder.c_str(), W_OK) != 0) return saveFailureReason(errno);
    return "server_off_error";
}

void writeLogLine(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

} // namespace

Host::Host(const HostOptions& options)
    : options_(withAssetsFound(options)),
      saveFolder_(options.saveFolder),
      surface_(openSurface(options)),
      ui_(make<SystemUi>()),
      phone_(std::make_shared<DesktopPhone>(*ui_, options.locale)) {
    if (options.verbose) setLogSink(writeLogLine);
    files::setAssetsPath(options_.assetsFolder);
    files::setWritablePath(saveFolder_.getPath());
    Director::getInstance()->setWinSize(options.size);
    if (options.display == HostOptions::Display::Window && !options.mute) audio::open();
    platform::setMessageBox([this](const std::string& text, const std::string& title) { phone_->notify(title, text); });
    java::setBackend(phone_);
    // The gate answers whether the end may go on, hence the negation: once the player is being
    // asked, this end is held back.
    AppDelegate::setEndGate([this] { return !askBeforeLeaving(); });
    connectServer();
}

Host::~Host() {
    if (launched_) AppDelegate::end();
    Director::getInstance()->purge();
    // What the scenes sent as they went goes with them, and no thread of the requests outlives the game.
    http::shutDown();
    audio::close();
    // The hooks hold this object or its phone, so they are cleared before the members go. The
    // local server is a member too, and so outlasts the requests shut down above.
    java::setBackend(nullptr);
    platform::setMessageBox(nullptr);
    AppDelegate::setEndGate(nullptr);
}

void Host::launch() {
    // Set before the start is tried, so that the destructor also ends a game whose start failed
    // halfway.
    launched_ = true;
    if (!app_.applicationDidFinishLaunching(options_.channel)) throw std::runtime_error("the game could not start");
    if (BuildConfig::getInstance()->getChannelId() == BuildConfig::kSocialLoginChannel) phone_->askForLogin();
}

bool Host::hasEnded() const { return Director::getInstance()->hasEnded(); }

void Host::step(float dt, bool draws) {
    if (inBackground_ || hasEnded()) return;
    if (platform::loadsInStep()) {
        // In this mode a frame waits for pending writes and requests, so that what it sees does
        // not hang on the speed of other threads. The check for an instance avoids creating the
        // manager just to wait for it.
        if (QVPrefsManager::hasInstance()) QVPrefsManager::getInstance()->waitUntilWritten();
        http::waitUntilIdle();
    }
    tellServerDown();
    ui_->update(dt);
    if (!draws || !surface_) {
        Director::getInstance()->step(dt, nullptr);
        // An undrawn frame never reaches beginFrame() or present(), so the textures that ended in
        // it are deleted here, or a long undrawn run would pile them up.
        if (surface_) surface_->getRenderer().deleteEndedTextures();
        return;
    }
    Director::getInstance()->step(dt, &beginFrame());
    surface_->present();
}

bool Host::saveScreenshot(const std::string& path) {
    if (!surface_) return false;
    Director::getInstance()->draw(&beginFrame());
    return surface_->getRenderer().readPixels().savePng(fs::absolute(path));
}

void Host::touchBegan(int id, Vec2 location, Pointer pointer) {
    if (inBackground_ || hasEnded()) return;
    // Only the start of a touch is routed by what is up. A touch that began in the game stays with
    // the game, even if a dialog appears before it ends.
    if (ui_->getPrompt()) {
        dialogTouches_[id] = location;
    } else if (Director::getInstance()->getVisibleRect().contains(location)) {
        input().touchBegan(id, location, pointer);
    }
}

void Host::touchMoved(int id, Vec2 location) { input().touchMoved(id, location); }

void Host::touchEnded(int id, Vec2 location) {
    // Extracting the entry frees the id for the next touch and gives the dialog both ends of the
    // tap: begun at (100, 50) and lifted at (104, 52), it gets both points. The game does not hear
    // of this end.
    if (const auto touch = dialogTouches_.extract(id)) return ui_->tap(touch.mapped(), location);
    input().touchEnded(id, location);
}

void Host::pressBack() {
    if (inBackground_ || hasEnded()) return;
    // A prompt that cannot be cancelled, such as the sign-in, lets the key through to the game,
    // whose question about leaving can then come up ahead of it.
    if (const Prompt* prompt = ui_->getPrompt(); prompt && prompt->cancellable) return ui_->answer(false);
    backKeyDown_ = true;
    input().keyReleased(KeyCode::Back);
    backKeyDown_ = false;
}

bool Host::askBeforeLeaving() {
    // On a phone the back key at the root closes the game at once; at a desktop Esc is pressed by habit to go back,
    // so the game asks first. Whatever else ends the game, such as a "Leave" already chosen, ends it.
    if (!backKeyDown_) return false;
    // The flag is down again by the time the player chooses to leave, so the end called from the
    // prompt passes the gate instead of asking once more.
    phone_->confirmExit("", AppDelegate::end, true);
    return true;
}

void Host::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    // Forgotten here, so that a finger lifted after the switch does not tap a dialog.
    dialogTouches_.clear();
    input().cancelAllTouches();
    audio::pauseAll();
    if (launched_) app_.applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    audio::resumeAll();
    if (launched_) app_.applicationWillEnterForeground();
}

void Host::connectServer() {
    if (options_.offline || !options_.serverUrl.empty()) {
        return http::mapOrigin(kGameOrigin, options_.offline ? "" : options_.serverUrl);
    }
    try {
        server_ = std::make_unique<server::GameServer>(
            server::Options{.assetsFolder = fs::absolute(options_.assetsFolder),
                            .dataFolder = saveFolder_.getPath(),
                            .cacheFolder = cacheFolder(options_, saveFolder_.getPath()),
                            .channel = options_.channel,
                            .clock = platform::wallClockSeconds});
    } catch (const std::exception& error) {
        // Written even without the verbose option. The failure is not fatal: server_ stays null,
        // the game's address is mapped to nothing, and tellServerDown() tells the player later.
        writeLogLine(std::string("Playing offline, as the local server did not start: ") + error.what());
        serverDownReason_ = whyServerDidNotStart(saveFolder_.getPath());
    }
    http::mapOrigin(kGameOrigin, server_ ? server_->getUrl() : "");
}

// Tried at each step until the text can be shown; clearing the reason then keeps the notice from
// coming twice.
void Host::tellServerDown() {
    // Once the game has its texts.
    if (serverDownReason_.empty() || !StringTunables::hasString(serverDownReason_)) return;
    platform::showMessageBox(StringTunables::format("server_off_content", StringTunables::getString(serverDownReason_)),
                             StringTunables::getString("server_off_title"));
    serverDownReason_.clear();
}

Renderer& Host::beginFrame() {
    Renderer& renderer = surface_->beginFrame();
    // The largest float as the order puts the dialogs after all that the game draws in this frame,
    // screenshots included.
    renderer.defer(std::numeric_limits<float>::max(), *ui_, {});
    return renderer;
}
