// The sample company on the stand-in database, at any schema version. Whatever goes wrong unasked throws.
#pragma once

#include "StandIn/Company/CompanyFile.h"
#include "StandIn/Host/Host.h"
#include "Tests/Support/Steps.h"

#include <memory>

namespace Testing {

using Texts = std::vector<std::string>;

struct SentStatement {
    std::string step; // its id
    std::string text;
    int code;
    std::string message;
    std::vector<StandIn::Sql::SwallowedError> swallowed;
};

// What running a step, or a whole upgrade, came to.
struct Outcome {
    Util::Status status = Util::Status::GetNotSet();
    std::vector<SentStatement> statements;
    unsigned long ticks = 0;
    Texts log;
    std::vector<StandIn::ErrorReport> reports; // to the host's error handler

    std::vector<int> Codes() const;
    // One line for each statement that answered an error, skipped or not, and for each swallowed error.
    Texts Errors() const;
};

// Answers a client call with a code of its own, in place of the server.
using Interceptor = std::function<std::optional<int>(const StandIn::Call&)>;

class Company {
public:
    // After every versioned step up to `version`, and stamped so; "0.0" is the baseline.
    static Company At(const std::string& version);
    // After every versioned step below `version`.
    static Company Before(const std::string& version);
    // After a whole upgrade from 0.0.
    static Company Upgraded();

    explicit Company(StandIn::Sql::Database database);
    // Commits first.
    Company Copy();
    void Stamp(SchemaVersion version);

    // Runs one step, named as in Step::id, and expects nothing of the result.
    Outcome Try(const std::string& step, Interceptor intercept = {});
    // The same, but the step must succeed.
    Outcome Run(const std::string& step);
    // Through the engine, from the version that the file is stamped with.
    Outcome Upgrade(Interceptor intercept = {});

    // Statements separated by a line `go`, as the administrator. None may fail.
    void Execute(const std::string& script);
    int Code(const std::string& sql);
    // The first result set, a row to a text: values separated by "|", NULL as "NULL".
    Texts Rows(const std::string& sql);
    // The only row.
    std::string Value(const std::string& sql);

    StandIn::Sql::Database& Database() { return m_database; }
    StandIn::Sql::Connection& Connection() { return m_file->connection; }

private:
    static Company UpTo(SchemaVersion version);
    Outcome Observe(Interceptor intercept, const std::function<Util::Status()>& work);

    StandIn::Sql::Database m_database;
    std::unique_ptr<StandIn::CompanyFile> m_file;
};

// The status and the last error, for a failure's message.
std::string Describe(const Outcome& outcome);

// As Company::Rows, for the result of any connection. It must not have failed.
Texts RowsOf(const StandIn::Sql::Result& result);

} // namespace Testing
