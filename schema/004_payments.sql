-- Tax payments: the payment orders entered at the counter and the office's booked receipts.
--
-- Columns keep the names of the tax tables: unquoted upper case. Dates are three
-- columns TH.., BL.., HR.. (year minus 2000, month, day); period, keys, account
-- parts and codes are integers; amounts are exact NUMERIC rupiah.

-- One payment order per payment at the treasurer's counter. The regional bank's
-- teller validates an order (BPD, KETBPD, TGBPD) and books it into "seto".
CREATE TABLE "setbpd" (
    THP INTEGER, BLP INTEGER, HRP INTEGER,
    KEP INTEGER,                        -- location number of the paid row (its KE)
    PR VARCHAR(1),
    NOPOK INTEGER,
    GOL INTEGER,
    KEC INTEGER, KEL INTEGER,           -- district and village of the business
    URS INTEGER, PEM INTEGER, ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER, SUB INTEGER,
    NMSU VARCHAR(20),                   -- document paid: SPTPD, SKPD, STPD, SKPDKB, SKPD-A
    AYSU VARCHAR(1),                    -- payment kind: T tax bill, K underpayment, A instalment, J guarantee
    KDTAG VARCHAR(1),                   -- the same code as AYSU
    THSU INTEGER, BLSU INTEGER, HRSU INTEGER,        -- assessment date
    THBSU INTEGER, BLBSU INTEGER, HRBSU INTEGER,     -- assessment due date
    NOSU VARCHAR(30),                   -- assessment number
    TPSET VARCHAR(1),                   -- B treasurer's counter, K regional cash office
    NOSSP VARCHAR(30),                  -- payment slip number
    THSET INTEGER, BLSET INTEGER, HRSET INTEGER,     -- payment date
    THESSP INTEGER, BLESSP INTEGER, HRESSP INTEGER,  -- slip entry date
    THSTP INTEGER, BLSTP INTEGER, HRSTP INTEGER,     -- tax bill date
    PAJAK NUMERIC(18,2), RPSET NUMERIC(18,2),        -- principal paid
    RPSKP NUMERIC(18,2), RPSTP NUMERIC(18,2), RPKB NUMERIC(18,2),
    RPSSKP NUMERIC(18,2), RPSSTP NUMERIC(18,2), RPSKB NUMERIC(18,2), RPSRET NUMERIC(18,2),
    BUSKP NUMERIC(18,2), BUSTP NUMERIC(18,2), BUKB NUMERIC(18,2), BURET NUMERIC(18,2),   -- interest
    DDSKP NUMERIC(18,2), DDSTP NUMERIC(18,2), DDKB NUMERIC(18,2), DDRET NUMERIC(18,2),   -- penalty
    KDSET INTEGER, KDBANK INTEGER,
    KDMED INTEGER, KDREF INTEGER, TGCGT INTEGER, TGCAIR INTEGER, NAIK INTEGER, ADM INTEGER,
    UK1 INTEGER, UK2 INTEGER, UK3 INTEGER, DUP INTEGER,
    NMUK VARCHAR(100),                  -- clerk's stamp
    BPD VARCHAR(1),                     -- "Y" once the bank validated the order
    KETBPD VARCHAR(100),                -- the validating teller's stamp
    TGBPD VARCHAR(6),                   -- validation date, yyMMdd
    KDKB VARCHAR(10)                    -- the rented row's KDRE (asset-rent orders)
);
CREATE INDEX "setbpd_wp_idx" ON "setbpd" (NOPOK, THP, BLP, HRP);
CREATE INDEX "setbpd_tglsetor_idx" ON "setbpd" (THSET, BLSET, HRSET);
CREATE INDEX "setbpd_nossp_idx" ON "setbpd" (NOSSP);
CREATE INDEX "setbpd_ayat_idx" ON "setbpd" (PEND, PAD, PJK, AYT, JEN);

-- The office's booked receipts: one row per principal, interest or penalty of a
-- payment; transfers, other receipts and the treasurer's deposits, and the
-- counter orders once the bank has validated them. Every book reads this table.
CREATE TABLE "seto" (
    THP INTEGER, BLP INTEGER, HRP INTEGER,
    KEP INTEGER,
    PR VARCHAR(1),
    NOPOK INTEGER,
    GOL INTEGER,
    KEC INTEGER, KEL INTEGER,
    URS INTEGER, PEM INTEGER, ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER, SUB INTEGER,
    NMSU VARCHAR(20),                   -- principal: the document paid; interest and penalty: their label
    AYSU VARCHAR(1),
    KDTAG VARCHAR(1),
    THSU INTEGER, BLSU INTEGER, HRSU INTEGER,
    THBSU INTEGER, BLBSU INTEGER, HRBSU INTEGER,
    NOSU VARCHAR(30),
    TPSET VARCHAR(1),
    NOSSP VARCHAR(30),
    THSET INTEGER, BLSET INTEGER, HRSET INTEGER,     -- receipt date: the day the receipt counts in the books
    THESSP INTEGER, BLESSP INTEGER, HRESSP INTEGER,
    THSTP INTEGER, BLSTP INTEGER, HRSTP INTEGER,
    RPSET NUMERIC(18,2),                -- the amount of this row
    PAJAK NUMERIC(18,2), RPSSKP NUMERIC(18,2), RPSKP NUMERIC(18,2),   -- principal of the payment
    BUSKP NUMERIC(18,2), DDSKP NUMERIC(18,2),
    RPSTP NUMERIC(18,2), RPKB NUMERIC(18,2), RPRET NUMERIC(18,2),
    RPSSTP NUMERIC(18,2), RPSKB NUMERIC(18,2), RPSRET NUMERIC(18,2),
    BUSTP NUMERIC(18,2), BUKB NUMERIC(18,2), BURET NUMERIC(18,2),
    DDSTP NUMERIC(18,2), DDKB NUMERIC(18,2), DDRET NUMERIC(18,2),
    BAKB NUMERIC(18,2), BASTP NUMERIC(18,2), BLBU NUMERIC(18,2),
    KDSET INTEGER,                      -- 1 receipt, 2 treasurer's deposit
    KDBANK INTEGER,                     -- 10 receipt, 20 treasurer's deposit to the bank
    KDMED INTEGER, KDREF INTEGER, TGCGT INTEGER, TGCAIR INTEGER, NAIK INTEGER, ADM INTEGER,
    UK1 INTEGER, UK2 INTEGER, UK3 INTEGER, DUP INTEGER,
    LUNAS VARCHAR(1),                   -- "L" on rows booked by a transfer
    NMUK VARCHAR(100),                  -- clerk's stamp; NULL on rows the bank books
    JENSET VARCHAR(1),                  -- "B": interest or penalty booked without its principal
    KET VARCHAR(200),                   -- the teller's stamp on rows the bank books
    KDSU VARCHAR(2)                     -- "R" other receipts; the instalment transfer writes "03"
);
CREATE INDEX "seto_wp_idx" ON "seto" (NOPOK, THP, BLP, HRP);
CREATE INDEX "seto_tglsetor_idx" ON "seto" (THSET, BLSET, HRSET);
CREATE INDEX "seto_nossp_idx" ON "seto" (NOSSP);
CREATE INDEX "seto_ayat_idx" ON "seto" (PEND, PAD, PJK, AYT, JEN);
