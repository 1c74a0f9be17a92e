-- The officers who sign the collection and bookkeeping lists: per report
-- group (the windows that print one list share one) and tax kind (AYT), the
-- officer's name (printed as "petugas") and civil-service number ("nip").
-- Either may be empty; a kind without a row prints both empty. The names are
-- the office's own: the table is installed empty and the office fills it
-- (README.md, "Signing officers of the lists").
--
-- Report groups: 'tunggakan' (the arrears lists, before 2012 too, and the
-- billboard arrears), 'piutang' (the receivables list), 'jatuhtempo' (the
-- billboard due list), 'kartudata' (the data-card lists).
CREATE TABLE "tblpenandatangan" (
    "tblpenandatangan_laporan" VARCHAR(30) NOT NULL,
    "tblpenandatangan_ayt" INTEGER NOT NULL,
    "tblpenandatangan_petugas" VARCHAR(100),
    "tblpenandatangan_nip" VARCHAR(30),
    PRIMARY KEY ("tblpenandatangan_laporan", "tblpenandatangan_ayt")
);
