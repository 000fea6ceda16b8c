// A map file, as it is read once deciphered: its roads, sites, terrain grid and scenery.
#include "battle/map/MapInfo.h"
#include "framework/Xml.h"
#include "fuzz/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MapInfo map;
    map.load(xml::parse(fuzz::asText(data, size)));
    return 0;
}
