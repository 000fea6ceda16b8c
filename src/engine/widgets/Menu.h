#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

/// Takes the item that was tapped (as a `MenuItem*`, `Node*` or `Ref*`), or nothing.
using MenuCallback = Callback<MenuItem*>;

/// A button of up to three pictures, as large as the normal one. It takes taps as the child of a `Menu`.
class MenuItem : public Node {
public:
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    MenuItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(selected_, image); }
    void setDisabledImage(Node* image) { replaceImage(disabled_, image); }
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return pressed_; }
    virtual void selected();
    virtual void unselected();
    /// Calls the callback, if the item is enabled.
    virtual void activate();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showState();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
    MenuCallback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// Follows a touch that starts on one of its items, and activates the item that it ends on. It starts at (0, 0).
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    static Menu* create(MenuItem* item) { return create(std::vector{item}); }
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void onExit() override;

private:
    bool beginTouch(const Touch& touch);
    void endTouch(bool activates);
    MenuItem* itemAt(Vec2 point) const;
    void press(MenuItem* item);

    RefPtr<MenuItem> pressed_;
    bool enabled_ = true;
    bool tracking_ = false;
};

} // namespace engine
