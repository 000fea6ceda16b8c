/*
 * Looks up named texts loaded from an XML file and converts them on each read. The getters share
 * find, which logs a missing key and gives an empty text.
 */
#include "app/Settings.h"

#include "framework/Log.h"
#include "framework/Xml.h"

using namespace corvane;

std::string Settings::getValue(const std::string& key) const { return find(key, "getVaule"); }

float Settings::getFloatValue(const std::string& key) const { return toFloat(find(key, "getFloatValue")); }

bool Settings::getBoolValue(const std::string& key) const { return find(key, "getBoolValue") == "true"; }

bool Settings::loadOnce(const std::string& path) {
    if (loaded_) return false;

    cvlog("%s::load%sWithFile: %s begin...", owner_, owner_, path);
    const xml::Element root = xml::load(path);
    // merge skips keys that are already there, which is how a value set before the load survives
    // it.
    values_.merge(root.keyValueChildren("i"));
    // A failed load leaves this false, so a later call may try another path.
    loaded_ = static_cast<bool>(root);
    cvlog("%s::load%sWithFile %s, %s", owner_, owner_, path, loaded_ ? "success" : "fail");
    return loaded_;
}

std::string Settings::find(const std::string& key, const char* getter) const {
    if (const auto value = values_.find(key); value != values_.end()) return value->second;
    cvlog("%s %s error, key not exist! key = %s", owner_, getter, key);
    return {};
}
