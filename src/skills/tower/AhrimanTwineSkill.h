/*
 * Holds the settings for a cursed circle. They are handed over at each trigger, so a changed value
 * shows from the next cast on.
 */
#pragma once

#include "skills/Skill.h"

/// Casts a cursed circle under its owner's enemy.
class AhrimanTwineSkill final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    // Does nothing without an owner or when the enemy's id no longer resolves.
    void trigger() override;
    std::string getDesc() const override;

    float getWeakenedPercent() const { return weakenedPercent_; }
    void setWeakenedPercent(float weakenedPercent) { weakenedPercent_ = weakenedPercent; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }
    float getBufferDuration() const { return bufferDuration_; }
    void setBufferDuration(float bufferDuration) { bufferDuration_ = bufferDuration; }

private:
    float weakenedPercent_ = 0;
    float duration_ = 0; // of the circle
    float aoeRange_ = 0;
    // Separate from duration_: one goes to setDuration, the other to setBufferDuration.
    float bufferDuration_ = 0; // of each twine
};
