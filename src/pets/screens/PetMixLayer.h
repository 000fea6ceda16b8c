#pragma once

#include <vector>

#include "pets/screens/PetBoardLayer.h"

/// Merges five pets of one tier and sub-level into one of the next sub-level, for nothing and without fail.
class PetMixLayer final : public PetBoardLayer {
public:
    static PetMixLayer* create(int level) { return engine::create<PetMixLayer>(level); }

    ~PetMixLayer() override;
    bool init(int level);

private:
    /// With `advance`, too few pets at the current sub-level lead on to the next one.
    void initPetInfoByLevel(int level, bool advance);
    std::vector<const PetInfo*> findEquals() const;
    void merge();

    int currentSubLevel_ = 1;
};
