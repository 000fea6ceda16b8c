#include "ui/RateManager.h"
#include "ui/UIAdapter.h"

void RateManager::setEnable() {}
void RateManager::reward() {}
void UIAdapter::backToUIMap(const std::string&) {}
