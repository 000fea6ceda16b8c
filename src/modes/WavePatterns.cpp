/*
 * Turns an enemy name and a start time into one timed formation of a generated wave, and judges by
 * hp, movement, skills and wave index which enemies suit which formation. A formation chooses its
 * groups of roads once, lays its enemies over them and leaves in endTime the moment at which the
 * next may start. The builders do not consult the suitability tests, so they form any known enemy
 * they are given. The road groups are held by reference and must outlive the object.
 */
#include "modes/WavePatterns.h"

#include "battle/UnitFactory.h"
#include "framework/Random.h"
#include "units/enemies/EnemyProto.h"

namespace {

const EnemyProto* protoOf(const std::string& name) { return UnitFactory::getInstance()->getEnemyProto(name); }

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Drops items at random until no more than `count` are left.
template <class T>
std::vector<T> thinOut(std::vector<T> items, int count) {
    while (std::ssize(items) > count) items.erase(items.begin() + qvrand() % items.size());
    return items;
}

WavePatterns::Roads takeOne(WavePatterns::Roads roads) { return thinOut(std::move(roads), 1); }
WavePatterns::Roads takeTwo(WavePatterns::Roads roads) { return thinOut(std::move(roads), 2); }

// The first draw is made even when an hp below 70 discards it, so a weak enemy takes two numbers
// from the shared generator. Dropping the spare draw would shift the random choices that follow;
// drawNarrowRows works the same way.
int drawBroadRows(int hp) {
    const int rows = WavePatterns::draw(1, 2);
    return hp < 70 ? WavePatterns::draw(1, 3) : rows;
}

int drawNarrowRows(int hp) {
    const int rows = WavePatterns::draw(1, 3);
    return hp < 500 ? WavePatterns::draw(3, 4) : rows;
}

} // namespace

struct WavePatterns::Formation {
    int (*drawRows)(int hp);
    int leastSpacing;
    int mostSpacing;
};

int WavePatterns::draw(int least, int most) { return least + qvrand() % (most - least + 1); }

// One or two groups are all kept. Of three or more, a random number from one to all of them stays,
// and since thinOut only erases, the order holds.
std::vector<WavePatterns::Roads> WavePatterns::chooseRoads() const {
    const int count = static_cast<int>(roadGroups_.size());
    return count <= 2 ? roadGroups_ : thinOut(roadGroups_, draw(1, count));
}

G_GroupInfo WavePatterns::G_A(Name name, int startTime) const {
    return layRows({drawBroadRows, 1000, 1500}, name, name, startTime, [](Roads roads) { return roads; });
}

G_GroupInfo WavePatterns::G_B(Name name, int startTime) const {
    return layRows({drawNarrowRows, 1000, 2500}, name, name, startTime, takeTwo);
}

G_GroupInfo WavePatterns::G_BB(Name first, Name second, int startTime) const {
    return layRows({drawNarrowRows, 1000, 2000}, first, second, startTime, takeTwo);
}

G_GroupInfo WavePatterns::G_C(Name name, int startTime) const {
    return layRows({drawNarrowRows, 500, 2000}, name, name, startTime, takeOne);
}

// A group with no road at this position adds no enemy, but the rows still take up their time.
G_GroupInfo WavePatterns::G_CIndex(Name name, int startTime, int position) const {
    return layRows({drawNarrowRows, 500, 2000}, name, name, startTime, [position](const Roads& roads) {
        return position >= 0 && position < std::ssize(roads) ? Roads{roads[position]} : Roads();
    });
}

G_GroupInfo WavePatterns::G_D(Name name, int startTime) const {
    G_GroupInfo group{startTime, {}};
    const EnemyProto* proto = protoOf(name);
    if (!proto) return group;
    for (const Roads& roads : chooseRoads()) {
        if (roads.empty()) continue;
        // The division rounds down: of 3 roads this takes index 1, of 4 roads index 2.
        group.enemies.push_back({startTime, name, roads[roads.size() / 2]});
        // For a bossLevel above 2, each enemy placed has an even chance (0 to 4 out of 0 to 9) of
        // being the last, so several may still appear.
        if (proto->bossLevel > 2 && draw(0, 9) <= 4) break;
    }
    group.endTime += draw(500, 2000);
    return group;
}

