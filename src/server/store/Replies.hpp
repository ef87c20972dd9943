// The answers to a user's changing requests since their last login. A client sends a request again
// when the reply is lost; it then gets the stored answer and changes nothing a second time.
#pragma once

#include <optional>
#include <string>

namespace server {

class Database;
class Request;

class Replies {
public:
    explicit Replies(Database& database) : mDatabase(database) {}

    [[nodiscard]] std::optional<std::string> find(const Request& request);
    void add(const Request& request, const std::string& reply);

    /// A login restarts the client's call counter, so earlier URLs may come again as new requests.
    /// Replies to requests of this login that overtook it are kept.
    void startLogin(const Request& login);

private:
    Database& mDatabase;
};

} // namespace server
