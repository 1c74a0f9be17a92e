-- The payment orders and receipts of one taxpayer's year and account.
--
-- The bank's search for a counter order (the taxpayer, the year, the account
-- and the day it was paid) and the payment's look-ups of what a paid row or an
-- underpayment assessment booked name the taxpayer, the year and the account
-- together. The embedded engine keeps no statistics of its tables: it takes
-- the account index for them (five columns named against two of the
-- taxpayer index) and reads every order of the tax in the office, tens of
-- thousands after a few years. These indexes lead with the taxpayer and the
-- year and name the account, so both engines find the few rows at once.
CREATE INDEX "setbpd_wp_ayat_idx" ON "setbpd" (NOPOK, THP, PEND, PAD, PJK, AYT, JEN, BLP);
CREATE INDEX "seto_wp_ayat_idx" ON "seto" (NOPOK, THP, PEND, PAD, PJK, AYT, JEN, BLP);
