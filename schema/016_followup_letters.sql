-- Follow-up letters on a return: the overpayment assessments (SKPDLB) in a
-- table of their own, and the keys and indexes of the letters that a return
-- row carries in its own column families (underpayment assessment NOKB, nil
-- assessment NONI, instalment decision NOANG; see 003_returns.sql).

-- One overpayment assessment per taxpayer, tax period (THP, BLP and the day
-- HRP of a one-day return, 0 or empty for a monthly one) and tax kind (AYT).
-- The period, location, group and account are those of the return row it was
-- made for. Dates are three columns (year minus 2000, month, day): TLB the
-- day the row was made, LB the letter, BLB its due date, PER the audit.
-- SPTLBAWAL and SPTLBAKHIR are the first and last month the audit covered.
-- RPLB = TERBAYAR - (PAJAKP + BULB + NALB); the penalty ADLB is kept apart.
CREATE TABLE "reflebihbayar" (
    REFLEBIHBAYAR_NOPOK INTEGER NOT NULL,
    REFLEBIHBAYAR_THP INTEGER NOT NULL,
    REFLEBIHBAYAR_BLP INTEGER NOT NULL,
    REFLEBIHBAYAR_HRP INTEGER,
    REFLEBIHBAYAR_KE INTEGER,
    REFLEBIHBAYAR_GOL INTEGER,
    REFLEBIHBAYAR_PEND INTEGER,
    REFLEBIHBAYAR_PAD INTEGER,
    REFLEBIHBAYAR_PJK INTEGER,
    REFLEBIHBAYAR_AYT INTEGER NOT NULL,
    REFLEBIHBAYAR_JEN INTEGER,
    REFLEBIHBAYAR_THTLB INTEGER, REFLEBIHBAYAR_BLTLB INTEGER, REFLEBIHBAYAR_HRTLB INTEGER,
    REFLEBIHBAYAR_NOLB INTEGER,
    REFLEBIHBAYAR_THLB INTEGER, REFLEBIHBAYAR_BLLB INTEGER, REFLEBIHBAYAR_HRLB INTEGER,
    REFLEBIHBAYAR_THBLB INTEGER, REFLEBIHBAYAR_BLBLB INTEGER, REFLEBIHBAYAR_HRBLB INTEGER,
    REFLEBIHBAYAR_THPER INTEGER, REFLEBIHBAYAR_BLPER INTEGER, REFLEBIHBAYAR_HRPER INTEGER,
    REFLEBIHBAYAR_NOPER VARCHAR(30),
    REFLEBIHBAYAR_SPTLBAWAL INTEGER,
    REFLEBIHBAYAR_SPTLBAKHIR INTEGER,
    REFLEBIHBAYAR_TERBAYAR NUMERIC(18,2),
    REFLEBIHBAYAR_PAJAKP NUMERIC(18,2),
    REFLEBIHBAYAR_BULB NUMERIC(18,2),
    REFLEBIHBAYAR_NALB NUMERIC(18,2),
    REFLEBIHBAYAR_ADLB NUMERIC(18,2),
    REFLEBIHBAYAR_RPLB NUMERIC(18,2)
);
CREATE UNIQUE INDEX "reflebihbayar_key" ON "reflebihbayar"
    (REFLEBIHBAYAR_NOPOK, REFLEBIHBAYAR_THP, REFLEBIHBAYAR_BLP, COALESCE(REFLEBIHBAYAR_HRP, 0), REFLEBIHBAYAR_AYT);
-- A letter number is issued once per tax kind and year.
CREATE UNIQUE INDEX "reflebihbayar_nolb_key" ON "reflebihbayar" (REFLEBIHBAYAR_AYT, REFLEBIHBAYAR_THP, REFLEBIHBAYAR_NOLB)
    WHERE REFLEBIHBAYAR_NOLB > 0;
-- The list of the letters of a day, month or year.
CREATE INDEX "reflebihbayar_tgllb_idx" ON "reflebihbayar" (REFLEBIHBAYAR_THLB, REFLEBIHBAYAR_BLLB, REFLEBIHBAYAR_HRLB);

-- On every return table: an underpayment assessment number and a nil
-- assessment number are issued once per table and year; the lists of the
-- underpayment assessments, the nil assessments and the instalment decisions
-- select by their issue dates.
CREATE UNIQUE INDEX "sptht_nokb_key" ON "sptht" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptht_noni_key" ON "sptht" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptht_tglkb_idx" ON "sptht" (THKB, BLKB, HRKB);
CREATE INDEX "sptht_tglni_idx" ON "sptht" (THNI, BLNI, HRNI);
CREATE INDEX "sptht_tglang_idx" ON "sptht" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "sptrm_nokb_key" ON "sptrm" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptrm_noni_key" ON "sptrm" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptrm_tglkb_idx" ON "sptrm" (THKB, BLKB, HRKB);
CREATE INDEX "sptrm_tglni_idx" ON "sptrm" (THNI, BLNI, HRNI);
CREATE INDEX "sptrm_tglang_idx" ON "sptrm" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "spthi_nokb_key" ON "spthi" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "spthi_noni_key" ON "spthi" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "spthi_tglkb_idx" ON "spthi" (THKB, BLKB, HRKB);
CREATE INDEX "spthi_tglni_idx" ON "spthi" (THNI, BLNI, HRNI);
CREATE INDEX "spthi_tglang_idx" ON "spthi" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "sptpk_nokb_key" ON "sptpk" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptpk_noni_key" ON "sptpk" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptpk_tglkb_idx" ON "sptpk" (THKB, BLKB, HRKB);
CREATE INDEX "sptpk_tglni_idx" ON "sptpk" (THNI, BLNI, HRNI);
CREATE INDEX "sptpk_tglang_idx" ON "sptpk" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "sptbr_nokb_key" ON "sptbr" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptbr_noni_key" ON "sptbr" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptbr_tglkb_idx" ON "sptbr" (THKB, BLKB, HRKB);
CREATE INDEX "sptbr_tglni_idx" ON "sptbr" (THNI, BLNI, HRNI);
CREATE INDEX "sptbr_tglang_idx" ON "sptbr" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "sptibt_nokb_key" ON "sptibt" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptibt_noni_key" ON "sptibt" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptibt_tglkb_idx" ON "sptibt" (THKB, BLKB, HRKB);
CREATE INDEX "sptibt_tglni_idx" ON "sptibt" (THNI, BLNI, HRNI);
CREATE INDEX "sptibt_tglang_idx" ON "sptibt" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "spttb_nokb_key" ON "spttb" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "spttb_noni_key" ON "spttb" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "spttb_tglkb_idx" ON "spttb" (THKB, BLKB, HRKB);
CREATE INDEX "spttb_tglni_idx" ON "spttb" (THNI, BLNI, HRNI);
CREATE INDEX "spttb_tglang_idx" ON "spttb" (THANG, BLANG, HRANG);
CREATE UNIQUE INDEX "sptre_nokb_key" ON "sptre" (THP, NOKB) WHERE NOKB > 0;
CREATE UNIQUE INDEX "sptre_noni_key" ON "sptre" (THP, NONI) WHERE NONI > 0;
CREATE INDEX "sptre_tglkb_idx" ON "sptre" (THKB, BLKB, HRKB);
CREATE INDEX "sptre_tglni_idx" ON "sptre" (THNI, BLNI, HRNI);
CREATE INDEX "sptre_tglang_idx" ON "sptre" (THANG, BLANG, HRANG);
