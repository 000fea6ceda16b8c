#pragma once

#include "engine/widgets/Menu.h"

class TalentItem;

/// The right-hand sheet of the talent screen: what the chosen talent does, and either its price or what it waits for.
class TalentDetails final : public engine::Node {
public:
    static TalentDetails* create(engine::MenuCallback onUpgrade) {
        return engine::make<TalentDetails>(std::move(onUpgrade));
    }
    explicit TalentDetails(engine::MenuCallback onUpgrade) : onUpgrade_(std::move(onUpgrade)) {}

    void refreshTalentState(const TalentItem& talent);

private:
    void addDescription(const TalentItem& talent);
    void addRequirements(const TalentItem& talent);
    void addValues(const TalentItem& talent);
    void addOffer(const TalentItem& talent);

    engine::MenuCallback onUpgrade_;
};
