#pragma once

#include "framework/Singleton.h"

/// A saved note that the player's pets or talents have changed.
class DataModifyMgr : public Singleton<DataModifyMgr> {
public:
    bool getIsModified() const;
    /// Flushes the store.
    void setIsModified(bool modified);
};
