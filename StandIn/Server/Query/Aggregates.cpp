// Sums, lists and the other aggregates. SQLite counts and finds extremes itself.
#include "StandIn/Server/Query/Aggregates.h"

#include <algorithm>
#include <set>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

// Passes the values that an aggregate counts: no NULL, and under DISTINCT none that it has passed before.
class Filter {
public:
    explicit Filter(bool distinct) : m_distinct(distinct) {}

    bool Passes(const Value& value) { return !value.IsNull() && (!m_distinct || m_seen.insert(value).second); }

private:
    struct Less {
        bool operator()(const Value& left, const Value& right) const { return Compare(left, right) < 0; }
    };

    bool m_distinct;
    std::set<Value, Less> m_seen;
};

class Sum : public Accumulator {
public:
    Sum(const Type& type, bool distinct, bool average) : m_type(type), m_filter(distinct), m_average(average) {}

    void Add(Row operands) override {
        if (!m_filter.Passes(operands[0]))
            return;
        ++m_count;
        if (m_type.IsFloat())
            m_approximate += operands[0].ToDouble();
        else
            m_exact = m_exact + operands[0].ToDecimal();
    }

    Value Result() override {
        if (m_count == 0)
            return {};
        const std::int64_t divisor = m_average ? m_count : 1;
        return Convert(m_type.IsFloat() ? Value::Double(m_approximate / static_cast<double>(divisor))
                                        : Value::Exact(m_exact.DividedBy(Decimal(divisor), m_type.scale)),
                       m_type);
    }

private:
    Type m_type;
    Filter m_filter;
    bool m_average;
    std::int64_t m_count = 0;
    Decimal m_exact;
    double m_approximate = 0;
};

// Its operands are the value, the separator and the sort keys.
class List : public Accumulator {
public:
    List(bool distinct, std::vector<bool> descending) : m_filter(distinct), m_descending(std::move(descending)) {}

    void Add(Row operands) override {
        if (m_filter.Passes(operands[0]) && !operands[0].ToText().empty())
            m_rows.push_back(std::move(operands));
    }

    Value Result() override {
        std::ranges::stable_sort(m_rows, [this](const Row& left, const Row& right) {
            for (std::size_t key = 0; key < m_descending.size(); ++key) {
                if (const int order = Compare(left[key + 2], right[key + 2]))
                    return (order < 0) != m_descending[key];
            }
            return false;
        });
        std::string text;
        for (const Row& row : m_rows)
            text.append(text.empty() ? "" : row[1].ToText()).append(row[0].ToText());
        return Value::Text(std::move(text));
    }

private:
    Filter m_filter;
    std::vector<bool> m_descending;
    std::vector<Row> m_rows;
};

class OnlyValue : public Accumulator {
public:
    void Add(Row operands) override {
        if (m_value)
            throw Error(kSubquerySeveralRows, "Subquery cannot return more than one row");
        m_value = std::move(operands[0]);
    }

    Value Result() override { return m_value.value_or(Value()); }

private:
    std::optional<Value> m_value;
};

template <class State>
Term Accumulated(std::string name, const Type& type, Terms operands, auto... settings) {
    const std::string spelling = "accumulate(#, " + Placeholders(operands.size()) + ')';
    return {.kind = Term::Kind::Aggregate,
            .type = type,
            .name = std::move(name),
            .operands = std::move(operands),
            .spelling = spelling,
            .accumulator = [=] { return std::make_unique<State>(settings...); }};
}

} // namespace

Term CountOf(TermPtr value, bool distinct) {
    if (!value)
        return {.kind = Term::Kind::Aggregate, .type = kInteger, .spelling = "count(*)"};
    return {.kind = Term::Kind::Aggregate,
            .type = kInteger,
            .operands = {std::move(value)},
            .spelling = distinct ? "count(DISTINCT $)" : "count($)"};
}

Term ExtremeOf(TermPtr value, bool greatest) {
    return {.kind = Term::Kind::Aggregate,
            .type = value->type,
            .operands = {value},
            .spelling = greatest ? "max($)" : "min($)"};
}

Term SumOf(TermPtr value, bool distinct) {
    const Type exact{TypeKind::Decimal, kPlainDecimal.width, AsDecimal(value->type).scale};
    const Type type = value->type.IsInteger() ? kBigInt : value->type.IsFloat() ? kDouble : exact;
    return Accumulated<Sum>(distinct ? "sum distinct" : "sum", type, {std::move(value)}, type, distinct, false);
}

Term AverageOf(TermPtr value, bool distinct) {
    const Type type = value->type.IsFloat() ? kDouble : CommonType(AsDecimal(value->type), kPlainDecimal);
    return Accumulated<Sum>(distinct ? "avg distinct" : "avg", type, {std::move(value)}, type, distinct, true);
}

Term ListOf(TermPtr value, TermPtr separator, bool distinct, const std::vector<SortKey>& order) {
    Terms operands{std::move(value), std::move(separator)};
    std::vector<bool> descending;
    for (const SortKey& key : order) {
        operands.push_back(key.value);
        descending.push_back(key.descending);
    }
    return Accumulated<List>(distinct ? "list distinct" : "list", kLongVarchar, std::move(operands), distinct,
                             descending);
}

Term OnlyValueOf(TermPtr value) {
    return Accumulated<OnlyValue>("only", value->type, {value});
}

} // namespace StandIn::Sql
