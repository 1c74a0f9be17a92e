-- The guarantee and asset-rent lists filter the billboard rows by their
-- guarantee date and the rent rows by tax period and rent date; the taxpayer
-- is the first column of both tables' keys.
CREATE INDEX "sptre_tglang1_idx" ON "sptre" (THANG1, BLANG1, HRANG1);
CREATE INDEX "sptaset_period_idx" ON "sptaset" (THP, BLP);
CREATE INDEX "sptaset_tglaset_idx" ON "sptaset" (THASET, BLASET, HRASET);
