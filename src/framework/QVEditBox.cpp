/*
 * Passes a request for text to a Java class; the answer comes back not from that call but through
 * onOK, which posts it as a notification.
 */
#include "framework/QVEditBox.h"

#include "app/bridges/Java.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Notifications.h"
#include "framework/StringUtil.h"

void QVEditBox::show(const std::string& title, const std::string& initialText, int maxLength) {
    java::call(java::kEditBox, "showEditBox",
               {java::Handle::SurfaceView, java::Handle::Activity, title, initialText, maxLength});
}

void QVEditBox::onOK(const std::string& text) {
    if (!strutil::empty(text)) engine::postNotification(Notify::kEditBoxOk, text);
}
