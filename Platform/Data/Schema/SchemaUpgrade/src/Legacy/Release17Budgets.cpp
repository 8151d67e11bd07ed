// Release 17.0, versions 10.0 to 10.5: budgets, list preferences and the vendors' insurance dates.
#include "Legacy/Alterations.h"

namespace {

constexpr Frame kFrame{.spacing = Spacing::Blank, .commits = true};

constexpr const char* kListPreferenceColumns = R"(
    user_id                   integer not null,
    edlist_id                 integer not null,
    sortby_type               smallint not null,
    is_one_line_bool          bit not null,
    is_show_open_balance_bool bit not null,
    abm_id                    varchar(17) not null,
    db_modified_tms           timestamp not null,
    db_created_tms            timestamp not null,
    company_id                integer not null,
    primary key (user_id, edlist_id))";

// The columns that both forms of the budget table have, before and after those that differ.
constexpr const char* kBudgetKeyColumns = R"(
    account_id        integer not null,
    budget_type       smallint not null,
    budget_year       smallint not null,
    account_axis_type smallint not null,)";

constexpr const char* kBudgetAmountColumns = R"(
    jan_amt           numeric(20,5) null,
    feb_amt           numeric(20,5) null,
    mar_amt           numeric(20,5) null,
    apr_amt           numeric(20,5) null,
    may_amt           numeric(20,5) null,
    jun_amt           numeric(20,5) null,
    jul_amt           numeric(20,5) null,
    aug_amt           numeric(20,5) null,
    sep_amt           numeric(20,5) null,
    oct_amt           numeric(20,5) null,
    nov_amt           numeric(20,5) null,
    dec_amt           numeric(20,5) null,
    db_modified_tms   timestamp not null,
    db_created_tms    timestamp not null,
    abm_id            varchar(17) not null,
    company_id        integer not null,)";

} // namespace

// 10.0
DEFINE_LEGACY_STEP(ToFirst170) {
    const Util::TString budgetColumns =
        Util::Concat(kBudgetKeyColumns, " edlist_id integer not null,", kBudgetAmountColumns,
                     " primary key (account_id, budget_type, budget_year, account_axis_type, edlist_id)");

    LegacyStep step(transaction, progress, "170.0.1", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_user_edlist_pref", kListPreferenceColumns);
    step.Commit();
    step.CreateTable("abmc_budget", budgetColumns.c_str());
    return step.Finish();
}

// 10.1
DEFINE_LEGACY_STEP(ToSecond170) {
    LegacyStep step(transaction, progress, "170.0.2", kFrame);
    AddForeignKey(step, {"abmc_budget", "fkey_account_id", "account_id", "abmc_account_user", "account_id"});
    return step.Finish();
}

// 10.2
DEFINE_LEGACY_STEP(ToThird170) {
    LegacyStep step(transaction, progress, "170.0.3", kFrame);
    step.Send("alter table abmc_vendor_user add work_comp_expire_date date", Skip(kAlreadyExists));
    return step.Finish();
}

// 10.3
DEFINE_LEGACY_STEP(ToFourth170) {
    LegacyStep step(transaction, progress, "170.0.4", kFrame);
    step.Send("alter table abmc_budget rename edlist_id to edlist_record_id",
              Skip(kTableNotFound, kAlreadyExists, kColumnNotFound));
    return step.Finish();
}

// 10.4: budgets are keyed by class and customer from here on. The table starts again empty, and without grants.
DEFINE_LEGACY_STEP(ToFifth170) {
    LegacyStep step(transaction, progress, "170.0.5", kFrame);
    step.LookUpOwner({.commits = false});
    step.Send("drop table abmc_budget", Skip(kTableNotFound, kAlreadyExists));
    step.Commit();
    step.Send(Util::Concat("create table ", step.Qualified("abmc_budget"), " (", kBudgetKeyColumns,
                           kBudgetAmountColumns,
                           " class_id integer not null, customer_id integer not null,"
                           " primary key (account_id, budget_type, budget_year, account_axis_type, class_id, "
                           "customer_id));"),
              Skip(kTableNotFound, kAlreadyExists));
    return step.Finish();
}

// 10.5
DEFINE_LEGACY_STEP(ToSixth170) {
    LegacyStep step(transaction, progress, "170.0.6", kFrame);
    step.Send("alter table abmc_vendor_user add gen_insurance_expire_date date", Skip(kAlreadyExists));
    return step.Finish();
}
