#include "engine/platform/Platform.h"

#include <tinyxml2.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::platform {
namespace {

std::function<std::int64_t()> hostClock;
std::optional<std::uint32_t> hostSeed;
std::atomic<bool> loadingInStep = false;
std::function<void(const std::string&, const std::string&)> hostMessageBox;

using Settings = std::map<std::string, std::string>;

std::string settingsPath() { return files::getWritablePath() + "settings.xml"; }

Settings readSettings() {
    tinyxml2::XMLDocument document;
    document.Parse(files::read(settingsPath()).value_or("").c_str());
    Settings settings;
    const auto* root = document.RootElement();
    for (auto* item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value) settings[key] = value;
    }
    return settings;
}

void writeSettings(const Settings& settings) {
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : settings) {
        printer.OpenElement("setting");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    if (!files::write(settingsPath(), printer.CStr())) log("cannot write %s", settingsPath().c_str());
}

} // namespace

std::int64_t wallClockMicroseconds() {
    using namespace std::chrono;
    return hostClock ? hostClock() : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> microseconds) { hostClock = std::move(microseconds); }

std::uint32_t randomSeed() { return hostSeed ? *hostSeed : static_cast<std::uint32_t>(wallClockSeconds()); }
void setRandomSeed(std::uint32_t seed) { hostSeed = seed; }

bool loadsInStep() { return loadingInStep; }
void setLoadsInStep(bool inStep) { loadingInStep = inStep; }

void showMessageBox(const std::string& text, const std::string& title) {
    log("message box: %s: %s", title.c_str(), text.c_str());
    if (hostMessageBox) hostMessageBox(text, title);
}

void setMessageBox(std::function<void(const std::string&, const std::string&)> show) {
    hostMessageBox = std::move(show);
}

std::string getSetting(const std::string& key, const std::string& fallback) {
    const Settings settings = readSettings();
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

void setSetting(const std::string& key, const std::string& value) {
    Settings settings = readSettings();
    settings[key] = value;
    writeSettings(settings);
}

} // namespace engine::platform
