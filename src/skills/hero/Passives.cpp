#include "skills/hero/Passives.h"

#include "battle/UnitFactory.h"
#include "skills/Moves.h"

void ReduceRebornCD::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    reduceTime_ = properties.getFloat("reduceTime");
}

bool ReduceRebornCD::shouldTriggle() { return alive(owner()); }

void ReduceRebornCD::trigger() {
    constexpr float kShortestWait = 5;
    Role* role = ownerRole();
    const RoleProto* proto = role ? UnitFactory::getInstance()->getRoleProto(role->getName()) : nullptr;
    if (proto) role->setRebornCD(std::max(proto->rebornCd - reduceTime_, kShortestWait));
}

void Strength::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    extBaseAttackPT_ = properties.getFloat("extBaseAttackPT");
    extHpPT_ = properties.getFloat("extHpPT");
}

bool Strength::shouldTriggle() { return alive(owner()); }

void Strength::trigger() {
    Role* role = ownerRole();
    if (!role) return;
    if (!own_) own_ = Stats{role->getBaseAttack(), role->getHP()};
    role->setBaseAttack(own_->attack * (1 + extBaseAttackPT_ / 100));
    role->setHP(own_->hp * (1 + extHpPT_ / 100));
    role->setHPLeft(role->getHP());
}

std::string Strength::getDesc() const {
    return describe({{"extBaseAttackPT", extBaseAttackPT_}, {"extHpPT", extHpPT_}});
}

void DeathExp::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    properties.read("damagePT", damagePT_);
    properties.read("damageRange", damageRange_);
}

bool DeathExp::shouldTriggle() {
    const Unit* unit = owner();
    return unit && unit->isDead() && !hasTriggered();
}

void DeathExp::trigger() {
    if (const Enemy* enemy = enemyById(getTarget())) explodeAsEnemy(*enemy);
    if (const Hero* hero = heroById(getTarget())) explodeAsHero(*hero);
}

void DeathExp::explodeAsEnemy(const Unit& bomber) const {
    const float damage = percentOfAttack(bomber, damagePT_);
    for (Hero* hero : heroesAround(bomber.getPosition(), damageRange_, Hidden::Included, getpvpFT()))
        hero->hurt(damage);
    for (Enemy* enemy : groundEnemiesAround(bomber.getPosition(), damageRange_, Hidden::Included, getpvpFT())) {
        if (enemy->getName() != bomber.getName()) enemy->hurt(damage);
    }
}

void DeathExp::explodeAsHero(const Unit& bomber) const {
    runAfter(bomber.getNode(), 1.1f,
             [id = bomber.getID(), percent = damagePT_, range = damageRange_, side = getpvpFT()] {
                 if (const Hero* hero = heroById(id)) {
                     for (Enemy* enemy : enemiesAround(hero->getPosition(), range, Hidden::Included, side))
                         enemy->hurt(percentOfAttack(*hero, percent));
                 }
                 corvane::playEffect("effect_exp_fireRain");
             });
}

std::string DeathExp::getDesc() const { return describe({{"damagePT", damagePT_}, {"damageRange", damageRange_}}); }
