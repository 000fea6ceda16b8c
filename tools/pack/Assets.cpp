/*
 * Reads a folder of game assets into lookup tables: file names, skeleton outlines, atlas regions,
 * glyphs, picture sizes, texts, sounds and settings. The constructor walks the folder once and
 * picks a reader by each file's ending. Pictures and sheets write to one map of sizes, already
 * divided by their density. The tables keep pointers into the XML documents, so those documents
 * are stored in the same object. A skeleton, atlas or table that does not parse throws and ends
 * the whole reading.
 */
#include "Assets.h"

#include "Files.h"

#include <rapidjson/document.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

// A missing list gives an empty set, as a skeleton without slots or an animation without events is
// valid. Each item must have a name.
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
    // Skins hold slots, and slots hold attachments. Only the attachments name pictures.
    for (const auto& skin : json["skins"].GetObject()) {
        outline.skins.insert(skin.name.GetString());
        for (const auto& slot : skin.value.GetObject()) {
            for (const auto& attachment : slot.value.GetObject()) {
                const auto& value = attachment.value;
                // The format leaves the type out for a plain region.
                const std::string type = value.HasMember("type") ? value["type"].GetString() : "region";
                // The other types, such as bounding boxes, draw no picture, so they need no
                // region.
                if (type != "region" && type != "mesh" && type != "linkedmesh") continue;
                // The path names the picture when it differs from the attachment's own name.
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

// Returned by pointer because elements point into their document, which must stay in place for as
// long as they are used.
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
    // In a property list each key is followed by its value as a sibling, so the loop steps from
    // key to key and takes the next element as the value.
    for (const Element* key = top ? top->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        const Element* frames = key->NextSiblingElement();
        if (key->GetText() != std::string_view("frames") || !frames) continue;
        // Only the keys are wanted here; readSheet reads the values.
        for (const auto* name : children(*frames, "key")) regions.insert(name->GetText() ? name->GetText() : "");
    }
    return regions;
}

/// The size of a PNG or JPEG in pixels and the density that its text chunk or comment gives ("density" and its value),
/// or nothing for a file that is neither (an enciphered one).
std::optional<std::array<float, 3>> readPixels(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    // Reads a big-endian number, as both formats store them: the bytes 0, 0, 1, 0 give 256. It
    // stops at the end of a file that was cut short.
    const auto number = [&](std::size_t at, int length) {
        std::uint32_t value = 0;
        for (int i = 0; i < length && at + i < bytes.size(); ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<float>(value);
    };
    // Gives 0 when the key is not there or no number follows, which the callers take as no
    // density.
    const auto densityIn = [](std::string_view text, std::string_view key) {
        return text.starts_with(key) ? std::strtof(std::string(text.substr(key.size())).c_str(), nullptr) : 0.0f;
    };
    // Width, height and density. The density stays 1 unless the file gives one, so dividing by it
    // changes nothing.
    std::array<float, 3> found{0, 0, 1};
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        // Starts after the signature of 8 bytes. A chunk is 4 bytes of length, 4 of type, the body
        // and 4 of checksum, hence the step of 12 more than the length: a header with a body of 13
        // at 8 puts the next chunk at 33.
        for (std::size_t at = 8; at + 8 <= bytes.size();) {
            const auto length = static_cast<std::size_t>(number(at, 4));
            const auto type = bytes.substr(at + 4, 4);
            if (type == "IHDR") found = {number(at + 8, 4), number(at + 12, 4), found[2]};
            // Both ends are held within the file, as a damaged chunk may claim more bytes than
            // there are.
            const std::string_view body(bytes.data() + std::min(at + 8, bytes.size()),
                                        std::min(length, bytes.size() - std::min(at + 8, bytes.size())));
            // The key ends in a zero byte, so its length of 8 is given outright; taken from the
            // literal alone, the view would stop before that byte.
            if (type == "tEXt" && densityIn(body, {"density\0", 8}) > 0) found[2] = densityIn(body, {"density\0", 8});
            // The pixels follow, so a density is found only if its chunk stands before them.
            if (type == "IDAT" || type == "IEND") break;
            at += 12 + length;
        }
        return found;
    }
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    // The segments come after the two opening bytes. A segment's length counts its own two bytes
    // but not the marker's two, so a length of 16 at 2 leads on to 20.
    for (std::size_t at = 2; at + 4 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const auto length = static_cast<std::size_t>(number(at + 2, 2));
        if (marker == 0xfe) {
            const auto density = densityIn(std::string_view(bytes).substr(at + 4, length - 2), "density=");
            if (density > 0) found[2] = density;
        }
        // A frame header gives one byte of precision, then the height, then the width, so the
        // width is read from further on.
        if (marker >= 0xc0 && marker <= 0xc3) found = {number(at + 7, 2), number(at + 5, 2), found[2]};
        // The compressed picture starts here and is no longer made of segments with a length.
        if (marker == 0xda) break;
        at += 2 + length;
    }
    return found;
}

/// The untrimmed sizes of a sheet's frames, "page x y width height left top fullWidth fullHeight" in its pages' pixels.
void readSheet(const std::filesystem::path& path, std::map<std::string, PictureSize>& sizes) {
    tinyxml2::XMLDocument sheet;
    // A sheet that is no XML is passed over and adds no sizes, where readAtlas would throw.
    if (sheet.Parse(readFile(path).c_str()) != tinyxml2::XML_SUCCESS || !sheet.RootElement()) return;
    const Element* top = sheet.RootElement()->FirstChildElement("dict");
    std::vector<float> densities;
    // Gathered first and worked out after the loop, because the pages with their densities may
    // come after the frames in the file.
    std::vector<std::pair<std::string, std::vector<float>>> frames;
    for (const Element* key = top ? top->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key")) {
        const Element* value = key->NextSiblingElement();
        if (!value || !key->GetText()) continue;
        if (key->GetText() == std::string_view("pages")) {
            for (const auto* page : children(*value)) {
                // Pages are named relative to the sheet's own folder.
                const auto pixels = readPixels(path.parent_path() / (page->GetText() ? page->GetText() : ""));
                densities.push_back(pixels ? (*pixels)[2] : 1);
            }
        }
        if (key->GetText() != std::string_view("frames")) continue;
        for (const auto* name : children(*value, "key")) {
            const auto* fields = name->NextSiblingElement("string");
            std::istringstream line(fields && fields->GetText() ? fields->GetText() : "");
            // Reads numbers up to the end or to the first field that is none.
            frames.emplace_back(name->GetText() ? name->GetText() : "",
                                std::vector<float>{std::istream_iterator<float>(line), {}});
        }
    }
    for (const auto& [name, fields] : frames) {
        // The full size is in the last two of nine fields, so a shorter line cannot give it.
        if (fields.size() < 9) continue;
        const auto page = static_cast<std::size_t>(fields[0]);
        const float density = page < densities.size() ? densities[page] : 1;
        // On a page of density 2, a full size of 200 by 100 becomes 100 by 50. A page that is not
        // in the list counts as density 1.
        sizes[name] = {fields[7] / density, fields[8] / density};
    }
}

// Takes the character codes from a font description in text form. The number ends at the first
// space, so "char id=65 x=0" gives 65, and the line with the count of characters does not match.
std::set<char32_t> readGlyphs(const std::filesystem::path& path) {
    constexpr std::string_view kGlyph = "char id=";
    std::set<char32_t> glyphs;
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kGlyph)) glyphs.insert(std::stoul(line.substr(kGlyph.size())));
    }
    return glyphs;
}

