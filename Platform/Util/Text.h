// Building texts in one expression. Both throw std::bad_alloc sooner than return less than was asked for.
#pragma once

#include "Util/TString.h"

#include <new>

namespace Util {

template <class... Pieces>
TString Concat(const Pieces&... pieces) {
    TString text;
    (text.Append(pieces), ...);
    return text;
}

// The format must not yield an empty text.
template <class... Arguments>
TString Formatted(const char* format, Arguments... arguments) {
    TString text;
    text.Format(format, arguments...);
    if (text.Length() == 0)
        throw std::bad_alloc();
    return text;
}

} // namespace Util
