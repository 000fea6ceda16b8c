/*
 * Reads range, duration and percentage from the skill's properties, with a range default set by
 * the subclass, and fills the description from them.
 */
#include "skills/AreaBuffSkill.h"

#include "skills/Description.h"

void AreaBuffSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", defaultRange_);
    duration_ = properties.getFloat("duration");
    percent_ = properties.getFloat("percent");
}

std::string AreaBuffSkill::getDesc() const {
    return describe({{"range", range_}, {"duration", duration_}, {"percent", percent_}});
}
