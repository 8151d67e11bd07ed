// Everything about a database but its rows, in a form that can be compared.
#pragma once

#include "Tests/Support/Company.h"

#include <map>

namespace Testing {

// What is known of each thing, by its kind and name: "column abmc_todo.note" is "varchar(4096) NULL".
using Schema = std::map<std::string, std::string>;

Schema SchemaOf(Company& company);

// Lines of the forms "missing <thing>", "extra <thing>: <what>" and "other <thing>: <what>, not <what>".
Texts Differences(const Schema& expected, const Schema& actual);

} // namespace Testing
