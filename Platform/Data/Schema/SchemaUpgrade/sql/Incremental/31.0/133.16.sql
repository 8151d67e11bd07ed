{# Which nudges each user has been shown. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_discoverability_user_nudge (
    nudge_id SMALLINT NOT NULL,
    user_id INTEGER NOT NULL,
    workflow_id SMALLINT NOT NULL,
    status SMALLINT NOT NULL DEFAULT 0,
    count_shown SMALLINT NOT NULL DEFAULT 0,
    last_shown_tms INTEGER NOT NULL,
    next_shown_tms INTEGER NOT NULL,
    PRIMARY KEY (nudge_id, user_id, workflow_id)
);
go
{{ grant_table_owner_first('abmc_discoverability_user_nudge') }}
{{ try_comment_area('abmc_discoverability_user_nudge', 'DUN') }}
