#pragma once

#include <functional>
#include <string>
#include <vector>

/// One enemy of a wave in the making. Times are milliseconds from the start of the wave.
struct G_EnemyInfo {
    int time = 0;
    std::string name;
    int road = 0;
};

/// The enemies of one formation, and when the next may start.
struct G_GroupInfo {
    int endTime = 0;
    std::vector<G_EnemyInfo> enemies;
};

/// The formations that generated waves are made of, and which enemies suit each at one wave of a level. A name that
/// is no enemy's suits none and forms an empty group. Chance comes from the shared generator.
class WavePatterns {
public:
    using Name = const std::string&;
    using Roads = std::vector<int>;

    /// A number from `least` to `most`, both included.
    static int draw(int least, int most);

    WavePatterns(const std::vector<Roads>& roadGroups, int waveIndex)
        : roadGroups_(roadGroups), waveIndex_(waveIndex) {}

    /// Some of the map's groups of roads, in their order.
    std::vector<Roads> chooseRoads() const;

    /// Rows across every road of a group.
    G_GroupInfo G_A(Name name, int startTime) const;
    /// Rows two abreast.
    G_GroupInfo G_B(Name name, int startTime) const;
    /// Rows of two kinds side by side.
    G_GroupInfo G_BB(Name first, Name second, int startTime) const;
    /// A file that changes roads.
    G_GroupInfo G_C(Name name, int startTime) const;
    /// A file on the road at one position of each group.
    G_GroupInfo G_CIndex(Name name, int startTime, int position) const;
    /// One strong enemy on the middle road of each group.
    G_GroupInfo G_D(Name name, int startTime) const;

    bool shouldA(Name name) const;
    bool shouldB(Name name) const;
    bool shouldBB(Name name) const { return shouldB(name); }
    bool shouldC(Name name) const;
    bool shouldCIndex(Name name, int position) const;
    bool shouldD(Name name) const;

private:
    struct Formation;

    /// The first road that `takeRoads` gives of a group gets the first name, and any other the second.
    G_GroupInfo layRows(const Formation& formation, Name first, Name second, int startTime,
                        const std::function<Roads(Roads)>& takeRoads) const;

    const std::vector<Roads>& roadGroups_;
    int waveIndex_;
};
