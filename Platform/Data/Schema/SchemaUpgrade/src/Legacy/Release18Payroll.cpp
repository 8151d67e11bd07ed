// Release 18.0: enrollments and their credentials, filing frequencies and agency account numbers.
#include "Legacy/Alterations.h"

namespace {

constexpr const char* kCredentialColumns = R"(
    credential_id     integer not null default autoincrement,
    enrollment_id     integer not null,
    value             varchar(256) not null,
    type              varchar(256) not null,
    db_created_tms    timestamp not null,
    db_modified_tms   timestamp not null,
    credential_abm_id varchar(17) not null,
    company_id        integer null,
    primary key (credential_id))";

constexpr const char* kEnrollmentColumns = R"(
    enrollment_id       integer not null default autoincrement,
    enrollment_group_id varchar(256) null,
    submitter_id        varchar(256) null,
    bank_account_id     integer null,
    enrollment_status   varchar(256) null,
    db_created_tms      timestamp not null,
    db_modified_tms     timestamp not null,
    enrollment_abm_id   varchar(17) not null,
    company_id          integer null,
    primary key (enrollment_id))";

constexpr const char* kFrequencyColumns = R"(
    frequency_effective_date_id     integer not null default autoincrement,
    frequency_type                  smallint null,
    effective_date                  date null,
    rules_frequency_id              varchar(32) null,
    zv_record_number_id             integer null,
    bitfields                       integer not null default 0,
    other                           varchar(1024) null,
    frequency_effective_date_abm_id varchar(17) not null,
    db_modified_tms                 timestamp not null,
    db_created_tms                  timestamp not null,
    company_id                      integer null,
    primary key (frequency_effective_date_id))";

constexpr const char* kAgencyAccountColumns = R"(
    agency_account_number_id     integer not null default autoincrement,
    vendor_id                    integer not null,
    agency_account_number        varchar(257) not null,
    agency_account_type          varchar(257) not null,
    agency_account_number_abm_id varchar(17) not null,
    db_modified_tms              timestamp not null,
    db_created_tms               timestamp not null,
    company_id                   integer null,
    primary key (agency_account_number_id))";

} // namespace

// 26.3: the enrollments of release 17.0 are not carried over.
DEFINE_LEGACY_STEP(To4_180) {
    LegacyStep step(transaction, progress, "180.0.4");
    step.GetSchemaOwner();
    step.ExecuteWithSkip("drop table es_enrollment;", kTableNotFound);
    step.CreateTableByHelper("es_credential", kCredentialColumns);
    step.CreateTableByHelper("es_enrollment", kEnrollmentColumns);
    AddForeignKeyByHelper(step,
                          {"es_credential", "fkey_enrollment_id", "enrollment_id", "es_enrollment", "enrollment_id"});
    AddForeignKeyByHelper(
        step, {"es_enrollment", "fkey_bank_account_id", "bank_account_id", "abmc_account_user", "account_id"});
    return step.Finish();
}

// 26.4
DEFINE_LEGACY_STEP(To5_180) {
    LegacyStep step(transaction, progress, "180.0.5");
    step.GetSchemaOwner();
    step.CreateTableByHelper("es_frequency_effective_date", kFrequencyColumns);
    step.CreateTableByHelper("es_agency_account_number", kAgencyAccountColumns);
    AddColumnByHelper(step, "abmc_employee", "county_code smallint");
    AddColumnByHelper(step, "abmc_employee", "is_farm_employee bit not null default 0");
    AddColumnByHelper(step, "abmc_employee", "is_railroad_employee bit not null default 0");
    AddColumnByHelper(step, "abmc_employee", "name_suffix varchar(11)");
    AddColumnByHelper(step, "es_payment_template", "threshold_amount numeric(20,5)");
    AddForeignKeyByHelper(step,
                          {"es_agency_account_number", "fkey_vendor_id", "vendor_id", "abmc_vendor_user", "vendor_id"});
    return step.Finish();
}
