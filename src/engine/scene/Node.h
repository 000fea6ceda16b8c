#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;

/// One element of the scene tree: a place, a size, children, and the actions, scheduled calls, listeners and
/// subscriptions that end with it. A removed node lives to the end of the frame, so any callback may remove its
/// own node or an ancestor.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    Node(const Node&) = delete;
    ~Node() override;
    virtual bool init() { return true; }

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    virtual void setScale(float scale) { change(scale_, {scale, scale}); }
    virtual void setScaleX(float scale) { change(scale_.x, scale); }
    virtual void setScaleY(float scale) { change(scale_.y, scale); }
    void setScale(float x, float y) { change(scale_, {x, y}); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }

    /// The point that the node turns and scales about and is placed by, as a fraction of its size.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    /// Places the node by its bottom left corner, whatever its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { change(ignoresAnchor_, ignore); }

    const Size& getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { change(size_, size); }
    /// The middle of the node in its own space: where a child goes to be centred on it.
    Vec2 getContentCenter() const { return size_.center(); }
    /// In the parent's space, scale and rotation included.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    bool containsWorldPoint(Vec2 point) const;

    virtual const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }
    Vec2 convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Whether an ancestor, such as a scroll view, cuts this world point off.
    bool isClippedAt(Vec2 point) const;

    int getOpacity() const { return opacity_; }
    /// Clamped to 0..255.
    virtual void setOpacity(int opacity);
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    /// Whether the children's opacity, or colour, is multiplied by this node's.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    std::uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Negative draws behind the parent; equal values keep their order of arrival.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    /// Lifts the node's own drawing and touches (not its children's) out of the tree's order.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    /// For a parent that sorts its children by height: how much higher than its position the node counts.
    int getSortOffset() const { return sortOffset_; }
    void setSortOffset(int offset) { sortOffset_ = offset; }
    std::uint64_t getOrderOfArrival() const { return arrival_; }

    Node* getParent() const { return parent_; }
    /// In drawing order. Walk a copy to add or remove children on the way.
    const std::vector<RefPtr<Node>>& getChildren() const;
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    /// A null child is ignored; one that has a parent leaves it first.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    /// The first direct child with that tag or name, or null if there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    /// A clean-up ends the actions and scheduled calls of the node and all below it.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(findChild(tag), cleanup); }
    void removeChildByName(std::string_view name, bool cleanup = true) { removeChild(findChild(name), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void sortAllChildren();

    /// Whether the node is in the running scene. Overrides of the hooks call the base, which goes on to the children.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    /// Holds the node's own actions, scheduled calls and listeners until `resume`, or until it next enters.
    void pause() { active_ = false; }
    void resume() { active_ = running_; }
    bool isActive() const { return active_; }

    /// Actions wait until the node runs. A null action is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;
    /// The director's, unless another was set. Children don't inherit it. Changing it stops the node's actions.
    ActionManager* getActionManager() const;
    void setActionManager(ActionManager* manager);

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float) {}
    void schedule(std::string_view key, float interval, Callback<float> tick);
    void scheduleOnce(std::string_view key, float delay, Callback<float> tick);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    /// Listens to touches anywhere on the screen while the node runs, also when it is hidden.
    /// The listener swallows the touches that `onBegan` claims, unless that is switched off on it.
    TouchListener* addTouchListener(TouchListener::Began onBegan);
    KeyListener* addKeyListener(KeyListener::Handler onReleased);
    void removeListener(Listener* listener);
    /// The node's own, not its children's.
    void removeAllListeners();
    const std::vector<RefPtr<Listener>>& getListeners() const { return listeners_; }

    /// Observes a notification until `unobserve` or the node's end. Observing a name again replaces the observer.
    void observe(std::string_view name, Observer observer);
    void unobserve(std::string_view name);
    void unobserveAll();

    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer&, const Affine& /*toWorld*/) {}

protected:
    /// Whether what this node holds is cut off at that world point.
    virtual bool clipsAt(Vec2) const { return false; }
    /// Draws the node itself between the children that lie behind it and those in front.
    void visitContents(Renderer& renderer, const Affine& toWorld);

    std::vector<RefPtr<Node>> children_;
    bool childrenNeedSorting_ = false;

private:
    friend class ActionManager;

    template <class T>
    void change(T& field, T value) {
        field = value;
        transformIsStale_ = true;
    }
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    template <class Visit>
    void forEachChildSafely(Visit visit);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    mutable Affine transform_;
    mutable bool transformIsStale_ = false;
    bool ignoresAnchor_ = false;

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    std::uint8_t opacity_ = 255;
    Color3 color_;

    bool running_ = false;
    bool active_ = false;
    bool hasEntered_ = false;
    bool hasSchedules_ = false;

    int localZ_ = 0;
    float globalZ_ = 0;
    int sortOffset_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    std::string name_;

    RefPtr<ActionManager> actionManager_;
    std::vector<RefPtr<Action>> actions_; ///< null where one has ended, until the manager closes the gaps
    int actionSlot_ = -1;
    std::vector<RefPtr<Listener>> listeners_;
    std::vector<std::pair<std::string, Subscription>> subscriptions_;
};

} // namespace engine
