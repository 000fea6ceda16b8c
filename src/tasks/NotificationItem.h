#pragma once

#include <string>

namespace xml {
class Element;
}

/// A notice from the server: a picture, and what a tap on it does.
struct NotificationItem {
    /// False at the first attribute that is missing.
    bool parseXml(const xml::Element& element);

    std::string filename;
    std::string imageUrl;
    std::string md5;
    std::string event;
};
