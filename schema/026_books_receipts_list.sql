-- The taxpayers' receipts list of every year shows every receipt of the
-- office in its own order: account, taxpayer, booking date, receipt number.
-- Walking this index in that order gives the list's first rows at once and
-- the rest as they are read, where a sort would wait for the last receipt.
CREATE INDEX "seto_list_idx" ON "seto" (PEND, PAD, PJK, AYT, JEN, NOPOK, THSET, BLSET, HRSET, NOSSP);
