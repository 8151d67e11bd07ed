// Turns catalogue objects into bytes and back, one row of the file for each.
#pragma once

#include <string>
#include <string_view>

namespace StandIn::Sql {

// T is User, Table, Routine, Event or Sequence.
template <class T>
std::string Pack(const T& object);

template <class T>
T Unpack(std::string_view bytes); // throws -84 for damaged bytes

} // namespace StandIn::Sql
