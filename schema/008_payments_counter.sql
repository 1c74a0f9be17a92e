-- The rest of the treasurer's counter: the advertisement return table that the
-- advertisement payments pay, the backup of replaced receipts and the
-- treasurer's deposit vouchers.

-- Advertisement tax: the return table "sptre", made from the common layout of
-- the return tables ("sptlayout") like the other return tables. A row is one
-- advertisement of a taxpayer: a permanent billboard's row is yearly (BLP and
-- HRP 0 or empty), an incidental or other-media row carries the month and the
-- day of its period. KE is the location number of the advertisement, KDRE its
-- kind: "T" permanent billboard, "I" incidental billboard, the other media
-- their own letters.
CREATE TABLE "sptre" AS SELECT * FROM "sptlayout" WHERE 1 = 0;

-- The billboard: kind, count and size, the location scores and their weights,
-- the strategic value, base price and rental value, the display period, the
-- permit, the street and the texts of the advertisement.
ALTER TABLE "sptre" ADD COLUMN KDRE VARCHAR(1);
ALTER TABLE "sptre" ADD COLUMN JUMREK INTEGER;
ALTER TABLE "sptre" ADD COLUMN PANJANG NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN LEBAR NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN LUAS NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN NAIK VARCHAR(20);
ALTER TABLE "sptre" ADD COLUMN KAW NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN IDX NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN SP NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN KAWPC NUMERIC(9,4);
ALTER TABLE "sptre" ADD COLUMN SPPC NUMERIC(9,4);
ALTER TABLE "sptre" ADD COLUMN NITI NUMERIC(18,4);
ALTER TABLE "sptre" ADD COLUMN NISEWA NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN JUHR INTEGER;
ALTER TABLE "sptre" ADD COLUMN PCRINGAN NUMERIC(9,4);
ALTER TABLE "sptre" ADD COLUMN RPRINGAN NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN "nilaikontrak" VARCHAR(30);
ALTER TABLE "sptre" ADD COLUMN THMRE INTEGER;
ALTER TABLE "sptre" ADD COLUMN BLMRE INTEGER;
ALTER TABLE "sptre" ADD COLUMN HRMRE INTEGER;
ALTER TABLE "sptre" ADD COLUMN THARE INTEGER;
ALTER TABLE "sptre" ADD COLUMN BLARE INTEGER;
ALTER TABLE "sptre" ADD COLUMN HRARE INTEGER;
ALTER TABLE "sptre" ADD COLUMN NOIZIN VARCHAR(50);
ALTER TABLE "sptre" ADD COLUMN THIZIN INTEGER;
ALTER TABLE "sptre" ADD COLUMN BLIZIN INTEGER;
ALTER TABLE "sptre" ADD COLUMN HRIZIN INTEGER;
ALTER TABLE "sptre" ADD COLUMN KDJLN INTEGER;
ALTER TABLE "sptre" ADD COLUMN LOKASI VARCHAR(200);
ALTER TABLE "sptre" ADD COLUMN MOHON VARCHAR(20);
ALTER TABLE "sptre" ADD COLUMN KTRE1 VARCHAR(200);
ALTER TABLE "sptre" ADD COLUMN KTRE2 VARCHAR(200);
ALTER TABLE "sptre" ADD COLUMN ISIRE VARCHAR(200);
ALTER TABLE "sptre" ADD COLUMN TAHUN_PERDA VARCHAR(4);
ALTER TABLE "sptre" ADD COLUMN REFJENISREKLAMETARIF_ID INTEGER;
ALTER TABLE "sptre" ADD COLUMN REFJENISPOSISI_ID INTEGER;
-- The dismantling guarantee. Its number NOANG is typed by the clerk ("JB-2024/017"),
-- so on this table it is text: the layout's integer column of the same name is
-- dropped and made again as text (it moves to the end of the row, which no
-- reader minds: every reader names its columns).
ALTER TABLE "sptre" DROP COLUMN NOANG;
ALTER TABLE "sptre" ADD COLUMN NOANG VARCHAR(30);
ALTER TABLE "sptre" ADD COLUMN TLPC NUMERIC(9,4);
ALTER TABLE "sptre" ADD COLUMN RPANG1 NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN RPANG2 NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN RPANG3 NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN RPANG4 NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN RPANG5 NUMERIC(18,2);
ALTER TABLE "sptre" ADD COLUMN KDTAGIH VARCHAR(1);

-- The key: one row per taxpayer, year, month and day (0 for a yearly row),
-- location and kind. The period that searches select, the entry and payment
-- dates of the books, and the document numbers of assessment and payment.
CREATE UNIQUE INDEX "sptre_key" ON "sptre" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KE, 0),
                                            COALESCE(KDRE, ''));
CREATE INDEX "sptre_period_idx" ON "sptre" (THP, BLP);
CREATE INDEX "sptre_entry_idx" ON "sptre" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptre_setor_idx" ON "sptre" (THSSP, BLSSP, HRSSP);
CREATE INDEX "sptre_noskp_idx" ON "sptre" (NOSKP);
CREATE INDEX "sptre_nossp_idx" ON "sptre" (NOSSP);

-- The note the clerk gives a payment without assessment, kept with its order.
ALTER TABLE "setbpd" ADD COLUMN KET VARCHAR(200);

-- The backup of replaced receipts: a row of "seto" copied here just before a
-- replacement deletes it (other receipts, treasurer's deposits). Exactly the
-- columns of "seto" in their order, so a row is copied unchanged; rows are only
-- ever inserted, and two backups may be identical, so there is no key.
CREATE TABLE "historypenghapusansetoran" AS SELECT * FROM "seto" WHERE 1 = 0;

-- The treasurer's deposit vouchers: one per deposit to the bank, beside the
-- deposit's row in "seto" (KDBANK 20).
CREATE TABLE "bankbkp" (
    THSET INTEGER, BLSET INTEGER, HRSET INTEGER,     -- deposit date
    URS INTEGER, PEM INTEGER, ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER,
    SETKE INTEGER,                      -- deposit number of the day
    KDBANK INTEGER,                     -- 20
    NOTOR VARCHAR(30),                  -- the bank's deposit voucher number
    KDTOR VARCHAR(1),                   -- "K"
    RSETOR NUMERIC(18,2),               -- the amount deposited
    TGOPR INTEGER                       -- 0
);
CREATE INDEX "bankbkp_tglsetor_idx" ON "bankbkp" (THSET, BLSET, HRSET);
