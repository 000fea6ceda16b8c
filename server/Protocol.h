#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "framework/Json.h"
#include "server/Database.h"

namespace server {

/// Thrown to answer a request with an error. Whatever the request had changed is undone.
struct Refusal : std::runtime_error {
    enum Status { kMalformed = 400, kForged = 403, kUnknown = 404, kTimedOut = 408, kGone = 410, kTooLarge = 413 };

    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// The named values of a request. Each getter throws a `Refusal` unless the value is there and within its bounds.
class Fields {
public:
    static constexpr Number kLargest = 2'000'000'000;
    static constexpr std::size_t kLongestName = 128;

    /// From a query or a form: "a=1&b=2".
    static Fields parse(std::string_view encoded);
    /// The members of the JSON object in the field "data". The elements of a list are "name.0", "name.1" and so on.
    Fields data() const;

    bool has(const std::string& name) const { return values_.contains(name); }
    Number number(const std::string& name, Number least, Number most = kLargest) const;
    std::string text(const std::string& name, std::size_t longest = kLongestName) const;
    /// A player's id, which is not empty and not that of a player whom the server plays.
    std::string playerId(const std::string& name) const;

private:
    const std::string& find(const std::string& name) const;

    std::map<std::string, std::string> values_;
};

struct Request {
    Fields fields;
    /// What follows the route's path, when that ends in a slash.
    std::string file;
    /// Seconds since 1970.
    Number now = 0;
};

struct Reply {
    Reply(const json::Encoded& value) : body(value.str()) {}
    Reply(std::string body, std::string type, Number modified)
        : body(std::move(body)), type(std::move(type)), modified(modified) {}
    /// A large body that every reply shares, so that many slow readers of it cost no more than one.
    Reply(std::shared_ptr<const std::string> shared, std::string type, Number modified)
        : type(std::move(type)), modified(modified), sharedBody(std::move(shared)) {}

    std::string body;
    std::string type = "application/json";
    /// When a file last changed.
    std::optional<Number> modified;
    /// In place of `body` when it is set.
    std::shared_ptr<const std::string> sharedBody;
};

/// What the server answers, by method and path. A path that ends in a slash takes everything below it.
using Routes = std::map<std::string, std::function<Reply(const Request&)>>;

/// Each column becomes a member of that name.
json::Object toJson(const Row& row);
json::Array toJson(const std::vector<Row>& rows);

} // namespace server
