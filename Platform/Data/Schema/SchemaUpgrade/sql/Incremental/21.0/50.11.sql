{# The terms that each user searched for last. #}
{% from 'Macros/tables.sql' import grant_users %}

CREATE TABLE ZVAdminGroup.abmc_last_searched_terms (
    search_term_id     INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    user_id            VARCHAR(128),
    search_term_string VARCHAR(100),
    search_date        DATETIME,
    PRIMARY KEY (search_term_id)
);
go
{{ grant_users('abmc_last_searched_terms') }}

CREATE PROCEDURE ZVAdminGroup.UpdateSearchTermsForUser(
    IN in_user_id                VARCHAR(128),
    IN in_search_term            VARCHAR(100),
    IN max_search_terms_per_user INTEGER)
BEGIN
    DECLARE total_terms INT;
    DECLARE extra_terms_buffer INT;

    -- The slack spares most searches the deletion.
    SET extra_terms_buffer = 20;

    MERGE INTO abmc_last_searched_terms AS t
    USING (SELECT in_user_id AS new_user_id, in_search_term AS new_term) AS s
       ON t.user_id = s.new_user_id AND t.search_term_string = s.new_term
     WHEN MATCHED THEN
          UPDATE SET search_date = GETDATE()
     WHEN NOT MATCHED THEN
          INSERT (user_id, search_term_string, search_date) VALUES (s.new_user_id, s.new_term, GETDATE());

    SELECT COUNT(*) INTO total_terms FROM abmc_last_searched_terms WHERE user_id = in_user_id;
    IF total_terms > max_search_terms_per_user + extra_terms_buffer THEN
        MERGE INTO abmc_last_searched_terms AS t
        USING (SELECT search_term_id
                 FROM (SELECT search_term_id,
                              ROW_NUMBER() OVER (ORDER BY search_date ASC, search_term_id ASC) AS age_rank
                         FROM abmc_last_searched_terms
                        WHERE user_id = in_user_id) AS ranked
                WHERE age_rank <= total_terms - max_search_terms_per_user) AS oldest
           ON t.search_term_id = oldest.search_term_id
         WHEN MATCHED THEN DELETE;
    END IF;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred in UpdateSearchTermsForUser(', SQLSTATE, ').';
        RESIGNAL;
END;
go
GRANT EXECUTE ON ZVAdminGroup.UpdateSearchTermsForUser TO ZVUserGroup;
go
