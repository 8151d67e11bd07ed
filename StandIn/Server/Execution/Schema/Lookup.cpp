// Finds what a definition names, and checks that the user may change it.
#include <algorithm>

#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

constexpr Code kUnknownSequence{-1365, "42WK5"};

// System tables count as views here, so GetTableOfKind with Table does not find them and a
// definition meant for a base table stops there.
Ast::ObjectKind KindOf(const Table& table) {
    switch (table.kind) {
    case TableKind::View:
    case TableKind::System:
        return Ast::ObjectKind::View;
    case TableKind::MaterializedView:
        return Ast::ObjectKind::MaterializedView;
    default:
        return Ast::ObjectKind::Table;
    }
}

} // namespace

Error AlreadyExists(const std::string& name) {
    return {kAlreadyExists, "Item '" + name + "' already exists"};
}

// Only builds the error; the caller throws it. Views and any other kind without a case of their
// own are reported as missing tables, with the code kUnknownTable.
Error NotFound(Ast::ObjectKind kind, const std::string& name) {
    const auto error = [&](Code code, const std::string& what) {
        return Error(code, what + " '" + name + "' not found");
    };
    using enum Ast::ObjectKind;
    switch (kind) {
    case MaterializedView:
        return error(kUnknownMaterializedView, "Materialized view");
    case Column:
        return error(kUnknownColumn, "Column");
    case Index:
        return error(kUnknownIndex, "Index");
    case ForeignKey:
        return error(kUnknownForeignKey, "Foreign key name");
    case Procedure:
    case Function:
        return error(kUnknownProcedure, "Procedure");
    case Event:
        return error(kUnknownEvent, "Event");
    case Sequence:
        return error(kUnknownSequence, "Sequence");
    case User:
        return error(kUnknownUser, "User ID");
    default:
        return error(kUnknownTable, "Table");
    }
}

Error NotSupported(const std::string& what) {
    return {kNotImplemented, "Feature '" + what + "' not implemented"};
}

void RequireAdministrator(const SchemaContext& context) {
    if (!context.catalog.IsAdministrator(context.user))
        throw Error(kPermissionDenied, "Permission denied: you need DBA authority");
}

void RequireOwner(const Object& object, const SchemaContext& context) {
    // This comes before the ownership test, so not even an administrator may change what kSysUser
    // owns.
    if (object.owner == kSysUser)
        throw Error(kPermissionDenied, "Permission denied: \"" + object.name + "\" belongs to the system");
    if (object.owner != context.user)
        RequireAdministrator(context);
}

// Name and owner are filled in first because RequireOwner reads both. Creating for another owner
// therefore needs an administrator, and creating for oneself needs the RESOURCE authority or an
// administrator. The id is taken last, once every test has passed.
void Christen(Object& object, const Ast::QualifiedName& name, const SchemaContext& context) {
    object.name = name.name;
    object.owner = name.owner.empty() ? context.user : context.catalog.GetUser(name.owner)->id;
    RequireOwner(object, context);
    if (!context.catalog.GetUser(context.user)->Has("RESOURCE"))
        RequireAdministrator(context);
    object.id = context.catalog.NewId();
}

TablePtr GetTableOfKind(Ast::ObjectKind kind, const Ast::QualifiedName& name, const SchemaContext& context) {
    // Get accepts a table of any kind, so the kind is compared afterwards. A mismatch is reported
    // as not found, just like a missing name.
    TablePtr table = Get<Table>(kind, name, context);
    if (KindOf(*table) != kind)
        throw NotFound(kind, name.name);
    return table;
}

TablePtr FindLocalTable(const Ast::QualifiedName& name, const SchemaContext& context) {
    // The environment is asked by name alone; an owner in the name is ignored. The catalogue is
    // then asked by id, because the environment's pointer may show the table as it was before a
    // later change.
    const TablePtr table = context.environment.FindTemporaryTable(name.name);
    return table ? context.catalog.GetTable(table->id) : nullptr;
}

TablePtr FindTableWithIndex(const Ast::QualifiedName& table, const std::string& index, const SchemaContext& context) {
    if (!table.name.empty()) {
        const TablePtr named = Get<Table>(Ast::ObjectKind::Table, table, context);
        // A missing table throws in Get, so null here means that the table exists without such an
        // index.
        return named->FindIndex(index) ? named : nullptr;
    }
    TablePtr found;
    for (const TablePtr& candidate : context.catalog.All<Table>()) {
        // Without a table name, only tables whose owner the user is a member of are considered. A
        // second match throws rather than letting the order of the catalogue decide.
        if (!candidate->FindIndex(index) || !context.catalog.IsMember(context.user, candidate->owner))
            continue;
        if (found)
            throw Error({-678, "52W40"}, "Index name '" + index + "' is ambiguous");
        found = candidate;
    }
    return found;
}

std::size_t ColumnPosition(const Table& table, const std::string& name) {
    // The optional itself is tested, not the number in it, so position 0 counts as found.
    if (const auto position = table.FindColumn(name))
        return *position;
    throw NotFound(Ast::ObjectKind::Column, name);
}

Index& IndexNamed(Table& table, const std::string& name) {
    // FindIndex gives a const pointer into table.indexes. Its distance from the start of the
    // vector is the position, through which the same element is reached for writing. The reference
    // lasts until the vector of indexes grows or shrinks.
    if (const Index* index = table.FindIndex(name))
        return table.indexes[static_cast<std::size_t>(index - table.indexes.data())];
    throw NotFound(Ast::ObjectKind::Index, name);
}

} // namespace StandIn::Sql::Schema
