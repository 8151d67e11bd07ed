// Recording the application's timing measurements, and condensing the old ones into histograms.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PerformanceData : public ::testing::Test {
protected:
    // At exactly that time, whatever the clock does meanwhile.
    void Record(const std::string& event, const std::string& time, const std::string& metrics) {
        company.Execute("CALL insert_performance_data('" + event + "', 'Ann', 'PC1', '34.0', NOW(), NOW(), " + metrics +
                        "); UPDATE perf_performance_counter_data SET event_time = " + time +
                        " WHERE performance_counter_data_id = (SELECT MAX(id) FROM v_perf_performance_counter)");
    }

    Texts Histograms(const std::string& columns) {
        return company.Rows("SELECT " + columns + " FROM v_perf_performance_histogram ORDER BY event_name, id");
    }

    Company company = Company::Upgraded();
};

TEST_F(PerformanceData, AnEventIsStoredByTheServersClock) {
    company.Execute("CALL insert_performance_data('Open', 'Ann', 'PC1', '34.0', '2020-03-01 10:20:30',"
                    " DATEADD(MINUTE, 5, CURRENT UTC TIMESTAMP), 1.5, 2.5)");
    Record("Ann", "'2020-02-01 08:09:10.123'", "NULL, NULL");

    EXPECT_THAT(company.Rows("SELECT event_name, user_name, machine_name, zv_version, LEFT(event_time, 16), busy_time,"
                             " elapsed_time FROM v_perf_performance_counter ORDER BY id"),
                ElementsAre("Open|Ann|PC1|34.0|2020-03-01 10:15|1.500000|2.500000",
                            "Ann|Ann|PC1|34.0|2020-02-01 08:09|NULL|NULL"));
    EXPECT_EQ(company.Value("SELECT MIN(event_time) FROM v_perf_performance_counter"), "2020-02-01 08:09:10.123");
}

TEST_F(PerformanceData, MillisecondsDoNotOverflowInAMonth) {
    const std::string start = "'2020-04-01 00:00:59.900'";
    const std::string end = "'2020-05-01 00:01:00.025'";
    EXPECT_EQ(
        company.Value("SELECT datediff64ms(" + start + ", " + end + "), datediff64ms(" + end + ", " + start + ")"),
        "2592000125|-2592000125");
    EXPECT_EQ(company.Value("SELECT dateadd64ms(2592000125, " + start + "), dateadd64ms(-2592000125, " + end + ")"),
              "2020-05-01 00:01:00.025|2020-04-01 00:00:59.900");
}

TEST_F(PerformanceData, BucketsDivideTheRangeLogarithmically) {
    EXPECT_EQ(company.Value("SELECT BucketNum(1, 1000, 3, 1), BucketNum(1, 1000, 3, 11), BucketNum(1, 1000, 3, 1000),"
                            " BucketNum(1, 1000, 3, 1001), BucketNum(1000000, 1000000.000001, 3, 1000000.000001)"),
              "1|2|3|0|3");
    EXPECT_EQ(company.Value("SELECT BucketHigh(2, 2000, 3, 0), BucketHigh(2, 2000, 3, 2), BucketHigh(2, 2000, 3, 4)"),
              "2.000000|200.000000|2000.000000");
}

TEST_F(PerformanceData, TheEventCondensesOldDaysAndLeavesRecentOnes) {
    for (const std::string busy : {"0", "1", "3", "3.1", "100"})
        Record("Open", "'2020-03-01 10:00'", busy + ", 7");
    Record("Close", "'2020-03-01 11:00'", "NULL, NULL");
    Record("Close", "'2020-03-02 00:00'", "NULL, NULL");
    Record("Recent", "DATEADD(DAY, -58, NOW())", "1, 1");
    company.Execute("COMMIT; ALTER EVENT AggregatePerformanceData ENABLE; TRIGGER EVENT AggregatePerformanceData");

    EXPECT_THAT(Histograms("event_name, metric_name, start_date, end_date, min_value, max_value, count_of_values,"
                           " bucket_0_count, bucket_1_count, bucket_5_count, bucket_20_count"),
                ElementsAre("Close|NULL|2020-03-01|2020-03-02|NULL|NULL|2|NULL|NULL|NULL|NULL",
                            "Open|BUSY TIME|2020-03-01|2020-03-02|0.000000|100.000000|5|1|1|2|1",
                            "Open|ELAPSED TIME|2020-03-01|2020-03-02|7.000000|7.000000|5|NULL|5|NULL|NULL"));
    // Ten to the powers of 0.4 and 0.5.
    EXPECT_EQ(Histograms("bucket_5_low, bucket_5_high").at(1), "2.511886|3.162278");
    EXPECT_EQ(company.Value("SELECT event_name FROM v_perf_performance_counter"), "Recent");
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM perf_performance_counter_metric"), "2");
}

TEST_F(PerformanceData, ALateValueJoinsTheHistogramOfItsOwnEvent) {
    const std::string aggregate = "CALL AggregatePerfMetric('2020-03-01', '2020-03-02', 20)";
    company.Execute("SELECT performance_dict('First')");
    Record("Second", "'2020-03-01 10:00'", "0, NULL");
    company.Execute(aggregate);
    Record("First", "'2020-03-01 10:00'", "0, NULL");
    Record("Second", "'2020-03-01 10:00'", "4, NULL");
    company.Execute(aggregate);
    EXPECT_THAT(Histograms("event_name, bucket_0_count, bucket_1_count"), ElementsAre("First|1|NULL", "Second|1|1"));
    EXPECT_THAT(company.Rows("SELECT id FROM v_perf_performance_counter"), IsEmpty());

    // A bucket that exists already is an error, and the measurement stays.
    Record("Second", "'2020-03-01 10:00'", "5, NULL");
    EXPECT_EQ(company.Code(aggregate), -196);
    EXPECT_EQ(company.Value("SELECT busy_time FROM v_perf_performance_counter"), "5.000000");
}

} // namespace
} // namespace Testing
