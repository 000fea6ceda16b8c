// The player's save file, as the store checks and takes a copy of it.
#include "framework/QVPrefsManager.h"
#include "fuzz/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QVPrefsManager& store = []() -> QVPrefsManager& {
        fuzz::scratchFolder();
        QVPrefsManager::getInstance()->init("", "fuzzer");
        return *QVPrefsManager::getInstance();
    }();
    store.restore(fuzz::writeScratch("copy.xml", fuzz::asText(data, size)));
    return 0;
}
