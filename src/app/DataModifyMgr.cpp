/*
 * Keeps a single flag in the user's store as 0 or 1, and flushes the store whenever it is set.
 */
#include "app/DataModifyMgr.h"

#include "framework/CVUserDefault.h"

using namespace corvane;

namespace {

constexpr char kModifiedKey[] = "game_data_is_modified";

} // namespace

bool DataModifyMgr::getIsModified() const { return CVUserDefault::getIntForKey(kModifiedKey) != 0; }

void DataModifyMgr::setIsModified(bool modified) {
    CVUserDefault::setIntForKey(kModifiedKey, modified ? 1 : 0);
    CVUserDefault::flush();
}
