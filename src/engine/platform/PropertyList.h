#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The root of an XML property list; a null value, with a log line, if the file is missing or broken.
Value loadPropertyList(const std::string& file);

} // namespace engine
