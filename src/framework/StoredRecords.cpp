/*
 * Makes record ids by hashing the global key, the clock's microseconds within the second and a
 * random number.
 */
#include "framework/StoredRecords.h"

#include <cstdlib>

#include "engine/platform/Platform.h"
#include "framework/MD5.h"

using namespace corvane;
using namespace engine;

std::string makeUniqueId() {
    const auto microseconds = platform::wallClockMicroseconds() % 1'000'000;
    return MD5String(CVUserDefault::_globalKey + std::to_string(microseconds) + std::to_string(lrand48() % 2147483647));
}
