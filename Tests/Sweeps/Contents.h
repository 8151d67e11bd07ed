// All rows of a database, and what has become of them in another.
#pragma once

#include "StandIn/Server/Catalog/Catalog.h"
#include "Tests/Support/Company.h"

namespace Testing {

struct TableContents {
    StandIn::Sql::TablePtr table;
    std::vector<StandIn::Sql::Row> rows;
};

using Contents = std::vector<TableContents>;

std::vector<StandIn::Sql::Row> RowsIn(Company& company, const StandIn::Sql::Table& table);
Contents ContentsOf(Company& company);

// Lines of the forms "dropped <table>", "dropped <table>.<column>", "deleted from <table>", "added to <table>" and
// "changed <table>.<column>". Renames and changes of type that keep the values are none, nor is dropping what is empty.
// Two timestamps that are both later than `start` count as equal: they only tell when a run took place.
Texts Changes(const Contents& before, const Contents& after, const StandIn::Sql::Value& start = {});

} // namespace Testing
