#pragma once

#include <map>
#include <mutex>

#include "app/bridges/Java.h"

/// Stands in for the Java side: notes every call, and answers the methods that it was given an answer for.
class FakeJava final : public java::Backend {
public:
    static std::shared_ptr<FakeJava> install();

    std::optional<java::Result> call(const java::Call& call) override;
    std::string getPackageName() override { return "com.fenbrook.td"; }
    /// The calls of one class since the last time, such as "record(ITEM, [NAME TYPE], [bomb use], 2, 1)".
    std::vector<std::string> takeCalls(std::string_view className);

    std::map<std::string, java::Result, std::less<>> answers;

private:
    std::mutex mutex_;
    std::map<std::string_view, std::vector<std::string>> calls_;
};
