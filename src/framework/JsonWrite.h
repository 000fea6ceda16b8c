#pragma once

#include <map>
#include <memory>
#include <string>

struct cJSON;

/// Builds a small JSON object, with its members in the order in which they are added.
class JsonWrite {
public:
    JsonWrite();

    void addString(const std::string& key, const std::string& text);
    void addInt(const std::string& key, int number);
    void addObject(const std::string& key, const std::map<std::string, std::string>& members);
    /// With line breaks and tabs.
    std::string jsonEncode() const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> root_;
};
