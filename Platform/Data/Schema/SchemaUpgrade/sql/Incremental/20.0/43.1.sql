{# A placeholder. #}
/* This statement changes nothing.
   When the database is unloaded, the server attaches the comment block above
   the first incremental statement to the procedure that the statement creates.
   A first statement that creates no procedure keeps that block
   out of the generated schema script. */

SELECT 1;
go
