// Release 19.0: preferences, gross purchase prices and the key that resets a PIN.
#include "Legacy/Alterations.h"

namespace {

// The parenthesis before the closing quote ends the raw string, not the SQL, so the text stops at
// "(preference_id)" and carries no outer parentheses of its own.
constexpr const char* kPreferenceColumns = R"(
    preference_id   integer not null default autoincrement,
    abm_id          varchar(17) not null,
    preference_name varchar(2048) not null,
    description     varchar(2048),
    company_id      integer,
    primary key (preference_id))";

// preference_id has no autoincrement because it repeats a key of cf_pref_attribute. There is no
// primary key: the index on preference_id and user_name that the step adds is what keeps rows
// apart.
constexpr const char* kPreferenceValueColumns = R"(
    preference_id    integer not null,
    abm_id           varchar(17) not null,
    user_name        varchar(128),
    preference_value varchar(32000),
    company_id       integer)";

} // namespace

// 37.2
DEFINE_LEGACY_STEP(To2_190_MorvelHPD) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelHPD");
    step.GetSchemaOwner();
    // The referenced table comes first, and both must exist before the foreign key is added.
    step.CreateTableByHelper("cf_pref_attribute", kPreferenceColumns);
    step.CreateTableByHelper("cf_pref_attribute_value", kPreferenceValueColumns);
    AddForeignKeyByHelper(
        step, {"cf_pref_attribute_value", "fk_preference_id", "preference_id", "cf_pref_attribute", "preference_id"});
    // One user can hold one value for a preference: (5, 'A') and (5, 'B') fit together, a second
    // (5, 'A') does not. An index left by an earlier attempt counts as done.
    step.Send("create unique index idx_cf_pref_attribute_value_comp_1\n"
              " on cf_pref_attribute_value (preference_id ASC, user_name ASC)",
              Skip(kIndexExists));
    return step.Finish();
}

// 37.5
DEFINE_LEGACY_STEP(To1_190_MorvelCD) {
    LegacyStep step(transaction, progress, "190.0.1.MorvelCD", {.commits = true, .logsStart = false});
    // There is no WHERE clause, so a repeated run overwrites gross_unit_price_pct in every row
    // again. An empty table answers kNoRow, which is accepted.
    for (const char* table : {"abmc_bill_lineitem", "abmc_check_lineitem", "abmc_credit_cardcharge_lineitem"})
        step.ExecuteWithSkip(Util::Concat("update ", table, " set gross_unit_price_pct = unit_price_pct;"), kNoRow);
    return step.Finish();
}

// 39.0
DEFINE_LEGACY_STEP(To4_190_MorvelDev) {
    return LegacyStep(transaction, progress, "190.2.1.MorvelDev").FinishEmpty();
}

// 39.2
DEFINE_LEGACY_STEP(To3_190_MorvelOct08) {
    LegacyStep step(transaction, progress, "190.0.3.MorvelOct08");
    AddColumnByHelper(step, "abmc_key_permissions", "reset_pin_key varchar(2000)");
    AddColumnByHelper(step, "abmc_key_permissions", "reset_pin_key_tms timestamp");
    return step.Finish();
}

// 39.3
DEFINE_LEGACY_STEP(To4_190_MorvelOct08) {
    LegacyStep step(transaction, progress, "190.0.4.MorvelOct08");
    // Works on the two columns that To3_190_MorvelOct08 adds, so it has to come after that step.
    RenameColumnByHelper(step, "abmc_key_permissions", "reset_pin_key", "pin_reset_key");
    RenameColumnByHelper(step, "abmc_key_permissions", "reset_pin_key_tms", "pin_reset_key_tms");
    return step.Finish();
}
