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

-- Advertisement tax: base prices, tariff types, placements, stages, area,
-- viewing-angle and height classes, their weights and the dismantling guarantees.
CREATE TABLE "tblrnd" (
    URS INTEGER NOT NULL, PEM INTEGER NOT NULL, ORG INTEGER NOT NULL, PRG INTEGER NOT NULL,
    KGT INTEGER NOT NULL, DIN INTEGER NOT NULL, BID INTEGER NOT NULL, PEND INTEGER NOT NULL,
    PAD INTEGER NOT NULL, PJK INTEGER NOT NULL, AYT INTEGER NOT NULL, JEN INTEGER NOT NULL,
    SUB INTEGER NOT NULL,
    NMREK VARCHAR(200),
    TARIF NUMERIC(18,2),
    PCT NUMERIC(9,4),
    PRIMARY KEY (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB)
);
-- One base-price column per tariff type; REFJENISREKLAMETARI_FIELDTARIF names the column.
CREATE TABLE "tblrnd_baru" (
    URS INTEGER NOT NULL, PEM INTEGER NOT NULL, ORG INTEGER NOT NULL, PRG INTEGER NOT NULL,
    KGT INTEGER NOT NULL, DIN INTEGER NOT NULL, BID INTEGER NOT NULL, PEND INTEGER NOT NULL,
    PAD INTEGER NOT NULL, PJK INTEGER NOT NULL, AYT INTEGER NOT NULL, JEN INTEGER NOT NULL,
    SUB INTEGER NOT NULL,
    NMREK VARCHAR(200),
    TARIF NUMERIC(18,2),
    PCT NUMERIC(9,4),
    TARIF1 NUMERIC(18,2), TARIF2 NUMERIC(18,2), TARIF3 NUMERIC(18,2), TARIF4 NUMERIC(18,2),
    TARIF5 NUMERIC(18,2), TARIF6 NUMERIC(18,2),
    PRIMARY KEY (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB)
);
CREATE TABLE "refjenisreklametarif" (
    REFJENISREKLAMETARIF_ID INTEGER NOT NULL PRIMARY KEY,
    REFJENISREKLAMETARIF_NAMA VARCHAR(100),
    REFJENISREKLAMETARI_FIELDTARIF VARCHAR(30)
);
CREATE TABLE "refjenisposisi" (
    REFJENISPOSISI_ID INTEGER NOT NULL PRIMARY KEY,
    REFJENISPOSISI_NAMA VARCHAR(100)
);
CREATE TABLE "refpanggung" (
    REFPANGGUNG_ID INTEGER NOT NULL PRIMARY KEY,
    REFPANGGUNG_NAMA VARCHAR(200)
);
CREATE TABLE "refkawasan" (
    "refkawasan_id" INTEGER NOT NULL PRIMARY KEY,
    "refkawasan_nama" VARCHAR(100),
    "refkawasan_skor" NUMERIC(9,2),
    "refjenis_reklame" INTEGER
);
CREATE TABLE "refsudutpandang" (
    "refjenis_reklame" INTEGER NOT NULL,
    "refsudutpandang_nama" VARCHAR(100) NOT NULL,
    "refsudutpandang_skor" NUMERIC(9,2),
    PRIMARY KEY ("refjenis_reklame", "refsudutpandang_nama")
);
CREATE TABLE "refketinggian" (
    "refjenis_reklame" INTEGER NOT NULL,
    "refketinggian_nama" VARCHAR(100) NOT NULL,
    "refketinggian_skor" NUMERIC(9,2),
    PRIMARY KEY ("refjenis_reklame", "refketinggian_nama")
);
CREATE TABLE "refbobotreklame" (
    "refbobotreklame_kjalan" NUMERIC(9,2),
    "refbobotreklame_sudutpandang" NUMERIC(9,2),
    "refbobotreklame_ketinggian" NUMERIC(9,2)
);
CREATE TABLE "refjabongreklame" (
    "refjabongreklame_uraian" VARCHAR(200) NOT NULL PRIMARY KEY,
    "refjabongreklame_idxkesulitan" NUMERIC(9,2),
    "refjabongreklame_harga" NUMERIC(18,2)
);

