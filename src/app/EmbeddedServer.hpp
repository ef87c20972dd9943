// The server that the game runs inside itself, on the database of the game's data folder.
#pragma once

#include "server/GameServer.hpp"

namespace app {

/// Starts the server on `settings.database`. A damaged database is kept aside under a new name, never deleted, and
/// a new one is started in its place; the log says where the old one went. A database of a newer version is left
/// as it is, and no server starts; so is a damaged one on which another game still plays. Games that start together
/// on one folder take turns, so that a damaged file is set aside once and both play on the new one. Null, with one
/// line in `error`, when there can be no server.
[[nodiscard]] std::unique_ptr<server::GameServer> startEmbeddedServer(const server::Settings& settings,
                                                                      std::string& error);

} // namespace app
