#pragma once

#include "ui/NoTouchLayer.h"

/// Tells in which level a fragment drops, and offers to start that level.
class ToBattleDialog final : public NoTouchLayer {
public:
    static ToBattleDialog* create(GameUILayer* owner, int mapIndex, int subLevel, const std::string& mode,
                                  const std::string& fragmentName);
    using NoTouchLayer::NoTouchLayer;
    bool init(int mapIndex, int subLevel, const std::string& mode, const std::string& fragmentName);

private:
    void fight(int mapIndex, int subLevel, const std::string& mode);
};
