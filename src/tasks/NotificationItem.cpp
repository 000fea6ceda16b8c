/*
 * Fills a notice from four attributes in turn; members read before a failure keep their values.
 */
#include "tasks/NotificationItem.h"

#include "framework/Xml.h"

bool NotificationItem::parseXml(const xml::Element& element) {
    return element.read("filename", filename) && element.read("image_url", imageUrl) && element.read("md5", md5) &&
           element.read("event", event);
}
