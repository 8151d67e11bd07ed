// Serves the system views to SQLite as virtual tables.
#include <sqlite3.h>

#include <numeric>
#include <unordered_map>

#include "StandIn/Server/Catalog/SystemViews.h"
#include "StandIn/Server/Encoding.h"

namespace StandIn::Sql {
namespace {

constexpr ObjectId kFirstViewId = 10;
constexpr int kWholeTable = -1;

// A view's rows at one generation of the catalogue, with indexes made on demand so that joins stay linear.
struct Snapshot {
    using Positions = std::vector<std::size_t>;

    const Positions& Matching(int column, const Value& value) {
        const auto [index, isNew] = indexes.try_emplace(column);
        if (isNew)
            for (const std::size_t position : everything)
                index->second[FoldName(rows[position][column].ToText())].push_back(position);
        return index->second[FoldName(value.ToText())];
    }

    std::uint64_t generation = 0;
    std::vector<Row> rows;
    Positions everything;
    std::map<int, std::unordered_map<std::string, Positions>> indexes;
};

struct Source {
    std::shared_ptr<Snapshot> Current() {
        if (!snapshot || snapshot->generation != catalog.Generation()) {
            auto fresh = std::make_shared<Snapshot>();
            fresh->generation = catalog.Generation();
            view.fill(catalog, fresh->rows);
            fresh->everything.resize(fresh->rows.size());
            std::iota(fresh->everything.begin(), fresh->everything.end(), 0);
            snapshot = fresh;
        }
        return snapshot;
    }

    Catalog& catalog;
    const SystemView& view;
    std::shared_ptr<Snapshot> snapshot;
};

struct VirtualTable : sqlite3_vtab {
    Source* source = nullptr;
};

struct Cursor : sqlite3_vtab_cursor {
    std::size_t Position() const { return (*matches)[next]; }

    std::shared_ptr<Snapshot> snapshot;
    const Snapshot::Positions* matches = nullptr;
    std::size_t next = 0;
};

Cursor& CursorOf(sqlite3_vtab_cursor* cursor) {
    return *static_cast<Cursor*>(cursor);
}

int Connect(sqlite3* handle, void* data, int, const char* const*, sqlite3_vtab** table, char**) {
    auto* source = static_cast<Source*>(data);
    std::string sql = "CREATE TABLE x";
    for (std::size_t column = 0; column < source->view.columns.size(); ++column)
        sql += (column == 0 ? "(c" : ",c") + std::to_string(column) + " COLLATE NOCASE";
    const int result = sqlite3_declare_vtab(handle, (sql + ")").c_str());
    if (result == SQLITE_OK)
        *table = new VirtualTable{{}, source};
    return result;
}

// Uses the first equality; SQLite still tests it, as the index only narrows the rows down.
int BestIndex(sqlite3_vtab*, sqlite3_index_info* plan) {
    plan->idxNum = kWholeTable;
    plan->estimatedRows = 1000;
    for (int i = 0; i < plan->nConstraint && plan->idxNum == kWholeTable; ++i) {
        const auto& constraint = plan->aConstraint[i];
        if (constraint.usable && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ && constraint.iColumn >= 0) {
            plan->aConstraintUsage[i].argvIndex = 1;
            plan->idxNum = constraint.iColumn;
            plan->estimatedRows = 10;
        }
    }
    plan->estimatedCost = static_cast<double>(plan->estimatedRows);
    return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* handle, int column, const char*, int, sqlite3_value** arguments) {
    Cursor& cursor = CursorOf(handle);
    Source& source = *static_cast<VirtualTable*>(handle->pVtab)->source;
    try {
        cursor.snapshot = source.Current();
        const bool narrowed = column != kWholeTable && sqlite3_value_type(arguments[0]) != SQLITE_FLOAT;
        cursor.matches =
            narrowed ? &cursor.snapshot->Matching(column, ReadValue(arguments[0], {})) : &cursor.snapshot->everything;
        cursor.next = 0;
        return SQLITE_OK;
    } catch (...) {
        source.catalog.Storage().SetCallbackError(std::current_exception());
        return SQLITE_ERROR;
    }
}

sqlite3_module MakeModule() {
    sqlite3_module module{};
    module.xConnect = Connect;
    module.xBestIndex = BestIndex;
    module.xFilter = Filter;
    module.xDisconnect = [](sqlite3_vtab* table) {
        delete static_cast<VirtualTable*>(table);
        return SQLITE_OK;
    };
    module.xOpen = [](sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
        *cursor = new Cursor{};
        return SQLITE_OK;
    };
    module.xClose = [](sqlite3_vtab_cursor* cursor) {
        delete &CursorOf(cursor);
        return SQLITE_OK;
    };
    module.xNext = [](sqlite3_vtab_cursor* cursor) {
        ++CursorOf(cursor).next;
        return SQLITE_OK;
    };
    module.xEof = [](sqlite3_vtab_cursor* cursor) -> int {
        return CursorOf(cursor).next >= CursorOf(cursor).matches->size();
    };
    module.xColumn = [](sqlite3_vtab_cursor* cursor, sqlite3_context* context, int column) {
        SetResult(context, CursorOf(cursor).snapshot->rows[CursorOf(cursor).Position()][column]);
        return SQLITE_OK;
    };
    module.xRowid = [](sqlite3_vtab_cursor* cursor, sqlite3_int64* row) {
        *row = static_cast<sqlite3_int64>(CursorOf(cursor).Position());
        return SQLITE_OK;
    };
    return module;
}

TablePtr Describe(const SystemView& view, ObjectId id) {
    Table table;
    table.id = table.storage = id;
    table.owner = kSysUser;
    table.name = view.name;
    table.kind = TableKind::System;
    table.grants.push_back({kPublicUser, kSysUser, Right::Select, false, {}});
    for (const auto& [name, type] : view.columns) {
        Column& column = table.AddColumn({});
        column.name = name;
        column.type = type;
    }
    return std::make_shared<const Table>(std::move(table));
}

} // namespace

std::vector<TablePtr> RegisterSystemViews(Catalog& catalog) {
    static const sqlite3_module module = MakeModule();
    std::vector<TablePtr> tables;
    for (const SystemView& view : SystemViews()) {
        tables.push_back(Describe(view, kFirstViewId + std::ssize(tables)));
        sqlite3_create_module_v2(catalog.Storage().Handle(), tables.back()->PhysicalName().c_str(), &module,
                                 new Source{catalog, view, {}},
                                 [](void* source) { delete static_cast<Source*>(source); });
    }
    return tables;
}

} // namespace StandIn::Sql
