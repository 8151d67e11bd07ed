// A cursor of a block or routine. It reads all its rows when it is opened.
#pragma once

#include "StandIn/Server/Query/Environment.h"
#include "StandIn/Server/Syntax/Tree.h"

namespace StandIn::Sql {

struct Cursor {
    // FOR UPDATE adds the primary key of each table to the rows, by which WHERE CURRENT OF finds a row again.
    struct KeyColumn {
        ObjectId table = 0;
        std::string name;
    };

    Ast::CursorSource source{};
    bool open = false;
    bool withHold = false;
    std::uint64_t transaction = 0; // the one that opened it
    ResultSet result{};
    std::vector<KeyColumn> keys{}; // the last columns of the result
    std::size_t fetched = 0;       // one more than the rows once it has run off the end

    std::size_t Width() const { return result.columns.size() - keys.size(); }
    bool IsOpenIn(std::uint64_t current) const { return open && (withHold || transaction == current); }
    const Row* Current() const {
        return fetched > 0 && fetched <= result.rows.size() ? &result.rows[fetched - 1] : nullptr;
    }
    const Row* Fetch() {
        ++fetched;
        return Current();
    }
};

} // namespace StandIn::Sql
