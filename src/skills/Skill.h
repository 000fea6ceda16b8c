#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "battle/UnitTypes.h"
#include "engine/core/Ref.h"
#include "framework/PropertyMap.h"

class Role;
class Unit;
struct SkillInfo;

/// One ability of one unit. It keeps its own cooldown clock and, once that has run out, fires on the first frame at
/// which shouldAutoTriggle() agrees. A skill knows units only by id, and whatever it leaves to happen later carries
/// copies of the values it needs, so the skill, its owner and its victim may all be gone by then.
class Skill : public engine::Ref {
public:
    /// Takes the parameters of that level. A level beyond the entry's last leaves level and parameters as they were.
    void init(const SkillInfo& info, int level);
    virtual void init(const PropertyMap& properties);

    virtual void update(float dt);
    virtual bool shouldAutoTriggle() { return true; }
    virtual void trigger() = 0;
    /// Starts a full cooldown again.
    virtual void refresh();
    /// The parameters in one line, for the inspection overlay.
    virtual std::string getDesc() const { return {}; }

    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    float getCoolDown() const { return coolDown_; }
    void setCoolDown(float coolDown) { coolDown_ = coolDown; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    bool getIsReady() const { return isReady_; }
    void setIsReady(bool isReady) { isReady_ = isReady; }
    int getTarget() const { return target_; }
    void setTarget(int target) { target_ = target; }
    int getEId() const { return eId_; }
    void setEId(int eId) { eId_ = eId; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(int maxLevel) { maxLevel_ = maxLevel; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getAnimationKey() const { return animationKey_; }
    void setAnimationKey(const std::string& animationKey) { animationKey_ = animationKey; }
    float getElapsed() const { return elapsed_; }
    void setElapsed(float elapsed) { elapsed_ = elapsed; }
    int getRepeatTimes() const { return repeatTimes_; }
    void setRepeatTimes(int repeatTimes) { repeatTimes_ = repeatTimes; }
    int getRepeats() const { return repeats_; }
    void setRepeats(int repeats) { repeats_ = repeats; }
    PVPFaction getpvpFT() const { return side_; }
    void setpvpFT(PVPFaction side) { side_ = side; }
    bool getHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    /// The cooldown of the current cycle, with its random variation.
    float getCoolDownTmp() const { return coolDownTmp_; }

protected:
    /// Called with the caster at the key frame of its animation. A step that answers false breaks the animation off.
    struct KeyFrameStep {
        template <class Step>
        KeyFrameStep(Step step)
            : run([step](Unit* caster) {
                  if constexpr (std::is_void_v<std::invoke_result_t<Step, Unit&>>) {
                      step(*caster);
                      return true;
                  } else {
                      return std::invoke(step, *caster);
                  }
              }) {}

        std::function<bool(Unit*)> run;
    };

    Unit* owner() const;
    Role* ownerRole() const;
    /// The owner, while it may use skills.
    Unit* ableOwner() const;
    Role* ableRole() const;
    Role* idleRole() const;
    /// The owner, while it may use skills and has only just begun a blow at a foe: a skill may take that blow's place.
    Role* swingingRole() const;
    /// Remembers the unit for the coming firing. False, and no aim, for null.
    bool aimAt(const Unit* unit);

    /// The definition's animation, or the caster's default one when the definition names none.
    std::string animationFor(const Unit& caster) const;
    void cast(Unit& caster, KeyFrameStep atKeyFrame) const;
    static void castDefault(Unit& caster, KeyFrameStep atKeyFrame);
    static void cast(Unit& caster, const std::string& animation, KeyFrameStep atKeyFrame);

    /// Sets the cooldown of this cycle as well as of the later ones.
    void replaceCoolDown(float seconds) { coolDown_ = coolDownTmp_ = seconds; }
    void restartClock();

private:
    void drawCoolDown();

    float coolDownTmp_ = kNever;
    float coolDownVar_ = 0;
    bool enabled_ = false;
    float coolDown_ = kNever;
    float timeScale_ = 1;
    bool isReady_ = false; // the cooldown has run out and the skill has not fired yet
    int target_ = kNoUnit; // the owner's id
    int eId_ = kNoUnit;    // the unit that the current firing aims at
    int level_ = 1;
    int maxLevel_ = 1;
    std::string name_;
    std::string animationKey_;
    float elapsed_ = 0;
    int repeatTimes_ = 0;
    int repeats_ = 0;
    PVPFaction side_ = PVPFaction::None;
    bool hidden_ = false;
};

/// Fires once, on the first update at which shouldTriggle() agrees, and once more after each refresh.
class OneTimeSkill : public Skill {
public:
    void init(const PropertyMap& properties) override;
    void update(float dt) override;
    void refresh() override;
    virtual bool shouldTriggle() { return true; }

protected:
    bool hasTriggered() const { return triggered_; }

private:
    bool triggered_ = false;
};

/// Fired by its owner's attack code, never by its clock. A caller that respects the cooldown reads getIsReady().
class ManualTriggleSkill : public Skill {
public:
    bool shouldAutoTriggle() override { return false; }
    virtual bool shouldManualTriggle() { return true; }
    void manualTriggle();
};

/// A manually fired skill that has no cooldown at all.
class ReactiveSkill : public ManualTriggleSkill {
public:
    void update(float) override {}
};

/// A reactive skill that fires on a percent roll.
class ChanceSkill : public ReactiveSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldManualTriggle() override;
    std::string getDesc() const override;

    float getChance() const { return chance_; }
    void setChance(float chance) { chance_ = chance; }

protected:
    /// A whole percent, unless the kind allows fractions.
    virtual float readChance(const PropertyMap& properties) const;

private:
    float chance_ = 0;
};
