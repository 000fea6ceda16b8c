#include "ui/RateManager.h"

void RateManager::setEnable() {}
void RateManager::reward() {}
