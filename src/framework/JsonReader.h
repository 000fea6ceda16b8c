#pragma once

#include <memory>
#include <string>

struct cJSON;

/// Reads the members of a small JSON object. A text that does not parse has none.
class JsonReader {
public:
    explicit JsonReader(const std::string& text);

    /// False, with `out` untouched, unless the member is a string.
    bool getString(const std::string& name, std::string& out) const;
    bool getString(const std::string& name, const std::string& innerName, std::string& out) const;
    /// False when the member is absent; one that is no number reads as 0.
    bool getInt(const std::string& name, int& out) const;
    bool getInt(const std::string& name, const std::string& innerName, int& out) const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> root_;
};
