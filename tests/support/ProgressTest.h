#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "support/ScratchAssets.h"

/// A player's progress on small data files: a fresh save in a folder of its own, a clock that the test sets, the four
/// mission chains, and the main heroes "Warrior" and "BombMan".
class ProgressTest : public ScratchAssets {
protected:
    ProgressTest();
    ~ProgressTest() override;

    /// Enciphers a file into the packaged "data/" folder.
    void writeData(const std::string& name, const std::string& xml) const;
    void writeDownloaded(const std::string& name, const std::string& xml) const;
    /// Loads a list of activities and puts their pictures on disk.
    void runActivities(const std::string& activities) const;
    static void setTunable(const std::string& key, const std::string& value);

    /// Local time, on the device and on the server.
    void setClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    /// Lets time pass without a word from the server.
    void wait(int seconds) { now_ += seconds; }
    int now() const { return static_cast<int>(now_); }

    /// Starts the game again on its save file.
    void restart() const;
    /// Wins the levels from `first` to `last`.
    static void passLevels(int first, int last, int stars = 3);
    /// Gives the rules a battle to ask for its level, with nothing in it.
    static void enterBattle(int levelIndex);
    static int blue();
    static int purple();

    /// Notes each of these notifications in `heard_` from now on.
    void listenTo(std::initializer_list<const char*> names);

    std::vector<std::string> heard_;

private:
    std::int64_t now_ = 0;
    std::list<engine::Subscription> subscriptions_;
};
