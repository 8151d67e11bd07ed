// The SYS... views, through which SQL reads the catalogue.
#pragma once

#include <string_view>
#include <vector>

#include "StandIn/Server/Catalog/Catalog.h"

namespace StandIn::Sql {

struct SystemView {
    struct Column {
        std::string_view name;
        Type type;
    };
    std::string_view name;
    std::vector<Column> columns;
    void (*fill)(const Catalog& catalog, std::vector<Row>& rows);
};

const std::vector<SystemView>& SystemViews();

// Makes each view a virtual table of the catalogue's SQLite connection, and returns their descriptions.
std::vector<TablePtr> RegisterSystemViews(Catalog& catalog);

} // namespace StandIn::Sql
