// Every row and value is still there after each step, but for what the step is meant to convert or drop.
#include "Tests/Sweeps/Contents.h"
#include "Tests/Sweeps/FilledCompany.h"
#include "Tests/Sweeps/Sweep.h"

namespace Testing {
namespace {

// A change that a step is allowed to make. The test also demands the reverse: an entry whose step
// no longer causes such a change makes it fail, so the list cannot outlive the steps it describes.
struct Intended {
    // Compared with the whole id of the step. A step may have several entries, as 105.0 has, and
    // then each of them must find its change.
    const char* step;
    // Matched against the lines that Changes returns, so it has to begin with their wording, such
    // as "dropped" or "deleted from". Keep it narrow: whatever else it matches in that step is
    // accepted as well.
    const char* pattern;
    // Shown when the pattern matches nothing, to tell what the entry was there for.
    const char* reason;
};

// clang-format off
const std::vector<Intended> kIntended = {
    // Conversions. What they come to is tested with their steps.
    {"0.1", "changed @(abmc_price_level|es_employee_payroll_item|es_payroll_item).company_id", "set to 0, to be made NOT NULL"},
    {"0.20", "changed abmc_customer_user.root_id", "each customer starts as its own root"},
    {"3.0", "changed es_liability_payment_header.transaction_name_type", "copied from the payment's line"},
    {"10.11", "changed abmc_@(*_lineitem|item_user).@(gross|net)_*", "empty amounts are filled from the row's own"},
    {"13.1", "changed abmc_audit_event.event_tms", "a timestamp becomes seconds"},
    {"17.2", "changed abmc_ar_credit_card_payment.@(txn_authorization|recon_funding_query)_*_tms", "timestamps become seconds"},
    {"37.5", "changed abmc_@(bill|check|credit_cardcharge)_lineitem.gross_unit_price_pct", "copied from unit_price_pct"},
    {"75.8", "changed abmc_@(customer|vendor)_user.terms_id", "0 becomes NULL"},
    {"93.1", "changed abmc_price_level_item.@(computed_price_pct|db_modified_tms)", "the price that does not fit the item is cleared"},
    {"94.27", "changed abmc_entitlement.name", "one entitlement is renamed"},
    {"115.2", "changed abmc_entitlement.attributes_id", "one entitlement gets new attributes"},

    // Values that have moved elsewhere
    {"16.1", "dropped *.delete_count", "10.10 has copied them to abmc_edlist_deletecount_map"},
    {"50.10", "dropped abmc_@(check|vendor)_direct_deposit_info", "the step has copied them to the checks and vendors"},
    {"105.0", "dropped perf_performance_counter_data.metric_@(type|value)", "the step has copied them to a table of their own"},

    // Tables that start again empty in a new layout
    {"10.4", "@(deleted from abmc_budget|dropped abmc_budget.edlist_record_id)", "the layout of 10.0"},
    {"26.3", "@(deleted from es_enrollment|dropped es_enrollment.*)", "the enrollments of release 17.0"},
    {"52.0", "dropped abmc_item_site_@(internal|user)", "abmc_item_site takes their place"},
    {"82.6", "@(deleted from|dropped) abmc_price_rule*", "the layout of 82.4"},
    {"86.3", "deleted from mv_search_data", "the next refresh of the search index loads it again"},
    {"88.3", "deleted from es_forms_user", "the layout of 86.2"},

    // What the product no longer uses
    {"0.19", "dropped I_TIMEACT", "retired"},
    {"10.7", "dropped abmc_@(general_journal_header.is_filed_txn|item_user.is_used_on_purchase_trans)", "flags of 10.6, made anew"},
    {"11.0", "dropped abmc_unit_@(area|default.unit_default_id)", "default units are keyed by set and area"},
    {"15.0", "dropped abmc_audit_lineitem.sibling_@(customer_id|employee_id|name|name_type|other_id|vendor_id)", "the header holds that name"},
    {"19.0", "dropped abmc_grouped_items.site_id", "a group's members have no site"},
    {"21.0", "dropped indexing_task_@(component|component_type|composition)", "tasks no longer have components"},
    {"25.1", "dropped es_form.is_submitted_bool", "retired"},
    {"30.1", "dropped data_state", "retired"},
    {"64.0", "dropped abmc_@(estimate|purchase_order)_line_sn", "these forms carry no serial numbers"},
    {"65.1", "dropped abmc_statement_charge_line_sn", "this form carries no serial numbers"},
    {"75.17", "dropped es_@(liability_adjust|paycheck)_lineitem_detail", "withdrawn within their release"},
    {"83.0", "dropped abmc_@(credit_memo|customer_refund)_lineitem.@(original_amount_amt|price_rule_note_id)", "these forms take no price rules"},
    {"83.2", "dropped abmc_price_rule_scope.is_custom_field_bool", "withdrawn within its release"},
    {"86.11", "dropped abmc_@(bill|check|credit_cardcharge)_lineitem.jobtype_id", "withdrawn within its release"},
    {"97.1", "dropped convert_cf_position", "a work table"},
    {"102.0", "deleted from abmc_entitlement", "one entitlement is retired"},
    {"105.0", "dropped perf_performance_counter_event_name.name_type", "retired"},
};
// clang-format on

using NothingLost = Sweep;

// Cheap enough to take every step always.
TEST_P(NothingLost, InAnyStep) {
    // One company goes through all the steps in turn, so each step meets the rows that earlier
    // ones converted and those that were filled in after them.
    Company company = FilledCompany();
    for (const Step& step : AllSteps()) {
        // A step that is not this run's turn is still carried out and filled, because later steps
        // build on its tables and rows. Just the two readings of the contents and their comparison
        // are saved.
        if (!IsMyTurn()) {
            RunAndFill(company, step);
            continue;
        }
        // Has to be read before the step runs, since afterwards the old rows can no longer be had
        // from this company.
        const Contents before = ContentsOf(company);
        Texts losses;
        // The comparison runs inside the callback, between the step and the filling. Done after
        // RunAndFill, it would also report the values that the filling puts into empty columns as
        // changes made by the step.
        RunAndFill(company, step, [&] { losses = Changes(before, ContentsOf(company)); });
        // New rows are no loss. The result is ignored, as a step need not add any.
        Explain(losses, "added to *");
        for (const Intended& intended : kIntended) {
            if (step.id == intended.step) {
                EXPECT_TRUE(Explain(losses, intended.pattern)) << step.id << ", no longer so: " << intended.reason;
            }
        }
        // What no pattern has accounted for is a loss that nobody intended, and is reported with
        // the step that caused it.
        ExpectNone(losses, "step " + step.id);
    }
}

// GoogleTest runs a TEST_P only for a suite that has been instantiated with parameters.
INSTANTIATE_SWEEP(NothingLost);

} // namespace
} // namespace Testing