// endTime serves as the clock of the rows. With G_A from 1000, two rows and gaps of 1200 and 1500,
// the rows come at 1000 and 2200 and endTime ends at 3700. Only `first` is looked up, and its hp
// sets the number of rows for both names.
G_GroupInfo WavePatterns::layRows(const Formation& formation, Name first, Name second, int startTime,
                                  const std::function<Roads(Roads)>& takeRoads) const {
    G_GroupInfo group{startTime, {}};
    const EnemyProto* proto = protoOf(first);
    if (!proto) return group;
    const int rows = formation.drawRows(proto->hp);
    const std::vector<Roads> chosen = chooseRoads();
    for (int row = 0; row < rows; ++row) {
        for (const Roads& roads : chosen) {
            // The roads are taken anew for each row, which is how G_C changes roads, while the
            // chosen groups stay the same throughout. The count restarts with each group, so a
            // group that yields one road never shows the second name.
            for (int taken = 0; const int road : takeRoads(roads)) {
                group.enemies.push_back({group.endTime, taken++ == 0 ? first : second, road});
            }
        }
        group.endTime += draw(formation.leastSpacing, formation.mostSpacing);
    }
    return group;
}

bool WavePatterns::shouldA(Name name) const {
    const EnemyProto* proto = protoOf(name);
    if (!proto) return false;
    if (waveIndex_ < 10) return (proto->hp < 200 && proto->moveType != RoleType::Air) || name == "Fire_bat";
    // The limits are exclusive: an enemy of 300 hp fails at wave index 24 and passes at 25, where
    // the limit is 500.
    return proto->hp < (waveIndex_ < 25 ? 300 : waveIndex_ < 40 ? 500 : 1000);
}

// Unlike in shouldA the hp limits are inclusive, and an enemy with skills passes only by name. The
// listed names pass whatever their hp; below wave index 10 that list is shorter and other flyers
// are refused.
bool WavePatterns::shouldB(Name name) const {
    const EnemyProto* proto = protoOf(name);
    if (!proto) return false;
    const int mostHp = waveIndex_ < 25 ? 499 : waveIndex_ < 40 ? 999 : 1500;
    const bool isPlain = proto->hp <= mostHp && proto->skillInfos.empty();
    if (waveIndex_ < 10) return (isPlain && proto->moveType != RoleType::Air) || isOneOf(name, {"Goblin", "Fire_bat"});
    return isPlain || isOneOf(name, {"Goblin", "Skeleton_King", "BombCarrier", "Serpantoid", "Fire_elemental", "Ent",
                                     "goblin_doctor"});
}

bool WavePatterns::shouldC(Name name) const {
    const EnemyProto* proto = protoOf(name);
    if (!proto || isOneOf(name, {"DemonWitch", "Royal_wizard"})) return false;
    return (proto->hp > 100 && proto->hp <= 1500 && proto->skillInfos.empty()) ||
           isOneOf(name, {"Serpantoid", "Succubus", "Stone_golem", "Cloud_ray", "Wing_rider", "Fire_bat"});
}

bool WavePatterns::shouldCIndex(Name name, int position) const {
    return shouldC(name) && position > 0 && position < std::ssize(roadGroups_);
}

// This overlaps with shouldC: an enemy of 1200 hp without skills can pass both. Exactly 1000 hp is
// not enough here for a name that is not listed.
bool WavePatterns::shouldD(Name name) const {
    const EnemyProto* proto = protoOf(name);
    if (!proto) return false;
    return proto->hp > 1000 || isOneOf(name, {"goblin_doctor", "Ent", "BombCar", "Skeleton_King", "Spirist_Imbiber",
                                              "Royal_wizard", "DemonWitch"});
}
