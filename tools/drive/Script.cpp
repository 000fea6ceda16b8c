/*
 * Turns a text script into closures and then plays them against a `Session`. The whole script,
 * includes too, is read before the first step runs: a line's first word picks the step, and the
 * rest is checked and captured. What depends on the game, such as whether a text is on the screen,
 * is looked up only when the step runs. So a malformed line fails early with a `ScriptError`, an
 * unmet expectation later with a `DriveError`, and both gain the line they came from.
 */
#include "drive/Script.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/Bot.h"
#include "drive/Inspector.h"
#include "drive/Pupil.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "host/SystemUi.h"

using engine::Vec2;

namespace {

using Run = std::function<void(Session&)>;

constexpr float kDefaultPatience = 10;
// The script itself is at depth 0, so sixteen nested includes pass and the next one throws.
// Without a limit, a file that includes itself would recurse until the stack ran out.
constexpr int kDeepestInclude = 16;

/// The words of one line, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    char peek() { return static_cast<char>((stream_ >> std::ws).peek()); }
    // The peek must come first: it skips the blanks and so brings the stream to its end, which
    // `eof` then reports. A # opens a comment only where a word would start, so `a#b` is one word.
    bool atEnd() { return peek() == '#' || stream_.eof(); }

    std::string text() {
        std::string word;
        // A quoted word may hold blanks and loses its quotes here; a bare one ends at the next
        // blank.
        if (atEnd() || !(stream_ >> std::quoted(word))) throw ScriptError("something is missing at the end");
        return word;
    }

    double number() {
        const std::string word = text();
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // The number must use up the whole word, so `12px` is refused, and so are `nan` and `inf`.
        if (word.empty() || *end || !std::isfinite(value)) throw ScriptError(word + " is not a number");
        return value;
    }

    // Braces evaluate from left to right, so the first number on the line is the first coordinate.
    Vec2 point() { return {number(), number()}; }

private:
    std::istringstream stream_;
};

// A missing member and a JSON null both come out as `null`. A string comes without quotes, to
// compare with a word of the script.
std::string spell(const rapidjson::Value* value) {
    if (!value) return "null";
    if (value->IsString()) return value->GetString();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value->Accept(writer);
    return buffer.GetString();
}

/// Whether the value is that text, or holds it at any depth.
bool holdsText(const rapidjson::Value& value, const std::string& text) {
    if (value.IsArray())
        return std::ranges::any_of(value.GetArray(), [&](const auto& item) { return holdsText(item, text); });
    if (!value.IsObject()) return spell(&value).find(text) != std::string::npos;
    return std::any_of(value.MemberBegin(), value.MemberEnd(),
                       [&](const auto& member) { return member.value.IsString() && holdsText(member.value, text); });
}

/// A test of one member of the state. Against a number, a list counts as its length.
class Condition {
public:
    explicit Condition(Words& words) : pointer_(words.text()), relation_(words.text()), wanted_(words.text()) {
        static const std::set<std::string> kRelations{"==", "!=", "<", "<=", ">", ">=", "has", "lacks"};
        if (!rapidjson::Pointer(pointer_.c_str()).IsValid()) throw ScriptError(pointer_ + " is not a JSON pointer");
        if (!kRelations.contains(relation_)) throw ScriptError(relation_ + " is not a comparison");
    }

    // Each test parses a fresh state, and `found` keeps the last value seen for the message.
    void require(Session& session, float patience) const {
        std::string found;
        const auto holds = [&] {
            rapidjson::Document state;
            state.Parse(inspect::state(session.host()).c_str());
            const rapidjson::Value* value = rapidjson::Pointer(pointer_.c_str()).Get(state);
            found = spell(value);
            return test(value);
        };
        if (!session.waitUntil(holds, patience))
            throw DriveError("expected " + pointer_ + " " + relation_ + " " + wanted_ + ", found " + found);
    }

private:
    bool test(const rapidjson::Value* value) const {
        // Otherwise a misspelt pointer would pass every negative test.
        if (!value && relation_ != "==") return false;
        if (relation_ == "has" || relation_ == "lacks")
            return (value && holdsText(*value, wanted_)) == (relation_ == "has");
        char* end = nullptr;
        const double wanted = std::strtod(wanted_.c_str(), &end);
        // Compares as text, where only == and != can hold. A missing member gets here with ==
        // alone, so `== null` holds for it and `== 0` does not.
        if (!value || wanted_.empty() || *end || !(value->IsNumber() || value->IsArray())) {
            return relation_ == (spell(value) == wanted_ ? "==" : "!=");
        }
        const double actual = value->IsArray() ? value->Size() : value->GetDouble();
        // Equal numbers satisfy ==, <= and >=. Otherwise the first character decides: a list of
        // three against `>= 2` compares 3 with 2, looks for > in front, and holds.
        if (actual == wanted) return relation_ != "!=" && relation_.back() == '=';
        return relation_ == "!=" || relation_.front() == (actual < wanted ? '<' : '>');
    }

    // The constructor reads its words in the order in which these three are declared, so that
    // order must stay the order on the line.
    std::string pointer_;
    std::string relation_;
    std::string wanted_;
};

