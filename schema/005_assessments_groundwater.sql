-- Groundwater tax: the return table "sptibt", one row per taxpayer and month.
-- It is made from the common layout of the return tables ("sptlayout": the
-- return, its assessment, audit, underpayment assessment, payment, tax bill,
-- nil assessment and instalment decision) and adds the groundwater columns:
-- the volume taken and the values of the last tier calculation (the slots 1
-- to 6 are the volume tiers; the columns without a number belong to the
-- layout and are not written).
CREATE TABLE "sptibt" AS SELECT * FROM "sptlayout" WHERE 1 = 0;

ALTER TABLE "sptibt" ADD COLUMN VOLUM NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN VOL NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN HRGA NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NBER NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER1 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER2 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER3 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER4 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER5 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NBER6 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK1 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK2 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK3 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK4 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK5 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NTUK6 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH1 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH2 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH3 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH4 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH5 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NLIH6 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK1 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK2 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK3 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK4 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK5 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NFAK6 NUMERIC(18,6);
ALTER TABLE "sptibt" ADD COLUMN NVOL NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL1 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL2 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL3 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL4 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL5 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NVOL6 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA1 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA2 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA3 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA4 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA5 NUMERIC(18,4);
ALTER TABLE "sptibt" ADD COLUMN NPNA6 NUMERIC(18,4);

-- The key (one return per taxpayer and month), the period that searches and
-- reminders select, the entry and payment dates of the books, and the
-- document numbers of assessment and payment.
CREATE UNIQUE INDEX "sptibt_key" ON "sptibt" (NOPOK, THP, BLP);
CREATE INDEX "sptibt_period_idx" ON "sptibt" (THP, BLP);
CREATE INDEX "sptibt_entry_idx" ON "sptibt" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptibt_setor_idx" ON "sptibt" (THSSP, BLSSP, HRSSP);
CREATE INDEX "sptibt_noskp_idx" ON "sptibt" (NOSKP);
CREATE INDEX "sptibt_nossp_idx" ON "sptibt" (NOSSP);
