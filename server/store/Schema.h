#pragma once

namespace server {

class Database;

/// Creates the tables in an empty database, and tells whether it did. Throws std::runtime_error for a database of
/// another schema version, which is left untouched.
bool prepareSchema(Database& database);

}  // namespace server
