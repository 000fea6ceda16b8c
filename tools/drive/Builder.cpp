/*
 * Decides what the bot buys and carries out the purchase. The constructor fixes the plan once: it
 * rates the open sites by passing enemies, sorts them and deals out tower lines. After that,
 * spend() asks nextFor() for one candidate per site, weighs price against worth and buys at most
 * one thing per call. A candidate carries its own action, which runs only after the wood is paid.
 */
#include "drive/Builder.h"

#include <algorithm>
#include <map>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "battle/WaveController.h"
#include "battle/map/MapInfo.h"
#include "drive/Session.h"
#include "hud/MenuController.h"
#include "hud/TowerOffers.h"
#include "units/enemies/EnemyProto.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerController.h"
#include "units/towers/TowerProto.h"
#include "units/towers/WareHouse.h"

using namespace engine;

namespace {

// One range serves for all kinds, because sites are rated before they are given a line.
constexpr float kUsualRange = 145;
constexpr int kWorthEmptyingStore = 400;
/// A skill is put off as if this much more had gone into its tower.
constexpr int kSkillReluctance = 600;

// The kind is what gets built on an empty site; the evolution is the one branch that its tower may
// later take.
struct Line {
    const char* kind;
    const char* evolution;
};

/// Handed out in turn, from the best site down.
constexpr Line kLines[] = {
    {"magicTower", "power_tower"}, {"cannon", "super_cannons"}, {"bunker", "flying_fortress"},
    {"bunker", "alchemist_lab"},   {"cannon", "artillery"},     {"magicTower", "black_arts_tower"},
    {"magicTower", "power_tower"}, {"barracks", "steel_works"}, {"bunker", "flying_fortress"},
    {"cannon", "super_cannons"},   {"bunker", "alchemist_lab"}, {"barracks", "steam_works"},
};

// A kind without a limit entry is allowed; a highest level of 0 bans it.
bool isAllowed(const std::string& kind) {
    const TowerLimitInfo* limit = battle::level().getTowerLimitInfo(kind);
    return !limit || limit->maxLevel > 0;
}

/// How many enemies of the level pass each road point within reach of the place.
float trafficAt(Vec2 place) {
    std::map<int, int> walkers;
    for (const WaveInfo& wave : battle::level().waves) {
        for (const EnemyInfo& enemy : wave.enemies) ++walkers[enemy.roadIndex];
    }
    // Starting at 1 keeps the worth above zero for a site that overlooks no road, since spend()
    // divides by it. With 10 enemies on a road that has 4 points in reach, the result is 41.
    float traffic = 1;
    for (const auto& [road, count] : walkers) {
        for (const RoadPoint& point : BattleMgr::getInstance()->getMapInfo()->getRoads().at(road).points) {
            if (isInsideField(point.position) && isInRange(place, kUsualRange, point.position)) traffic += count;
        }
    }
    return traffic;
}

/// What a mission to collect wood needs kept in hand, beyond what the waves to come are likely to bring.
float reserve() {
    constexpr float kLikelyShare = 0.75f;
    const LevelMission* mission = battle::level().missionOfKind(LevelMission::Kind::WoodCollect);
    if (!mission) return 0;
    const auto& waves = battle::level().waves;
    float toCome = 0;
    // Counts from the wave after the current one.
    for (std::size_t i = BattleMgr::getInstance()->getWaveController()->getWaveIndex() + 1; i < waves.size(); ++i) {
        for (const EnemyInfo& enemy : waves[i].enemies)
            toCome += UnitFactory::getInstance()->getEnemyProto(enemy.name)->wood;
    }
    // For a mission of 500 wood with 400 still to come, 500 - 0.75 * 400 = 200 is held back. Rich
    // waves bring it down to 0, never below.
    return std::max(0.0f, mission->count - kLikelyShare * toCome);
}

void takeOffer(Tower& tower, const TowerOffer& offer) {
    switch (offer.kind) {
        case TowerOffer::Kind::Skill: return advanceSkill(tower, offer.name);
        // The cast to a reference throws if a hire offer comes with a tower that is no
        // HireBarrack.
        case TowerOffer::Kind::Hire: return dynamic_cast<HireBarrack&>(tower).hairHero(offer.name);
        case TowerOffer::Kind::Evolution:
            return battle::towers().replaceTower(tower.getID(), offer.name, tower.getPortalIndex());
        default: return battle::towers().upgradeTower(tower.getID(), tower.getPortalIndex());
    }
}

/// Nowhere in an arena fight, and only on the player's own half while a defence is edited.
bool isOpenToPlayer(int site) {
    if (battle::isPVP()) return false;
    return !battle::isPVPEdit() || site < kArenaSitesPerSide;
}

void emptyFullStores() {
    for (Tower* tower : battle::towers().getTowers()) {
        if (!dynamic_cast<WareHouse*>(tower) || tower->getSellPrice() < kWorthEmptyingStore) continue;
        battle::menu().gainWood(tower->getSellPrice());
        battle::towers().sellTower(tower->getID());
    }
}

} // namespace

