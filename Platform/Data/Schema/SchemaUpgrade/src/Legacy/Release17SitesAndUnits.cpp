// Release 17.0: sites and units of measure.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"

namespace {

constexpr Frame kFrame{.commits = true};

constexpr const char* kSiteColumns = R"(
    site_id                integer not null,
    name                   varchar(31) not null,
    is_active_bool         bit not null default 1,
    telephone_num          varchar(22),
    fax_num                varchar(22),
    contact                varchar(32),
    address_line1          varchar(42),
    address_line2          varchar(42),
    address_line3          varchar(42),
    address_line4          varchar(42),
    address_line5          varchar(42),
    city                   varchar(32),
    state                  varchar(22),
    postal_code            varchar(14),
    country                varchar(32),
    email                  varchar(1024),
    notes                  varchar(4096),
    ship_to_address_line1  varchar(42),
    ship_to_address_line2  varchar(42),
    ship_to_address_line3  varchar(42),
    ship_to_address_line4  varchar(42),
    ship_to_address_line5  varchar(42),
    ship_to_city           varchar(32),
    ship_to_state          varchar(22),
    ship_to_postal_code    varchar(14),
    ship_to_country        varchar(32),
    is_hidden_bool         bit not null default 0,
    is_deleted_bool        bit not null default 0,
    is_delete_pending_bool bit not null default 0,
    site_abm_id            varchar(17) not null,
    db_created_tms         timestamp not null,
    db_modified_tms        timestamp not null,
    company_id             integer,
    primary key (site_id))";

constexpr const char* kItemSiteInternalColumns = R"(
    item_site_internal_id                  integer not null,
    site_id                                integer not null,
    item_id                                integer not null,
    qnty_on_hand                           numeric(20,5),
    qnty_on_purchase_order                 numeric(20,5),
    qnty_on_sales_order                    numeric(20,5),
    qnty_to_be_built_by_pending_build_txns numeric(20,5),
    qnty_required_by_pending_build_txns    numeric(20,5),
    item_site_internal_abm_id              varchar(17) not null,
    db_created_tms                         timestamp not null,
    db_modified_tms                        timestamp not null,
    company_id                             integer,
    primary key (item_site_internal_id))";

constexpr const char* kItemSiteUserColumns = R"(
    item_site_user_id     integer not null,
    site_id               integer not null,
    item_id               integer not null,
    reorder_level         numeric(20,5),
    item_site_user_abm_id varchar(17) not null,
    db_created_tms        timestamp not null,
    db_modified_tms       timestamp not null,
    company_id            integer,
    primary key (item_site_user_id))";

constexpr const char* kUnitColumns = R"(
    unit_id         integer not null,
    parent          integer,
    name            varchar(32) not null,
    abbr            varchar(32),
    ratio           numeric(20,5),
    base_unit_id    integer,
    type_of_set     integer,
    is_hidden_bool  bit not null,
    sublevel        integer not null,
    unit_abm_id     varchar(17) not null,
    db_created_tms  timestamp not null,
    db_modified_tms timestamp not null,
    company_id      integer,
    primary key (unit_id))";

constexpr const char* kUnitAreaColumns = R"(
    unit_area_id     integer not null,
    name             varchar(32) not null,
    unit_area_abm_id varchar(17) not null,
    db_created_tms   timestamp not null,
    db_modified_tms  timestamp not null,
    company_id       integer,
    primary key (unit_area_id))";

constexpr const char* kUnitDefaultColumns = R"(
    unit_default_id     integer not null,
    unit_set_id         integer not null,
    unit_area           integer not null,
    default_unit_id     integer not null,
    unit_default_abm_id varchar(17) not null,
    db_created_tms      timestamp not null,
    db_modified_tms     timestamp not null,
    company_id          integer,
    primary key (unit_default_id))";

// Gives every table whose rows name an item the key column of `parent`. One that has the column gets no foreign key.
void ReferFromItemLines(LegacyStep& step, const char* keyName, const char* column, const char* parent) {
    for (const char* table :
         {"abmc_audit_lineitem", "abmc_bill_lineitem", "abmc_check_lineitem", "abmc_credit_cardcharge_lineitem",
          "abmc_credit_memo_lineitem", "abmc_estimate_lineitem", "abmc_grouped_items", "abmc_inventory_adjust_lineitem",
          "abmc_invoice_lineitem", "abmc_item_assembly_lineitem", "abmc_purchase_order_lineitem",
          "abmc_sales_order_lineitem", "abmc_sales_receipt_lineitem", "abmc_statement_charge_lineitem",
          "abmc_general_journal_lineitem"}) {
        step.SendPair(Util::Concat("alter table ", table, " add ", column, " integer null;"), Skip(kAlreadyExists),
                      ForeignKeyLine({table, keyName, column, parent, column}), Skip(kAlreadyExists),
                      PairLog::WithFollowUp, ForeignKeyOf(table, keyName, column, parent, column));
    }
}

} // namespace

