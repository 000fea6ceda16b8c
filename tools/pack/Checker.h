#pragma once

#include "Assets.h"
#include "Literals.h"
#include "Values.h"

#include <optional>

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
    /// Each key of a table that the code reads is one that it reads, with a value of the kind that its reader
    /// takes. Comes after `checkSources`.
    void checkKeys();
    /// Roads keep to the open ground and off the build sites, and levels name only what their maps and the roster have.
    void checkBattlefields();
    /// Towers have two levels at most, skills that can be bought and raised, and field known units, which never come
    /// back by themselves; a hiring tower offers two. No enemy is named as a hero.
    void checkRoster();
    /// Talents have a price for each level and values for each or a step, parents of their own tree, and the lives
    /// and the fire rain of a battle start above 0.
    void checkTalents();
    /// Chains can open and save, campaign levels leave the lives to the talent, expedition levels have a mission and
    /// the tutorial's none, a day's bonus weights add up to 1, and daily tasks award known props, one for each task of
    /// the longest day.
    void checkProgress();
    /// Each skeleton draws with regions of the atlas of its folder.
    void checkSkeletons();
    /// A sound of the menus is one file, forced, wherever it is named.
    void checkSounds();
    /// Every language's texts have the conversions of the English ones, and its fonts have their letters.
    void checkLanguages();

    /// Each problem once, with the first place that shows it.
    const std::map<std::string, std::string>& problems() const { return problems_; }

private:
    using Words = std::vector<std::string>;

    void report(const std::string& problem) { problems_.emplace(problem, place_); }
    void require(const std::string& kind, const std::string& name, const Words& details = {});
    void requireFile(const std::string& name);
    void requireMenuSound(const std::string& name);
    void requireSkeleton(const std::string& name, const Words& details);
    /// Bounds in design units: W or H, then =, >= or <=, then a number.
    void requireSize(const std::string& name, const Words& bounds);
    /// `conversions` are what a caller passes, "" where the kind of a value can't be told. A counted caller passes
    /// no more values than those.
    void requireText(const std::string& key, const Words& conversions, bool counted = false);
    void checkCall(const std::string& file, const Call& call);
    /// The text of a literal argument, or of the constant of this file that it names; "" for any other.
    std::string constantOf(const Tokens& argument, const std::string& file) const;
    /// The kind of name that the function takes at that position, when every function of its name that takes so
    /// many arguments agrees.
    std::string kindAt(const std::string& callee, std::size_t position, std::optional<std::size_t> count,
                       const std::string& file) const;
    /// A name that a call is given by a constant, a table, a choice or a prefix and a number.
    void checkStoredName(const std::string& kind, const std::string& file, const Tokens& argument);
    void checkElement(const std::string& table, const Element& element, const Element* rig);
    void checkAnimationKey(const Element& element, const Element* rig);
    void checkMap(const std::string& path, const Element& map);
    /// The children of that name of a table's root; none when the table is absent.
    std::vector<const Element*> elementsAt(const std::string& table, const char* name) const;
    /// Shooting enemies by name, with their ranges.
    using Shooters = std::map<std::string, float>;
    void checkLevel(const std::string& path, const Element& level, const Names& enemies, const Shooters& shooters);
    /// Wherever a shooter stops for a hero at a post, a tower could be built that reaches it, and in a mission that
    /// only a clear field ends, a hero at any post could shoot back.
    void checkStandoffs(const std::string& path, const Element& level, const Element& map, const Element& siteSet,
                        const Shooters& shooters);
    Words expand(const std::string& pattern) const;
    Words choices(const std::string& group) const;
    const std::string* englishText(const std::string& key) const;

    const Assets& assets_;
    std::map<std::string, std::string> kindByCallee_;
    Names notAssets_;
    /// Keys of the tables that the code puts together, or that only the content build reads; the tunables that the
    /// list names among them.
    Names namedKeys_;
    /// Names of parameters, fields and constants that hold text keys, and the functions that take names.
    Names textHolders_;
    struct Signature {
        std::string file;
        std::vector<std::string> names;
        std::size_t required = 0;
        /// The kinds of name that parameters take, by position.
        std::map<std::size_t, std::string> kinds;
    };
    std::map<std::string, std::vector<Signature>> signatures_;
    std::map<std::string, std::vector<std::pair<std::string, const Literal*>>> literalsByTarget_;
    /// Skeletons that the code reads with an atlas that it names.
    std::map<std::string, std::string> atlasByJson_;
    /// The game's code, which the three above point into.
    std::map<std::string, Source> sources_;
    Values values_;
    std::string place_;
    std::map<std::string, std::string> problems_;
};

/// Whether a literal names a file of the assets, by its folder and extension.
bool looksLikeAsset(const std::string& text);
/// The conversions of a format as the game's formatter reads them, each as the kind of value that it shows: "%d"
/// for a whole number, "%f" for a fraction, "%s" for a text.
std::vector<std::string> conversionsOf(const std::string& format);
/// Whether an entry of the animation table is a skeleton rather than frames.
bool isSkeleton(const Element& animation);

} // namespace pack
