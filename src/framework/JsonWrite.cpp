/*
 * Collects members in a cJSON tree that the writer owns and prints it on request; encoding leaves
 * the tree unchanged.
 */
#include "framework/JsonWrite.h"

#include <cjson/cJSON.h>

JsonWrite::JsonWrite() : root_(cJSON_CreateObject(), cJSON_Delete) {}

void JsonWrite::addString(const std::string& key, const std::string& text) {
    cJSON_AddStringToObject(root_.get(), key.c_str(), text.c_str());
}

void JsonWrite::addInt(const std::string& key, int number) {
    cJSON_AddNumberToObject(root_.get(), key.c_str(), number);
}

void JsonWrite::addObject(const std::string& key, const std::map<std::string, std::string>& members) {
    // The new object belongs to the root and is freed with it.
    cJSON* object = cJSON_AddObjectToObject(root_.get(), key.c_str());
    for (const auto& [name, text] : members) cJSON_AddStringToObject(object, name.c_str(), text.c_str());
}

std::string JsonWrite::jsonEncode() const {
    // cJSON_Print allocates the text, which must go back through cJSON_free; null means failure.
    const std::unique_ptr<char, void (*)(void*)> text(cJSON_Print(root_.get()), cJSON_free);
    return text ? text.get() : "";
}
