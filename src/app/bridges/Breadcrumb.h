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

/// The crash-report kit, which takes breadcrumbs from any thread once it is started.
class TestinAgentHelper {
public:
    static void initTestinAgent(const std::string& appKey, const std::string& channelId);
    static void setUserInfo(const std::string& userId);
    static void leaveBreadcrumb(const std::string& text);
};
