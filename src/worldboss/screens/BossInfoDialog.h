#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ui/NoTouchLayer.h"

/// The skills of one boss, as its manual lists them.
struct UIBossSkill {
    std::string bossName;
    std::vector<std::string> normalSkills;
    std::vector<std::string> advancedSkills;
};

/// The manual of a world boss: a paragraph for each of its skills. An unknown boss has an empty one.
class BossInfoDialog final : public NoTouchLayer {
public:
    static constexpr char kDevourer[] = "Devourer";

    static BossInfoDialog* create(GameUILayer* owner, const std::string& bossName);
    explicit BossInfoDialog(GameUILayer* owner);
    ~BossInfoDialog() override;
    bool init(const std::string& bossName);

    /// The text key of one skill's paragraph.
    static std::string skillTextKey(const std::string& bossName, const std::string& skill);

private:
    void initBossSkillList();

    std::unordered_map<std::string, UIBossSkill> _bossSkills;
};
