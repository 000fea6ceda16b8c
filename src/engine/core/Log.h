#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// The host decides where lines go; without a sink they are dropped. The sink is called by one thread at a time.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Says that the content lacks something that was asked for: a "picture", "skeleton", "animation", "particle file",
/// "font", "sound", "text", a "table" that is damaged, or a "tower family" that leaves out an evolution of the
/// tower table. The game carries on with a stand-in, so this is the only way for a tool to know.
void reportMissing(std::string_view kind, std::string_view name);
void setMissingSink(std::function<void(std::string_view kind, std::string_view name)> sink);

} // namespace engine
