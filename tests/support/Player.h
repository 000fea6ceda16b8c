/*
 * Turns a test's steps into touches: a target is looked up among names, then among texts, tapped
 * where it was found, and the session runs on before the next. Screens are pushed and crystals set
 * directly, without touches.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "ui/Layout.h"

/// A player at a level of the campaign, working the menus by touches.
class Player {
public:
    explicit Player(const std::string& profile, const std::string& saveFolder = {})
        : session(optionsFor(profile, saveFolder)) {}

    void open(engine::Layer* screen) {
        ui::pushScreen(screen);
        session.wait(1);
    }
    void show(engine::Node* dialog) {
        ui::showOnScene(dialog);
        session.wait(0.5f);
    }

    /// Each taps what has that name, shows that picture or reads that text.
    void tap(std::initializer_list<std::string> targets) {
        // A target is looked up only once the wait after the tap before it is over, so a list may
        // name what an earlier tap brings up.
        for (const std::string& target : targets) {
            auto place = inspect::findNamed(target);
            if (!place) place = inspect::findText(target);
            if (!place) throw DriveError("nothing shows " + target);
            session.tap(*place);
            session.wait(0.5f);
        }
    }
    static bool reads(const std::string& text) { return inspect::findText(text).has_value(); }

    static int has(CrystalType type) { return CrystalManager::getInstance()->getCoin(type); }
    static void own(CrystalType type, int crystals) {
        // The difference may be negative: going from 30 to 10 adds -20.
        CrystalManager::getInstance()->addCoin(type, crystals - has(type));
    }

    Session session;

private:
    static SessionOptions optionsFor(const std::string& profile, const std::string& saveFolder) {
        SessionOptions options{.profile = profile};
        options.host.saveFolder = saveFolder;
        return options;
    }
};
