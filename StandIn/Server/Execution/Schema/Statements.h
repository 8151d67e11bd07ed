// The kinds of definition, each run inside the transaction that ExecuteDefinition frames, and what they share.
#pragma once

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Execution/Schema/Schema.h"

namespace StandIn::Sql::Schema {

void Run(const Ast::CreateTable& statement, const SchemaContext& context);
void Run(const Ast::AlterTable& statement, const SchemaContext& context);
void Run(const Ast::CreateIndex& statement, const SchemaContext& context);
void Run(const Ast::Truncate& statement, const SchemaContext& context);
void Run(const Ast::CreateView& statement, const SchemaContext& context);
void Run(const Ast::CreateRoutine& statement, const SchemaContext& context);
void Run(const Ast::CreateEvent& statement, const SchemaContext& context);
void Run(const Ast::CreateSequence& statement, const SchemaContext& context);
void Run(const Ast::AlterObject& statement, const SchemaContext& context);
void Run(const Ast::Drop& statement, const SchemaContext& context);
void Run(const Ast::Comment& statement, const SchemaContext& context);
void Run(const Ast::DefineUser& statement, const SchemaContext& context);
void Run(const Ast::GrantAuthority& statement, const SchemaContext& context);
void Run(const Ast::GrantMembership& statement, const SchemaContext& context);
void Run(const Ast::GrantPrivilege& statement, const SchemaContext& context);
void Run(const Ast::SetOption& statement, const SchemaContext& context);

void AlterMaterializedView(Table view, Ast::AlterObject::Action action, const SchemaContext& context);
void DropUser(const User& user, const SchemaContext& context);

// Lookup.cpp

Error AlreadyExists(const std::string& name);
Error NotFound(Ast::ObjectKind kind, const std::string& name);
Error NotSupported(const std::string& what);

void RequireAdministrator(const SchemaContext& context);
void RequireOwner(const Object& object, const SchemaContext& context); // an administrator will do

// Gives a new object its id, owner and name, if the user may create it.
void Christen(Object& object, const Ast::QualifiedName& name, const SchemaContext& context);

// The object that creating one of this name would collide with.
template <class T>
std::shared_ptr<const T> FindNamesake(const Ast::QualifiedName& name, const SchemaContext& context) {
    const UserPtr owner =
        name.owner.empty() ? context.catalog.GetUser(context.user) : context.catalog.GetUser(name.owner);
    return context.catalog.Find<T>(std::is_same_v<T, Event> ? "" : owner->name, name.name, context.user);
}

template <class T>
std::shared_ptr<const T> Get(Ast::ObjectKind kind, const Ast::QualifiedName& name, const SchemaContext& context) {
    if (auto object = context.catalog.Find<T>(name.owner, name.name, context.user))
        return object;
    throw NotFound(kind, name.name);
}

template <class T>
std::shared_ptr<const T> GetOwned(Ast::ObjectKind kind, const Ast::QualifiedName& name, const SchemaContext& context) {
    auto object = Get<T>(kind, name, context);
    RequireOwner(*object, context);
    return object;
}

// A table, a view or a materialized view, as `kind` says: one of another kind is not found.
TablePtr GetTableOfKind(Ast::ObjectKind kind, const Ast::QualifiedName& name, const SchemaContext& context);
TablePtr FindLocalTable(const Ast::QualifiedName& name, const SchemaContext& context);

// With an empty table name, the one table that the user sees and that has such an index. Null if there is none.
TablePtr FindTableWithIndex(const Ast::QualifiedName& table, const std::string& index, const SchemaContext& context);

std::size_t ColumnPosition(const Table& table, const std::string& name); // throws -143
Index& IndexNamed(Table& table, const std::string& name);                // throws -183

// TableParts.cpp: these change the description only, and look at no row.

Column& AddColumn(Table& table, const Ast::ColumnDefinition& definition, const SchemaContext& context);
void SetDefault(Column& column, const Ast::ColumnDefault& definition, const SchemaContext& context);
void AddConstraint(Table& table, const Ast::Constraint& definition, const SchemaContext& context);
std::vector<ColumnId> ColumnIds(const Table& table, const Ast::Names& names);
bool HasConstraintNamed(const Table& table, const std::string& name);

// Dependents.cpp

void RequireNoMaterializedView(const Table& table, const SchemaContext& context);

// Removes the foreign keys that refer to what `table`, as it is stored, no longer has: a unique key, or itself.
void DropDanglingKeys(ObjectId table, const SchemaContext& context);
const Index* FindUniqueKey(const Table& table, const std::vector<ColumnId>& columns); // in any order

// Rows.cpp

// Stores the table, and tests its rows against the NOT NULLs, keys and checks that it has gained.
void StoreAndValidate(const Table& table, const SchemaContext& context);
void FillWithDefault(const Table& table, const Column& column, const SchemaContext& context);
void ConvertRows(const Table& table, const Column& column, const Type& oldType, const SchemaContext& context);
void ResumeNumbering(const Table& table, const Column& column, const SchemaContext& context);

} // namespace StandIn::Sql::Schema
