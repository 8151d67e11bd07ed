// Release 17.0: the store of indexing tasks and processing instructions, and the two functions that served it.
#include "Legacy/Alterations.h"
#include "Legacy/ExistingRows.h"
#include "Sql/Routines.h"

namespace {

constexpr auto kFunction = DMSchemaUpgrade::StoredObjectType::Function;

constexpr const char* kComponentColumns = R"(
    component_id      INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    component_type_id INTEGER NOT NULL,
    PRIMARY KEY (component_id))";

constexpr const char* kComponentTypeColumns = R"(
    component_type_id   INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    component_type_name VARCHAR(120) NOT NULL,
    PRIMARY KEY (component_type_id))";

constexpr const char* kCompositionColumns = R"(
    task_id      INTEGER NOT NULL,
    component_id INTEGER NOT NULL,
    PRIMARY KEY (task_id, component_id))";

constexpr const char* kTaskColumns = R"(
    task_id       INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    task_name     VARCHAR(120) NOT NULL,
    task_last_run TIMESTAMP NOT NULL,
    PRIMARY KEY (task_id))";

constexpr const char* kInstructionColumns = R"(
    instruction_id          INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    instruction_category_id INTEGER NOT NULL,
    instruction_name        VARCHAR(255) NOT NULL,
    instruction_body        TEXT NOT NULL,
    PRIMARY KEY (instruction_id))";

constexpr const char* kInstructionCategoryColumns = R"(
    instruction_category_id   INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    instruction_category_name VARCHAR(255) NOT NULL,
    PRIMARY KEY (instruction_category_id))";

constexpr const char* kTaskUserColumns = R"(
    indexing_task_user_id   INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    windows_user_id_hash    VARCHAR(32) NOT NULL,
    windows_machine_id_hash VARCHAR(32) NOT NULL,
    PRIMARY KEY (indexing_task_user_id))";

// Nothing tells whose the existing tasks are. They go to a user whom no Windows login matches.
void AddTaskUserColumn(LegacyStep& step) {
    if (!HasRows(step, "indexing_task_record")) {
        AddColumnByHelper(step, "indexing_task_record", "indexing_task_user_id INTEGER NOT NULL");
        return;
    }
    if (!HasRows(step, "indexing_task_user"))
        step.Run("insert into indexing_task_user (windows_user_id_hash, windows_machine_id_hash) values ('', '')");
    AddAndFill(step, "indexing_task_record", "indexing_task_user_id", "integer",
               "(select min(u.indexing_task_user_id) from indexing_task_user u)");
}

} // namespace

// 18.6
DEFINE_LEGACY_STEP(To45_170) {
    LegacyStep step(transaction, progress, "170.8.7");
    step.GetSchemaOwner();
    step.CreateTableByHelper("indexing_task_component", kComponentColumns);
    step.CreateTableByHelper("indexing_task_component_type", kComponentTypeColumns);
    step.CreateTableByHelper("indexing_task_composition", kCompositionColumns);
    step.CreateTableByHelper("indexing_task_record", kTaskColumns);
    step.CreateTableByHelper("processing_instruction", kInstructionColumns);
    step.CreateTableByHelper("processing_instruction_category", kInstructionCategoryColumns);
    for (const char* text : {
             "ALTER TABLE abmc_account_user ADD routing_number VARCHAR(10), ADD account_type SMALLINT;",
             "COMMENT ON COLUMN es_liability_payment_header.efp_tax_reason IS NULL;",
             "ALTER TABLE es_liability_payment_header ADD confirmation_code VARCHAR(16),"
             " ADD period_description VARCHAR(100);",
             "ALTER TABLE es_pay_history ADD error_code VARCHAR(200), ADD error_message VARCHAR(2048),"
             " ADD error_help_text VARCHAR(2048);",
             "ALTER TABLE es_payment_template ALTER name VARCHAR(51);",
         })
        step.ExecuteWithSkip(text, kAlreadyExists);
    AddForeignKeyByHelper(step, {"indexing_task_component", "fk_indexing_task_component_type_id", "component_type_id",
                                 "indexing_task_component_type", "component_type_id"});
    AddForeignKeyByHelper(step, {"indexing_task_composition", "fk_indexing_task_composition_component_id",
                                 "component_id", "indexing_task_component", "component_id"});
    AddForeignKeyByHelper(step, {"indexing_task_composition", "fk_indexing_task_composition_task_id", "task_id",
                                 "indexing_task_record", "task_id"});
    AddForeignKeyByHelper(step, {"processing_instruction", "fk_instruction_category_id", "instruction_category_id",
                                 "processing_instruction_category", "instruction_category_id"});
    return step.Finish();
}

// 21.0: tasks belong to a Windows user on one machine, and no longer have components.
DEFINE_LEGACY_STEP(To50_170) {
    LegacyStep step(transaction, progress, "170.11.1");
    step.GetSchemaOwner();
    step.CreateOrReplaceObject(kFunction, "TopmostItemName", Sql::kTopmostItemName.Join(), FirstMade::Here);
    step.CreateTableByHelper("indexing_task_user", kTaskUserColumns);
    AddTaskUserColumn(step);
    AddForeignKeyByHelper(step, {"indexing_task_record", "fk_indexing_task_user_id", "indexing_task_user_id",
                                 "indexing_task_user", "indexing_task_user_id"});
    for (const char* column :
         {"credit_card_number varchar(26)", "name_on_card varchar(42)", "credit_card_address varchar(42)"})
        step.ExecuteWithSkip(Util::Concat("ALTER TABLE abmc_ar_credit_card_payment ALTER ", column, ";"),
                             kAlreadyExists);
    step.ExecuteWithSkip("ALTER TABLE indexing_task_record ADD UNIQUE (indexing_task_user_id, task_name);",
                         kIndexExists);
    step.ExecuteWithSkip("ALTER TABLE indexing_task_user ADD UNIQUE (windows_user_id_hash, windows_machine_id_hash);",
                         kIndexExists);
    step.ExecuteWithSkip("DROP TABLE indexing_task_composition;", kTableNotFound);
    step.ExecuteWithSkip("DROP TABLE indexing_task_component;", kTableNotFound);
    step.ExecuteWithSkip("DROP TABLE indexing_task_component_type;", kTableNotFound);
    return step.Finish();
}

// 22.2
DEFINE_LEGACY_STEP(To55_170) {
    LegacyStep step(transaction, progress, "170.12.3");
    step.GetSchemaOwner();
    step.CreateOrReplaceObject(kFunction, "TopmostNameName", Sql::kTopmostNameName.Join(), FirstMade::Here);
    return step.Finish();
}

// 23.3
DEFINE_LEGACY_STEP(To60_170) {
    LegacyStep step(transaction, progress, "170.13.4");
    step.Send("ALTER TABLE indexing_task_user alter indexing_task_user_id DEFAULT AUTOINCREMENT");
    return step.Finish();
}

// 25.4
DEFINE_LEGACY_STEP(To66_170) {
    LegacyStep step(transaction, progress, "170.15.5");
    step.GetSchemaOwner();
    for (const char* function : {"TopmostItemName", "TopmostNameName"})
        step.ExecuteWithSkip(Util::Concat("DROP PROCEDURE ", step.Qualified(function)), kProcedureNotFound);
    return step.Finish();
}
