-- Relief history: one row per relieved return, the record of the relief
-- decisions (entertainment returns here; groundwater and advertisement reliefs
-- keep theirs in the same table). A row is created by the first relief of its
-- return and changed by every later one: RPLAMA and BULAMA keep the tax and the
-- late interest from before the first relief, the other columns follow the
-- latest decision. Rows are never deleted.
--
-- Dates are three columns like every date of the return tables (year minus
-- 2000, month, day): THPER.. the audit of the return, THRING.. the decision.
-- An entertainment or groundwater relief is found by taxpayer, period (THP,
-- BLP) and the day of a one-day return (HRP, none for a monthly return) within
-- its tax kind (AYT); an advertisement relief by taxpayer, year and location (KE).
CREATE TABLE "refhistkeringanan" (
    REFHISTKERINGANAN_NOPOK INTEGER,
    REFHISTKERINGANAN_THP INTEGER,
    REFHISTKERINGANAN_BLP INTEGER,
    REFHISTKERINGANAN_HRP INTEGER,
    REFHISTKERINGANAN_KE INTEGER,
    REFHISTKERINGANAN_GOL INTEGER,
    REFHISTKERINGANAN_PEND INTEGER,
    REFHISTKERINGANAN_PAD INTEGER,
    REFHISTKERINGANAN_PJK INTEGER,
    REFHISTKERINGANAN_AYT INTEGER,
    REFHISTKERINGANAN_JEN INTEGER,
    REFHISTKERINGANAN_THPER INTEGER,
    REFHISTKERINGANAN_BLPER INTEGER,
    REFHISTKERINGANAN_HRPER INTEGER,
    REFHISTKERINGANAN_NOPER VARCHAR(30),
    REFHISTKERINGANAN_PAJAKP NUMERIC(18,2),
    REFHISTKERINGANAN_PCRING INTEGER,
    REFHISTKERINGANAN_THRING INTEGER,
    REFHISTKERINGANAN_BLRING INTEGER,
    REFHISTKERINGANAN_HRRING INTEGER,
    REFHISTKERINGANAN_NORING VARCHAR(30),
    REFHISTKERINGANAN_NOSURAT VARCHAR(100),
    REFHISTKERINGANAN_RPLAMA NUMERIC(18,2),
    REFHISTKERINGANAN_BULAMA NUMERIC(18,2),
    REFHISTKERINGANAN_RPRING NUMERIC(18,2),
    REFHISTKERINGANAN_BUBARU NUMERIC(18,2),
    REFHISTKERINGANAN_RPBARU NUMERIC(18,2)
);

CREATE INDEX "refhistkeringanan_period_idx" ON "refhistkeringanan"
    (REFHISTKERINGANAN_NOPOK, REFHISTKERINGANAN_THP, REFHISTKERINGANAN_BLP);
-- One history row per entertainment return, also when two workstations relieve it at once.
CREATE UNIQUE INDEX "refhistkeringanan_hiburan_key" ON "refhistkeringanan"
    (REFHISTKERINGANAN_NOPOK, REFHISTKERINGANAN_THP, REFHISTKERINGANAN_BLP, COALESCE(REFHISTKERINGANAN_HRP, 0))
    WHERE REFHISTKERINGANAN_AYT = 3;
