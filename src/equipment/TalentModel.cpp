/*
 * Reads the three talent trees from XML and answers questions about levels, parents and completion
 * by name. init fills the trees, and until then every lookup finds nothing. Names are looked up
 * across all three trees, while unlocking and isTalentFinishedAll consider only the tower and
 * spell trees.
 */
#include "equipment/TalentModel.h"

#include <algorithm>

#include "framework/Xml.h"

namespace {

/// A parent that the tree lacks counts as being at level 0.
bool parentsAllow(const TalentModel::Tree& tree, const std::string& name) {
    const auto talent = tree.find(name);
    // A tree without the talent raises no objection, so isUnlock can ask both trees and let the
    // one that holds it decide. A name in neither tree therefore counts as unlocked.
    if (talent == tree.end()) return true;
    return std::ranges::all_of(talent->second.getParents(), [&](const TalentItem::Parent& parent) {
        const int level = tree.contains(parent.name) ? tree.at(parent.name).getCurrentLevel() : 0;
        // A parent entry with an empty name sets no condition.
        return parent.name.empty() || level >= parent.requestLevel;
    });
}

bool isFinished(const TalentModel::Tree& tree) {
    // An empty tree counts as finished, because all_of is true for no entries.
    return std::ranges::all_of(tree, [](const auto& entry) { return entry.second.isFinished(); });
}

} // namespace

void TalentModel::init() {
    // Nothing of an earlier save stays, even when the table cannot be read.
    skill_.clear();
    tower_.clear();
    hero_.clear();
    const xml::Element root = xml::load("data/talent.xml");
    if (!root) return;
    skill_ = parse(root.child("spell"), TalentTree::kSkill);
    tower_ = parse(root.child("tower"), TalentTree::kTower);
    hero_ = parse(root.child("hero"), TalentTree::kHero);
}

TalentModel::Tree TalentModel::parse(const xml::Element& element, const std::string& type) {
    Tree tree;
    for (const auto& node : element.children("node")) {
        TalentItem item;
        item.load(node, type == TalentTree::kHero);
        item.setTalentType(type);
        // The name is known only after load. If two nodes share one, the first stays and the later
        // is dropped.
        tree.try_emplace(item.getName(), item);
    }
    return tree;
}

TalentItem* TalentModel::produceTalent(const std::string& name) {
    // The order decides if trees share a name: tower, then spell, then hero.
    for (Tree* tree : {&tower_, &skill_, &hero_}) {
        if (const auto found = tree->find(name); found != tree->end()) return &found->second;
    }
    return nullptr;
}

void TalentModel::upgradeTalent(const std::string& name) {
    if (TalentItem* item = produceTalent(name)) item->upgrade();
}

int TalentModel::getTalentLevel(const std::string& name) {
    const TalentItem* item = produceTalent(name);
    return item ? item->getCurrentLevel() : 0;
}

bool TalentModel::isUnlock(const std::string& name) const {
    return parentsAllow(tower_, name) && parentsAllow(skill_, name);
}

bool TalentModel::isTalentFinishedAll() const { return isFinished(tower_) && isFinished(skill_); }

bool TalentModel::isHeroSkillFinishedAll() const { return isFinished(hero_); }
