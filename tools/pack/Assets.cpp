#include "Assets.h"

#include "Files.h"

#include <rapidjson/document.h>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

Names namesIn(const rapidjson::Value& owner, const char* list) {
    Names names;
    if (!owner.HasMember(list)) return names;
    for (const auto& item : owner[list].GetArray()) names.insert(item["name"].GetString());
    return names;
}

SkeletonOutline readSkeleton(const std::filesystem::path& path) {
    rapidjson::Document json;
    if (json.Parse(readFile(path).c_str()).HasParseError()) throw std::runtime_error(path.string() + " is not JSON");
    SkeletonOutline outline{namesIn(json, "bones"), namesIn(json, "slots")};
    for (const auto& skin : json["skins"].GetObject()) {
        outline.skins.insert(skin.name.GetString());
        for (const auto& slot : skin.value.GetObject()) {
            for (const auto& attachment : slot.value.GetObject()) {
                const auto& value = attachment.value;
                const std::string type = value.HasMember("type") ? value["type"].GetString() : "region";
                if (type != "region" && type != "mesh" && type != "linkedmesh") continue;
                outline.regions.insert(value.HasMember("path") ? value["path"].GetString()
                                                               : attachment.name.GetString());
            }
        }
    }
    for (const auto& animation : json["animations"].GetObject()) {
        outline.eventsByAnimation[animation.name.GetString()] = namesIn(animation.value, "events");
    }
    return outline;
}

std::unique_ptr<tinyxml2::XMLDocument> readTable(const std::filesystem::path& path) {
    auto table = std::make_unique<tinyxml2::XMLDocument>();
    if (table->Parse(readEnciphered(path).c_str()) != tinyxml2::XML_SUCCESS || !table->RootElement()) {
        throw std::runtime_error(path.string() + " is not XML");
    }
    return table;
}

/// The keys of an atlas's "frames", which is a property list.
Names readAtlas(const std::filesystem::path& path) {
    tinyxml2::XMLDocument atlas;
    if (atlas.Parse(readFile(path).c_str()) != tinyxml2::XML_SUCCESS || !atlas.RootElement()) {
        throw std::runtime_error(path.string() + " is not a property list");
    }
    Names regions;
    const Element* top = atlas.RootElement()->FirstChildElement("dict");
    for (const Element* key = top ? top->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        const Element* frames = key->NextSiblingElement();
        if (key->GetText() != std::string_view("frames") || !frames) continue;
        for (const auto* name : children(*frames, "key")) regions.insert(name->GetText() ? name->GetText() : "");
    }
    return regions;
}

std::set<char32_t> readGlyphs(const std::filesystem::path& path) {
    constexpr std::string_view kGlyph = "char id=";
    std::set<char32_t> glyphs;
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kGlyph)) glyphs.insert(std::stoul(line.substr(kGlyph.size())));
    }
    return glyphs;
}

void noteTable(Assets& assets, const std::string& path, const Element& root) {
    constexpr std::string_view kStrings = "data/strings_";
    if (path == "data/animations.xml") {
        for (const auto* entry : children(root)) assets.animations[attribute(*entry, "key")] = entry;
    } else if (path == "data/global_config.xml") {
        for (const auto* tunable : children(root)) assets.tunables.insert(attribute(*tunable, "key"));
    } else if (path == "data/audio_config.xml") {
        for (const auto* events : children(root, "events")) {
            for (const auto* event : children(*events)) {
                assets.sounds.insert(attribute(*event, "name"));
                assets.soundEvents[attribute(*event, "name")] = event;
            }
        }
        for (const auto* files : children(root, "audios")) {
            for (const auto* file : children(*files))
                assets.tagBySoundFile[attribute(*file, "file")] = attribute(*file, "tag");
        }
    } else if (path.starts_with(kStrings)) {
        auto& texts = assets.textsByLocale[path.substr(kStrings.size(), path.rfind('.') - kStrings.size())];
        for (const auto* text : children(root))
            texts[attribute(*text, "name")] = text->GetText() ? text->GetText() : "";
    }
}

} // namespace

std::string attribute(const Element& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::vector<const Element*> children(const Element& parent, const char* name) {
    std::vector<const Element*> found;
    for (auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        found.push_back(child);
    }
    return found;
}

Assets::Assets(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(folder);
        files.insert(path);
        if (path.ends_with(".json")) skeletons[path] = readSkeleton(entry);
        if (path.ends_with(".fnt")) glyphsByFont[path] = readGlyphs(entry);
        if (path.ends_with(".atlas")) atlases[path] = readAtlas(entry);
        if (path.ends_with(".xml")) noteTable(*this, path, *(tables[path] = readTable(entry))->RootElement());
    }
    std::istringstream index(readFile(folder / "sheets.index"));
    for (std::string line; std::getline(index, line);) frames.insert(line.substr(0, line.find('\t')));
}

} // namespace pack
