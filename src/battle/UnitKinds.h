#pragma once

#include <string_view>

class Buffer;
class Bullet;
class Enemy;
class Hero;
class Tower;

/// Which class each name of the data files stands for. The objects are constructed but not initialised.
namespace UnitKinds {

/// A name without a class of its own gives the plain base.
Enemy* makeEnemy(std::string_view name);
Hero* makeHero(std::string_view name);
Tower* makeTower(std::string_view name);

/// A name without a class gives null.
Bullet* makeBullet(std::string_view name);
Buffer* makeBuffer(std::string_view name);

} // namespace UnitKinds
