// Other tests take their expected figures from the sample's trial balance, so the rows have to add up to it.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

// The account and amount of every line that posts.
std::string Postings(Company& company) {
    std::string query;
    for (const std::string& table : company.Rows("SELECT table_name FROM SYSTABLE WHERE table_name LIKE '%lineitem'")) {
        query += query.empty() ? "" : " UNION ALL ";
        query += "SELECT account_id, amount_amt FROM " + table + " WHERE account_id IS NOT NULL";
        for (const std::string& flag :
             company.Rows("SELECT cname FROM SYSCOLUMNS WHERE tname = '" + table +
                          "' AND cname IN ('is_no_post_bool', 'is_memorized_transaction_bool')"))
            query += " AND " + flag + " = 0";
    }
    return "(" + query + ") p";
}

TEST(SampleCompany, ThePostingsAddUpToTheStoredBalances) {
    Company company = Company::At("0.0");
    EXPECT_THAT(company.Rows("SELECT a.account_id FROM abmc_account_internal a LEFT OUTER JOIN " + Postings(company) +
                             " ON p.account_id = a.account_id GROUP BY a.account_id, a.ending_balance_amt"
                             " HAVING ISNULL(SUM(p.amount_amt), 0) <> a.ending_balance_amt"),
                testing::IsEmpty());
    EXPECT_THAT(company.Rows("SELECT CAST(SUM(ending_balance_amt) AS INT) AS total FROM abmc_account_internal"
                             " GROUP BY SIGN(ending_balance_amt) ORDER BY total"),
                testing::ElementsAre("-13432", "0", "13432"));
}

} // namespace
} // namespace Testing
