-- Billboard guarantees and asset rents: the guarantee orders, the rent rows
-- and the key of the rent orders. The billboard's guarantee date (THANG1,
-- BLANG1, HRANG1) comes with the advertisement returns' columns before this.

-- The guarantee orders: one per billboard row, in the layout of the counter's
-- payment orders, which the bank's teller books like them. The key is the
-- billboard row's: taxpayer, year, month and day (0 for a permanent
-- billboard's yearly row) and location.
CREATE TABLE "jabpd" AS SELECT * FROM "setbpd" WHERE 1 = 0;
CREATE UNIQUE INDEX "jabpd_key" ON "jabpd" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KEP, 0));
CREATE INDEX "jabpd_tglsetor_idx" ON "jabpd" (THSET, BLSET, HRSET);

-- The asset rents: one row per billboard row, made as a copy of it, so it
-- holds every column of "sptre" (a test compares the two tables), and the
-- rent: base price per m², rent date, the two indices, the relief, the rent
-- and the rented days of a rent without auction.
CREATE TABLE "sptaset" AS SELECT * FROM "sptre" WHERE 1 = 0;
ALTER TABLE "sptaset" ADD COLUMN HDASET NUMERIC(18,2);
ALTER TABLE "sptaset" ADD COLUMN THASET INTEGER;
ALTER TABLE "sptaset" ADD COLUMN BLASET INTEGER;
ALTER TABLE "sptaset" ADD COLUMN HRASET INTEGER;
ALTER TABLE "sptaset" ADD COLUMN IDASETS NUMERIC(9,4);
ALTER TABLE "sptaset" ADD COLUMN IDASETK NUMERIC(9,4);
ALTER TABLE "sptaset" ADD COLUMN PCRINGANASET NUMERIC(9,4);
ALTER TABLE "sptaset" ADD COLUMN RPRINGANASET NUMERIC(18,2);
ALTER TABLE "sptaset" ADD COLUMN RPASET NUMERIC(18,2);
ALTER TABLE "sptaset" ADD COLUMN JUMHRASET INTEGER;
CREATE UNIQUE INDEX "sptaset_key" ON "sptaset" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KE, 0));
CREATE INDEX "sptaset_noskp_idx" ON "sptaset" (NOSKP);

-- The rent orders in "setbpd": one per rent row (AYT 23, payment kind J).
-- The key stops a second order of the same rent that two clerks validate at
-- once; the other orders of the table are not concerned.
CREATE UNIQUE INDEX "setbpd_sewaaset_key" ON "setbpd" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0),
                                                       COALESCE(KEP, 0)) WHERE AYT = 23 AND KDTAG = 'J';
