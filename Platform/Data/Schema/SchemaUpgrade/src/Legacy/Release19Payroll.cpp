// Release 19.0: time sheets, compliance items and paycheck flags.
#include "Legacy/Alterations.h"

namespace {

constexpr Frame kPadded{.spacing = Spacing::Padded};

constexpr const char* kOvertimePolicyColumns = R"(
    policy_overtime_id     integer not null default autoincrement,
    policy_name            varchar(51) not null,
    policy_version         varchar(21) not null,
    policy_xml             long varchar not null default '',
    company_id             integer not null default 0,
    policy_overtime_abm_id varchar(17) not null,
    modtimestamp_tms       integer not null,
    db_modified_tms        timestamp not null,
    timestamp_tms          integer not null,
    db_created_tms         timestamp not null,
    primary key (policy_overtime_id))";

constexpr const char* kTimeSheetFormatColumns = R"(
    time_sheet_format_id     integer not null default autoincrement,
    name                     varchar(51) not null,
    version                  varchar(21) not null,
    layout_xml               long varchar not null default '',
    company_id               integer not null default 0,
    time_sheet_format_abm_id varchar(17) not null,
    modtimestamp_tms         integer not null,
    db_modified_tms          timestamp not null,
    timestamp_tms            integer not null,
    db_created_tms           timestamp not null,
    primary key (time_sheet_format_id))";

constexpr const char* kTimeSheetEntryColumns = R"(
    time_sheet_entry_id     integer not null default autoincrement,
    clock_in_datetime       integer,
    clock_out_datetime      integer,
    clock_duration          integer,
    time_sheet_id           integer not null,
    time_sheet_entry_order  integer not null,
    company_id              integer not null default 0,
    time_sheet_entry_abm_id varchar(17) not null,
    modtimestamp_tms        integer not null,
    db_modified_tms         timestamp not null,
    timestamp_tms           integer not null,
    db_created_tms          timestamp not null,
    primary key (time_sheet_entry_id))";

constexpr const char* kTimeSheetColumns = R"(
    time_sheet_id        integer not null default autoincrement,
    work_week_begin      date not null,
    work_week_end        date not null,
    policy_overtime_id   integer,
    time_sheet_format_id integer,
    company_id           integer not null default 0,
    time_sheet_abm_id    varchar(17) not null,
    modtimestamp_tms     integer not null,
    db_modified_tms      timestamp not null,
    timestamp_tms        integer not null,
    db_created_tms       timestamp not null,
    primary key (time_sheet_id))";

constexpr const char* kSettingGroupColumns = R"(
    compliance_item_setting_group_id     integer not null default autoincrement,
    domain                               varchar(16) not null,
    jurisdiction                         varchar(32) not null,
    employee_id                          integer not null,
    db_modified_tms                      timestamp not null,
    db_created_tms                       timestamp not null,
    compliance_item_setting_group_abm_id varchar(17) not null,
    company_id                           integer not null default 0,
    primary key (compliance_item_setting_group_id),
    unique (domain, jurisdiction, employee_id))";

constexpr const char* kItemNameColumns = R"(
    compliance_item_name_id     integer not null default autoincrement,
    item_name                   varchar(128) not null,
    db_modified_tms             timestamp not null,
    db_created_tms              timestamp not null,
    compliance_item_name_abm_id varchar(17) not null,
    company_id                  integer not null default 0,
    primary key (compliance_item_name_id),
    unique (item_name))";

constexpr const char* kSettingColumns = R"(
    compliance_item_setting_id       integer not null default autoincrement,
    compliance_item_name_id          integer not null,
    item_value                       varchar(512) not null,
    effective_start_date             date null,
    effective_end_date               date null,
    compliance_item_setting_group_id integer not null,
    rules_version                    integer null,
    db_modified_tms                  timestamp not null,
    db_created_tms                   timestamp not null,
    compliance_item_setting_abm_id   varchar(17) not null,
    company_id                       integer not null default 0,
    primary key (compliance_item_setting_id),
    unique (compliance_item_name_id, item_value, effective_start_date, effective_end_date,
            compliance_item_setting_group_id),
    unique (compliance_item_name_id, effective_start_date, compliance_item_setting_group_id),
    unique (compliance_item_name_id, effective_end_date, compliance_item_setting_group_id))";

} // namespace

