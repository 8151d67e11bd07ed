// SQL text: what the build embeds from the sql folder, and what has to be quoted at run time.
#pragma once

#include "Util/TString.h"

#include <span>

namespace Sql {

// One embedded text, in fragments short enough for every compiler's limit on string literals.
struct Text {
    std::span<const char* const> fragments;

    void AppendTo(Util::TString& text) const;
    Util::TString Join() const;
};

// A name from the company file, safe to put into a statement: a plain identifier as it is, any other name as one
// quoted identifier. An empty name stays empty.
Util::TString Identifier(const char* name);

// Always quoted.
Util::TString QuotedIdentifier(const char* name);

// A string literal that stands for exactly `value`.
Util::TString Literal(const char* value);

} // namespace Sql
