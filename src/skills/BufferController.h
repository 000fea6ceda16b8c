#pragma once

#include <unordered_map>

#include "battle/UnitTable.h"
#include "skills/Buffer.h"

class Unit;

/// The battle's live buffers. Once a frame it steps them in order of id, drops those that have ended, and folds what is
/// stacked on each unit into that unit's speed and damage-taken factors. Buffers left at the end of the battle go
/// without a last tick.
class BufferController {
public:
    BufferController();

    void update(float dt);

    /// Keeps a started buffer, unless its target carries a live one of the same unique type: that one is refreshed
    /// instead. Buffers may call this from their ticks.
    void addBuffer(Buffer* buffer);

    const UnitTable<Buffer>& getBuffers() const { return buffers_; }
    Buffer* getBufferById(int id) const { return buffers_.find(id); }
    /// Valid or not; null for BufferUniqueType::None.
    Buffer* getBuffer(const Unit* unit, BufferUniqueType type) const;
    bool hasBuffer(const Unit* unit, BufferUniqueType type) const;

    /// The removals only make buffers invalid; their last ticks run in the next update.
    void removeBufferById(int id);
    void removeAllBuffersFromTarget(int unitId);
    void removeAllBuffersFromTarget(int unitId, BufferUniqueType type);

private:
    /// Raises multiply with each other, cuts multiply with each other, and the two groups add.
    struct Fold {
        void add(float value) { (value > 0 ? raises : cuts) *= 1 + value; }
        float factor() const { return (raises - 1) + (cuts - 1); }

        float raises = 1;
        float cuts = 1;
    };
    struct Stack {
        Fold speed;
        Fold weakened;
    };

    void applyStacks();

    UnitTable<Buffer> buffers_;
    std::unordered_map<int, Stack> stacks_; // by unit id, within one update
};
