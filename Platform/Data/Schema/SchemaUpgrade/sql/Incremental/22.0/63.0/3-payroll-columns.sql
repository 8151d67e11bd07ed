{# The Canadian and UK columns of the payroll tables. #}
{% from 'Macros/tables.sql' import add_columns %}

{% call add_columns('es_employee') %}
    employee_number              VARCHAR(25) NULL
    social_insurance_number      VARCHAR(14) NULL
    employee_ocupation           VARCHAR(36) NULL
    employee_ROE_code            SMALLINT    NOT NULL DEFAULT 0
    last_check_view              SMALLINT    NULL
    national_insurance_number    VARCHAR(15) NULL
    employee_sex                 SMALLINT    NULL
    employee_title_type          SMALLINT    NULL
    payment_method               SMALLINT    NULL
    employee_marital_status_type SMALLINT    NOT NULL DEFAULT 0
{% endcall %}

{% call add_columns('es_employee_payroll') %}
    vacation_hours_rate_money                             NUMERIC(20,5) NULL
    vacation_accrued_money                                NUMERIC(20,5) NULL
    vacation_limit_money                                  NUMERIC(20,5) NULL
    vacation_used_money                                   NUMERIC(20,5) NULL
    sick_leave_title                                      VARCHAR(24)   NULL
    advance_pay_balance_amt                               NUMERIC(20,5) NULL
    is_P45_part1_filed_bool                               BIT           NOT NULL DEFAULT 0
    P45_part1_file_date                                   DATE          NULL
    is_P45_part3_filed_bool                               BIT           NOT NULL DEFAULT 0
    P45_part3_file_date                                   DATE          NULL
    is_P46_filed_bool                                     BIT           NOT NULL DEFAULT 0
    P46_file_date                                         DATE          NULL
    prior_employment_HMRC_form_type                       SMALLINT      NULL
    prior_employment_HMRC_office_number                   VARCHAR(5)    NULL
    prior_employment_employer_paye_reference              VARCHAR(12)   NULL
    prior_employment_tax_code_at_leaving                  VARCHAR(10)   NULL
    is_prior_employment_week1_month1_bool                 BIT           NOT NULL DEFAULT 0
    prior_employment_week_number                          SMALLINT      NULL
    prior_employment_month_number                         SMALLINT      NULL
    prior_employment_week_or_month                        SMALLINT      NULL
    prior_employment_P46_statement_type                   SMALLINT      NULL
    is_prior_employment_no_pay_between_start_and_EOY_bool BIT           NOT NULL DEFAULT 0
    prior_employment_end_date                             DATE          NULL
    prior_employment_pay                                  NUMERIC(20,5) NULL
    prior_employment_tax                                  NUMERIC(20,5) NULL
    P45_prior_employment_end_date                         DATE          NULL
    P45_prior_employment_pay                              NUMERIC(20,5) NULL
    P45_prior_employment_tax                              NUMERIC(20,5) NULL
    P45P46_collection_of_student_loans_bool               BIT           NOT NULL DEFAULT 0
    P11_prior_employment_tax                              NUMERIC(20,5) NULL
    prior_employment_adjustment_HMRC_form_type            SMALLINT      NULL
    is_in_trade_dispute_bool                              BIT           NOT NULL DEFAULT 0
    tax_period                                            SMALLINT      NULL
    tax_refund_not_paid_amt                               NUMERIC(20,5) NULL
    spp_match_date_notified_date                          DATE          NULL
    spp_child_expected_date                               DATE          NULL
    spp_child_placed_date                                 DATE          NULL
    spp_notify_leave_start_date                           DATE          NULL
    spp_stop_date                                         DATE          NULL
    sap_match_date_notified_date                          DATE          NULL
    sap_child_expected_date                               DATE          NULL
    sap_child_placed_date                                 DATE          NULL
    sap_notify_leave_start_date                           DATE          NULL
    sap_stop_date                                         DATE          NULL
    smp_baby_due_date                                     DATE          NULL
    smp_baby_born_date                                    DATE          NULL
    smp_stillbirth_bool                                   BIT           NOT NULL DEFAULT 0
    ssp_entitled_in_last_piw_bool                         BIT           NOT NULL DEFAULT 0
    sxp_paid_on_leave_bool                                BIT           NOT NULL DEFAULT 0
    smp_maternity_not_begin_sunday_bool                   BIT           NOT NULL DEFAULT 0
    ssp_user_override_average_earnings_bool               BIT           NOT NULL DEFAULT 0
    spp_leave_is_adoption_bool                            BIT           NOT NULL DEFAULT 0
    spp_stillbirth_bool                                   BIT           NOT NULL DEFAULT 0
    smp_notify_leave_start_date                           DATE          NULL
    smp_stop_date                                         DATE          NULL
    smp_weeks_paid_at_max_rate                            SMALLINT      NULL
    smp_last_payment_date                                 DATE          NULL
    sxp_historical_weeks_paid                             SMALLINT      NULL
    sxp_historical_kit_days_taken                         SMALLINT      NULL
    smp_current_kit_days_taken                            SMALLINT      NULL
    sxp_historical_end_last_payment_date                  DATE          NULL
    sxp_historical_average_earnings_used_amt              NUMERIC(20,5) NULL
    smp_current_weeks_paid                                SMALLINT      NULL
    ssp_waiting_days_served                               SMALLINT      NULL
    ssp_amount_paid_this_employment                       NUMERIC(20,5) NULL
    ssp_bf220_date                                        DATE          NULL
    ssp_last_day_entitlement_date                         DATE          NULL
    ssp_amount_paid_previous_employment                   NUMERIC(20,5) NULL
    ssp_starting_date_of_first_pattern                    DATE          NULL
    ssp_end_last_piw_date                                 DATE          NULL
    ssp_historical_waiting_days_served                    SMALLINT      NULL
    ssp_historical_amount_paid_this_employment            NUMERIC(20,5) NULL
    ssp_historical_end_last_piw_date                      DATE          NULL
    ssp_three_year_maximum_date                           DATE          NULL
    ssp_start_last_piw_date                               DATE          NULL
    sap_current_weeks_paid                                SMALLINT      NULL
    spp_current_weeks_paid                                SMALLINT      NULL
    spp_baby_born_date                                    DATE          NULL
    spp_baby_due_date                                     DATE          NULL
    spp_last_payment_date                                 DATE          NULL
    sap_last_payment_date                                 DATE          NULL
    sxp_historical_leave_type                             SMALLINT      NULL
    bank_account_name                                     VARCHAR(42)   NULL
    sort_code                                             VARCHAR(9)    NULL
    bank_account_number                                   VARCHAR(21)   NULL
    bank_name                                             VARCHAR(42)   NULL
    building_society_roll_number                          VARCHAR(36)   NULL
    bacs_reference_number                                 VARCHAR(10)   NULL
    bacs_bank_address_line1                               VARCHAR(42)   NULL
    bacs_bank_address_line2                               VARCHAR(42)   NULL
    bacs_bank_address_line3                               VARCHAR(42)   NULL
    bacs_bank_address_line4                               VARCHAR(42)   NULL
    is_last_cheque_holiday_pay_bool                       BIT           NOT NULL DEFAULT 0
{% endcall %}

{% call add_columns('es_employee_payroll_item') %}
    id_number           INTEGER       NULL
    from_date           DATE          NULL
    to_date             DATE          NULL
    last_pay_date       DATE          NULL
    amount_paid_to_date NUMERIC(20,5) NULL
    amount_to_be_paid   NUMERIC(20,5) NULL
    stop_date           DATE          NULL
    has_been_paid       SMALLINT      NOT NULL DEFAULT 0
{% endcall %}

{% call add_columns('es_employee_tax') %}
    province_lived_type                          SMALLINT      NULL
    province_worked_type                         SMALLINT      NOT NULL DEFAULT 0
    td1_claim_amt                                NUMERIC(20,5) NULL
    quebec_tax_claim_amt                         NUMERIC(20,5) NULL
    ei_employer_factor                           NUMERIC(20,5) NULL
    annual_hd_zone_deduction_amt                 NUMERIC(20,5) NULL
    number_of_dependents                         SMALLINT      NULL
    is_subject_to_ei_bool                        BIT           NOT NULL DEFAULT 0
    is_subject_to_cpp_bool                       BIT           NOT NULL DEFAULT 0
    is_subject_to_quebec_tax_bool                BIT           NOT NULL DEFAULT 0
    is_subject_to_qpp_bool                       BIT           NOT NULL DEFAULT 0
    is_subject_to_qpip_bool                      BIT           NOT NULL DEFAULT 0
    quebec_additional_tax_amt                    NUMERIC(20,5) NULL
    is_subject_to_qhsf_bool                      BIT           NOT NULL DEFAULT 0
    is_subject_to_cnt_bool                       BIT           NOT NULL DEFAULT 0
    employee_tax_code                            VARCHAR(10)   NULL
    employee_national_insurance_code             SMALLINT      NOT NULL DEFAULT 0
    tax_code_date                                DATE          NULL
    national_insurance_code_date                 DATE          NULL
    is_company_director_bool                     BIT           NOT NULL DEFAULT 0
    is_subject_to_collection_student_loans_bool  BIT           NOT NULL DEFAULT 0
    qualifies_for_working_family_tax_credit_bool BIT           NOT NULL DEFAULT 0
    qualifies_for_Scottish_variable_rate_bool    BIT           NOT NULL DEFAULT 0
    is_NI_code_changed_bool                      BIT           NOT NULL DEFAULT 0
    scheme_contracted_out_number                 VARCHAR(10)   NULL
{% endcall %}

{% call add_columns('es_liability_adjust_header') %}
    does_employer_qualify_for_SER_bool BIT      NOT NULL DEFAULT 0
    ni_code                            SMALLINT NULL
    ni_earnings                        INTEGER  NULL
    ni_LEL_wage_base                   INTEGER  NULL
    ni_LEL_contribution                INTEGER  NULL
    ni_UAP_Amount                      INTEGER  NULL
{% endcall %}

{% call add_columns('es_liability_adjust_lineitem') %}
    is_ZV_calculated_bool BIT NOT NULL DEFAULT 0
{% endcall %}

{% call add_columns('es_liability_payment_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
    employee_Id            INTEGER       NULL
    emp_Pay_Item_Id_Num    INTEGER       NULL
{% endcall %}

{% call add_columns('es_paycheck_header') %}
    is_new_bonus_calculation           SMALLINT      NOT NULL DEFAULT 0
    estimated_annual_earnings          INTEGER       NULL
    vacation_accrued_money             NUMERIC(20,5) NULL
    is_director_bool                   BIT           NOT NULL DEFAULT 0
    is_holiday_pay_bool                BIT           NOT NULL DEFAULT 0
    is_SSP_entitled_bool               BIT           NOT NULL DEFAULT 0
    is_SXP_paid_on_leave_bool          BIT           NOT NULL DEFAULT 0
    pay_method                         SMALLINT      NULL
    is_using_NIC_annual_method         BIT           NOT NULL DEFAULT 0
    tax_code                           VARCHAR(10)   NULL
    ni_code                            SMALLINT      NULL
    tax_code_date                      DATE          NULL
    ni_code_date                       DATE          NULL
    tax_period                         SMALLINT      NULL
    ni_earnings                        INTEGER       NULL
    gross_pay                          INTEGER       NULL
    gross_pay_to_date                  INTEGER       NULL
    pay_adjust_to_date                 INTEGER       NULL
    tax_due_to_date                    INTEGER       NULL
    regulatory_limit                   INTEGER       NULL
    tax_deducted                       INTEGER       NULL
    scheme_contracted_out_number       VARCHAR(10)   NULL
    ni_LEL_wage_base                   INTEGER       NULL
    ni_LEL_contribution                INTEGER       NULL
    ni_UAP_Amount                      INTEGER       NULL
    number_holiday_periods_in_52       INTEGER       NULL
    SSP_waiting_days                   SMALLINT      NULL
    SSP_weeks_paid                     NUMERIC(20,5) NULL
    SSP_start_last_PIW_date            DATE          NULL
    SSP_end_last_PIW_date              DATE          NULL
    SSP_3Years_SSP_control_date        DATE          NULL
    SMP_current_weeks_paid             SMALLINT      NULL
    SMP_current_kit_days_taken         SMALLINT      NULL
    SMP_weeks_paid_at_max_rate         SMALLINT      NULL
    SAP_current_weeks_paid             SMALLINT      NULL
    SPP_current_weeks_paid             SMALLINT      NULL
    is_SXP_componsation_separated_bool BIT           NOT NULL DEFAULT 0
    number_holiday_pay_periods         INTEGER       NULL
    calculation_date                   DATE          NULL
{% endcall %}

{% call add_columns('es_paycheck_lineitem') %}
    is_suspense_bool                      BIT           NOT NULL DEFAULT 0
    is_virtual_pay_type_bool              BIT           NOT NULL DEFAULT 0
    previous_bonus_amount                 NUMERIC(20,5) NULL
    is_ZV_calculated_bool                 BIT           NOT NULL DEFAULT 0
    SxP_user_action                       SMALLINT      NULL
    emp_Pay_Item_Id_Num                   INTEGER       NULL
    SSP_last_pattern_fraction             INTEGER       NULL
    SSP_days_paid_with_last_pattern       INTEGER       NULL
    SSP_amount_paid_with_last_pattern     NUMERIC(20,5) NULL
    normal_deduction_rate_carry_forward   NUMERIC(20,5) NULL
    protected_earnings_rate_carry_forward NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('es_payroll_item') %}
    affect_federal_tax_bool             BIT      NOT NULL DEFAULT 0
    affect_CPP_bool                     BIT      NOT NULL DEFAULT 0
    affect_UI_bool                      BIT      NOT NULL DEFAULT 0
    affect_Quebec_tax_bool              BIT      NOT NULL DEFAULT 0
    affect_QPP_bool                     BIT      NOT NULL DEFAULT 0
    is_insurable_earnings_tracking_bool BIT      NOT NULL DEFAULT 0
    is_insurable_hours_tracking_bool    BIT      NOT NULL DEFAULT 0
    is_reporting_period_tracking_bool   BIT      NOT NULL DEFAULT 0
    affect_QPIP_bool                    BIT      NOT NULL DEFAULT 0
    affect_QHSF_bool                    BIT      NOT NULL DEFAULT 0
    affect_CNT_bool                     BIT      NOT NULL DEFAULT 0
    affect_NIC_bool                     BIT      NOT NULL DEFAULT 0
    affect_attachment_bool              BIT      NOT NULL DEFAULT 0
    is_pension_item_bool                BIT      NOT NULL DEFAULT 0
    attachment_type                     SMALLINT NOT NULL DEFAULT 0
{% endcall %}
