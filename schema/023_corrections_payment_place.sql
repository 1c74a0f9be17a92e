-- The payment orders and receipts of one return row: its taxpayer, period,
-- day and location, as the administrator's corrections and their button
-- states look them up for every row the clerk moves to.
CREATE INDEX "setbpd_row_idx" ON "setbpd" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KEP, 0));
CREATE INDEX "seto_row_idx" ON "seto" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KEP, 0));
