/*
 * Formats breadcrumbs, shortens them and passes them to the crash-report kit, dropping those that
 * come before `initTestinAgent`.
 */
#include "app/bridges/Breadcrumb.h"

#include <atomic>
#include <string_view>

#include "app/bridges/Java.h"

namespace {

// A longer text loses its end; the limit counts bytes, not characters.
constexpr std::size_t kLongestBreadcrumb = 16380;

// Atomic because breadcrumbs may read it on one thread while another starts the kit.
std::atomic<bool> kitStarted = false;

} // namespace

void Breadcrumb::formatBreadcrumb(std::string_view pattern, corvane::FormatArgs values) {
    TestinAgentHelper::leaveBreadcrumb(corvane::formatList(pattern, values).substr(0, kLongestBreadcrumb));
}

void TestinAgentHelper::initTestinAgent(const std::string& appKey, const std::string& channelId) {
    java::call(java::kTestinAgent, "init", {java::Handle::Context, appKey, channelId});
    // Set after the call, so that no breadcrumb can overtake `init`.
    kitStarted = true;
}

void TestinAgentHelper::setUserInfo(const std::string& userId) {
    java::call(java::kTestinAgent, "setUserInfo", {userId});
}

void TestinAgentHelper::leaveBreadcrumb(const std::string& text) {
    if (kitStarted) java::call(java::kTestinAgent, "leaveBreadcrumb", {text});
}
