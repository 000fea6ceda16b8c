#pragma once

#include "framework/Format.h"

/// Notes the player's last steps for a crash report.
class Breadcrumb {
public:
    template <class... Args>
    static void leaveBreadcrumb(std::string_view pattern, const Args&... values) {
        formatBreadcrumb(pattern, {corvane::FormatArg(values)...});
    }

private:
    static void formatBreadcrumb(std::string_view pattern, corvane::FormatArgs values);
};
