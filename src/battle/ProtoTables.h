/*
 * Names the prototype lookup tables; code that fills or destroys one needs the full structs.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct RoleProto;
struct TowerProto;

/// Prototypes by unit name.
using RoleProtoTable = std::unordered_map<std::string, std::unique_ptr<RoleProto>>;
using TowerProtoTable = std::unordered_map<std::string, TowerProto>;
