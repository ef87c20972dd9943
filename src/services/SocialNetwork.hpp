// The social network: a session, requests to its graph, and the dialog through which friends are invited.
#pragma once

#include "runtime/core/Json.hpp"
#include "services/Service.hpp"

#include <functional>
#include <map>
#include <string>

namespace services {

class SocialNetwork : public Service {
public:
    using Parameters = std::map<std::string, std::string>;
    /// A failure is a reply too: it has an `error`, or a `body` that has one. Null when nothing came back at all.
    using ReplyCallback = std::function<void(const rt::Json& data)>;

    enum class DialogEnding { Finished, Cancelled, Failed };
    /// The data has `to`, the list of the ids invited, or `cancel`, or `error`; it may also be null.
    using DialogCallback = std::function<void(DialogEnding ending, const rt::Json& data)>;

    static constexpr SignalType LOGGED_IN{"loggedIn"};
    static constexpr SignalType LOGGED_OUT{"loggedOut"};
    static constexpr SignalType LOGIN_CANCELLED{"loginCancelled"};
    static constexpr SignalType LOGIN_FAILED{"loginFailed"};
    static constexpr SignalType READ_PERMISSIONS_UPDATED{"readPermissionsUpdated"};
    static constexpr SignalType READ_PERMISSIONS_FAILED{"readPermissionsFailed"};
    static constexpr SignalType PUBLISH_PERMISSIONS_UPDATED{"publishPermissionsUpdated"};
    static constexpr SignalType PUBLISH_PERMISSIONS_FAILED{"publishPermissionsFailed"};

    [[nodiscard]] virtual bool isSupported() const = 0;
    [[nodiscard]] virtual bool isAuthenticated() const = 0;
    [[nodiscard]] virtual std::string accessToken() const = 0;

    virtual void init(const std::string& appId) = 0;
    /// Permissions are separated by commas.
    virtual void authenticate(const std::string& readPermissions) = 0;
    virtual void requestReadPermissions(const std::string& permissions) = 0;
    virtual void logOut() = 0;

    virtual void graphRequest(const std::string& path, const std::string& method, const Parameters& parameters,
                              ReplyCallback callback) = 0;
    /// Answers with a list whose first entry is the user's profile.
    virtual void requestProfile(ReplyCallback callback) = 0;
    virtual void requestAdvertisingId(std::function<void(const std::string& id)> callback) = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title, const rt::Json& request,
                                   DialogCallback callback) = 0;
};

} // namespace services
