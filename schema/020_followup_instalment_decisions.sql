-- Instalment decisions on the hotel, restaurant, entertainment and parking
-- returns: a decision number NOANG is issued once per table and year. The
-- schedule's rows ("angsur") are found by their key (NOPOK, THP, BLP, KE), a
-- paid instalment's order by the orders' taxpayer and period index.
CREATE UNIQUE INDEX "sptht_noang_key" ON "sptht" (THP, NOANG) WHERE NOANG > 0;
CREATE UNIQUE INDEX "sptrm_noang_key" ON "sptrm" (THP, NOANG) WHERE NOANG > 0;
CREATE UNIQUE INDEX "spthi_noang_key" ON "spthi" (THP, NOANG) WHERE NOANG > 0;
CREATE UNIQUE INDEX "sptpk_noang_key" ON "sptpk" (THP, NOANG) WHERE NOANG > 0;
