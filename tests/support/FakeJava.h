#pragma once

#include <map>
#include <mutex>

#include "app/bridges/Java.h"

/// Stands in for the Java side: notes every call, and answers the methods that it was given an answer for.
class FakeJava final : public java::Backend {
public:
    static std::shared_ptr<FakeJava> install();
    /// Notes every call and leaves the answer to the back end that was set before, which must outlive it.
    static std::shared_ptr<FakeJava> listen();

    std::optional<java::Result> call(const java::Call& call) override;
    std::string getPackageName() override { return next_ ? next_->getPackageName() : "com.fenbrook.td"; }
    /// The calls of one class since the last time, such as "record(ITEM, [NAME TYPE], [bomb use], 2, 1)".
    std::vector<std::string> takeCalls(std::string_view className);

    std::map<std::string, java::Result, std::less<>> answers;

private:
    java::Backend* next_ = nullptr;
    std::mutex mutex_;
    std::map<std::string_view, std::vector<std::string>> calls_;
};
