// Release 17.0: card payments, stored card numbers and the keys that encrypt them.
#include "Legacy/Alterations.h"
#include "Legacy/ExistingRows.h"

namespace {

constexpr Frame kFrame{.commits = true};

constexpr const char* kCardPaymentColumns = R"(
    ar_credit_card_payment_id         integer not null default autoincrement,
    credit_card_trans_id              varchar(25),
    credit_card_number                varchar(25),
    name_on_card                      varchar(41),
    credit_card_address               varchar(41),
    credit_card_postal_code           varchar(19),
    expiration_date                   date,
    payment_type                      smallint not null default 1,
    payment_status                    smallint not null default 0,
    authorization_code                varchar(13),
    previous_credit_card_trans_id     varchar(25),
    client_trans_id                   varchar(17),
    txn_authorization_time_tms        timestamp default 0,
    avs_street_result                 smallint not null default 2,
    avs_postal_code_result            smallint not null default 2,
    card_security_code_match_result   smallint not null default 2,
    result_code                       integer default 0,
    result_message                    varchar(61),
    transaction_mode                  smallint default 0,
    merchant_account_number           varchar(33),
    commercial_card_customer_code     varchar(25),
    recon_batch_id                    varchar(19),
    txn_authorization_stamp_tms       timestamp default 0,
    payment_grouping_code             smallint,
    payment_method_name               varchar(51),
    recon_funding_date                date,
    recon_funding_status              smallint not null default 0,
    recon_funding_query_timestamp_tms timestamp null default 0,
    ar_credit_card_payment_abm_id     varchar(17) not null,
    db_created_tms                    timestamp not null,
    db_modified_tms                   timestamp not null,
    company_id                        integer,
    primary key (ar_credit_card_payment_id))";

constexpr const char* kMasterKeyColumns = R"(
    master_key_id           integer not null,
    user_encrypt_master_key varchar(257) not null,
    seed_value              integer not null default 0,
    master_key_abm_id       varchar(17) not null,
    db_created_tms          timestamp not null,
    db_modified_tms         timestamp not null,
    company_id              integer null,
    primary key (master_key_id))";

constexpr const char* kAdminMasterKeyColumns = R"(
    admin_master_key_id      integer not null,
    admin_encrypt_master_key varchar(257) not null,
    admin_master_key_abm_id  varchar(17) not null,
    db_created_tms           timestamp not null,
    db_modified_tms          timestamp not null,
    company_id               integer null,
    primary key (admin_master_key_id))";

constexpr const char* kKeyPermissionsColumns = R"(
    key_permissions_id     integer not null,
    cc_num_key             varchar(257) not null,
    key_permissions_abm_id varchar(17) not null,
    db_created_tms         timestamp not null,
    db_modified_tms        timestamp not null,
    company_id             integer null,
    primary key (key_permissions_id))";

constexpr const char* kCustomerCardColumns = R"(
    customer_credit_card_info_id     integer not null,
    customer_id                      integer not null,
    encrypt_credit_card_number       varchar(257) not null,
    customer_credit_card_info_abm_id varchar(17) not null,
    db_created_tms                   timestamp not null,
    db_modified_tms                  timestamp not null,
    company_id                       integer null,
    primary key (customer_credit_card_info_id))";

} // namespace

// 14.1
DEFINE_LEGACY_STEP(ToThirtieth170) {
    LegacyStep step(transaction, progress, "170.4.2", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_ar_credit_card_payment", kCardPaymentColumns);
    for (const char* table :
         {"abmc_customer_refund_lineitem", "abmc_credit_memo_lineitem", "abmc_received_payment_lineitem",
          "abmc_sales_receipt_lineitem", "abmc_general_journal_lineitem"}) {
        AddReference(step, {table, "fkey_ar_credit_card_payment_id", "ar_credit_card_payment_id",
                            "abmc_ar_credit_card_payment", "ar_credit_card_payment_id"});
    }
    return step.Finish();
}

// 17.1
DEFINE_LEGACY_STEP(To36_170) {
    LegacyStep step(transaction, progress, "170.7.2", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_master_key", kMasterKeyColumns);
    step.CreateTable("abmc_admin_master_key", kAdminMasterKeyColumns);
    step.CreateTable("abmc_key_permissions", kKeyPermissionsColumns);
    step.CreateTable("abmc_customer_credit_card_info", kCustomerCardColumns);
    step.Send(ForeignKeyLine({"abmc_customer_credit_card_info", "fkey_customer_id", "customer_id", "abmc_customer_user",
                              "customer_id"}),
              Skip(kAlreadyExists), kFollowUpSuffix);
    return step.Finish();
}

// 17.2
DEFINE_LEGACY_STEP(To37_170) {
    LegacyStep step(transaction, progress, "170.7.3", kFrame);
    for (const char* column :
         {"txn_authorization_time_tms", "txn_authorization_stamp_tms", "recon_funding_query_timestamp_tms"})
        ChangeTimeToInteger(step, "abmc_ar_credit_card_payment", column, Nulls::Allowed);
    return step.Finish();
}

// 18.2
DEFINE_LEGACY_STEP(To41_170) {
    LegacyStep step(transaction, progress, "170.8.3", kFrame);
    step.Send("alter table abmc_master_key alter user_encrypt_master_key null");
    return step.Finish();
}

// 18.4
DEFINE_LEGACY_STEP(To43_170) {
    LegacyStep step(transaction, progress, "170.8.5", kFrame);
    step.Send("alter table abmc_customer_credit_card_info alter encrypt_credit_card_number null");
    return step.Finish();
}

// 20.0
DEFINE_LEGACY_STEP(To48_170) {
    LegacyStep step(transaction, progress, "170.10.1", {.spacing = Spacing::Blank, .commits = true, .rollsBack = true});
    step.Send("alter table abmc_master_key alter seed_value bigint");
    return step.Finish();
}
