#pragma once

#include <gmock/gmock.h>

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

    Session session_;
};
