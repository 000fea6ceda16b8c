#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

class FramePool {
public:
    ~FramePool() { drain(); }
    void add(const Ref* object) { kept_.emplace_back(object); }

    /// Destructors may keep more objects, so the list can grow while it is walked.
    void drain() {
        for (std::size_t i = 0; i < kept_.size(); ++i) RefPtr<const Ref> dropped = std::move(kept_[i]);
        kept_.clear();
    }

private:
    std::vector<RefPtr<const Ref>> kept_;
};

thread_local FramePool framePool;
constexpr int kDyingCount = 1 << 30;

} // namespace

void Ref::release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // A destructor may hold the object for a moment; that must not end it a second time.
    count_ = kDyingCount;
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(count_ < kDyingCount);
    return alive_;
}

void keepForFrame(const Ref* object) { framePool.add(object); }

void drainFramePool() { framePool.drain(); }

} // namespace engine
