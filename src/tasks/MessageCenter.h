#pragma once

#include <string>
#include <vector>

#include "economy/AwardItem.h"
#include "framework/Singleton.h"

/// The inbox, where awards wait in the order of arrival until the player claims them. It pays nothing itself, and
/// changes are saved by `flush` alone.
class MessageCenter : public Singleton<MessageCenter> {
public:
    /// Reads the saved inbox.
    MessageCenter() { init(); }

    void addAward(AwardItem award);
    /// Drops an award whose contents the caller has granted.
    void getAward(const std::string& uniqueId);
    const std::vector<AwardItem>& getAwards() const { return awards_; }

    void flush() const;

private:
    void init();

    std::vector<AwardItem> awards_;
};