Builder::Builder(const std::string& onlyKind) {
    std::vector<Line> lines;
    std::ranges::copy_if(kLines, std::back_inserter(lines), [&](const Line& line) {
        // The name is matched against the evolution, so a base kind such as "cannon" matches no
        // line. The level's limits are checked for the base kind alone.
        return isAllowed(line.kind) && (onlyKind.empty() || onlyKind == line.evolution);
    });
    // The lines must not be empty, because the turn is taken modulo their number below.
    if (lines.empty()) throw DriveError("the bot has no line of towers that leads to " + onlyKind);

    // Site indices run without gaps from 0; the first one without a position ends the loop.
    for (int index = 0; const auto place = battle::sitePosition(index); ++index) {
        if (isOpenToPlayer(index))
            sites_.push_back({.index = index, .worth = trafficAt(*place), .kind = {}, .evolution = {}});
    }
    // Sites of equal worth stay in index order, so the same level deals out the same lines each
    // time.
    std::ranges::stable_sort(sites_, std::greater(), &Site::worth);
    std::size_t turn = 0;
    for (Site& site : sites_) {
        const Tower* standing = battle::towers().getTowerAtPortalIndex(site.index);
        const Line& line = lines[turn % lines.size()];
        if (!standing || standing->getSoldEnable()) ++turn;
        site.kind = line.kind;
        site.evolution = line.evolution;
    }
}

void Builder::spend() {
    if (sites_.empty()) return;
    // Stores are sold before any candidate is drawn up, so the sites they free and the wood they
    // bring count in this same call.
    emptyFullStores();
    Site* bestSite = nullptr;
    Purchase best;
    float leastBurden = 0;
    for (Site& site : sites_) {
        const std::optional<Purchase> purchase = nextFor(site);
        if (!purchase) continue;
        // The cube favours good sites strongly: 800 wood at worth 20 weighs 800 / 8000 = 0.1,
        // while 200 at worth 10 weighs 200 / 1000 = 0.2. Past spending counts too, so a site grows
        // less pressing as its tower improves.
        const int outlay = site.spent + purchase->price + (purchase->isSkill ? kSkillReluctance : 0);
        const float burden = outlay / std::pow(site.worth, 3.0f);
        // On a tie the earlier site wins, which is the one of higher or equal worth.
        if (bestSite && burden >= leastBurden) continue;
        bestSite = &site;
        best = *purchase;
        leastBurden = burden;
    }
    // If the best purchase is out of reach, nothing cheaper is bought instead; the wood is saved
    // for a later call.
    if (!bestSite || battle::menu().getHUD()->getWood() < best.price + reserve()) return;
    battle::menu().spendWood(best.price);
    bestSite->spent += best.price;
    best.make();
}

std::optional<Builder::Purchase> Builder::nextFor(const Site& site) {
    if (Tower* tower = battle::towers().getTowerAtPortalIndex(site.index)) return improvementOf(*tower, site);
    // The action refers to the site inside sites_, which must not be resized or reordered before
    // the action runs.
    return Purchase{UnitFactory::getInstance()->getTowerProperty(site.kind, 1)->cost,
                    [&site] { battle::towers().buildTower(site.kind, site.index, true); }};
}

std::optional<Builder::Purchase> Builder::improvementOf(Tower& tower, const Site& site) {
    // Clearing the site is itself the purchase, at the sell price. The site's own line is built in
    // a later call.
    if (tower.getName() == "trash")
        return Purchase{tower.getSellPrice(), [&tower] { battle::towers().sellTower(tower.getID()); }};
    if (tower.getTowerState() == TowerState::Building || tower.getName() == "energy_tower") return std::nullopt;
    if (const auto* hirer = dynamic_cast<HireBarrack*>(&tower); hirer && !hirer->canHairMore()) return std::nullopt;

    std::optional<Purchase> cheapest;
    for (const TowerOffer& offer : offersOf(tower)) {
        // A neutral tower may take any evolution; others keep to the one their site was given.
        const bool leavesLine =
            offer.kind == TowerOffer::Kind::Evolution && !tower.getIsNeutral() && offer.name != site.evolution;
        // Offers compete by bare price here; the reluctance towards skills comes in only when
        // spend() compares sites. A skill for 100 thus hides an upgrade for 120 in the same tower.
        if (offer.locked || !offer.price || leavesLine || (cheapest && offer.price >= cheapest->price)) continue;
        // The offer is copied because the action runs after this loop has ended. The tower is held
        // by reference and must still stand at that moment.
        cheapest =
            Purchase{*offer.price, [&tower, offer] { takeOffer(tower, offer); }, offer.kind == TowerOffer::Kind::Skill};
    }
    return cheapest;
}
