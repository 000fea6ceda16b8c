/*
 * Fills entries from their XML elements; an enemy copies its met flag once on loading, while a
 * tower looks its own up under belongName_ at each call.
 */
#include "ui/handbook/UIUnit.h"

#include "framework/Xml.h"
#include "ui/handbook/HandbookAdapter.h"

void UIEnemy::load(const xml::Element& element) {
    name_ = element.getString("name");
    isUnlock_ = HandbookAdapter::isEnemyUnLocked(name_);
}

void UITower::load(const xml::Element& element) {
    name_ = element.getString("name");
    belongName_ = element.getString("belong");
    showType_ = element.getInt("type");
}

bool UITower::getIsUnLock() const { return HandbookAdapter::isTowerUnLocked(belongName_); }
