-- Monthly tax returns: the common layout of the return tables and the return
-- tables of the hotel, restaurant, entertainment, parking and swiftlet-nest taxes.
--
-- A row holds one taxpayer's return for one tax period (THP two-digit year,
-- BLP month, HRP the day of a one-day return, empty for a monthly return) and
-- every later document about it, each in its own family of columns: the return,
-- its assessment (SKPD), audit, underpayment assessment (SKPDKB), payment
-- (SSPD), tax bill (STPD), nil assessment (SKPDN) and instalment decision.
-- Every date is three columns TH<x>, BL<x>, HR<x> (year minus 2000, month,
-- day). RP<x> are rupiah amounts, BU<x> interest amounts, NO<x> document
-- numbers: a typed number is text, a number the program issues (highest + 1)
-- is an integer.
--
-- Row states, told by their columns:
--   ReminderPlaceholder   HRSPT 1, HRESPT 0, BLESPT = BLP, RPOMZ 0, no tax, NOSKP and NOSSP empty:
--                         a return not yet filed (copy into a later month, reminder records)
--   FiledReturn           CARA 'S', PAJAK computed, RPSKP = RPSSKP = PAJAK, NOSKP and NOSSP empty
--   AwaitingAssessment    NOSKP empty and NOUSKP empty or 0, on tables the office assesses
--   Assessed              NOSKP = NOUSKP > 0, SKP and BSKP dates set
--   Paid                  NOSSP set and RPSSP > 0
--   UnderpaymentAssessed  NOKB > 0; NilAssessed NONI > 0; Billed NOSTP set;
--   InstalmentDecided     NOANG > 0 with rows in "angsur"; Relieved PCRING and RPRING set
-- A row whose NOSKP or NOSSP is set is processed: the entry windows no longer
-- change or delete it.
--
-- The key of a monthly return table is NOPOK, THP, BLP and COALESCE(HRP, 0):
-- one monthly return and any one-day returns per taxpayer and month. The
-- unique index keeps two workstations from storing the same return twice.

-- The common layout. It holds no rows: every return table is made from it
-- (CREATE TABLE ... AS SELECT * FROM "sptlayout" WHERE 1 = 0) and adds its own
-- columns and its key, so the tables of every tax share one set of columns. A
-- copy takes the columns and their types, not constraints: a table's key is
-- its unique index.
CREATE TABLE "sptlayout" (
    -- key and identity
    THP INTEGER, BLP INTEGER, HRP INTEGER, KE INTEGER,
    PR VARCHAR(1), GOL INTEGER, NOPOK INTEGER, KEC INTEGER, KEL INTEGER,
    URS INTEGER, PEM INTEGER, ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER, SUB INTEGER,
    BU NUMERIC(18,2),
    -- the return: turnover, rate, relief, tax and late-return interest
    RPOMZ NUMERIC(18,2), RPOMT NUMERIC(18,2), JUMHR INTEGER,
    TARIFPC NUMERIC(9,4), TARIFRP NUMERIC(18,2), BUNGAPC NUMERIC(9,4), BUNGARP NUMERIC(18,2),
    PCRING NUMERIC(9,4), RPRING NUMERIC(18,2), PAJAK NUMERIC(18,2),
    CARA VARCHAR(1), BUKU VARCHAR(1), KAS VARCHAR(1), NOTA VARCHAR(1),
    THSPT INTEGER, BLSPT INTEGER, HRSPT INTEGER, AYSPT INTEGER, NOSPT VARCHAR(30), KESPT INTEGER,
    BUSPT NUMERIC(18,2),
    THTSPT INTEGER, BLTSPT INTEGER, HRTSPT INTEGER,
    THBSPT INTEGER, BLBSPT INTEGER, HRBSPT INTEGER,
    THESPT INTEGER, BLESPT INTEGER, HRESPT INTEGER,
    THMUJ INTEGER, BLMUJ INTEGER, HRMUJ INTEGER,
    THAKJ INTEGER, BLAKJ INTEGER, HRAKJ INTEGER,
    -- assessment (SKPD)
    THSKP INTEGER, BLSKP INTEGER, HRSKP INTEGER, AYSKP INTEGER, NOSKP INTEGER, NOUSKP INTEGER, KESKP INTEGER,
    RPSKP NUMERIC(18,2), RPSSKP NUMERIC(18,2),
    THBSKP INTEGER, BLBSKP INTEGER, HRBSKP INTEGER,
    -- audit
    HRPER INTEGER, BLPER INTEGER, THPER INTEGER, NOPER VARCHAR(30),
    THSPER INTEGER, BLSPER INTEGER, HRSPER INTEGER,
    RPOMP NUMERIC(18,2), PAJAKP NUMERIC(18,2), RPSPER NUMERIC(18,2),
    -- underpayment assessment (SKPDKB)
    THKB INTEGER, BLKB INTEGER, HRKB INTEGER, AYKB INTEGER, NOKB INTEGER, NOUKB INTEGER, KEKB INTEGER,
    OMKB NUMERIC(18,2), PAKB NUMERIC(18,2), NAKB NUMERIC(18,2), BAKB NUMERIC(18,2), BUKB NUMERIC(18,2),
    ADKB NUMERIC(18,2), RPKB NUMERIC(18,2), LAPKB NUMERIC(18,2), NOSKB VARCHAR(30), RPSKB NUMERIC(18,2),
    THBKB INTEGER, BLBKB INTEGER, HRBKB INTEGER,
    SPT_BULANKBAWAL INTEGER, SPT_BULANKBAKHIR INTEGER,
    -- payment (SSPD)
    THSSP INTEGER, BLSSP INTEGER, HRSSP INTEGER, AYSSP INTEGER, NOSSP VARCHAR(30), KESSP INTEGER,
    RPSSP NUMERIC(18,2), TPSET VARCHAR(1), LUNAS VARCHAR(1),
    THESSP INTEGER, BLESSP INTEGER, HRESSP INTEGER,
    -- tax bill (STPD)
    THSTP INTEGER, BLSTP INTEGER, HRSTP INTEGER, AYSTP INTEGER, NOSTP INTEGER, KESTP INTEGER,
    BASTP NUMERIC(18,2), BUSTP NUMERIC(18,2), DESTP NUMERIC(18,2), NASTP NUMERIC(18,2), ADSTP NUMERIC(18,2),
    RPSTP NUMERIC(18,2),
    THBSTP INTEGER, BLBSTP INTEGER, HRBSTP INTEGER,
    THTSTP INTEGER, BLTSTP INTEGER, HRTSTP INTEGER,
    THGSTP INTEGER, BLGSTP INTEGER, HRGSTP INTEGER, NOGSTP VARCHAR(30),
    THPSTP INTEGER, BLPSTP INTEGER, HRPSTP INTEGER, NOPSTP VARCHAR(30),
    THSSTP INTEGER, BLSSTP INTEGER, HRSSTP INTEGER, NOSSTP VARCHAR(30), RPSSTP NUMERIC(18,2),
    -- nil assessment (SKPDN)
    NONI INTEGER, THNI INTEGER, BLNI INTEGER, HRNI INTEGER,
    -- instalment decision
    NOANG INTEGER, THANG INTEGER, BLANG INTEGER, HRANG INTEGER,
    THSANG1 INTEGER, BLSANG1 INTEGER, HRSANG1 INTEGER,
    SPT_JMLANGSUR INTEGER, SPTANG_BNGTMBHN NUMERIC(18,2), SPTANG_TOTTMBHN NUMERIC(18,2),
    -- a number the database keeps for tools outside the program; the program
    -- never writes or reads it
    "tblpendataan_id" INTEGER
);

