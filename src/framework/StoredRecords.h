#pragma once

#include <string>

#include "framework/CVUserDefault.h"
#include "framework/Json.h"

/// Stores records under a key as a JSON array, or as the empty text when there are none, and returns what was stored.
/// The store is not flushed.
template <class Records, class Encode>
std::string storeJsonList(const std::string& key, Records&& records, Encode encode) {
    json::Array list;
    for (const auto& record : records) list.add(encode(record));
    std::string text = records.empty() ? "" : list.str();
    corvane::CVUserDefault::setEncryptStringForKey(key, text);
    return text;
}

/// An id for a new stored record, such as a pet or an award: 32 hexadecimal characters.
std::string makeUniqueId();
