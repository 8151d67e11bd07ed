// Finds the names in routines and events that resolve to nothing, without running a statement.
#pragma once

#include "StandIn/Server/Execution/Server.h"

namespace StandIn::Sql {

// One line for each static statement that would fail to bind. What EXECUTE IMMEDIATE would run is not seen.
std::vector<std::string> CheckRoutinesAndEvents(const std::shared_ptr<Server>& server);

} // namespace StandIn::Sql
