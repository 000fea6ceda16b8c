/*
 * Keeps up to a set number of mines on the road within an artillery tower's range. While the tower
 * is not attacking and has room for another mine, the skill may fire: it casts, picks a stretch
 * between two road points near the chosen spot and sends a mouse there with the mine's settings.
 * The record of mines grows only through insertMine, so a mouse on its way is not counted yet.
 */
#include "skills/tower/Miner.h"

#include "battle/map/MapController.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/Mouse.h"
#include "units/towers/CannonTower.h"

using namespace engine;

namespace {

/// Mines go between the road points nearest to the chosen spot.
constexpr std::size_t kNearestPoints = 5;

/// The road points in the tower's range from which the road goes on inside the range.
std::vector<Vec2> roadPointsCoveredBy(const Unit& tower) {
    std::vector<Vec2> points;
    for (const auto& [road, indices] :
         battle::map().findAllRoadPointInRange(tower.getPosition(), tower.getAttackRange())) {
        // The last covered point of each road is left out: indices 4, 5, 6 give points 4 and 5. An
        // empty list is skipped, where size() - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < indices.size(); ++i) points.push_back(roadPoints(road)[indices[i]].position);
    }
    return points;
}

} // namespace

Miner* Miner::of(const Unit* tower) { return tower ? dynamic_cast<Miner*>(tower->getSkill(kName)) : nullptr; }

void Miner::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePerMinePT_ = properties.getFloat("damagePerMinePT", 1);
    mineAwareRange_ = properties.getFloat("mineAwareRange");
    maxNum_ = properties.getInt("maxNum", 1);
    damageRange_ = properties.getInt("damageRange");
    explosionDelay_ = properties.getFloat("explosionDelay");
}

bool Miner::shouldAutoTriggle() {
    const auto* tower = dynamic_cast<Tower*>(ableOwner());
    if (!tower || tower->getTowerState() == TowerState::Attacking) return false;
    // Ended mines are cleared out only when the record looks full. With maxNum_ 3 and three
    // entries, one of them dead, two remain and the skill may fire.
    if (std::ssize(mines_) >= maxNum_) {
        std::erase_if(mines_, [](const auto& entry) {
            const Buffer* mine = battle::buffers().getBufferById(entry.first);
            return !mine || !mine->isLive();
        });
    }
    return std::ssize(mines_) < maxNum_;
}

void Miner::trigger() {
    auto* artillery = dynamic_cast<Artillery*>(owner());
    if (!artillery) return;
    // Captures nothing and looks the skill up again on the tower it is given, so it does not rely
    // on this object still being there.
    cast(*artillery, "cannon_d2_open_door", [](Unit& tower) {
        Miner* miner = of(&tower);
        if (!miner) return false;
        if (const auto stretch = miner->chooseStretch(tower)) miner->sendMouse(tower, *stretch);
        return true;
    });
}

std::optional<Miner::MinePos> Miner::chooseStretch(const Unit& tower) {
    // The origin means that no spot is chosen yet. The spot drawn here is kept for later firings.
    if (mineBuryPos_ == Vec2()) {
        mineBuryPos_ = battle::map().findMiddleRoadPointInRange(tower.getPosition(), tower.getAttackRange());
        mineBuryPos_ += scatter({-10, 10}, {-10, 10});
    }
    auto points = roadPointsCoveredBy(tower);
    std::ranges::stable_sort(points, {}, [this](Vec2 point) { return point.distanceSquared(mineBuryPos_); });
    // The cut comes before the shuffle, so chance decides only among the nearest points.
    points.resize(std::min(points.size(), kNearestPoints));
    corvane::makeOrderless(points, battleRand);

    for (const Vec2& from : points) {
        for (const Vec2& to : points) {
            // Direction counts: a mine on {A, B} leaves {B, A} free, so five distinct points offer
            // 20 stretches.
            const auto isMined = [&](const auto& entry) { return entry.second == MinePos{from, to}; };
            if (&from != &to && std::ranges::none_of(mines_, isMined)) return MinePos{from, to};
        }
    }
    // With no mines every pair is free, so an empty record here means fewer than two points.
    // Otherwise the stretch of the mine with the lowest buffer id is used again.
    if (mines_.empty()) return std::nullopt;
    return mines_.begin()->second;
}

void Miner::sendMouse(const Unit& tower, MinePos stretch) const {
    if (stretch.p1 == Vec2() || stretch.p2 == Vec2()) return;
    const Vec2 start = tower.getPosition() + toScreen({0, -7});
    const Vec2 spot = stretch.p1.lerp(stretch.p2, rollUnit()) + scatter({-5, 5}, {-5, 5});
    auto* mouse = dynamic_cast<Mouse*>(battle::heroes().produceNPCHero(Mouse::kName, start, 1, tower.getpvpFT()));
    if (!mouse) return;
    mouse->setDamage(percentOfAttack(tower, damagePerMinePT_));
    mouse->setDamageRange(damageRange_);
    mouse->setMineAwareRange(mineAwareRange_);
    mouse->setExplosionDelay(explosionDelay_);
    mouse->setP1(stretch.p1);
    mouse->setP2(stretch.p2);
    mouse->setTowerId(tower.getID());
    mouse->leaveTower(tower.getBound().size.height / 3.5f, spot);
}

std::string Miner::getDesc() const { return describe({{"damagePerMinePT", damagePerMinePT_}}); }
