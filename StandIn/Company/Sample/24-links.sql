-- Which transaction fulfils or settles which. A settlement is recorded from both ends.

INSERT INTO ZVAdminGroup.abmc_transaction_link
    (link_id, link_type, transaction_id, target_1_id, transaction_1_view,
     transaction_2_id, target_2_id, transaction_2_view, transaction_date, amount_amt, amount_qnty, is_secondary_bool)
VALUES
    -- Purchase order to the goods received.
    (1,  15, 3,  31,  17, 4,  41,  9,  '2005-01-05', NULL, 10,   0),
    (2,  15, 3,  32,  17, 4,  42,  9,  '2005-01-05', NULL, 4,    0),
    (3,  15, 3,  32,  17, 22, 221, 19, '2005-03-07', NULL, 1,    0),
    -- Sales order to invoice.
    (4,  20, 8,  81,  27, 9,  91,  4,  '2005-01-20', NULL, 1,    0),
    -- Invoice and payment; deposit and payment.
    (5,  4,  9,  90,  4,  10, 101, 7,  '2005-01-28', 530,  NULL, 0),
    (6,  4,  10, 101, 7,  9,  90,  4,  '2005-01-28', -530, NULL, 1),
    (7,  9,  11, 111, 2,  10, 100, 7,  '2005-01-31', -530, NULL, 0),
    (8,  9,  10, 100, 7,  11, 111, 2,  '2005-01-31', 530,  NULL, 1),
    -- Bills and their credit, check and card payment.
    (9,  8,  4,  40,  9,  12, 120, 12, '2005-02-04', -40,  NULL, 0),
    (10, 8,  12, 120, 12, 4,  40,  9,  '2005-02-04', 40,   NULL, 1),
    (11, 6,  4,  40,  9,  13, 131, 14, '2005-02-04', -840, NULL, 0),
    (12, 6,  13, 131, 14, 4,  40,  9,  '2005-02-04', 840,  NULL, 1),
    (13, 7,  14, 140, 9,  15, 151, 15, '2005-02-10', -135, NULL, 0),
    (14, 7,  15, 151, 15, 14, 140, 9,  '2005-02-10', 135,  NULL, 1),
    -- Invoice and credit memo.
    (15, 3,  16, 160, 4,  17, 170, 6,  '2005-02-18', 75,   NULL, 0),
    (16, 3,  17, 170, 6,  16, 160, 4,  '2005-02-18', -75,  NULL, 1)
go
