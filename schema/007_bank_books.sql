-- The bank's validation and the treasurer's books.
--
-- The receipts books place a receipt by its booking date as one number,
-- THSET * 10000 + BLSET * 100 + HRSET (240305 for 5 March 2024), so that a
-- range of days is a range of numbers. The database computes it from the date
-- columns, for the rows of every writer and the rows an office brings along;
-- a book writes the expression exactly as it stands here, so that the index
-- serves it on both engines.
CREATE INDEX "seto_tglkunci_idx" ON "seto" ((THSET * 10000 + BLSET * 100 + HRSET));

-- Land and building acquisition duty: the return table "spttb", made from the
-- common layout of the return tables ("sptlayout", see 003_returns.sql), with
-- the land and building areas in square metres, the sale, assessed and market
-- values, and the six parts of the tax-object number.
CREATE TABLE "spttb" AS SELECT * FROM "sptlayout" WHERE 1 = 0;

ALTER TABLE "spttb" ADD COLUMN LUAST NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN LUASB NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN NJOPT NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN NJPBB NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN NIPASAR NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN NOP1 VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOP2 VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOP3 VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOP4 VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOP5 VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOP6 VARCHAR(10);

-- The key (one return per taxpayer, period, day and location, as payments
-- and books find it), the period, the entry and payment dates, and the
-- document numbers of assessment and payment.
CREATE UNIQUE INDEX "spttb_key" ON "spttb" (NOPOK, THP, BLP, COALESCE(HRP, 0), COALESCE(KE, 0));
CREATE INDEX "spttb_period_idx" ON "spttb" (THP, BLP);
CREATE INDEX "spttb_entry_idx" ON "spttb" (THESPT, BLESPT, HRESPT);
CREATE INDEX "spttb_setor_idx" ON "spttb" (THSSP, BLSSP, HRSSP);
CREATE INDEX "spttb_noskp_idx" ON "spttb" (NOSKP);
CREATE INDEX "spttb_nossp_idx" ON "spttb" (NOSSP);
