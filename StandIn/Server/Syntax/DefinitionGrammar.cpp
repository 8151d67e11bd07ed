// CREATE, ALTER, DROP and COMMENT, and the definitions of views, routines, events and sequences.
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {

// Parses the statements that define, alter, drop and describe database objects. CREATE and ALTER
// take their own first word to remember where the statement starts, handle a few forms directly,
// and send the rest through KindOfObject and ObjectDefinition to the method for that kind. Views,
// routines and events also keep their source text, cut from that start once their last clause has
// been read, while sequences keep their values alone. DROP and COMMENT share MemberName for names
// that belong to a table.
Grammar::StatementNode Grammar::CreateStatement() {
    using TableKind = CreateTable::Kind;
    const std::size_t start = Take().begin;
    if (const auto kind = AcceptOneOf<TableKind>({{"table", TableKind::Base},
                                                  {"global temporary table", TableKind::GlobalTemporary},
                                                  {"local temporary table", TableKind::LocalTemporary}}))
        return Definition{TableDefinition(*kind)};
    // AtAny consumes nothing, so IndexDefinition still finds these words.
    if (AtAny({"index", "unique", "clustered"}))
        return Definition{IndexDefinition()};
    // Braces evaluate their items from left to right, so the name is read before the password.
    // Arguments in parentheses would have no fixed order.
    if (Accept("user"))
        return Definition{DefineUser{DefineUser::Kind::Create, Identifier(), OptionalPassword()}};

    // Tables, indexes and users have been handled by now, so they cannot be replaced: in CREATE OR
    // REPLACE TABLE, KindOfObject accepts the word, but ObjectDefinition refuses the kind.
    const bool orReplace = Accept("or replace");
    if (Accept("variable")) {
        const bool ifNotExists = Accept("if not exists");
        DeclareVariables variable = VariableDeclaration({Identifier()});
        return CreateVariable{variable.names.front(), variable.type, variable.initial, orReplace, ifNotExists};
    }
    const CreateMode mode = orReplace ? CreateMode::OrReplace : CreateMode::Create;
    // A temporary procedure takes a plain identifier, so its owner stays empty.
    if (Accept("temporary procedure"))
        return Definition{RoutineDefinition({mode, true, {{}, Identifier()}, nullptr, {}}, false, start)};
    // The kind is read in a statement of its own because it must be consumed before the name, and
    // the order of function arguments is unspecified.
    const ObjectKind kind = KindOfObject();
    return Definition{ObjectDefinition(kind, mode, ObjectName(), start)};
}

Grammar::StatementNode Grammar::AlterStatement() {
    using Action = AlterObject::Action;
    const std::size_t start = Take().begin;
    if (Accept("table"))
        return Definition{TableAlteration()};
    if (Accept("user"))
        return Definition{DefineUser{DefineUser::Kind::Alter, Identifier(), OptionalPassword()}};

    const ObjectKind kind = KindOfObject();
    QualifiedName name = ObjectName();
    // This is tried before the kind is examined, so it is open to materialized views as well.
    if (Accept("set hidden"))
        return Definition{AlterObject{kind, std::move(name), Action::SetHidden}};
    // ALTER cannot redefine a materialized view. Apart from SET HIDDEN, it takes IMMEDIATE REFRESH
    // alone.
    if (kind == ObjectKind::MaterializedView) {
        Expect("immediate refresh");
        return Definition{AlterObject{kind, std::move(name), Action::ImmediateRefresh}};
    }
    return Definition{ObjectDefinition(kind, CreateMode::Alter, std::move(name), start)};
}

Grammar::StatementNode Grammar::DropStatement() {
    if (Accept("variable")) {
        const bool ifExists = Accept("if exists");
        return DropVariable{Identifier(), ifExists};
    }
    Drop drop;
    drop.kind = KindOfObject();
    drop.ifExists = Accept("if exists");
    // An index can be named through its table, so its name is split into table and member.
    if (drop.kind == ObjectKind::Index)
        MemberName(drop.table, drop.name);
    else
        drop.name = ObjectName();
    return Definition{std::move(drop)};
}

// The list is wider than what some callers can use. ObjectDefinition fails on the kinds that it
// has no definition for.
ObjectKind Grammar::KindOfObject() {
    return ExpectOneOf<ObjectKind>({{"table", ObjectKind::Table},
                                    {"view", ObjectKind::View},
                                    {"materialized view", ObjectKind::MaterializedView},
                                    {"index", ObjectKind::Index},
                                    {"procedure", ObjectKind::Procedure},
                                    {"proc", ObjectKind::Procedure},
                                    {"function", ObjectKind::Function},
                                    {"event", ObjectKind::Event},
                                    {"sequence", ObjectKind::Sequence},
                                    {"user", ObjectKind::User}});
}

DefinitionNode Grammar::ObjectDefinition(ObjectKind kind, CreateMode mode, QualifiedName name, std::size_t start) {
    switch (kind) {
    case ObjectKind::View:
    case ObjectKind::MaterializedView:
        return ViewDefinition(mode, kind, std::move(name), start);
    case ObjectKind::Procedure:
    case ObjectKind::Function:
        return RoutineDefinition({mode, false, std::move(name), nullptr, {}}, kind == ObjectKind::Function, start);
    case ObjectKind::Event:
        return EventDefinition(mode, std::move(name), start);
    case ObjectKind::Sequence:
        return SequenceDefinition(mode, std::move(name));
    default:
        FailAt(start, "no such statement for this kind of object");
    }
}

CreateView Grammar::ViewDefinition(CreateMode mode, ObjectKind kind, QualifiedName name, std::size_t start) {
    CreateView view;
    view.mode = mode;
    view.materialized = kind == ObjectKind::MaterializedView;
    view.view = std::move(name);
    view.columns = OptionalColumnList();
    if (view.materialized)
        OptionalDbspace();
    Expect("as");
    // Marks the start of the query, whose text is kept apart from that of the whole statement.
    // TextSince is called right after the query has been parsed, so that both texts end with it.
    const std::size_t query = Position();
    view.query = QueryExpression();
    view.queryText = TextSince(query);
    view.source = TextSince(start);
    return view;
}

// The caller supplies the mode and the name, and the routine and its source text are filled in
// here.
CreateRoutine Grammar::RoutineDefinition(CreateRoutine definition, bool isFunction, std::size_t start) {
    Routine routine;
    routine.isFunction = isFunction;
    const auto parameters = [this] { return CommaList([this] { return RoutineParameter(); }); };
    // An empty pair of brackets is caught before CommaList, which expects an item. A function must
    // have brackets, so Expect is reached just to report that they are missing. A procedure may
    // list '@' parameters without brackets, or have none at all.
    if (At("("))
        routine.parameters = Bracketed([&] { return At(")") ? std::vector<Parameter>() : parameters(); });
    else if (isFunction)
        Expect("(");
    else if (Peek().text.starts_with('@'))
        routine.parameters = parameters();

    if (isFunction) {
        Expect("returns");
        routine.returns = DataType();
    }
    RoutineClauses(routine);
    // AS is optional, and RoutineBody is told whether it was there.
    routine.body = RoutineBody(Accept("as"));

    definition.routine = std::make_shared<const Routine>(std::move(routine));
    definition.source = TextSince(start);
    return definition;
}

Parameter Grammar::RoutineParameter() {
    using Mode = Parameter::Mode;
    const auto mode = AcceptOneOf<Mode>({{"in", Mode::In}, {"out", Mode::Out}, {"inout", Mode::InOut}});
    Parameter parameter{Mode::In, Identifier(), DataType(), nullptr};
    if (AcceptAny({"default", "="}))
        parameter.defaultValue = ValueExpression();
    // Without a mode, a parameter passes its value back, unless it is one of Transact-SQL's without OUTPUT.
    const bool passesBack = Accept("output") || !parameter.name.starts_with('@');
    // A written mode wins over OUTPUT. Without one, 'x int' is InOut, '@x int' is In, and '@x int
    // output' is InOut.
    parameter.mode = mode.value_or(passesBack ? Mode::InOut : Mode::In);
    return parameter;
}

void Grammar::RoutineClauses(Routine& routine) {
    // The clauses may come in any order, and the first word that starts none of them ends the
    // loop. RESULT and NO RESULT SET are for procedures, and the two forms of DETERMINISTIC are
    // for functions. Those forms and NO RESULT SET are accepted without leaving a trace in the
    // routine.
    for (;;) {
        if (!routine.isFunction && Accept("result"))
            routine.result = Bracketed([this] {
                return CommaList([this] { return ProcedureTable::Column{Identifier(), DataType()}; });
            });
        else if (Accept("on exception resume"))
            routine.resumes = true;
        else if (routine.isFunction ? !AcceptAny({"deterministic", "not deterministic"}) : !Accept("no result set"))
            return;
    }
}

CreateEvent Grammar::EventDefinition(CreateMode mode, QualifiedName name, std::size_t start) {
    CreateEvent event;
    event.mode = mode;
    event.name = std::move(name);
    // Remembered for two uses: the schedule's text starts here, and an ALTER that has not moved
    // past this point has changed nothing.
    const std::size_t clauses = Position();
    if (Accept("type")) {
        event.type = At("connect") ? Take().text : Identifier();
    } else if (Accept("schedule")) {
        Schedule();
        event.schedule = TextSince(clauses);
    }
    // Without either word this stays empty, which keeps "not stated" distinct from DISABLE.
    event.enabled = AcceptOneOf<bool>({{"enable", true}, {"disable", false}});
    Accept("at all");
    if (Accept("handler") || (mode == CreateMode::Alter && Accept("modify handler")))
        event.handler = RoutineBody(false);
    // A CREATE may leave out all the clauses, but an ALTER needs at least one.
    if (mode == CreateMode::Alter && Position() == clauses)
        Fail();
    event.source = TextSince(start);
    return event;
}

// Checks the syntax of a schedule and steps over it. The values read here are dropped, because
// EventDefinition keeps the schedule as text, beginning with the word SCHEDULE.
void Grammar::Schedule() {
    OptionalIdentifier();
    if (Accept("between")) {
        StringLiteral();
        Expect("and");
    } else {
        Expect("start time");
    }
    StringLiteral();
    if (Accept("every")) {
        IntegerLiteral();
        ExpectAny({"hours", "minutes", "seconds"});
    }
    if (Accept("on"))
        Bracketed([this] { return CommaList([this] { return StringLiteral(); }); });
    if (Accept("start date"))
        StringLiteral();
}

CreateSequence Grammar::SequenceDefinition(CreateMode mode, QualifiedName name) {
    CreateSequence sequence;
    sequence.mode = mode;
    sequence.name = std::move(name);
    // Options may come in any order, and a repeated one replaces the earlier value. The first word
    // that starts none of them ends the definition. ALTER takes RESTART WITH in place of START
    // WITH.
    for (;;) {
        if (Accept(mode == CreateMode::Alter ? "restart with" : "start with"))
            sequence.start = IntegerLiteral();
        else if (Accept("increment by"))
            sequence.increment = IntegerLiteral();
        else if (Accept("maxvalue"))
            sequence.maximum = IntegerLiteral();
        else if (Accept("cycle"))
            sequence.cycle = true;
        else
            return sequence;
    }
}

Comment Grammar::CommentStatement() {
    Comment comment;
    const auto member = AcceptOneOf<ObjectKind>(
        {{"column", ObjectKind::Column}, {"index", ObjectKind::Index}, {"foreign key", ObjectKind::ForeignKey}});
    // Columns, indexes and foreign keys are tried first because their names can include a table.
    // Other kinds have an object name.
    comment.kind = member ? *member : KindOfObject();
    if (member)
        MemberName(comment.table, comment.name);
    else
        comment.name = ObjectName();
    // An index can be named without its table, but a column or a foreign key cannot.
    if (member && member != ObjectKind::Index && comment.table.name.empty())
        Fail("expected '.'");
    Expect("is");
    // IS NULL leaves the text as it was initialized.
    if (!Accept("null"))
        comment.text = StringLiteral();
    return comment;
}

// [[owner.]table.]member
void Grammar::MemberName(QualifiedName& table, QualifiedName& member) {
    member.name = Identifier();
    // Each dot moves the names read so far one place to the left. For 'a.b.c', the member is first
    // a, then table a with member b, then owner a, table b and member c. A filled owner ends the
    // loop, so a fourth part is not read. The table must be empty when it is passed in.
    while (table.owner.empty() && Accept(".")) {
        table = {std::move(table.name), std::move(member.name)};
        member.name = Identifier();
    }
}

} // namespace StandIn::Sql::Ast