-- Groundwater tax: raw-water price, component weights, water-source, user and
-- recovery classes per period, and the volume tiers.
CREATE TABLE "refairtanahharga" (
    "refairtanahharga_id" INTEGER NOT NULL PRIMARY KEY,
    "refairtanahharga_periode" INTEGER NOT NULL,
    "refairtanahharga_rupiah" NUMERIC(18,2)
);
CREATE TABLE "refairtanahbobot" (
    "refairtanahbobot_id" INTEGER NOT NULL PRIMARY KEY,
    "refairtanahbobot_periode" INTEGER NOT NULL,
    "refairtanahbobot_sda" NUMERIC(9,4),
    "refairtanahbobot_kompensasi" NUMERIC(9,4),
    "refairtanahbobot_pemulihan" NUMERIC(9,4)
);
CREATE TABLE "refairtanahsda" (
    "refairtanahsda_periode" INTEGER NOT NULL,
    "refairtanahsda_urut" INTEGER NOT NULL,
    "refairtanahsda_nama" VARCHAR(200),
    "refairtanahsda_bobot" NUMERIC(9,4),
    PRIMARY KEY ("refairtanahsda_periode", "refairtanahsda_urut")
);
-- One weight column per volume tier; "refairtanahvolume_field" names the column.
CREATE TABLE "refairtanahpemakai" (
    "refairtanahpemakai_periode" INTEGER NOT NULL,
    "refairtanahpemakai_urut" INTEGER NOT NULL,
    "refairtanahpemakai_nama" VARCHAR(200),
    "refairtanahpemakai_vol1" NUMERIC(9,4),
    "refairtanahpemakai_vol2" NUMERIC(9,4),
    "refairtanahpemakai_vol3" NUMERIC(9,4),
    "refairtanahpemakai_vol4" NUMERIC(9,4),
    "refairtanahpemakai_vol5" NUMERIC(9,4),
    PRIMARY KEY ("refairtanahpemakai_periode", "refairtanahpemakai_urut")
);
CREATE TABLE "refairtanahpemulihan" (
    "refairtanahpemulihan_periode" INTEGER NOT NULL,
    "refairtanahpemulihan_urut" INTEGER NOT NULL,
    "refairtanahpemulihan_nama" VARCHAR(200),
    "refairtanahpemulihan_bobot" NUMERIC(9,4),
    PRIMARY KEY ("refairtanahpemulihan_periode", "refairtanahpemulihan_urut")
);
CREATE TABLE "refairtanahvolume" (
    "refairtanahvolume_batasbawah" NUMERIC(18,2) NOT NULL PRIMARY KEY,
    "refairtanahvolume_bobot" NUMERIC(18,2),
    "refairtanahvolume_field" VARCHAR(60),
    "refairtanahvolume_keterangan" VARCHAR(200)
);

-- Operators. The login name is the key; the password is an Argon2id hash
-- string (a row brought from an older user table may still hold plain text,
-- which the first login replaces by its hash).
CREATE TABLE "tblpengguna" (
    "tblpengguna_id" VARCHAR(50) NOT NULL PRIMARY KEY,
    "tblpengguna_nama" VARCHAR(100) NOT NULL,
    "tblpengguna_password" VARCHAR(255),
    "tblkendalibloksistem_id" INTEGER,
    "tblloket_id" VARCHAR(20)
);

-- Menu rights: one row per granted item of a rights group; item 0 is the group itself.
CREATE TABLE "tblmenu" (
    "tblpengguna_id" VARCHAR(50) NOT NULL,
    "tblmenu_group" VARCHAR(10) NOT NULL,
    "tblmenu_indeks" INTEGER NOT NULL,
    PRIMARY KEY ("tblpengguna_id", "tblmenu_group", "tblmenu_indeks")
);

-- The first administrator of a new office: login "admin", password "tavelka",
-- every right. Change the password at once ("Ubah Password User").
INSERT INTO "tblpengguna" ("tblpengguna_id", "tblpengguna_nama", "tblpengguna_password")
VALUES ('admin', 'Administrator', '$argon2id$v=19$m=65536,t=2,p=1$ZAY45tvwf3VRaEP4MvOgKg$1ML0hXhwyQv4dGxevxjWUlNGggOEt6rHjwmisXRqA6I');
INSERT INTO "tblmenu" ("tblpengguna_id", "tblmenu_group", "tblmenu_indeks") VALUES
    ('admin', 'aplikasi', 0), ('admin', 'aplikasi', 1), ('admin', 'aplikasi', 2), ('admin', 'aplikasi', 3),
    ('admin', 'aplikasi', 4),
    ('admin', 'pdp', 0), ('admin', 'pdp', 1), ('admin', 'pdp', 2), ('admin', 'pdp', 3), ('admin', 'pdp', 4),
    ('admin', 'ttp', 0), ('admin', 'ttp', 1), ('admin', 'ttp', 2), ('admin', 'ttp', 3), ('admin', 'ttp', 4),
    ('admin', 'ttp', 5), ('admin', 'ttp', 6), ('admin', 'ttp', 7),
    ('admin', 'str', 0), ('admin', 'str', 1), ('admin', 'str', 2), ('admin', 'str', 3), ('admin', 'str', 4),
    ('admin', 'str', 5), ('admin', 'str', 6), ('admin', 'str', 7),
    ('admin', 'bk', 0), ('admin', 'bk', 1), ('admin', 'bk', 2),
    ('admin', 'tgh', 0), ('admin', 'tgh', 1), ('admin', 'tgh', 2), ('admin', 'tgh', 3), ('admin', 'tgh', 4),
    ('admin', 'tgh', 5), ('admin', 'tgh', 6), ('admin', 'tgh', 7), ('admin', 'tgh', 8), ('admin', 'tgh', 9),
    ('admin', 'admin', 0), ('admin', 'admin', 1), ('admin', 'admin', 2), ('admin', 'admin', 3),
    ('admin', 'admin', 4), ('admin', 'admin', 5), ('admin', 'admin', 6), ('admin', 'admin', 7),
    ('admin', 'bpd', 0), ('admin', 'bpd', 1), ('admin', 'bpd', 2), ('admin', 'bpd', 3), ('admin', 'bpd', 4),
    ('admin', 'bpd', 5);
