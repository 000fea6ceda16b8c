#pragma once

#include <tinyxml2.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pack {

using Element = tinyxml2::XMLElement;
using Names = std::set<std::string>;

/// The attribute's value; empty when it is absent.
std::string attribute(const Element& element, const char* name);
/// The child elements, or only those of one name.
std::vector<const Element*> children(const Element& parent, const char* name = nullptr);

/// What a skeleton file holds, by name.
struct SkeletonOutline {
    Names bones;
    Names slots;
    Names skins;
    std::map<std::string, Names> eventsByAnimation;
    /// The atlas regions that its attachments are drawn with.
    Names regions;
};

/// A picture's size in design units, which its density converts its pixels to.
struct PictureSize {
    float width = 0;
    float height = 0;
};

/// An inventory of a built assets folder. Files are known by their paths within it.
struct Assets {
    /// Throws std::runtime_error for a file that can't be read, deciphered or parsed.
    explicit Assets(const std::filesystem::path& folder);

    Names files;
    Names frames;
    /// The sizes of the pictures, files and sheet frames alike (a frame's untrimmed size), by name.
    std::map<std::string, PictureSize> pictureSizes;
    Names sounds;
    /// The sound events by name, and the tag of each sound file.
    std::map<std::string, const Element*> soundEvents;
    std::map<std::string, std::string> tagBySoundFile;
    /// The values of data/global_config.xml by key.
    std::map<std::string, std::string> tunables;
    /// The regions of each atlas.
    std::map<std::string, Names> atlases;
    std::map<std::string, std::unique_ptr<tinyxml2::XMLDocument>> tables;
    /// The entries of the animation table by key.
    std::map<std::string, const Element*> animations;
    std::map<std::string, SkeletonOutline> skeletons;
    std::map<std::string, std::map<std::string, std::string>> textsByLocale;
    std::map<std::string, std::set<char32_t>> glyphsByFont;
};

} // namespace pack
