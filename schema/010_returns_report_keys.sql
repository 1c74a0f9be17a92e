-- What the collection and bookkeeping lists read of every return table.
--
-- The street of a return row: the code of "tabjalan" (KODE), as the
-- advertisement rows keep it in KDJLN. The report panel filters every return
-- table on it; no window of the monthly returns, groundwater or the
-- acquisition duty fills it, so it stays NULL there and a street finds none
-- of their rows.
ALTER TABLE "sptht" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "sptrm" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "spthi" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "sptpk" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "sptbr" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "sptibt" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "spttb" ADD COLUMN KDJLN INTEGER;

-- The further billboard columns that the billboard data cards show as stored.
ALTER TABLE "sptre" ADD COLUMN HARGA NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN JAM NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN FJ NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN ST NUMERIC(18,4);

-- The arrears, receivables and data-card lists read one tax kind's rows of
-- a table, every year or one, grouped or ordered by year and taxpayer: the
-- account parts, then the tax year and the taxpayer.
CREATE INDEX "sptht_kind_year_idx" ON "sptht" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "sptrm_kind_year_idx" ON "sptrm" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "spthi_kind_year_idx" ON "spthi" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "sptpk_kind_year_idx" ON "sptpk" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "sptbr_kind_year_idx" ON "sptbr" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "sptibt_kind_year_idx" ON "sptibt" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "spttb_kind_year_idx" ON "spttb" (PEND, PAD, PJK, AYT, THP, NOPOK);
CREATE INDEX "sptre_kind_year_idx" ON "sptre" (PEND, PAD, PJK, AYT, THP, NOPOK);

-- The billboard due list places a billboard by the last day of its display
-- as one number, THARE * 10000 + BLARE * 100 + HRARE (240305 for 5 March
-- 2024), so that a range of days is a range of numbers; the list writes the
-- expression exactly as it stands here, so that the index serves it on both
-- engines. The billboard arrears list selects a month of issue.
CREATE INDEX "sptre_akhir_idx" ON "sptre" ((THARE * 10000 + BLARE * 100 + HRARE));
CREATE INDEX "sptre_terbit_idx" ON "sptre" (THSKP, BLSKP);
