#pragma once

#include <gmock/gmock.h>

#include <ranges>

#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "battle/level/LevelInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "hud/MenuController.h"
#include "units/heroes/Hero.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

/// Makes a hero of the level a bystander, which notices nothing, reaches nothing and uses no skill.
inline void standAside(Hero& hero) {
    hero.setIsNeutral(true);
    hero.setAwareRange(0);
    hero.setBaseAttackRange(0);
    hero.setCanUseSkill(false);
}

/// A real battle before its first wave, on a level that forbids nothing, played by touches.
class BattleControlsTest : public testing::Test {
protected:
    static constexpr int kLevel = 18;

    BattleControlsTest() : session_(options()) {
        session_.startBattle(kLevel);
        session_.wait(2);
        while (!inspect::dialogNames().empty()) session_.pressBack();
        setWood(5000);
    }

    static SessionOptions options() {
        SessionOptions options{.profile = "veteran"};
        if (std::getenv("WIDE_WINDOW")) options.host.size = {1280, 720};
        return options;
    }

    static int wood() { return static_cast<int>(battle::menu().getHUD()->getWood()); }
    static void setWood(float wood) { battle::menu().gainWood(wood - battle::menu().getHUD()->getWood()); }
    static Tower* towerAt(int site) { return battle::towers().getTowerAtPortalIndex(site); }
    static bool shows(const std::string& name) { return inspect::findNamed(name).has_value(); }

    /// The free site nearest to the middle, where the whole ring is in view.
    static int freeSite() {
        const auto& sites = battle::level().towerLocations;
        const auto distance = [&](int site) { return towerAt(site) ? 1e9f : sites[site].distance({480, 288}); };
        return std::ranges::min(std::views::iota(0, static_cast<int>(sites.size())), {}, distance);
    }

    void tapAt(engine::Vec2 point) {
        session_.tap(point);
        session_.wait(0.4f);
    }
    void tapSite(int site) { tapAt(battle::sitePosition(site).value()); }
    void tap(const std::string& name) {
        const auto place = inspect::findNamed(name);
        if (!place) throw DriveError("nothing is named " + name);
        tapAt(*place);
    }
    void tapTwice(const std::string& name) {
        tap(name);
        tap(name);
    }

    /// A finished tower on a free site, which is answered.
    int placeTower(const std::string& name, int level = 1) {
        const int site = freeSite();
        const int id = battle::towers().buildTower(name, site, false)->getID();
        while (--level > 0) battle::towers().upgradeTower(id, site);
        session_.wait(1.5f);
        return site;
    }

    Session session_;
};