Run parseTap(Words& words) {
    // Looked at before `text` strips the quotes: a quote means a text on the screen, @ a name, and
    // anything else two coordinates.
    const char first = words.peek();
    if (first != '"' && first != '@') return [point = words.point()](Session& session) { session.tap(point); };
    return [first, target = words.text()](Session& session) {
        const auto point = first == '@' ? inspect::findNamed(target.substr(1)) : inspect::findText(target);
        if (!point) throw DriveError("expected " + target + " on the screen, found none");
        session.tap(*point);
    };
}

Run parseType(Words& words) {
    return [text = words.text()](Session& session) {
        SystemUi& device = session.host().getSystemUi();
        if (!device.getPrompt()) throw DriveError("expected a text box, found none");
        device.type(text);
    };
}

Run parseAnswer(Words& words) {
    const std::string answer = words.text();
    if (answer != "yes" && answer != "no") throw ScriptError("the answer is yes or no");
    return [yes = answer == "yes"](Session& session) {
        if (!session.host().getSystemUi().getPrompt()) throw DriveError("expected a dialog of the device, found none");
        session.host().getSystemUi().answer(yes);
        session.step();
    };
}

Run parseBattle(Words& words) {
    const int level = static_cast<int>(words.number());
    std::vector<std::string> heroes;
    while (!words.atEnd()) heroes.push_back(words.text());
    // Without names the list is empty, and the session then sets no line-up.
    return [=](Session& session) { session.startBattle(level, heroes); };
}

Run parseAutoplay(Words& words) {
    BotStyle style;
    if (!words.atEnd()) {
        if (words.text() != "--lessons") throw ScriptError("autoplay takes only --lessons");
        style.answersLessons = true;
    }
    return [=](Session& session) { std::cout << Bot(session, style).play().json() << std::endl; };
}

Run parseUntil(Words& words) {
    const Condition condition(words);
    const float patience = words.atEnd() ? kDefaultPatience : static_cast<float>(words.number());
    return [=](Session& session) { condition.require(session, patience); };
}

Run parseStep(const std::string& verb, Words& words) {
    if (verb == "tap") return parseTap(words);
    if (verb == "drag") return [from = words.point(), to = words.point()](Session& s) { s.drag(from, to); };
    if (verb == "back") return &Session::pressBack;
    if (verb == "type") return parseType(words);
    if (verb == "answer") return parseAnswer(words);
    if (verb == "background") return [](Session& s) { s.host().enterBackground(); };
    if (verb == "foreground") return [](Session& s) { s.host().enterForeground(); };
    if (verb == "wait") return [seconds = words.number()](Session& s) { s.wait(static_cast<float>(seconds)); };
    if (verb == "skip") return [seconds = words.number()](Session& s) { s.skip(seconds); };
    if (verb == "open") return [name = words.text()](Session& s) { Screens::open(s, name); };
    if (verb == "battle") return parseBattle(words);
    if (verb == "autoplay") return parseAutoplay(words);
    if (verb == "follow") {
        const float patience = static_cast<float>(words.number());
        return [patience, stopAt = words.atEnd() ? std::string() : words.text()](Session& s) {
            followHints(s, patience, stopAt);
        };
    }
    if (verb == "state") return [](Session& s) { std::cout << inspect::state(s.host()) << std::endl; };
    // No patience means one test of the state as it is, with no frame run.
    if (verb == "expect") return [condition = Condition(words)](Session& s) { condition.require(s, 0); };
    if (verb == "until") return parseUntil(words);
    if (verb == "shot") return [file = words.text()](Session& s) { s.saveScreenshot(file); };
    throw ScriptError(verb + " is not a step");
}

} // namespace

void Script::read(const std::filesystem::path& file, int depth) {
    std::ifstream stored(file);
    // On some platforms a directory opens like a file, so it needs a test of its own.
    if (file != "-" && (!stored || is_directory(file))) throw ScriptError("cannot read " + file.string());
    if (depth > kDeepestInclude) throw ScriptError(file.string() + " includes itself");
    std::istream& input = file == "-" ? std::cin : stored;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        const std::string source = file.string() + ":" + std::to_string(number) + ": " + line;
        try {
            Words words(line);
            // Blank lines and comments make no step but still count, so the numbers match the
            // file.
            if (words.atEnd()) continue;
            if (const std::string verb = words.text(); verb == "include") {
                // The path starts from the folder of the including file, and the steps join the
                // same list at this point.
                read(file.parent_path() / words.text(), depth + 1);
            } else {
                steps_.push_back({source, parseStep(verb, words)});
            }
            // A parser takes just the words it needs, so a leftover, such as the 30 in `tap 10 20
            // 30`, is caught here for all steps.
            if (!words.atEnd()) throw ScriptError("there is more than the step takes");
        } catch (const ScriptError& error) {
            // Each include puts its own line in front, so the message leads from the outermost
            // script down to the bad line.
            throw ScriptError(source + "\n" + error.what());
        }
    }
}

void Script::run(Session& session) const {
    for (const Step& step : steps_) {
        try {
            step.run(session);
        } catch (const DriveError& error) {
            // The first failure ends the run, and the steps after it are not tried.
            throw DriveError(step.source + "\n" + error.what());
        }
    }
}
