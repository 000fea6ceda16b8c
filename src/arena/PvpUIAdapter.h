#pragma once

/// What the arena's screens remember between visits.
class PvpUIAdapter {
public:
    /// The player has saved a defence, which ends the arena's first lessons.
    static void uploadedDefense();
};
