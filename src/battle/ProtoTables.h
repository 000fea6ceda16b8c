#pragma once

#include <map>
#include <memory>
#include <string>

struct RoleProto;
struct TowerProto;

/// Prototypes by unit name.
using RoleProtoTable = std::map<std::string, std::unique_ptr<RoleProto>>;
using TowerProtoTable = std::map<std::string, TowerProto>;
