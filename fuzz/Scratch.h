#pragma once

#include <cstdint>
#include <span>
#include <string>

/// What each fuzzer shares: a quiet log, and a folder of its own for the files that an input is written to.
namespace fuzz {

/// The input as text.
std::string asText(const std::uint8_t* data, std::size_t size);
/// Writes the input to a file of that name in the scratch folder, and answers its absolute path.
std::string writeScratch(const std::string& name, const std::string& bytes);
/// The scratch folder, which ends in "/".
const std::string& scratchFolder();

} // namespace fuzz
