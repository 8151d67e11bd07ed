// A fixture for the views of the advanced-reporting group, on the upgraded sample company.
#pragma once

#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

#include <regex>

namespace Testing {

class AdvancedViews : public ::testing::Test {
protected:
    struct Case {
        std::string from; // begins with the name of a view
        std::string columns;
        Texts rows; // in any order, whole numbers without their decimals
    };

    void Expect(const std::vector<Case>& cases) {
        static const std::regex zeroDecimals(R"(\.0+\b)");
        for (const auto& [from, columns, expected] : cases) {
            Texts rows = company.Rows("SELECT " + columns + " FROM ZVAdvancedReportGroup." + from);
            for (std::string& row : rows)
                row = std::regex_replace(row, zeroDecimals, "");
            EXPECT_THAT(rows, ::testing::UnorderedElementsAreArray(expected)) << from << ": " << columns;
        }
    }

    // A row for each list of values, as Insert does it.
    void Add(const std::string& table, const Texts& columns, const std::vector<Texts>& rows) {
        for (const Texts& row : rows) {
            ColumnValues values;
            for (std::size_t at = 0; at < columns.size(); ++at)
                values[columns[at]] = row.at(at);
            Insert(company, table, std::move(values));
        }
    }

    // Set 1, with the units 2 (each), 3 (dozen) and 4, which has no size.
    void AddUnits() {
        Add("abmc_unit", {"unit_id", "unit_abm_id", "name", "parent_id", "sublevel", "ratio", "base_unit_id"},
            {{"1", "'U1'", "'Count'", "0", "0", "NULL", "2"},
             {"2", "'U2'", "'each'", "1", "1", "1", "NULL"},
             {"3", "'U3'", "'dozen'", "1", "1", "12", "NULL"},
             {"4", "'U4'", "'nothing'", "1", "1", "0", "NULL"}});
    }

    Company company = Company::Upgraded();
};

} // namespace Testing
