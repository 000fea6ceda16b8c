#pragma once

#include "Assets.h"

namespace pack {

/// Finds what the data or the code names and the assets lack. The game hides a missing picture behind a default one,
/// and a missing animation can remove a rule without a word, so nothing else would tell.
class Checker {
public:
    explicit Checker(const Assets& assets) : assets_(assets) {}

    /// The list of what the code needs by names that it puts together, whose head explains its form. It also says
    /// which functions take a name, so it comes before `checkSources`.
    void checkNeeds(const std::filesystem::path& list);
    void checkSources(const std::filesystem::path& folder);
    void checkTables();
    /// Roads keep to the open ground and off the build sites, and levels name only what their maps and the roster have.
    void checkBattlefields();
    /// Every language's texts have the conversions of the English ones, and its fonts have their letters.
    void checkLanguages();

    /// Each problem once, with the first place that shows it.
    const std::map<std::string, std::string>& problems() const { return problems_; }

private:
    using Words = std::vector<std::string>;

    void report(const std::string& problem) { problems_.emplace(problem, place_); }
    void require(const std::string& kind, const std::string& name, const Words& details = {});
    void requireFile(const std::string& name);
    void requireSkeleton(const std::string& name, const Words& details);
    void requireText(const std::string& key, const Words& conversions);
    void checkCall(const std::string& kind, const std::string& name, int argumentsAfter);
    void checkElement(const std::string& table, const Element& element, const Element* rig);
    void checkAnimationKey(const Element& element, const Element* rig);
    void checkMap(const std::string& path, const Element& map);
    void checkLevel(const std::string& path, const Element& level, const Names& enemies);
    Words expand(const std::string& pattern) const;
    Words choices(const std::string& group) const;
    const std::string* englishText(const std::string& key) const;

    const Assets& assets_;
    std::map<std::string, std::string> kindByCallee_;
    Names notAssets_;
    std::string place_;
    std::map<std::string, std::string> problems_;
};

} // namespace pack
