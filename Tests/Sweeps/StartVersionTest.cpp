// A file of any version upgrades, and ends with the same schema as one that has come from 0.0.
#include "Tests/Sweeps/FilledCompany.h"
#include "Tests/Sweeps/Schema.h"
#include "Tests/Sweeps/Sweep.h"

namespace Testing {
namespace {

// A deviation accepted for start versions from `first` to `last`, both included. `pattern` must
// match a whole line from Differences; `reason` is printed once it matches none.
struct Difference {
    const char* first; // start version
    const char* last;
    const char* pattern;
    const char* reason;
};

// clang-format off
const std::vector<Difference> kDifferences = {
};
// clang-format on

using StartVersion = Sweep;

TEST_P(StartVersion, EndsInTheSameSchema) {
    Company oldest = Company::Upgraded();
    const Schema expected = SchemaOf(oldest);
    FilledCompanies companies;
    for (const SchemaVersion version : StartVersions()) {
        const std::string from = "from " + StandIn::VersionText(version);
        Company company = companies.At(version);
        const Outcome outcome = company.Upgrade();
        if (outcome.status.Failed()) {
            ADD_FAILURE() << from << ": " << Describe(outcome);
            // A version that fails to upgrade is reported without ending the sweep of the others.
            continue;
        }
        EXPECT_EQ(company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'SchemaVersion'"), "146.25");

        Texts differences = Differences(expected, SchemaOf(company));
        for (const Difference& known : kDifferences) {
            if (version >= StandIn::ParseVersion(known.first) && version <= StandIn::ParseVersion(known.last)) {
                // Explain takes the matched lines out, so an entry fails the test at a version in
                // its range where it matches nothing, even if an earlier entry has already taken
                // its lines.
                EXPECT_TRUE(Explain(differences, known.pattern)) << from << ", no longer so: " << known.reason;
            }
        }
        ExpectNone(differences, from);
    }
}

INSTANTIATE_SWEEP(StartVersion);

} // namespace
} // namespace Testing
