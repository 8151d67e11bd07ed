{# The view of 26.2 and 26.10: a customer's balance with those of its jobs, five levels down.
   A format text: each %s takes the owner and a point, or nothing. #}
-- name: kCustomerTotalBalance
AS
WITH RECURSIVE parent (customer_id_root, customer_id, balance, parent_id, sublevel, nesting_level) AS (
    SELECT cu.customer_id,
           cu.customer_id,
           ci.end_balance_amt,
           cu.parent_id,
           cu.sublevel,
           CAST(0 AS INTEGER)
    FROM %sabmc_customer_user cu
    INNER JOIN %sabmc_customer_internal ci ON ci.customer_id = cu.customer_id
    UNION ALL
    SELECT p.customer_id_root,
           cu.customer_id,
           ci.end_balance_amt,
           cu.parent_id,
           cu.sublevel,
           p.nesting_level + 1
    FROM parent p
    INNER JOIN %sabmc_customer_user cu ON cu.parent_id = p.customer_id
    INNER JOIN %sabmc_customer_internal ci ON ci.customer_id = cu.customer_id
    WHERE cu.parent_id <> cu.customer_id
      AND p.nesting_level < 5
)
SELECT customer_id_root,
       SUM(balance) AS total_balance
FROM parent
GROUP BY customer_id_root
go
