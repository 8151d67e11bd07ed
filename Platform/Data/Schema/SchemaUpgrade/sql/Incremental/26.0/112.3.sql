{# The plan type of student loans, set from the flag that it refines. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD plan_Type_For_Student_Loan SMALLINT NOT NULL DEFAULT 0;
go

BEGIN
    UPDATE ZVAdminGroup.es_employee_tax
       SET plan_Type_For_Student_Loan = 1
     WHERE is_subject_to_collection_student_loans_bool = 1;
EXCEPTION
    WHEN OTHERS THEN
END;
go
