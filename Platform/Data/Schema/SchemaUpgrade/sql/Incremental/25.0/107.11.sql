{# Lets recursive queries go deeper. #}
BEGIN
    SET OPTION PUBLIC.max_recursive_iterations = 10000;
EXCEPTION
    WHEN OTHERS THEN
END;
go
