// The data archive that an update downloads, unpacked at the next start, and the enciphered tables in it, read as the
// game reads them: the unit tables, levels and maps by their own loaders, any other as XML. An input whose first byte
// is even is the archive itself. An odd one is a table in the clear, which is enciphered and packed here under one of
// a few names, so that the search also reaches past the cipher.
#include <minizip/zip.h>

#include <filesystem>

#include "app/DataUpdater.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "engine/platform/FileUtils.h"
#include "framework/BuildSettings.h"
#include "framework/ResourceUtil.h"
#include "framework/Xml.h"
#include "fuzz/Scratch.h"

namespace {

constexpr const char* kTableNames[] = {"data/levels/level1_1.xml", "data/maps/map1.xml", "data/towers.xml",
                                       "data/global_config.xml",   "data/heroes.xml",    "data/enemies.xml",
                                       "data/petsys.xml"};

/// Reads an unpacked table as the game would.
void readTable(const std::string& name) {
    auto* units = UnitFactory::getInstance();
    if (name == "data/towers.xml") return units->loadTowerProtoWithFile(name);
    if (name == "data/heroes.xml") return units->loadHeroProtoWithFile(name);
    if (name == "data/enemies.xml") return units->loadEnemyProtoWithFile(name);
    if (name == "data/animations.xml") return units->loadAnimationsWithFile(name);
    if (name == "data/petsys.xml") return units->loadPetProtoWithFile(name);
    if (name.starts_with("data/levels")) return LevelInfo().load(xml::load(name));
    if (name.starts_with("data/maps/")) return MapInfo().load(xml::load(name));
    if (const auto text = ResourceUtil::loadFile(name)) xml::parse(*text);
}

bool packTable(const std::string& path, const char* name, const std::string& plain) {
    const auto enciphered = ResourceEncryptUtil::encrypt(plain);
    if (!enciphered) return false;
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) return false;
    const bool packed =
        zipOpenNewFileInZip(archive, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
        zipWriteInFileInZip(archive, enciphered->data(), static_cast<unsigned>(enciphered->size())) == ZIP_OK &&
        zipCloseFileInZip(archive) == ZIP_OK;
    return zipClose(archive, nullptr) == ZIP_OK && packed;
}

/// Every file below the folder, by its path from the writable folder.
std::vector<std::string> tablesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file()) names.push_back(entry->path().lexically_relative(fuzz::scratchFolder()).string());
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::scratchFolder();
        ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const std::string archive = DataUpdater::getDataFilePath();
    const std::string tables = fuzz::scratchFolder() + "data";
    std::error_code ignored;
    std::filesystem::remove_all(tables, ignored);

    const std::string rest = fuzz::asText(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        engine::files::write(archive, rest);
    } else if (!packTable(archive, kTableNames[data[0] / 2 % std::size(kTableNames)], rest)) {
        return 0;
    }
    DataUpdater::didUpdate();
    for (const std::string& name : tablesIn(tables)) readTable(name);
    return 0;
}
