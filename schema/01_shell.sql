-- Application shell: auxiliary tables every subsystem reads, and the audit log.

-- One row, so that header queries "select ... from dual" work on every engine.
CREATE VIEW "dual" AS SELECT 'X' AS DUMMY;

-- One row; report windows select their header literals from it.
CREATE TABLE "variable" (
    "variable_id" INTEGER NOT NULL PRIMARY KEY
);
INSERT INTO "variable" ("variable_id") VALUES (1);

-- The twelve months.
CREATE TABLE "BULAN" (
    BULAN_ID INTEGER NOT NULL PRIMARY KEY,
    BULAN_NAMA VARCHAR(20) NOT NULL
);
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (1, 'Januari');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (2, 'Februari');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (3, 'Maret');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (4, 'April');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (5, 'Mei');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (6, 'Juni');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (7, 'Juli');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (8, 'Agustus');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (9, 'September');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (10, 'Oktober');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (11, 'November');
INSERT INTO "BULAN" (BULAN_ID, BULAN_NAMA) VALUES (12, 'Desember');

-- Audit log: one row per audited operation, append only.
CREATE TABLE "tblhistoriproses" (
    "tblhistoriproses_keterangan" VARCHAR(1000),
    "tblhistoriproses_tglentry" TIMESTAMP,
    "tblhistoriproses_pengguna" VARCHAR(100),
    "tblhistoriproses_jenisproses" VARCHAR(50)
);
CREATE INDEX "tblhistoriproses_tglentry_idx" ON "tblhistoriproses" ("tblhistoriproses_tglentry");
