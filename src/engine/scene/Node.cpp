/*
 * Keeps the scene tree: a node owns its children by counted reference and points back at its
 * parent with a plain pointer. World place, opacity and colour are worked out on demand by walking
 * up the tree, while entering, leaving, clean-up and drawing walk down it. Hooks may change the
 * tree as they run, which works because removed nodes live until the Director drains the frame
 * pool. Actions and scheduled calls are registered with outside managers and withdrawn on clean-up
 * or destruction.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

std::atomic<std::uint64_t> arrivals = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }

// Treats 255 as one and rounds down: 128 times 128 gives 16384 / 255 = 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

} // namespace

Node* Node::create() { return engine::create<Node>(); }

Node::Node() = default;

Node::~Node() {
    // A child that is also held elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
    if (actionSlot_ >= 0) getActionManager()->remove(*this);
    unscheduleAllCallbacks();
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, size_}); }

Rect Node::getWorldBoundingBox() const { return getNodeToWorldTransform().apply(Rect{{}, size_}); }

bool Node::containsWorldPoint(Vec2 point) const { return Rect{{}, size_}.contains(convertToNodeSpace(point)); }

const Affine& Node::getNodeToParentTransform() const {
    if (!transformIsStale_) return transform_;
    // Rotation counts clockwise but angles run counter-clockwise, hence the minus.
    const Vec2 turn = rotation_ == 0 ? Vec2{1, 0} : Vec2::forAngle(-toRadians(rotation_));
    const Vec2 anchor = getAnchorPointInPoints();
    transform_ = {turn.x * scale_.x, turn.y * scale_.x, -turn.y * scale_.y, turn.x * scale_.y};
    // Puts the origin where the scaled and turned anchor lands on the position. With size 100 x
    // 50, anchor 0.5, 0.5, scale 2 and position 200, 100, the anchor maps to 100, 50 and the
    // origin is 100, 50. With the anchor ignored the origin is 150, 75, which keeps the centre
    // where it was at scale 1.
    const Vec2 origin = (ignoresAnchor_ ? position_ + anchor : position_) - transform_.apply(anchor);
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    transformIsStale_ = false;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

bool Node::isClippedAt(Vec2 point) const { return parent_ && (parent_->clipsAt(point) || parent_->isClippedAt(point)); }

void Node::setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

// Climbs while each parent cascades and stops at the first that doesn't, so a cascading
// grandparent has no effect through such a parent.
std::uint8_t Node::getDisplayedOpacity() const {
    return parent_ && parent_->cascadesOpacity_ ? multiply(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Color3 Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadesColor_) return color_;
    const Color3 tint = parent_->getDisplayedColor();
    return {multiply(color_.r, tint.r), multiply(color_.g, tint.g), multiply(color_.b, tint.b)};
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A new arrival number puts the node after siblings that already have this z.
    arrival_ = ++arrivals;
    if (parent_) parent_->childrenNeedSorting_ = true;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    if (childrenNeedSorting_) const_cast<Node*>(this)->sortAllChildren();
    return children_;
}

void Node::addChild(Node* child) {
    if (!child) return;
    // Leaves the old parent without a clean-up, so actions and scheduled calls go along.
    child->removeFromParent(false);
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    children_.emplace_back(child);
    childrenNeedSorting_ = true;
    if (!running_) return;
    child->onEnter();
    // onEnter may have removed the child again. If this node is still waiting for its own
    // onEnterTransitionDidFinish, that call will reach the child later.
    if (hasEntered_ && child->running_ && !child->hasEntered_) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setLocalZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(getChildren(), tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(getChildren(), [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Out of the list first, so that a child which removes itself again as it leaves finds nothing to do.
    const auto found = std::ranges::find(children_, child, &RefPtr<Node>::get);
    // The parent stays set while a child leaves, so a nested call passes the first check and stops
    // here.
    if (found == children_.end()) return;
    // The list may hold the last reference; this keeps the child alive for the hooks below.
    keepForFrame(child);
    children_.erase(found);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
    forEachChildSafely([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortAllChildren() {
    if (!std::exchange(childrenNeedSorting_, false)) return;
    const auto order = [](const RefPtr<Node>& child) { return std::pair(child->localZ_, child->arrival_); };
    if (!std::ranges::is_sorted(children_, {}, order)) std::ranges::sort(children_, {}, order);
}

template <class Visit>
void Node::forEachChildSafely(Visit visit) {
    // The copy holds references, so callbacks may change the list. A child that has left is
    // skipped, and one added meanwhile isn't visited.
    for (const auto& child : std::vector(getChildren())) {
        if (child->parent_ == this) visit(*child);
    }
}

void Node::onEnter() {
    running_ = active_ = true;
    forEachChildSafely([this](Node& child) {
        // Stops if a child's onEnter took this node out again, and passes over a child that
        // addChild has already entered.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    hasEntered_ = true;
    forEachChildSafely([](Node& child) {
        if (child.running_ && !child.hasEntered_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Cleared before the children are told, so a child added during the exit isn't entered.
    running_ = active_ = hasEntered_ = false;
    forEachChildSafely([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely([](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actions_.emplace_back(action);
    getActionManager()->add(*this);
    action->startWithTarget(this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(const Action* action) {
    if (!action) return;
    const auto found = std::ranges::find(actions_, action, &RefPtr<Action>::get);
    if (found == actions_.end()) return;
    keepForFrame(action);
    found->get()->cancel();
    // Leaves a gap instead of erasing, so that a loop over actions_, such as the one in
    // stopAllActions, keeps its place.
    found->reset();
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
    for (const auto& action : actions_) stopAction(action);
}

Action* Node::getActionByTag(int tag) const {
    const auto found =
        std::ranges::find_if(actions_, [&](const auto& action) { return action && action->getTag() == tag; });
    return found == actions_.end() ? nullptr : found->get();
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& action) { return action != nullptr; }));
}

ActionManager* Node::getActionManager() const {
    return actionManager_ ? actionManager_.get() : Director::getInstance()->getActionManager();
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == getActionManager()) return;
    stopAllActions();
    // Must come before the assignment, after which getActionManager would return the new manager.
    getActionManager()->remove(*this);
    actionManager_ = manager;
}

void Node::scheduleUpdate() {
    if (!isScheduled(kUpdateKey)) schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::schedule(std::string_view key, float interval, Tick tick) {
    hasSchedules_ = true;
    // The scheduler gets the address of active_, which is how pause holds the call. The destructor
    // therefore has to unschedule before the flag is gone.
    scheduler().schedule(this, key, interval, std::move(tick), &active_);
}

void Node::scheduleOnce(std::string_view key, float delay, Tick tick) {
    hasSchedules_ = true;
    scheduler().scheduleOnce(this, key, delay, std::move(tick), &active_);
}

void Node::unschedule(std::string_view key) { scheduler().unschedule(this, key); }

void Node::unscheduleAllCallbacks() {
    // The flag spares a node that never scheduled anything a call to the scheduler. It stays set
    // after unschedule, so true means only that there may be calls.
    if (std::exchange(hasSchedules_, false)) scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const { return hasSchedules_ && scheduler().isScheduled(this, key); }

TouchListener* Node::addTouchListener(TouchListener::Began onBegan) {
    auto* listener = make<TouchListener>();
    listener->onBegan = std::move(onBegan);
    listeners_.emplace_back(listener);
    return listener;
}

KeyListener* Node::addKeyListener(KeyListener::Handler onReleased) {
    auto* listener = make<KeyListener>();
    listener->onReleased = std::move(onReleased);
    listeners_.emplace_back(listener);
    return listener;
}

void Node::removeListener(Listener* listener) {
    std::erase_if(listeners_, [&](const auto& own) { return own.get() == listener; });
}

void Node::removeAllListeners() { listeners_.clear(); }

void Node::observe(std::string_view name, Observer observer) {
    unobserve(name);
    subscriptions_.emplace_back(name, subscribe(name, std::move(observer)));
}

void Node::unobserve(std::string_view name) {
    std::erase_if(subscriptions_, [&](const auto& entry) { return entry.first == name; });
}

void Node::unobserveAll() { subscriptions_.clear(); }

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (visible_) visitContents(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContents(Renderer& renderer, const Affine& toWorld) {
    // The children are sorted here, so one iterator serves both loops: with z of -1, 0 and 2, the
    // first is visited, then this node draws, then the other two are visited.
    auto child = getChildren().begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->visit(renderer, toWorld);
    if (globalZ_ == 0) {
        draw(renderer, toWorld);
    } else {
        // Puts off this node's own drawing only; the children are still visited now.
        renderer.defer(globalZ_, *this, toWorld);
    }
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

} // namespace engine
