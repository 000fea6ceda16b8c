/*
 * Parses the text once into a cJSON tree that the reader owns, then looks members up by name, up
 * to two levels deep.
 */
#include "framework/JsonReader.h"

#include <cjson/cJSON.h>

namespace {

// Gives null for a missing or non-object parent, so lookups can be chained and a failed parse
// needs no check of its own.
const cJSON* member(const cJSON* object, const std::string& name) {
    return cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, name.c_str()) : nullptr;
}

bool read(const cJSON* item, std::string& out) {
    if (!cJSON_IsString(item)) return false;
    out = item->valuestring;
    return true;
}

bool read(const cJSON* item, int& out) {
    if (!item) return false;
    // cJSON's valueint is cut toward zero and held within the range of int.
    out = cJSON_IsNumber(item) ? item->valueint : 0;
    return true;
}

} // namespace

JsonReader::JsonReader(const std::string& text) : root_(cJSON_Parse(text.c_str()), cJSON_Delete) {}

bool JsonReader::getString(const std::string& name, std::string& out) const {
    return read(member(root_.get(), name), out);
}

bool JsonReader::getString(const std::string& name, const std::string& innerName, std::string& out) const {
    return read(member(member(root_.get(), name), innerName), out);
}

bool JsonReader::getInt(const std::string& name, int& out) const { return read(member(root_.get(), name), out); }

bool JsonReader::getInt(const std::string& name, const std::string& innerName, int& out) const {
    return read(member(member(root_.get(), name), innerName), out);
}
