// The statements that act outside the database, or on its upkeep. They are checked in full but only recorded.
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {

std::optional<Outside> Grammar::OutsideStatement() {
    if (AcceptAny({"message", "print"}))
        return MessageStatement();
    if (Accept("unload"))
        return UnloadStatement();
    if (Accept("alter publication"))
        return PublicationStatement();
    if (Accept("alter synchronization subscription to"))
        return SubscriptionStatement();
    if (Accept("backup database directory"))
        return Outside{"backup", {ValueExpression()}, nullptr, {}, {}};
    if (Accept("drop connection"))
        return Outside{"drop connection", {ValueExpression()}, nullptr, {}, {}};
    if (Accept("checkpoint"))
        return Outside{"checkpoint", {}, nullptr, {}, {}};
    if (AcceptAny({"create statistics on", "create statistics"}))
        return Outside{"create statistics", {}, nullptr, ObjectName(), {}};

    const auto kind = AcceptOneOf<const char*>({{"validate table", "validate"}, {"lock table", "lock"}});
    if (!kind)
        return std::nullopt;
    Outside statement{*kind, {}, nullptr, ObjectName(), {}};
    const std::size_t options = Position();
    if (statement.kind == "lock") {
        Accept("with hold");
        ExpectAny({"in exclusive mode", "in share mode"});
    } else {
        Accept("with express check");
    }
    statement.options = TextSince(options);
    return statement;
}

// The operands are the whole text and, if one is named, the connection.
Outside Grammar::MessageStatement() {
    const std::size_t position = Position();
    FunctionCall text;
    text.function.name = "string";
    text.arguments = ValueList();
    Outside message{"message", {MakeExpr(std::move(text), position)}, nullptr, {}, {}};

    const std::size_t options = Position();
    if (Accept("type"))
        ExpectAny({"info", "action", "warning", "status"});
    if (Accept("to client for connection")) {
        message.operands.push_back(ValueExpression());
        Accept("immediate");
    } else if (Accept("to")) {
        ExpectAny({"console", "client", "log"});
    }
    Accept("debug only");
    message.options = TextSince(options);
    return message;
}

Outside Grammar::UnloadStatement() {
    Outside unload{"unload", {}, QueryExpression(), {}, {}};
    Expect("to");
    unload.operands.push_back(ValueExpression());

    const std::size_t options = Position();
    while (AcceptAny({"escapes", "quotes"}))
        ExpectAny({"on", "off"});
    unload.options = TextSince(options);
    return unload;
}

Outside Grammar::PublicationStatement() {
    const std::size_t options = Position();
    ObjectName();
    do {
        Expect("add table");
        ObjectName();
        OptionalColumnList();
    } while (Accept(","));
    return {"alter publication", {}, nullptr, {}, TextSince(options)};
}

Outside Grammar::SubscriptionStatement() {
    const std::size_t options = Position();
    ObjectName();
    if (Accept("for"))
        IdentifierList();
    ExpectAny({"add option", "alter option", "modify option"});
    do {
        Identifier();
        Expect("=");
        StringLiteral();
    } while (Accept(","));
    return {"alter subscription", {}, nullptr, {}, TextSince(options)};
}

} // namespace StandIn::Sql::Ast
