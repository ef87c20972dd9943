// The tables. The file's `user_version` says how many of the schema's steps it has had.
#pragma once

namespace server {

class Database;

enum class SchemaState { Created, Current, TooNew };

/// Brings the file up to date. Call it inside a write transaction.
[[nodiscard]] SchemaState migrate(Database& database);

} // namespace server
