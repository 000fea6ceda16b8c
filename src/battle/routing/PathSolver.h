#pragma once

#include <cfloat>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

/// A* search over any graph, with a memory of the neighbours and the paths that it has seen.
namespace pathfinding {

using State = std::uint32_t;
template <class T>
using PathVector = std::vector<T>;

/// The cost of a step that is never taken.
inline constexpr float kImpassable = FLT_MAX;

struct StateCost {
    State state;
    float cost;
};

class Graph {
public:
    virtual ~Graph() = default;
    virtual float LeastCostEstimate(State from, State to) const = 0;
    /// Appends the state's neighbours, each with the cost of the step.
    virtual void AdjacentCost(State state, PathVector<StateCost>& neighbours) const = 0;
    virtual void PrintStateInfo(State state) const = 0;
};

enum class Result { Solved = 0, NoSolution = 1, StartEndSame = 2, NotCached = 3 };

struct CacheData {
    int bytesAllocated = 0;
    int bytesUsed = 0;
    float usedFraction = 0;
    int hits = 0;
    int misses = 0;
    float hitFraction = 0;
};

/// Remembers, for each state on a solved path, the next step towards its end, and remembers failures. It fills to
/// three quarters of its size and forgets nothing, so it goes on answering from a graph that has since changed.
class PathCache {
public:
    explicit PathCache(int size) : size_(size) {}

    Result Solve(State start, State end, PathVector<State>& path, float& cost);
    void Add(const PathVector<State>& path, const PathVector<float>& stepCosts);
    void AddNoSolution(State end, State start);
    void Reset() { *this = PathCache(size_); }
    CacheData statistics() const;

private:
    struct Item {
        State next;
        float cost;
    };

    bool hasRoomFor(std::size_t items) const;

    int size_;
    std::map<std::pair<State, State>, Item> items_;
    int hits_ = 0;
    int misses_ = 0;
};

class PathSolver {
public:
    /// The block size and the typical number of neighbours size the two caches.
    PathSolver(const Graph& graph, int blockSize, int typicalAdjacent, bool cachesPaths);

    /// The path includes both ends.
    Result Solve(State start, State end, PathVector<State>& path, float& cost);
    /// Appends every state that can be reached for at most that cost.
    Result SolveForNearStates(State start, PathVector<StateCost>& near, float maxCost);
    /// The states that the last search touched.
    void StatesInPool(PathVector<State>& states) const;
    CacheData GetCacheData() const { return cache_ ? cache_->statistics() : CacheData(); }
    void Reset();

private:
    struct PathNode;
    /// By total cost; nodes of equal total leave in the order in which they came.
    using OpenQueue = std::multimap<float, PathNode*>;

    struct PathNode {
        State state = 0;
        float costSoFar = kImpassable;
        PathNode* parent = nullptr;
        unsigned searchId = 0;
        std::optional<OpenQueue::iterator> queued;
        bool closed = false;
        std::optional<PathVector<StateCost>> cachedNeighbours;
    };

    /// The state's node, fresh if this search has not met it yet.
    PathNode& GetPathNode(State state);
    const PathVector<StateCost>& GetNodeNeighbors(PathNode& node);
    void beginSearch(State start, float estimate);
    PathNode& popCheapest();
    /// Offers each neighbour the way through the node. Without an end there is no estimate.
    void expand(PathNode& node, std::optional<State> end);
    void enqueue(PathNode& node, float total);
    void GoalReached(PathNode& goal, PathVector<State>& path);

    const Graph& graph_;
    std::unordered_map<State, PathNode> pool_;
    OpenQueue open_;
    std::optional<PathCache> cache_;
    PathVector<StateCost> neighbours_;
    std::size_t neighbourCacheSize_;
    std::size_t neighboursCached_ = 0;
    unsigned searchId_ = 0;
};

} // namespace pathfinding
