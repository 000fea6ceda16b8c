/*
 * Searches a graph with A* and answers repeated queries from memory. Solve asks the path cache
 * first; on a miss it pops the cheapest open node and expands it until the end is popped or the
 * queue runs dry, then offers the outcome to the cache. Nodes stay in pool_ between searches and
 * are told apart by searchId_, so beginSearch must come before other nodes are fetched. The queue
 * and the parent links point into pool_, relying on unordered_map to keep its elements in place as
 * it grows.
 */
#include "battle/routing/PathSolver.h"

#include <algorithm>

namespace pathfinding {

Result PathCache::Solve(State start, State end, PathVector<State>& path, float& cost) {
    PathVector<State> known{start};
    float knownCost = 0;
    while (known.back() != end) {
        const auto item = items_.find({known.back(), end});
        if (item == items_.end()) {
            ++misses_;
            return Result::NotCached;
        }
        if (item->second.cost == kImpassable) {
            ++hits_;
            return Result::NoSolution;
        }
        knownCost += item->second.cost;
        known.push_back(item->second.next);
    }
    ++hits_;
    path = std::move(known);
    cost = knownCost;
    return Result::Solved;
}

void PathCache::Add(const PathVector<State>& path, const PathVector<float>& stepCosts) {
    // Room is checked for the whole path at once, so no chain is stored by halves. The path A, B,
    // C, D gives the entries (A, D) to B, (B, D) to C and (C, D) to D, so a later query from B to
    // D is also a hit.
    if (!hasRoomFor(path.size())) return;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        items_.try_emplace({path[i], path.back()}, Item{path[i + 1], stepCosts[i]});
}

// The end comes first here, unlike in Solve, and the compiler cannot catch a swap because both
// have the same type.
void PathCache::AddNoSolution(State end, State start) {
    if (hasRoomFor(1)) items_.try_emplace({start, end}, Item{end, kImpassable});
}

bool PathCache::hasRoomFor(std::size_t items) const { return static_cast<int>(items_.size() + items) <= size_ * 3 / 4; }

CacheData PathCache::statistics() const {
    constexpr int kItemBytes = 16;
    const int used = static_cast<int>(items_.size());
    const auto share = [](int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; };
    return {size_ * kItemBytes, used * kItemBytes, share(used, size_), hits_, misses_, share(hits_, hits_ + misses_)};
}

PathSolver::PathSolver(const Graph& graph, int blockSize, int typicalAdjacent, bool cachesPaths)
    : graph_(graph), neighbourCacheSize_(static_cast<std::size_t>(blockSize) * typicalAdjacent) {
    // A block size of 250 gives a size of 1000, of which hasRoomFor lets 750 entries be used.
    if (cachesPaths) cache_.emplace(4 * blockSize);
}

Result PathSolver::Solve(State start, State end, PathVector<State>& path, float& cost) {
    path.clear();
    cost = 0;
    if (start == end) return Result::StartEndSame;
    if (const Result known = cache_ ? cache_->Solve(start, end, path, cost) : Result::NotCached;
        known != Result::NotCached) {
        return known;
    }
    beginSearch(start, graph_.LeastCostEstimate(start, end));
    while (!open_.empty()) {
        PathNode& node = popCheapest();
        // The end is tested when popped, not when first met, because a cheaper way to it may turn
        // up while it waits.
        if (node.state == end) {
            GoalReached(node, path);
            cost = node.costSoFar;
            return Result::Solved;
        }
        expand(node, end);
    }
    if (cache_) cache_->AddNoSolution(end, start);
    return Result::NoSolution;
}

Result PathSolver::SolveForNearStates(State start, PathVector<StateCost>& near, float maxCost) {
    beginSearch(start, 0);
    // Without an estimate the queue is ordered by cost alone, so the first total above maxCost
    // ends the search.
    while (!open_.empty() && open_.begin()->first <= maxCost) {
        PathNode& node = popCheapest();
        near.push_back({node.state, node.costSoFar});
        expand(node, std::nullopt);
    }
    return Result::Solved;
}

void PathSolver::StatesInPool(PathVector<State>& states) const {
    states.clear();
    for (const auto& [state, node] : pool_) {
        if (node.searchId == searchId_) states.push_back(state);
    }
    std::ranges::sort(states);
}

void PathSolver::Reset() {
    open_.clear();
    pool_.clear();
    if (cache_) cache_->Reset();
    neighboursCached_ = 0;
    searchId_ = 0;
}

PathSolver::PathNode& PathSolver::GetPathNode(State state) {
    PathNode& node = pool_[state];
    if (node.searchId != searchId_) {
        // A node left from an earlier search loses its cost, parent and queue place but keeps its
        // neighbours, so the graph is not asked for them again until Reset.
        node = {.state = state, .searchId = searchId_, .cachedNeighbours = std::move(node.cachedNeighbours)};
    }
    return node;
}

const PathVector<StateCost>& PathSolver::GetNodeNeighbors(PathNode& node) {
    if (node.cachedNeighbours) return *node.cachedNeighbours;
    neighbours_.clear();
    graph_.AdjacentCost(node.state, neighbours_);
    if (neighboursCached_ + neighbours_.size() <= neighbourCacheSize_) {
        neighboursCached_ += neighbours_.size();
        node.cachedNeighbours = neighbours_;
    }
    // The next call for a state without cached neighbours overwrites this shared buffer, so the
    // reference must not be kept.
    return neighbours_;
}

void PathSolver::beginSearch(State start, float estimate) {
    ++searchId_;
    open_.clear();
    PathNode& node = GetPathNode(start);
    node.costSoFar = 0;
    enqueue(node, estimate);
}

PathSolver::PathNode& PathSolver::popCheapest() {
    PathNode& node = *open_.begin()->second;
    open_.erase(open_.begin());
    node.queued.reset();
    node.closed = true;
    return node;
}

void PathSolver::expand(PathNode& node, std::optional<State> end) {
    for (const auto& [state, stepCost] : GetNodeNeighbors(node)) {
        PathNode& neighbour = GetPathNode(state);
        const float cost = node.costSoFar + stepCost;
        if (stepCost == kImpassable || cost >= neighbour.costSoFar) continue;
        neighbour.parent = &node;
        neighbour.costSoFar = cost;
        if (!neighbour.closed) enqueue(neighbour, cost + (end ? graph_.LeastCostEstimate(state, *end) : 0));
    }
}

void PathSolver::enqueue(PathNode& node, float total) {
    // A node that overtakes others comes to rest before those of its new total; any other joins behind them.
    bool overtakes = false;
    if (node.queued) {
        // This must be worked out before the erase. With totals 3, 5, 6 and 7, a node that drops
        // from 7 to 5 passes the 6 and goes before the old 5, while a new node with total 5 goes
        // behind it.
        overtakes = *node.queued != open_.begin() && std::prev(*node.queued)->first > total;
        open_.erase(*node.queued);
    }
    node.queued = open_.emplace_hint(overtakes ? open_.lower_bound(total) : open_.upper_bound(total), total, &node);
}

void PathSolver::GoalReached(PathNode& goal, PathVector<State>& path) {
    PathVector<float> stepCosts;
    for (PathNode* node = &goal; node; node = node->parent) {
        path.push_back(node->state);
        if (node->parent && cache_) {
            // Nodes hold only sums, so each step's own cost is looked up among the parent's
            // neighbours. Four states yield three costs, as Add expects.
            stepCosts.push_back(
                std::ranges::find(GetNodeNeighbors(*node->parent), node->state, &StateCost::state)->cost);
        }
    }
    std::ranges::reverse(path);
    std::ranges::reverse(stepCosts);
    if (cache_) cache_->Add(path, stepCosts);
}

} // namespace pathfinding
