// Builds and computes bound expressions.
#include "StandIn/Server/Query/Term.h"

#include <algorithm>

#include "StandIn/Server/Encoding.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

// Bound expressions are built bottom-up as immutable shared trees and then computed by walking
// down them over a flat array of SQLite values. MakeTerm decides where SQLite's work ends and this
// code's begins: a term that SQLite computes takes one slot of the array, and a term computed here
// takes the slots of its operands in order. Compute reads a slot, returns a constant or calls the
// term's function, and Operands finds an operand's slots from the counts that MakeTerm stored. The
// array given to Compute must therefore keep the same left-to-right order.
constexpr std::size_t kMaxInputs = 100; // SQLite passes a function 127 arguments at most

// Aliases that name each other can double a tree with every select item.
constexpr std::size_t kMaxSize = 100000;

} // namespace

std::size_t Operands::Count() const {
    return m_term.operands.size();
}

Value Operands::operator[](std::size_t index) const {
    const Term& operand = *m_term.operands[index];
    if (m_term.operandsAreInputs)
        return ReadValue(m_inputs[index], operand.type);
    Inputs inputs = m_inputs;
    // Skips the slots of the operands before this one. With input counts of 2, 0 and 1, operand 2
    // starts at slot 2.
    for (std::size_t i = 0; operand.inputCount > 0 && i < index; ++i)
        inputs += m_term.operands[i]->inputCount;
    return Compute(operand, inputs);
}

Row Operands::All() const {
    Row values;
    values.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i)
        values.push_back((*this)[i]);
    return values;
}

TermPtr MakeTerm(Term term) {
    term.hasAggregate = term.kind == Term::Kind::Aggregate;
    term.hasWindow = term.kind == Term::Kind::Window;
    term.hasSubquery = term.kind == Term::Kind::Subquery;
    for (const TermPtr& operand : term.operands) {
        term.inputCount += operand->inputCount;
        term.size += operand->size;
        term.hasAggregate |= operand->hasAggregate;
        term.hasWindow |= operand->hasWindow;
        term.hasSubquery |= operand->hasSubquery;
    }
    if (term.size > kMaxSize)
        throw Error(kTooComplex, "The expression is too large");

    // Inputs are computed before the callback, so a CASE that guards a subquery is left to SQLite.
    const bool tooWide = term.inputCount > kMaxInputs;
    term.isInput = !term.spelling.empty() && (!term.function || term.hasSubquery || tooWide);
    term.operandsAreInputs = tooWide || term.isInput;
    // Without a spelling, three operands of 40 inputs each make 120, which is over the limit, so
    // the term takes three slots instead, one for the finished value of each operand. A term that
    // SQLite computes is one slot to its parent.
    if (term.operandsAreInputs)
        term.inputCount = term.isInput ? 1 : term.operands.size();
    return std::make_shared<const Term>(std::move(term));
}

TermPtr MakeConstant(Value value, const Type& type) {
    return MakeTerm({.kind = Term::Kind::Constant, .type = type, .value = std::move(value)});
}

TermPtr MakeConstant(const Value& value) {
    return MakeConstant(value, TypeOf(value));
}

TermPtr MakeColumn(std::string name, const Type& type, std::string sql, int level) {
    return MakeTerm({.kind = Term::Kind::Column,
                     .type = type,
                     .name = std::move(name),
                     .spelling = std::move(sql),
                     .level = level});
}

TermPtr MakeCall(std::string name, const Type& type, Terms operands, Function function) {
    return MakeTerm(
        {.type = type, .name = std::move(name), .operands = std::move(operands), .function = std::move(function)});
}

TermPtr MakeStrictCall(std::string name, const Type& type, Terms operands, std::function<Value(const Row&)> function) {
    return MakeCall(std::move(name), type, std::move(operands),
                    [type, function = std::move(function)](const Operands& given) {
                        // All operands are computed before the test for NULL, so an error in a
                        // later one surfaces even if the first is NULL.
                        const Row values = given.All();
                        return std::ranges::any_of(values, &Value::IsNull) ? Value() : Cast(function(values), type);
                    });
}

Value Compute(const Term& term, Inputs inputs) {
    if (term.isInput)
        return ReadValue(*inputs, term.type);
    return term.kind == Term::Kind::Constant ? term.value : term.function(Operands(term, inputs));
}

bool SameTerm(const Term& left, const Term& right) {
    const auto same = [](const TermPtr& a, const TermPtr& b) { return SameTerm(*a, *b); };
    // Comparing the sizes first settles many unequal pairs without a walk down both trees.
    // Functions cannot be compared, so the name has to tell them apart.
    return &left == &right || (left.size == right.size && left.kind == right.kind && left.type == right.type &&
                               left.name == right.name && left.spelling == right.spelling &&
                               left.value == right.value && std::ranges::equal(left.operands, right.operands, same));
}

} // namespace StandIn::Sql