// 35.0
DEFINE_LEGACY_STEP(To3_190_MorvelOLB) {
    LegacyStep step(transaction, progress, "190.2.1.MorvelOLB", kPadded);
    step.GetSchemaOwner();
    step.CreateTableByHelper("es_policy_overtime", kOvertimePolicyColumns);
    step.CreateTableByHelper("es_time_sheet_format", kTimeSheetFormatColumns);
    step.CreateTableByHelper("es_time_sheet_entry", kTimeSheetEntryColumns);
    step.CreateTableByHelper("es_time_sheet", kTimeSheetColumns);
    AddColumnByHelper(step, "abmc_time_activity", "time_sheet_entry_id integer");
    AddColumnByHelper(step, "abmc_time_activity", "user_duration_override_bool bit default 0");
    AddColumnByHelper(step, "abmc_time_activity", "time_bucket_type integer");
    AddColumnByHelper(step, "es_employee_payroll", "policy_overtime_id integer");
    AddColumnByHelper(step, "es_employee_payroll", "time_sheet_format_id integer");
    AddForeignKeyByHelper(step, {"abmc_time_activity", "fkey_time_sheet_entry_id", "time_sheet_entry_id",
                                 "es_time_sheet_entry", "time_sheet_entry_id"});
    AddForeignKeyByHelper(
        step, {"es_time_sheet_entry", "fkey_time_sheet_id", "time_sheet_id", "es_time_sheet", "time_sheet_id"});
    AddForeignKeyByHelper(step, {"es_time_sheet", "fkey_policy_overtime_id", "policy_overtime_id", "es_policy_overtime",
                                 "policy_overtime_id"});
    AddForeignKeyByHelper(step, {"es_time_sheet", "fkey_time_sheet_format_id", "time_sheet_format_id",
                                 "es_time_sheet_format", "time_sheet_format_id"});
    return step.Finish();
}

// 36.0
DEFINE_LEGACY_STEP(To4_190_MorvelOLB) {
    LegacyStep step(transaction, progress, "190.3.1.MorvelOLB", kPadded);
    step.GetSchemaOwner();
    step.CreateTableByHelper("es_compliance_item_setting_group", kSettingGroupColumns);
    step.CreateTableByHelper("es_compliance_item_name", kItemNameColumns);
    step.CreateTableByHelper("es_compliance_item_setting", kSettingColumns);
    AddForeignKeyByHelper(
        step, {"es_compliance_item_setting_group", "fkey_employee_id", "employee_id", "abmc_employee", "employee_id"});
    AddForeignKeyByHelper(step, {"es_compliance_item_setting", "fkey_compliance_item_name_id",
                                 "compliance_item_name_id", "es_compliance_item_name", "compliance_item_name_id"});
    AddForeignKeyByHelper(step, {"es_compliance_item_setting", "fkey_compliance_item_setting_group_id",
                                 "compliance_item_setting_group_id", "es_compliance_item_setting_group",
                                 "compliance_item_setting_group_id"});
    return step.Finish();
}

// 37.1
DEFINE_LEGACY_STEP(To5_190_MorvelOLB) {
    LegacyStep step(transaction, progress, "190.3.2.MorvelOLB");
    AddColumnByHelper(step, "es_paycheck_header", "is_no_post_bool bit not null default 0");
    AddColumnByHelper(step, "es_paycheck_header", "is_gross_up_mode_bool bit not null default 0");
    AddColumnByHelper(step, "es_paycheck_lineitem", "is_no_post_bool bit not null default 0");
    return step.Finish();
}