// 10.20
DEFINE_LEGACY_STEP(ToTwentyFirst170) {
    LegacyStep step(transaction, progress, "170.0.21", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_site", kSiteColumns);
    step.CreateTable("abmc_item_site_internal", kItemSiteInternalColumns);
    step.CreateTable("abmc_item_site_user", kItemSiteUserColumns);
    AddForeignKey(step, {"abmc_item_site_internal", "fkey_item_site_id", "item_site_internal_id", "abmc_item_site_user",
                         "item_site_user_id"});
    for (const char* table : {"abmc_item_site_internal", "abmc_item_site_user"}) {
        AddForeignKey(step, {table, "fkey_site_id", "site_id", "abmc_site", "site_id"});
        AddForeignKey(step, {table, "fkey_item_id", "item_id", "abmc_item_user", "item_id"});
    }
    ReferFromItemLines(step, "fkey_site_id", "site_id", "abmc_site");
    return step.Finish();
}

// 10.21
DEFINE_LEGACY_STEP(ToTwentySecond170) {
    LegacyStep step(transaction, progress, "170.0.22", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_unit", kUnitColumns);
    step.CreateTable("abmc_unit_area", kUnitAreaColumns);
    step.CreateTable("abmc_unit_default", kUnitDefaultColumns);
    AddForeignKey(step, {"abmc_unit", "fkey_unit_base_id", "base_unit_id", "abmc_unit", "unit_id"});
    // An earlier attempt may have come as far as 14.0, which renames the column and makes this key anew.
    step.Send(ForeignKeyLines({"abmc_unit", "fkey_unit_id", "parent", "abmc_unit", "unit_id"}).c_str(),
              Skip(kAlreadyExists, kColumnNotFound));
    AddForeignKey(step, {"abmc_unit_default", "fkey_unit_default_id", "default_unit_id", "abmc_unit", "unit_id"});
    AddForeignKey(step, {"abmc_unit_default", "fkey_unit_id", "unit_set_id", "abmc_unit", "unit_id"});
    AddForeignKey(step, {"abmc_item_user", "fkey_unit_set_id", "unit_set_id", "abmc_unit", "unit_id"});
    ReferFromItemLines(step, "fkey_unit_id", "unit_id", "abmc_unit");
    return step.Finish();
}

// 11.0: one default unit for each set and area.
DEFINE_LEGACY_STEP(ToTwentyFifth170) {
    LegacyStep step(transaction, progress, "170.1.1", kFrame);
    step.Send("drop table abmc_unit_area", Skip(kTableNotFound));
    step.Send("alter table abmc_unit_default drop primary key", Skip(kTableNotFound, kNoPrimaryKey));
    step.Send("alter table abmc_unit_default add primary key (unit_set_id, unit_area)", Skip(kPrimaryKeyExists));
    step.Send("alter table abmc_unit_default drop unit_default_id", Skip(kTableNotFound, kColumnNotFound));
    return step.Finish();
}

// 14.0
DEFINE_LEGACY_STEP(ToTwentyNinth170) {
    LegacyStep step(transaction, progress, "170.4.1", kFrame);
    step.Send("alter table abmc_unit\n drop foreign key fkey_unit_id", Skip(kForeignKeyNotFound, kColumnNotFound));
    step.Send("alter table abmc_unit rename parent to parent_id", Skip(kColumnNotFound, kAlreadyExists));
    AddForeignKey(step, {"abmc_unit", "fkey_unit_id", "parent_id", "abmc_unit", "unit_id"});
    return step.Finish();
}

// 15.1
DEFINE_LEGACY_STEP(ToThirtySecond170) {
    LegacyStep step(transaction, progress, "170.5.2", kFrame);
    AddAndTighten(step, "abmc_unit", {"is_deleted_bool", "is_delete_pending_bool"}, "bit", Keywords::Lower);
    step.Send("alter table abmc_unit alter name NULL", Skip(kTableNotFound));
    step.Send("alter table abmc_site alter name NULL", Skip(kTableNotFound));
    return step.Finish();
}
