/*
 * Creates no map layer: create hands its caller a null pointer.
 */
#include "worldboss/screens/WorldBossMapLayer.h"

WorldBossMapLayer* WorldBossMapLayer::create() { return nullptr; }
