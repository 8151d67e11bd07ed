// Procedures, functions, events and sequences.
#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

// What CREATE, CREATE OR REPLACE or ALTER starts from: a new object, or the old one with its grants.
template <class T>
T NewOrReplaced(Ast::ObjectKind kind, Ast::CreateMode mode, const Ast::QualifiedName& name,
                const SchemaContext& context) {
    // Get throws when nothing is found, so old can be null only for CREATE and CREATE OR REPLACE.
    // These look for the name under the owner that the new object would have.
    const auto old = mode == Ast::CreateMode::Alter ? Get<T>(kind, name, context) : FindNamesake<T>(name, context);
    if (!old) {
        T object;
        Christen(object, name, context);
        return object;
    }
    if (mode == Ast::CreateMode::Create)
        throw kind == Ast::ObjectKind::Event ? Error(kEventExists, "Event '" + name.name + "' already exists")
                                             : AlreadyExists(name.name);
    // Reached by CREATE OR REPLACE and ALTER only. The returned copy keeps the id and owner
    // besides the grants, so callers must reset whatever the new definition does not carry over.
    RequireOwner(*old, context);
    return *old;
}

template <class T>
void Hide(T object, Ast::AlterObject::Action action, const SchemaContext& context) {
    // Hiding is the one change made here; any other action is refused before the object is
    // touched. The source stays in the object, and only the flag is set.
    if (action != Ast::AlterObject::Action::SetHidden)
        throw NotSupported("this change to '" + object.name + "'");
    object.hidden = true;
    context.catalog.Put(std::move(object));
}

} // namespace

void Run(const Ast::CreateRoutine& statement, const SchemaContext& context) {
    // Procedures and functions are both stored as Routine and share their names, so a function
    // collides with a procedure of the same name.
    auto routine = NewOrReplaced<Routine>(Ast::ObjectKind::Procedure, statement.mode, statement.name, context);
    // The resolved types are not kept, as the routine is stored as its source text.
    for (const Ast::Parameter& parameter : statement.routine->parameters)
        ResolveType(parameter.type);
    if (statement.routine->returns)
        ResolveType(*statement.routine->returns);
    routine.isFunction = statement.routine->isFunction;
    // A replaced routine may have been hidden, but its new source starts out visible.
    routine.hidden = false;
    routine.source = statement.source;
    context.catalog.Put(std::move(routine));
}

void Run(const Ast::CreateEvent& statement, const SchemaContext& context) {
    auto event = NewOrReplaced<Event>(Ast::ObjectKind::Event, statement.mode, statement.name, context);
    // CREATE and CREATE OR REPLACE set every part, also those the statement leaves out. ALTER
    // touches only the parts it mentions.
    const bool afresh = statement.mode != Ast::CreateMode::Alter;
    // Type and schedule change together: an ALTER that gives only a schedule empties the type.
    if (afresh || !statement.type.empty() || !statement.schedule.empty())
        event.type = statement.type;
    // An explicit choice wins. Otherwise a fresh event is enabled, and an altered one stays as it
    // was, so altering a disabled event does not switch it on.
    event.enabled = statement.enabled.value_or(afresh || event.enabled);
    if (afresh || statement.handler) {
        event.source = statement.source;
        event.hidden = false;
    }
    context.catalog.Put(std::move(event));
}

void Run(const Ast::CreateSequence& statement, const SchemaContext& context) {
    // With only plain CREATE let through, NewOrReplaced returns a new sequence or throws. The
    // fallbacks below are therefore the defaults of a new Sequence.
    if (statement.mode != Ast::CreateMode::Create)
        throw NotSupported("changing a sequence");
    auto sequence = NewOrReplaced<Sequence>(Ast::ObjectKind::Sequence, statement.mode, statement.name, context);
    sequence.increment = statement.increment.value_or(sequence.increment);
    sequence.minimum = statement.minimum.value_or(sequence.minimum);
    sequence.maximum = statement.maximum.value_or(sequence.maximum);
    // This has to follow the three lines above, whose results it uses. With bounds 1 and 10 and no
    // START, an increment of 1 starts at 1 and an increment of -1 starts at 10.
    sequence.start = statement.start.value_or(sequence.increment > 0 ? sequence.minimum : sequence.maximum);
    sequence.cycle = statement.cycle;
    // Crossed bounds are caught here too, as no start lies within them: a minimum of 5 and a
    // maximum of 3 start at 5, which is above 3.
    if (sequence.increment == 0 || sequence.start < sequence.minimum || sequence.start > sequence.maximum)
        throw Error(kOutOfRange, "Sequence '" + sequence.name + "' has no valid values");
    context.catalog.Put(std::move(sequence));
}

void Run(const Ast::AlterObject& statement, const SchemaContext& context) {
    const Ast::ObjectKind kind = statement.kind;
    if (kind == Ast::ObjectKind::Procedure || kind == Ast::ObjectKind::Function) {
        Hide(*GetOwned<Routine>(kind, statement.name, context), statement.action, context);
    } else if (kind == Ast::ObjectKind::Event) {
        Hide(*GetOwned<Event>(kind, statement.name, context), statement.action, context);
    } else if (kind == Ast::ObjectKind::View || kind == Ast::ObjectKind::MaterializedView) {
        // The kind must match exactly, so ALTER VIEW does not find a materialized view.
        const TablePtr view = GetTableOfKind(kind, statement.name, context);
        RequireOwner(*view, context);
        // Both kinds can be hidden. For a plain view every action goes to Hide, which refuses the
        // others.
        if (kind == Ast::ObjectKind::View || statement.action == Ast::AlterObject::Action::SetHidden)
            Hide(*view, statement.action, context);
        else
            AlterMaterializedView(*view, statement.action, context);
    } else {
        throw NotSupported("this change to '" + statement.name.name + "'");
    }
}

} // namespace StandIn::Sql::Schema
