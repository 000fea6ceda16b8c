/*
 * Both factories return null, so a caller gets no layer.
 */
#include "modes/screens/EndlessMapLayer.h"
#include "modes/screens/TaskMapLayer.h"

TaskMapLayer* TaskMapLayer::create() { return nullptr; }
EndlessMapLayer* EndlessMapLayer::create() { return nullptr; }
