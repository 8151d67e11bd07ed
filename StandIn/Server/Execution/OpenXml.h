// OPENXML, for paths of elements from the root and columns that are attributes.
#pragma once

#include "StandIn/Server/Query/Environment.h"

namespace StandIn::Sql {

// The arguments are the document, the elements' path ("/list/item") and each column's path ("@name").
std::vector<Row> OpenXml(const std::vector<ArgumentValue>& arguments);

} // namespace StandIn::Sql
