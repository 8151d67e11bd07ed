// A bound expression: its names are resolved and its type is known.
//
// SQLite computes what it alone can (columns, aggregates, subqueries) and the conditions that it may find an index
// for. All else is computed here, a whole tree in one callback, because SQLite has neither the dialect's types nor
// room in its parser for deep expressions. A condition's value is 1, 0 or NULL.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StandIn/Server/Value.h"

struct sqlite3_value;

namespace StandIn::Sql {

struct Term;
using TermPtr = std::shared_ptr<const Term>;
using Terms = std::vector<TermPtr>;

// What SQLite hands to a callback: the values of a tree's inputs, from left to right.
using Inputs = sqlite3_value* const*;

// The operands of a term, each computed when it is asked for.
class Operands {
public:
    Operands(const Term& term, Inputs inputs) : m_term(term), m_inputs(inputs) {}

    std::size_t Count() const;
    Value operator[](std::size_t index) const;
    Row All() const;

private:
    const Term& m_term;
    Inputs m_inputs;
};

using Function = std::function<Value(const Operands&)>;

// The state of an aggregate over one group.
class Accumulator {
public:
    virtual ~Accumulator() = default;
    virtual void Add(Row operands) = 0;
    virtual Value Result() = 0;
};

struct Term {
    enum class Kind { Constant, Column, Call, Condition, Aggregate, Window, Subquery };

    Kind kind = Kind::Call;
    Type type{};
    std::string name{};       // of the column or the operation
    Terms operands{};         // of a subquery, what it reads of the queries around it
    Function function{};      // how it is computed here, if it can be
    std::string spelling{};   // how SQLite computes it, if it can: "$" is the next operand, "#" this term's number
    Value value{};            // of a constant
    int level = 0;            // of a column: how deeply its query is nested
    std::string computedBy{}; // of a column that no table stores: the common table that computes it
    std::function<std::unique_ptr<Accumulator>()> accumulator{};

    // Set by MakeTerm.
    bool isInput = false;           // SQLite computes it
    bool operandsAreInputs = false; // the tree below has more inputs than one callback can take
    std::size_t inputCount = 0;
    std::size_t size = 1;
    bool hasAggregate = false;
    bool hasWindow = false;
    bool hasSubquery = false;
};

TermPtr MakeTerm(Term term);
TermPtr MakeConstant(Value value, const Type& type);
TermPtr MakeConstant(const Value& value);
TermPtr MakeColumn(std::string name, const Type& type, std::string sql, int level = 0);
TermPtr MakeCall(std::string name, const Type& type, Terms operands, Function function);

// A call that is NULL if any operand is.
TermPtr MakeStrictCall(std::string name, const Type& type, Terms operands, std::function<Value(const Row&)> function);

// `inputs` may be null for a term without any.
Value Compute(const Term& term, Inputs inputs = nullptr);

bool SameTerm(const Term& left, const Term& right);

} // namespace StandIn::Sql
