#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "drive/Session.h"
#include "engine/Engine.h"
#include "framework/StringTunables.h"
#include "ui/Layout.h"

/// The languages that the game speaks, by the codes of their text tables.
inline const auto kEveryLanguage = testing::Values("us", "de", "cn", "cht", "ru", "pt", "sp");

/// A test of how one screen lays out its words, run once for each language that the game speaks.
class ScreenInEveryLanguage : public testing::TestWithParam<const char*> {
protected:
    ScreenInEveryLanguage() { session_.wait(1); }

    /// Shows the screen that `make` makes in the test's language, once it has settled.
    template <class Make>
    auto* show(const Make& make) {
        StringTunables::reload(GetParam());
        auto* screen = make();
        ui::showOnScene(screen);
        session_.wait(1);
        return screen;
    }

    /// Each node of the tree under `root`, the root first.
    static void forEachNode(const engine::Node& root, const std::function<void(const engine::Node&)>& visit) {
        visit(root);
        for (const auto& child : root.getChildren()) forEachNode(*child, visit);
    }

    /// The shown texts of those keys under `root` stand at least `gap` design units apart from left to right, as
    /// titles side by side on one line must, so that no two read as one.
    static void expectApart(const engine::Node& root, std::initializer_list<const char*> keys, float gap) {
        const auto isShown = [](const engine::Node* node) {
            for (; node; node = node->getParent()) {
                if (!node->isVisible()) return false;
            }
            return true;
        };
        std::vector<engine::Rect> boxes;
        forEachNode(root, [&](const engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (label && isShown(label) && std::ranges::any_of(keys, [&](const char* key) {
                    return label->getString() == StringTunables::getString(key);
                }))
                boxes.push_back(label->getNodeToWorldTransform().apply(label->getInkRect()));
        });
        ASSERT_EQ(boxes.size(), keys.size());
        std::ranges::sort(boxes, {}, [](const engine::Rect& box) { return box.minX(); });
        for (std::size_t at = 1; at < boxes.size(); ++at) {
            EXPECT_GE((boxes[at].minX() - boxes[at - 1].maxX()) / ui::minScale(), gap)
                << "titles " << at << " and " << at + 1 << " from the left";
        }
    }

    Session session_;
};
