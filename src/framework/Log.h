#pragma once

#include <functional>

#include "framework/Format.h"

namespace corvane {

void setCVLogEnable(bool enabled);
/// While a callback is installed it gets every line, with its line break, in place of the log.
void setCVLogCallback(std::function<void(const char* line)> callback);
bool isCVLogActive();
void cvlogList(std::string_view pattern, FormatArgs values);

/// One line of the debug log, which is off unless switched on. Any thread may call it.
template <class... Args>
void cvlog(std::string_view pattern, const Args&... values) {
    if (isCVLogActive()) cvlogList(pattern, {FormatArg(values)...});
}

} // namespace corvane
