// Names of users, objects and columns, which compare without case.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace StandIn::Sql {

bool SameName(std::string_view left, std::string_view right);
std::string FoldName(std::string_view name); // in lower case

struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

template <class T>
using NameMap = std::map<std::string, T, NameLess>;

} // namespace StandIn::Sql
