// Release 16.0, versions 1.2 and 8.0: the steps that send one statement for each row of a catalogue query.
#include "Legacy/EarlierAttempt.h"
#include "Legacy/Release16.h"
#include "Sql/Routines.h"

namespace {

constexpr const char* kModule = "DMSQLSchemaUpgrade_TEMP";

// The client's calls for one cursor. Each leaves its result in the communication area.
class Cursor {
public:
    Cursor(const LegacyStep& step, const char* name) : m_sqlca(step.Session().sqlca), m_name(name) {}

    void Prepare(const char* select, int flags) {
        dbpp_prepare_describe_16(m_sqlca, nullptr, kModule, &m_statement, select, nullptr, nullptr, flags, 0, 2);
    }
    // The statements sent between two fetches commit, so these flags must keep the cursor open across a commit.
    void Open() { dbpp_open(m_sqlca, m_name, nullptr, kModule, &m_statement, nullptr, 0, 0, 2); }
    void Close() { dbpp_close(m_sqlca, m_name); }
    void DropStatement() { dbpp_dropstmt(m_sqlca, nullptr, kModule, &m_statement); }

    template <std::size_t... Sizes>
    void Fetch(std::array<char, Sizes>&... columns) {
        SQLDA row = Sql::Descriptor(Sql::StringVariable(columns.data(), Sizes)...);
        dbpp_fetch(m_sqlca, m_name, 2, 1, &row, 0, 0);
    }

private:
    SQLCA* m_sqlca;
    const char* m_name;
    std::int16_t m_statement = 0;
};

void RequireRowTimestamps(LegacyStep& step) {
    if (!step.BeginGroup())
        return;
    const LegacySession& session = step.Session();
    Cursor cursor(step, "ConvertAllDbTmsCols");
    cursor.Prepare("select creator, tname, cname from sys.syscolumns\n"
                   " where creator='ZVAdminGroup' AND cname LIKE 'db_%_tms' AND nulls = 'Y'\n for read only",
                   2);
    if (!step.Judge(kExact.OrWarning()))
        return;
    cursor.Open();
    if (!step.Judge(kExact.OrWarning()))
        return;

    bool found = false;
    std::array<char, 256> creator{};
    std::array<char, 256> table{};
    std::array<char, 256> column{};
    for (;;) {
        cursor.Fetch(creator, table, column);
        if (session.sqlca->sqlcode == kNoRow || !step.Judge(kExact.OrWarning()))
            break;
        // A column that holds nulls is reported and stays as it is.
        session.Execute(Util::Concat("alter table ", Sql::QuotedIdentifier(creator.data()), ".",
                                     Sql::QuotedIdentifier(table.data()), " alter ",
                                     Sql::QuotedIdentifier(column.data()), " not null"));
        found = true;
        step.Pump();
    }

    cursor.Close();
    if (!step.Judge() || !step.Ok())
        return;
    if (found)
        session.LogCompleted();
    else
        session.LogSkipped();
}

void MakeUsersAdministrators(LegacyStep& step) {
    if (!step.BeginGroup())
        return;
    const LegacySession& session = step.Session();
    Cursor cursor(step, "USR_CURSOR");
    cursor.Prepare("select member_name from sysgroups where group_name='ZVUserGroup'", 3);
    if (!step.Judge())
        return;
    cursor.Open();
    if (!step.Judge())
        return;

    std::array<char, 129> member{};
    for (cursor.Fetch(member); session.Result() == 0; cursor.Fetch(member)) {
        // A member whose grant fails is reported and keeps its rights.
        session.Execute(Util::Concat("grant DBA to ", Sql::QuotedIdentifier(member.data())));
        step.Pump();
    }
    const bool readAll = session.sqlca->sqlcode == kNoRow;

    cursor.DropStatement();
    if (!step.Judge())
        return;
    session.LogCompleted();
    if (!readAll) {
        step.Commit(); // the grants made so far stand
        step.Fail();
    }
}

} // namespace

// 1.2
DEFINE_LEGACY_STEP(ToTwentyThird160) {
    LegacyStep step(transaction, progress, "160.1.2", kRelease16);
    // An earlier attempt has come as far as 10.0, and later tables keep their optional timestamps.
    if (HasTable(step, "abmc_user_edlist_pref"))
        step.SkipGroup();
    else
        RequireRowTimestamps(step);
    return step.Finish();
}

// 8.0
DEFINE_LEGACY_STEP(ToThirtySeventh160) {
    LegacyStep step(transaction, progress, "160.8.0", kRelease16WithRollback);
    step.LookUpOwner();
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_8_0);
    step.Send("alter table es_liability_adjust_lineitem add tips_wage_base_amt numeric(20,5)", Skip(kAlreadyExists));
    MakeUsersAdministrators(step);
    return step.Finish();
}
