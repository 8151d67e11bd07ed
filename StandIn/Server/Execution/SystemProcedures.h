// The procedures that every database has.
#pragma once

#include "StandIn/Server/Execution/Server.h"

namespace StandIn::Sql {

struct SystemProcedure {
    RoutineTree signature;
    std::vector<Row> (*run)(Session& session, const Row& parameters);
};

const SystemProcedure* FindSystemProcedure(std::string_view name);

} // namespace StandIn::Sql
