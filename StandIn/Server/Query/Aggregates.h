// The aggregate functions. Each is returned unmade, so that the caller can still turn it into a window function.
#pragma once

#include <vector>

#include "StandIn/Server/Query/Term.h"

namespace StandIn::Sql {

Term CountOf(TermPtr value, bool distinct); // of all rows, without a value
Term ExtremeOf(TermPtr value, bool greatest);
Term SumOf(TermPtr value, bool distinct);
Term AverageOf(TermPtr value, bool distinct);

struct SortKey {
    TermPtr value;
    bool descending = false;
};

Term ListOf(TermPtr value, TermPtr separator, bool distinct, const std::vector<SortKey>& order); // NULL for no rows

// The value of the only row: NULL without one, and -186 with several.
Term OnlyValueOf(TermPtr value);

} // namespace StandIn::Sql
