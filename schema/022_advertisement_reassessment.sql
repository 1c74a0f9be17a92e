-- Advertisement re-assessment: the supplementary assessments of billboards and
-- the relief history of billboard rows.
--
-- The supplementary assessment history: one row per billboard row of "sptre",
-- found by its key (taxpayer, year, month, day and location; month and day 0
-- for a permanent billboard). A later supplementary assessment of the same
-- billboard changes the row. Dates are three columns like every date of the
-- return tables (year minus 2000, month, day).
CREATE TABLE "refhistskpdkhusus" (
    REFHISTSKPDKHUSUS_NOPOK INTEGER NOT NULL,
    REFHISTSKPDKHUSUS_THP INTEGER NOT NULL,
    REFHISTSKPDKHUSUS_BLP INTEGER NOT NULL,
    REFHISTSKPDKHUSUS_HRP INTEGER NOT NULL,
    REFHISTSKPDKHUSUS_KE INTEGER NOT NULL,
    REFHISTSKPDKHUSUS_GOL INTEGER,
    REFHISTSKPDKHUSUS_PEND INTEGER,
    REFHISTSKPDKHUSUS_PAD INTEGER,
    REFHISTSKPDKHUSUS_PJK INTEGER,
    REFHISTSKPDKHUSUS_AYT INTEGER,
    REFHISTSKPDKHUSUS_JEN INTEGER,
    REFHISTSKPDKHUSUS_THPER INTEGER,
    REFHISTSKPDKHUSUS_BLPER INTEGER,
    REFHISTSKPDKHUSUS_HRPER INTEGER,
    REFHISTSKPDKHUSUS_NOPER VARCHAR(30),
    REFHISTSKPDKHUSUS_THSKP INTEGER,
    REFHISTSKPDKHUSUS_BLSKP INTEGER,
    REFHISTSKPDKHUSUS_HRSKP INTEGER,
    REFHISTSKPDKHUSUS_NOSKP VARCHAR(30),
    REFHISTSKPDKHUSUS_NOSURAT VARCHAR(100),
    REFHISTSKPDKHUSUS_RPLAMA NUMERIC(18,4),
    REFHISTSKPDKHUSUS_RPSDHBAYAR NUMERIC(18,2),
    REFHISTSKPDKHUSUS_BULAMA NUMERIC(18,2),
    REFHISTSKPDKHUSUS_BUBARU NUMERIC(18,2),
    REFHISTSKPDKHUSUS_RPBARU NUMERIC(18,2)
);
CREATE UNIQUE INDEX "refhistskpdkhusus_key" ON "refhistskpdkhusus"
    (REFHISTSKPDKHUSUS_NOPOK, REFHISTSKPDKHUSUS_THP, REFHISTSKPDKHUSUS_BLP, REFHISTSKPDKHUSUS_HRP,
     REFHISTSKPDKHUSUS_KE);

-- The amount already paid that a supplementary assessment deducts; the asset
-- rent rows, copies of the billboard rows, hold every column of theirs.
ALTER TABLE "sptre" ADD COLUMN SUDAHBAYAR NUMERIC(18,2);
ALTER TABLE "sptaset" ADD COLUMN SUDAHBAYAR NUMERIC(18,2);

-- One relief history row per billboard row (tax kind 4): by taxpayer, year,
-- month and day (0 for a permanent billboard) and location, also when two
-- workstations relieve it at once.
CREATE UNIQUE INDEX "refhistkeringanan_reklame_key" ON "refhistkeringanan"
    (REFHISTKERINGANAN_NOPOK, REFHISTKERINGANAN_THP, COALESCE(REFHISTKERINGANAN_BLP, 0),
     COALESCE(REFHISTKERINGANAN_HRP, 0), REFHISTKERINGANAN_KE)
    WHERE REFHISTKERINGANAN_AYT = 4;
