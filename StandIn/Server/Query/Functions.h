// The built-in functions that depend on nothing but their arguments.
#pragma once

#include <span>
#include <string_view>

#include "StandIn/Server/Query/Term.h"

namespace StandIn::Sql {

// Each is NULL when any argument is.
struct Builtin {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Type (*result)(const Type& firstArgument);
    Value (*run)(const Row& arguments);
};

template <Type kType>
Type Always(const Type&) {
    return kType;
}

std::span<const Builtin> TextFunctions();
std::span<const Builtin> NumberFunctions();
std::span<const Builtin> DateFunctions();

void CheckDatePart(std::string_view name); // throws for an unknown one

// CONVERT with a style, which says how a date is written or read.
TermPtr MakeStyledCast(TermPtr value, const Type& type, TermPtr style);

} // namespace StandIn::Sql
