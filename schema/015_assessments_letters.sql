-- The office's own assessment letters: a letter number stands once per table
-- and tax year among the numbered rows (two workstations issuing from the same
-- proposal cannot both store it), and the letter date is indexed for the
-- reprints by assessment date.
CREATE UNIQUE INDEX "sptre_nouskp_key" ON "sptre" (THP, NOUSKP) WHERE NOUSKP > 0;
CREATE UNIQUE INDEX "spthi_nouskp_key" ON "spthi" (THP, NOUSKP) WHERE NOUSKP > 0;
CREATE UNIQUE INDEX "sptibt_nouskp_key" ON "sptibt" (THP, NOUSKP) WHERE NOUSKP > 0;
CREATE INDEX "sptre_skpdate_idx" ON "sptre" (THSKP, BLSKP, HRSKP);
CREATE INDEX "spthi_skpdate_idx" ON "spthi" (THSKP, BLSKP, HRSKP);
CREATE INDEX "sptibt_skpdate_idx" ON "sptibt" (THSKP, BLSKP, HRSKP);
