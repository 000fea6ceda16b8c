/*
 * Feeds the audio table into AudioMgr, first the files and then the events that name them, and
 * builds the event names for what units do. Events refer to files by name only, and AudioMgr looks
 * those up when it plays, so a wrong name shows up at play time and not while loading.
 */
#include "framework/AudioResConfig.h"

#include "battle/Role.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "framework/Xml.h"

using namespace corvane;

namespace {

void registerAudio(const xml::Element& element) {
    std::string name;
    // An entry without a file name is skipped, and the rest of the table still loads.
    if (!element.read("file", name)) return;
    AudioMgr::getInstance()->registerAudio(name, {.path = AudioResConfig::getFinalFileName(name),
                                                  .duration = element.getFloat("duration", 1),
                                                  .bgm = element.getBool("bgm"),
                                                  .tag = element.getString("tag")});
}

void registerEvent(const xml::Element& element) {
    AudioEvent event{.force = element.getBool("force"),
                     .bgm = element.getBool("bgm"),
                     .loop = element.getBool("loop"),
                     .unique = element.getBool("unique")};
    if (!element.read("name", event.name)) return;
    // The attribute takes precedence: if it is there, the "effect" children are not read.
    if (element.has("audio")) {
        event.audios = {element.getString("audio")};
    } else {
        for (const xml::Element& effect : element.children("effect")) {
            if (!effect.text().empty()) event.audios.push_back(effect.text());
        }
    }
    // An event that names no file stands for the file of its own name, so the table can leave the
    // obvious case out.
    if (event.audios.empty()) event.audios = {event.name};
    AudioMgr::getInstance()->registerEvent(std::move(event));
}

} // namespace

void AudioResConfig::loadWithFile(const std::string& path) const {
    cvlog("AudioResConfig::loadWithFile: %s begin...", path);
    const xml::Element root = xml::load(path);
    // A table that cannot be loaded leaves everything registered so far as it was.
    if (!root) return cvlog("AudioResConfig::loadWithFile %s, fail", path);
    for (const xml::Element& audios : root.children("audios"))
        std::ranges::for_each(audios.children("a"), registerAudio);
    for (const xml::Element& events : root.children("events"))
        std::ranges::for_each(events.children("e"), registerEvent);
    cvlog("AudioResConfig::loadWithFile %s, success, ", path);
}

// Maps a table name to its path, so "coin" becomes "sounds/android/coin.ogg".
std::string AudioResConfig::getFinalFileName(const std::string& audio) { return "sounds/android/" + audio + ".ogg"; }

void AudioResConfig::playRoleAttack(const Role* role, bool /*critical*/) const {
    if (role) playEffect("atk_" + role->getName());
}

// Units that leave no remains die silently. Both kinds of explosion share one sound, and every
// other death plays the unit's own event, "die_" and its name.
void AudioResConfig::playRoleDie(const Role* role) const {
    if (!role || role->getDeathType() == DeathType::NoRemains) return;
    const DeathType death = role->getDeathType();
    const bool blownUp = death == DeathType::BodyExplosion || death == DeathType::AirExplosion;
    playEffect(blownUp ? "effect_deathbycannon" : "die_" + role->getName());
}

void AudioResConfig::playHireHero(const std::string& hero) const { playEffect("hire_" + hero); }
