-- Instalments: one row per instalment of an instalment decision on an
-- underpayment assessment (the decision's columns NOANG, THANG.., SPT_JMLANGSUR
-- are on the return row). A decision's schedule is the rows with the taxpayer,
-- year and month of its return row; KE numbers the instalments from 1.
-- An instalment is paid when RPSET is above 0 (the payment also writes NOSET
-- and its payment and entry dates).
CREATE TABLE "angsur" (
    NOPOK INTEGER NOT NULL, THP INTEGER NOT NULL, BLP INTEGER NOT NULL, HRP INTEGER,
    KE INTEGER NOT NULL,
    KDSU VARCHAR(2),                    -- "A"
    PR VARCHAR(1), GOL INTEGER, KEC INTEGER, KEL INTEGER, CARA VARCHAR(1),
    NOSKP VARCHAR(30),
    BNAMA VARCHAR(100), BAL VARCHAR(200),
    THSKP INTEGER, BLSKP INTEGER, HRSKP INTEGER,         -- decision date
    THESKP INTEGER, BLESKP INTEGER, HRESKP INTEGER,
    THASKP INTEGER, BLASKP INTEGER, HRASKP INTEGER,
    THTSKP INTEGER, BLTSKP INTEGER, HRTSKP INTEGER,
    THBSKP INTEGER, BLBSKP INTEGER, HRBSKP INTEGER,      -- due date of the instalment
    THESPT INTEGER, BLESPT INTEGER, HRESPT INTEGER,      -- entry date of the schedule
    RPANG NUMERIC(18,2),                -- principal
    RPBUNGA NUMERIC(18,2),              -- interest
    RPSKP NUMERIC(18,2),                -- the underpayment assessment's amount
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER,
    THSET INTEGER, BLSET INTEGER, HRSET INTEGER,         -- payment date
    THESET INTEGER, BLESET INTEGER, HRESET INTEGER,      -- entry date of the payment
    RPSET NUMERIC(18,2),
    NOSET VARCHAR(30),
    PJ VARCHAR(30), RPSISA NUMERIC(18,2), RPDENDA NUMERIC(18,2),
    OPER VARCHAR(30), TER VARCHAR(30), JAM VARCHAR(20)
);
CREATE UNIQUE INDEX "angsur_key" ON "angsur" (NOPOK, THP, BLP, KE);
CREATE INDEX "angsur_due_idx" ON "angsur" (THBSKP, BLBSKP, HRBSKP);
CREATE INDEX "angsur_paid_idx" ON "angsur" (THSET, BLSET, HRSET);
