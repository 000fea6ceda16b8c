#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

/// A notice from the server: a picture, and what a tap on it does.
struct NotificationItem {
    /// False at the first attribute that is missing.
    bool parseXml(const tinyxml2::XMLElement* element);

    std::string filename;
    std::string imageUrl;
    std::string md5;
    std::string event;
};