-- Hotel, restaurant, entertainment, parking and swiftlet-nest returns.
CREATE TABLE "sptht" AS SELECT * FROM "sptlayout" WHERE 1 = 0;
CREATE TABLE "sptrm" AS SELECT * FROM "sptlayout" WHERE 1 = 0;
CREATE TABLE "spthi" AS SELECT * FROM "sptlayout" WHERE 1 = 0;
CREATE TABLE "sptpk" AS SELECT * FROM "sptlayout" WHERE 1 = 0;
CREATE TABLE "sptbr" AS SELECT * FROM "sptlayout" WHERE 1 = 0;

-- The kind of entertainment: 'I' or 'T'.
ALTER TABLE "spthi" ADD COLUMN KDHR VARCHAR(1);

-- The key (one return per taxpayer, period and day), the period that the
-- searches and reminder letters select, the entry date of the books, and the
-- document numbers of assessment and payment.
CREATE UNIQUE INDEX "sptht_key" ON "sptht" (NOPOK, THP, BLP, COALESCE(HRP, 0));
CREATE INDEX "sptht_period_idx" ON "sptht" (THP, BLP);
CREATE INDEX "sptht_entry_idx" ON "sptht" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptht_noskp_idx" ON "sptht" (NOSKP);
CREATE INDEX "sptht_nossp_idx" ON "sptht" (NOSSP);

CREATE UNIQUE INDEX "sptrm_key" ON "sptrm" (NOPOK, THP, BLP, COALESCE(HRP, 0));
CREATE INDEX "sptrm_period_idx" ON "sptrm" (THP, BLP);
CREATE INDEX "sptrm_entry_idx" ON "sptrm" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptrm_noskp_idx" ON "sptrm" (NOSKP);
CREATE INDEX "sptrm_nossp_idx" ON "sptrm" (NOSSP);

CREATE UNIQUE INDEX "spthi_key" ON "spthi" (NOPOK, THP, BLP, COALESCE(HRP, 0));
CREATE INDEX "spthi_period_idx" ON "spthi" (THP, BLP);
CREATE INDEX "spthi_entry_idx" ON "spthi" (THESPT, BLESPT, HRESPT);
CREATE INDEX "spthi_noskp_idx" ON "spthi" (NOSKP);
CREATE INDEX "spthi_nossp_idx" ON "spthi" (NOSSP);

CREATE UNIQUE INDEX "sptpk_key" ON "sptpk" (NOPOK, THP, BLP, COALESCE(HRP, 0));
CREATE INDEX "sptpk_period_idx" ON "sptpk" (THP, BLP);
CREATE INDEX "sptpk_entry_idx" ON "sptpk" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptpk_noskp_idx" ON "sptpk" (NOSKP);
CREATE INDEX "sptpk_nossp_idx" ON "sptpk" (NOSSP);

CREATE UNIQUE INDEX "sptbr_key" ON "sptbr" (NOPOK, THP, BLP, COALESCE(HRP, 0));
CREATE INDEX "sptbr_period_idx" ON "sptbr" (THP, BLP);
CREATE INDEX "sptbr_entry_idx" ON "sptbr" (THESPT, BLESPT, HRESPT);
CREATE INDEX "sptbr_noskp_idx" ON "sptbr" (NOSKP);
CREATE INDEX "sptbr_nossp_idx" ON "sptbr" (NOSSP);
