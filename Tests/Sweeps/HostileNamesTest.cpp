// Names come from the company file. Whatever they hold, an upgrade must do just what it does for a plain name.
#include "SqlText.h"
#include "Tests/Sweeps/Contents.h"
#include "Tests/Sweeps/Schema.h"
#include "Tests/Sweeps/Sweep.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

const std::string kPlainName = "plain_name";

// The server allows no backslash in a name.
const std::string kHostileNames[] = {
    "two words",
    "o'hara'; DROP TABLE abmc_todo; --",
    "a\"; DROP TABLE abmc_todo; --",
    "100%s%n /* DBA, PUBLIC",
    "\"'" + std::string(126, 'w'), // as long as a name can be
};

std::string Quoted(const std::string& name) {
    return ::Sql::QuotedIdentifier(name.c_str()).c_str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// A user in every group that steps look into, and tables of the kinds that they look for.
void AddUserAndTables(Company& company, const std::string& name) {
    company.Execute(Replaced(R"(
        GRANT CONNECT TO NAME
        go
        CREATE TABLE ZVAdminGroup.NAME (id INTEGER PRIMARY KEY, db_seen_tms TIMESTAMP, has_attachments_bool BIT)
        go
        INSERT INTO ZVAdminGroup.NAME VALUES (1, '2001-02-03', 1)
        go
        CREATE TABLE NAME.NAME (id INTEGER)
        go
        GRANT SELECT, UPDATE ON ZVAdminGroup.NAME TO NAME
        go
        GRANT SELECT ON NAME.NAME TO NAME)",
                             "NAME", Quoted(name)));
    for (const std::string& group :
         company.Rows("SELECT user_name FROM SYS.SYSUSER WHERE user_name IN ('ZVUserGroup', 'ZVReportAdminGroup', "
                      "'ZVReportGroup', 'ZVAdvancedReportGroup')"))
        company.Execute("GRANT MEMBERSHIP IN GROUP " + group + " TO " + Quoted(name));
}

void MakeSchemaOwner(Company& company, const std::string& name) {
    company.Execute(Replaced(R"(
        GRANT CONNECT, GROUP TO NAME
        go
        GRANT MEMBERSHIP IN GROUP NAME TO DBA)",
                             "NAME", Quoted(name)));
    company.Execute("DELETE FROM cf_sysinfo WHERE sysinfo_name = 'ZvTableOwner'");
    company.Execute("INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('ZvTableOwner', " +
                    std::string(::Sql::Literal(name.c_str()).c_str()) + ")");
}

// What became of a company, with the name that was planted in it changed to the plain one.
struct Aftermath {
    Aftermath(Company& company, const Outcome& outcome, const std::string& name)
        : succeeded(outcome.status.Succeeded()), codes(outcome.Codes()), contents(ContentsOf(company)) {
        const auto plain = [&](const std::string& text) {
            return Replaced(Replaced(text, Quoted(name), kPlainName), name, kPlainName);
        };
        for (const auto& [thing, what] : SchemaOf(company))
            schema[plain(thing)] = plain(what);
    }

    bool succeeded;
    std::vector<int> codes;
    Contents contents;
    Schema schema;
};

void ExpectAsForPlainName(const std::function<Aftermath(const std::string&)>& run, const Texts& changes = {}) {
    const StandIn::Sql::Value start = StandIn::Sql::CurrentTimestamp();
    const Aftermath plain = run(kPlainName);
    for (const std::string& name : kHostileNames) {
        const Aftermath hostile = run(name);
        EXPECT_EQ(hostile.succeeded, plain.succeeded) << name;
        EXPECT_TRUE(hostile.codes == plain.codes) << name;
        ExpectNone(Differences(plain.schema, hostile.schema), name);
        EXPECT_EQ(Changes(plain.contents, hostile.contents, start), changes) << name;
    }
}

TEST(HostileNames, OfUsersAndTablesChangeNothing) {
    // Before any report group exists, while there is only the older one, and with all of them.
    for (const char* version : {"0.0", "59.6", "146.25"}) {
        SCOPED_TRACE(version);
        Company original = version == std::string("146.25") ? Company::Upgraded() : Company::At(version);
        ExpectAsForPlainName([&](const std::string& name) {
            Company company = original.Copy();
            AddUserAndTables(company, name);
            const Outcome outcome = company.Upgrade();
            EXPECT_TRUE(outcome.status.Succeeded()) << name << ": " << Describe(outcome);
            company.Execute("CALL ClearHasAttachments()\ngo\nCALL CreateStatistics()");
            return Aftermath(company, outcome, name);
        });
    }
}

// Only the legacy steps ask for the owner. Later ones would not find another owner's tables, whatever its name.
TEST(HostileNames, OfTheSchemaOwnerChangeNothing) {
    ExpectAsForPlainName(
        [](const std::string& name) {
            Company company = Company::At("0.0");
            MakeSchemaOwner(company, name);
            Outcome all;
            for (const Step* step = AllSteps().data(); !step->IsFixed(); ++step) {
                for (SentStatement& statement : company.Try(step->id).statements)
                    all.statements.push_back(std::move(statement));
            }
            EXPECT_EQ(company.Code("SELECT * FROM " + Quoted(name) + ".abmc_site"), 0);
            return Aftermath(company, all, name);
        },
        {"changed cf_sysinfo.sysinfo_value"});
}

} // namespace
} // namespace Testing
