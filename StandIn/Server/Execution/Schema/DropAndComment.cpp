// DROP and COMMENT, which take an object of any kind.
#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

using Kind = Ast::ObjectKind;

template <class T>
void DropObject(const Ast::Drop& statement, const SchemaContext& context) {
    if (statement.ifExists && !context.catalog.Find<T>(statement.name.owner, statement.name.name, context.user))
        return;
    // A view is looked for before the owner is checked, and before anything is removed. The lookup
    // by kind also refuses an object of another kind.
    if constexpr (std::is_same_v<T, Table>)
        RequireNoMaterializedView(*GetTableOfKind(statement.kind, statement.name, context), context);
    const auto object = GetOwned<T>(statement.kind, statement.name, context);
    // The pointer keeps the object alive after it leaves the catalog, so its id can still be used.
    // DropDanglingKeys then finds no parent and removes all foreign keys that referred to the
    // table.
    context.catalog.Remove(*object);
    if constexpr (std::is_same_v<T, Table>)
        DropDanglingKeys(object->id, context);
}

void DropIndex(const Ast::Drop& statement, const SchemaContext& context) {
    const std::string& name = statement.name.name;
    const TablePtr stored = FindTableWithIndex(statement.table, name, context);
    if (!stored) {
        if (statement.ifExists)
            return;
        throw NotFound(Kind::Index, name);
    }
    // Dropping an index asks for the References right on its table, where dropping a whole object
    // asks for ownership.
    context.catalog.Require(context.user, *stored, Right::References);
    // Refers into the stored table and not into the copy below, because erasing from the copy
    // moves its elements while the id is being compared.
    const Index& index = *stored->FindIndex(name);
    if (index.kind != IndexKind::Plain && index.kind != IndexKind::UniqueIndex)
        throw Error(kPermissionDenied, "Permission denied: index '" + name + "' belongs to a constraint");

    Table table = *stored;
    std::erase_if(table.indexes, [&](const Index& other) { return other.id == index.id; });
    context.catalog.Put(std::move(table));
    // A unique index may have been what a foreign key relied on. The key stays if another unique
    // index has the same columns.
    DropDanglingKeys(stored->id, context);
}

// Takes the object by value, so the shared one in the catalog stays unchanged until Put replaces
// it.
template <class T>
void CommentOn(T object, const Ast::Comment& statement, const SchemaContext& context) {
    RequireOwner(object, context);
    object.comment = statement.text;
    context.catalog.Put(std::move(object));
}

// Columns and indexes have no entry of their own in the catalog, so their comment is set in a copy
// of the table, and the table's owner is the one who may set it. Foreign keys are found by name in
// the same list as indexes.
void CommentOnMember(const Ast::Comment& statement, const SchemaContext& context) {
    const std::string& name = statement.name.name;
    const TablePtr stored = statement.kind == Kind::Column ? Get<Table>(Kind::Table, statement.table, context)
                                                           : FindTableWithIndex(statement.table, name, context);
    // Without this, an index or foreign key that no table has would leave a null pointer to be
    // read below.
    if (!stored)
        throw NotFound(statement.kind, name);
    RequireOwner(*stored, context);
    Table table = *stored;
    if (statement.kind == Kind::Column)
        table.columns[ColumnPosition(table, name)].comment = statement.text;
    else
        IndexNamed(table, name).comment = statement.text;
    context.catalog.Put(std::move(table));
}

} // namespace

void Run(const Ast::Drop& statement, const SchemaContext& context) {
    // IF EXISTS does not excuse an unknown owner.
    if (!statement.name.owner.empty())
        context.catalog.GetUser(statement.name.owner);

    switch (statement.kind) {
    case Kind::Index:
        return DropIndex(statement, context);
    case Kind::Procedure:
    case Kind::Function:
        return DropObject<Routine>(statement, context);
    case Kind::Event:
        return DropObject<Event>(statement, context);
    case Kind::Sequence:
        return DropObject<Sequence>(statement, context);
    case Kind::User:
        // With IF EXISTS a missing user is passed over. Without it the lookup is made regardless,
        // so that GetUser can deal with the unknown name.
        if (!statement.ifExists || context.catalog.FindUser(statement.name.name))
            DropUser(*context.catalog.GetUser(statement.name.name), context);
        return;
    default:
        // Tables and the remaining kinds share one type in the catalog, and the kind in the
        // statement tells them apart in GetTableOfKind.
        return DropObject<Table>(statement, context);
    }
}

// Parts of a table go to CommentOnMember, and whole objects to CommentOn, which copies what the
// pointer refers to.
void Run(const Ast::Comment& statement, const SchemaContext& context) {
    const Kind kind = statement.kind;
    switch (kind) {
    case Kind::Column:
    case Kind::Index:
    case Kind::ForeignKey:
        return CommentOnMember(statement, context);
    case Kind::Procedure:
    case Kind::Function:
        return CommentOn(*Get<Routine>(kind, statement.name, context), statement, context);
    case Kind::Event:
        return CommentOn(*Get<Event>(kind, statement.name, context), statement, context);
    case Kind::Sequence:
        return CommentOn(*Get<Sequence>(kind, statement.name, context), statement, context);
    case Kind::User:
        return CommentOn(*context.catalog.GetUser(statement.name.name), statement, context);
    case Kind::Table: // which takes a view as well
        return CommentOn(*Get<Table>(kind, statement.name, context), statement, context);
    default:
        // Unlike the case for tables, this passes the kind on to GetTableOfKind, so the object
        // must be of the kind that the statement names.
        return CommentOn(*GetTableOfKind(kind, statement.name, context), statement, context);
    }
}

} // namespace StandIn::Sql::Schema
