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

-- Reference tables. Maintained outside the program; every window only reads them
-- (but for districts and villages, which the reference editor keeps).

-- Budget accounts: the thirteen-part account code, its name and rate.
CREATE TABLE "tblrek" (
    URS INTEGER NOT NULL, PEM INTEGER NOT NULL, ORG INTEGER NOT NULL, PRG INTEGER NOT NULL,
    KGT INTEGER NOT NULL, DIN INTEGER NOT NULL, BID INTEGER NOT NULL, PEND INTEGER NOT NULL,
    PAD INTEGER NOT NULL, PJK INTEGER NOT NULL, AYT INTEGER NOT NULL, JEN INTEGER NOT NULL,
    SUB INTEGER NOT NULL,
    NMREK VARCHAR(200),
    PCT NUMERIC(9,4),
    NOPD INTEGER,
    SATUAN VARCHAR(20),
    PRIMARY KEY (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB)
);
CREATE INDEX "tblrek_ayat_idx" ON "tblrek" (PEND, PAD, PJK, AYT, JEN);

-- Business types and the account of the tax their taxpayers pay.
CREATE TABLE "tabbdu" (
    KDBU VARCHAR(10) NOT NULL PRIMARY KEY, -- "AIR" marks groundwater
    NMBU VARCHAR(100),
    GOL INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYAT INTEGER, JENIS INTEGER
);

-- Streets.
CREATE TABLE "tabjalan" (
    KODE INTEGER NOT NULL PRIMARY KEY,
    NMJLN VARCHAR(100)
);

-- Districts and their villages; a village code is unique only within its district.
CREATE TABLE "tabkec" (
    KEC INTEGER NOT NULL PRIMARY KEY,
    NMKEC VARCHAR(100)
);
CREATE TABLE "tabkel" (
    KEC INTEGER NOT NULL,
    KEL INTEGER NOT NULL,
    NMKEL VARCHAR(100),
    PRIMARY KEY (KEC, KEL)
);

-- Land and building acquisition duty rates.
CREATE TABLE "refbphtbtarif" (
    URS INTEGER NOT NULL, PEM INTEGER NOT NULL, ORG INTEGER NOT NULL, PRG INTEGER NOT NULL,
    KGT INTEGER NOT NULL, DIN INTEGER NOT NULL, BID INTEGER NOT NULL, PEND INTEGER NOT NULL,
    PAD INTEGER NOT NULL, PJK INTEGER NOT NULL, AYT INTEGER NOT NULL, JEN INTEGER NOT NULL,
    SUB INTEGER NOT NULL,
    PCT NUMERIC(9,4),
    NPOPTKP NUMERIC(18,2),
    PRIMARY KEY (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB)
);

-- An older account list read by one realisation report.
CREATE TABLE "refrekening" (
    "refrekening_id" INTEGER NOT NULL PRIMARY KEY,
    "refrekening_kode" VARCHAR(60),
    "refrekening_nama" VARCHAR(200)
);
CREATE TABLE REFREKENINGPAD (
    REFREKENINGPAD_ID INTEGER NOT NULL PRIMARY KEY,
    URS INTEGER, PEM INTEGER, ORG INTEGER, PRG INTEGER, KGT INTEGER, DIN INTEGER, BID INTEGER,
    PEND INTEGER, PAD INTEGER, PJK INTEGER, AYT INTEGER, JEN INTEGER
);

-- System blocks, offered by the operator editor.
CREATE TABLE "tblkendalibloksistem" (
    "tblkendalibloksistem_id" INTEGER NOT NULL PRIMARY KEY,
    "tblkendalibloksistem_nama" VARCHAR(100)
);
