/*
 * Holds the length of the charm, which init() reads and which serves both the buffer and the
 * description text.
 */
#pragma once

#include "skills/Skill.h"

/// Charms the hero that its owner is fighting.
class Fascinator final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_ = 0;
};
