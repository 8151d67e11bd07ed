// Turns text into a tree. Each function throws Error (kSyntaxError, kTooComplex) with a position.
#pragma once

#include "StandIn/Server/Syntax/Tree.h"

#include <string_view>

namespace StandIn::Sql {

// One statement, or a batch of several as a Block. Without `escapes`, a backslash in a literal is only a backslash.
Ast::StatementPtr Parse(std::string_view text, bool escapes = true);

Ast::QueryPtr ParseQuery(std::string_view text);
Ast::ExprPtr ParseValue(std::string_view text);
Ast::ExprPtr ParseCondition(std::string_view text);

} // namespace StandIn::Sql
