#include "framework/ResourceUtil.h"

#include "app/bridges/Breadcrumb.h"
#include "engine/platform/FileUtils.h"
#include "framework/Log.h"
#include "framework/Xml.h"
#include "framework/Xxtea.h"

using namespace corvane;
using namespace engine;

namespace {

std::string resourceKey;

std::string newestCopyOf(const std::string& path) {
    std::string downloaded = files::getWritablePath() + path;
    if (!path.starts_with("data/") || !files::exists(downloaded)) return path;
    cvlog("ResourceUtil::loadFile, use doc filepath = %s", downloaded);
    return downloaded;
}

} // namespace

std::optional<std::string> ResourceUtil::loadFile(const std::string& path, bool decipher) {
    const std::string chosen = newestCopyOf(path);
    auto bytes = files::read(chosen);
    if (!bytes || bytes->empty()) {
        cvlog(files::exists(chosen) ? "ResourceUtil::loadFile failed, filepath = %s"
                                    : "ResourceUtil::loadFile error, file not exist, filepath = %s",
              chosen);
        return std::nullopt;
    }
    if (!decipher) {
        cvlog("ResourceUtil::loadFile %s success", chosen);
        return bytes;
    }
    auto plain = ResourceEncryptUtil::decrypt(*bytes);
    if (!plain) {
        const std::string complaint = format("%s decrypt error", path);
        cvlog("%s", complaint);
        Breadcrumb::leaveBreadcrumb("%s", complaint);
    }
    return plain;
}

void ResourceEncryptUtil::setEncryptKey(std::string key) { resourceKey = std::move(key); }

std::optional<std::string> ResourceEncryptUtil::encrypt(std::string_view plain) {
    auto enciphered = xxtea_encrypt(plain, resourceKey);
    if (!enciphered) cvlog("ResourceEncryptUtil::encrypt buffer faild\n");
    return enciphered;
}

std::optional<std::string> ResourceEncryptUtil::decrypt(std::string_view enciphered) {
    auto plain = xxtea_decrypt(enciphered, resourceKey);
    if (!plain) cvlog("ResourceEncryptUtil::decrypt buffer faild\n");
    return plain;
}

void ShopTunables::load() { xml::load("data/talent.xml"); }
