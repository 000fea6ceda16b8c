// A level file, and the generated waves that the endless mode keeps beside it, as they are read once deciphered.
#include "battle/level/LevelInfo.h"
#include "framework/Xml.h"
#include "fuzz/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::asText(data, size);
    const xml::Element root = xml::parse(text);
    LevelInfo level;
    level.load(root);
    int seed = 0;
    for (const auto& element : root.children("waves")) LevelInfo::parseWaves(element, seed, 0);
    return 0;
}
