// The few libmicrohttpd calls that turn a request into a query and an answer into a response.
#pragma once

#include "server/Request.hpp"

#include <microhttpd.h>

#include <filesystem>
#include <string>

namespace server {

/// Queues the response with its content type, and lets it go. A null response fails the connection.
MHD_Result sendResponse(MHD_Connection* connection, unsigned status, MHD_Response* response, const char* contentType);

[[nodiscard]] MHD_Response* textResponse(std::string body);

/// The JSON refusal that a client of the game server reads.
[[nodiscard]] MHD_Response* refusalResponse(std::string reason);

/// Whether the request announces a body.
[[nodiscard]] bool hasBody(MHD_Connection* connection);

/// Streams the file from an open descriptor; null when it cannot be opened, or is a link.
[[nodiscard]] MHD_Response* fileResponse(const std::filesystem::path& file);

/// The arguments of the request's URL; a key with no value has an empty one.
[[nodiscard]] Query queryOf(MHD_Connection* connection);

} // namespace server
