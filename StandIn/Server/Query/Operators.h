// The dialect's operators, as terms: the types of their results and how they are computed.
#pragma once

#include "StandIn/Server/Query/Term.h"
#include "StandIn/Server/Syntax/QueryTree.h"

namespace StandIn::Sql {

// Values: Operators.cpp.

TermPtr MakeCast(TermPtr term, const Type& type);

// The term, converted if SQLite holds `type` differently.
TermPtr Encoded(TermPtr term, const Type& type);

TermPtr MakeUnary(Ast::Unary::Op op, TermPtr operand);
TermPtr MakeBinary(Ast::Binary::Op op, TermPtr left, TermPtr right);
TermPtr MakeConcatenation(const Terms& parts);

// The operands are conditions, each followed by its result, and last the result when none is true.
TermPtr MakeCase(Terms operands);
TermPtr MakeIf(TermPtr condition, TermPtr then, TermPtr otherwise); // NULL for an unknown condition
TermPtr MakeCoalesce(Terms operands);

// Conditions: Conditions.cpp.

// The term, converted if that is what comparing it with a value of the other type takes.
TermPtr ComparedWith(TermPtr term, const Type& other);

TermPtr MakeComparison(Ast::Comparison::Op op, TermPtr left, TermPtr right);
TermPtr MakeLogical(Ast::Logical::Op op, Terms operands);
TermPtr MakeNot(TermPtr operand);
TermPtr MakeIsNull(TermPtr operand);
TermPtr MakeIn(TermPtr value, Terms list);
TermPtr MakeLike(Terms operands); // value, pattern and perhaps an escape character

bool MatchesLike(std::string_view text, std::string_view pattern, std::string_view escape = {});

// The spelling of `count` operands: "$, $, $".
std::string Placeholders(std::size_t count, std::string_view separator = ", ");

// Throws for a text so long that whatever keeps doubling it would soon fill the memory.
void RequireModestLength(std::size_t bytes);

} // namespace StandIn::Sql
