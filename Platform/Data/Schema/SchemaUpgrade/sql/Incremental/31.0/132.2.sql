{# Entity groups, the rules that define them, and what a role may do with each. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_entity_groups_header (
    group_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    group_entity_type SMALLINT NOT NULL,
    group_type SMALLINT NOT NULL,
    group_name VARCHAR(256) NOT NULL DEFAULT '',
    group_desc VARCHAR(256) NOT NULL DEFAULT '',
    db_created_tms TIMESTAMP,
    used_by VARCHAR(256) NOT NULL DEFAULT '',
    PRIMARY KEY (group_id)
);
go
{{ grant_table('abmc_entity_groups_header') }}
{{ try_comment_area('abmc_entity_groups_header', 'EDL') }}

CREATE TABLE ZVAdminGroup.abmc_entity_group_rules (
    rules_index INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    group_id INTEGER NOT NULL,
    rule_id INTEGER NOT NULL,
    filter_attribute_type SMALLINT NOT NULL,
    operator_type SMALLINT NOT NULL,
    filter_value VARCHAR(256) NOT NULL DEFAULT '',
    db_modified_tms TIMESTAMP,
    PRIMARY KEY (rules_index, group_id, rule_id),
    FOREIGN KEY fkey_group_id (group_id)
        REFERENCES ZVAdminGroup.abmc_entity_groups_header (group_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_entity_group_rules') }}
{{ try_comment_area('abmc_entity_group_rules', 'EDL') }}

CREATE TABLE ZVAdminGroup.abmc_role_groups_action (
    role_id INTEGER NOT NULL,
    group_id INTEGER NOT NULL,
    action_type INTEGER,
    db_created_tms TIMESTAMP,
    db_modified_tms TIMESTAMP,
    PRIMARY KEY (role_id, group_id),
    FOREIGN KEY fkey_group_id (group_id)
        REFERENCES ZVAdminGroup.abmc_entity_groups_header (group_id) ON DELETE RESTRICT,
    FOREIGN KEY fkey_role_id (role_id)
        REFERENCES ZVAdminGroup.abmc_role (role_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_role_groups_action') }}
{{ try_comment_area('abmc_role_groups_action', 'EDL') }}
