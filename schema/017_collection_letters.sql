-- The five-year reminder letters take the rows assessed within five years:
-- the assessment year of every return table. (The taxpayer and the tax year
-- are read through each table's key and period indexes; the underpayment
-- receipts of a return through "seto_wp_idx", taxpayer and tax year first.)
CREATE INDEX "sptht_thskp_idx" ON "sptht" (THSKP);
CREATE INDEX "sptrm_thskp_idx" ON "sptrm" (THSKP);
CREATE INDEX "spthi_thskp_idx" ON "spthi" (THSKP);
CREATE INDEX "sptpk_thskp_idx" ON "sptpk" (THSKP);
CREATE INDEX "sptbr_thskp_idx" ON "sptbr" (THSKP);
CREATE INDEX "sptibt_thskp_idx" ON "sptibt" (THSKP);
CREATE INDEX "spttb_thskp_idx" ON "spttb" (THSKP);