// Sorts the known tables into their maps by path; other tables add nothing here. The elements are
// kept as pointers, so the document of the root must live as long as the assets.
void noteTable(Assets& assets, const std::string& path, const Element& root) {
    constexpr std::string_view kStrings = "data/strings_";
    if (path == "data/animations.xml") {
        for (const auto* entry : children(root)) assets.animations[attribute(*entry, "key")] = entry;
    } else if (path == "data/global_config.xml") {
        for (const auto* tunable : children(root))
            assets.tunables[attribute(*tunable, "key")] = attribute(*tunable, "value");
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
        // The locale is what stands between the prefix and the last dot: "data/strings_en.xml"
        // gives "en".
        auto& texts = assets.textsByLocale[path.substr(kStrings.size(), path.rfind('.') - kStrings.size())];
        for (const auto* text : children(root))
            texts[attribute(*text, "name")] = text->GetText() ? text->GetText() : "";
    }
}

} // namespace

// An absent attribute reads the same as an empty one.
std::string attribute(const Element& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// The child elements in document order. A null name matches every element, while text and comments
// are skipped.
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
        // Relative to the folder, so that the keys match the paths as the game's data writes them.
        const std::string path = entry.path().lexically_relative(folder);
        files.insert(path);
        if (path.ends_with(".json")) skeletons[path] = readSkeleton(entry);
        if (path.ends_with(".fnt")) glyphsByFont[path] = readGlyphs(entry);
        if (path.ends_with(".atlas")) atlases[path] = readAtlas(entry);
        if (path.ends_with(".plist") && path.starts_with("images/")) readSheet(entry, pictureSizes);
        if (path.ends_with(".png") || path.ends_with(".jpg")) {
            // A picture in neither format gets no size but is still among the files.
            if (const auto pixels = readPixels(entry)) {
                pictureSizes[path] = {(*pixels)[0] / (*pixels)[2], (*pixels)[1] / (*pixels)[2]};
            }
        }
        // The document is stored first and its root passed on afterwards, since noteTable keeps
        // pointers into it.
        if (path.ends_with(".xml")) noteTable(*this, path, *(tables[path] = readTable(entry))->RootElement());
    }
    std::istringstream index(readFile(folder / "sheets.index"));
    // The frame's name is what stands before the tab. A line without a tab is taken whole.
    for (std::string line; std::getline(index, line);) frames.insert(line.substr(0, line.find('\t')));
}

} // namespace pack
