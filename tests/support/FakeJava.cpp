/*
 * Takes the place of the Java back end and writes each call down as text under its class name. The
 * call then goes on to the previous back end if there is one, or else is answered from the answers
 * map.
 */
#include "support/FakeJava.h"

#include "framework/Format.h"
#include "framework/StringUtil.h"

namespace {

struct Describe {
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(double number) const { return corvane::format("%.2f", number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const std::vector<std::string>& texts) const {
        return '[' + strutil::joint(texts, " ") + ']';
    }
    std::string operator()(java::Handle) const { return "_"; }
};

} // namespace

std::shared_ptr<FakeJava> FakeJava::install() {
    const auto fake = std::make_shared<FakeJava>();
    java::setBackend(fake);
    return fake;
}

std::shared_ptr<FakeJava> FakeJava::listen() {
    const auto fake = std::make_shared<FakeJava>();
    // Read before the fake is set, or it would forward calls to itself without end.
    fake->next_ = java::getBackend();
    java::setBackend(fake);
    return fake;
}

std::optional<java::Result> FakeJava::call(const java::Call& call) {
    std::vector<std::string> arguments;
    for (const java::Argument& argument : call.arguments) arguments.push_back(std::visit(Describe(), argument));
    {
        // Held for the note alone, so that a forwarded call which leads to another call does not
        // wait on its own lock.
        const std::lock_guard lock(mutex_);
        calls_[call.className].push_back(corvane::format("%s(%s)", call.method, strutil::joint(arguments, ", ")));
    }
    if (next_) return next_->call(call);
    // A call that expects no value needs no entry in answers.
    if (std::holds_alternative<std::monostate>(call.resultKind)) return call.resultKind;
    const auto answer = answers.find(call.method);
    return answer == answers.end() ? std::nullopt : std::optional(answer->second);
}

std::vector<std::string> FakeJava::takeCalls(std::string_view className) {
    const std::lock_guard lock(mutex_);
    // Leaves an empty list behind, so the next take returns only newer calls.
    return std::exchange(calls_[className], {});
}
