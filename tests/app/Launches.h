#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "app/AppDelegate.h"
#include "support/FakeJava.h"
#include "support/ScratchAssets.h"

/// Starts the real game on one save folder as often as a test likes, each time in a process of its own, against a
/// server that serves what the test has put up.
class Launches : public ScratchAssets {
protected:
    struct Page {
        std::string body;
        std::string lastModified = "Monday";
    };

    Launches();

    /// Launches the game, lets it settle, plays, and ends it unless `kill` was called. A failure within fails the test.
    void run(const std::function<void()>& play = [] {});
    /// Runs frames until loading is over and every request has been answered.
    static void settle();
    /// Ends the run as the system does when it needs the memory.
    [[noreturn]] static void kill();

    /// How often the page at the path was sent whole in this run, for `run`'s play to read.
    int timesServed(const std::string& path);

    /// By path.
    std::map<std::string, Page> pages_;
    std::string channel_;
    std::shared_ptr<FakeJava> java_ = FakeJava::install();
    AppDelegate app_;

private:
    std::mutex servedMutex_;
    std::map<std::string, int> served_;
};
