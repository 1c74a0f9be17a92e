-- Groundwater and land and building acquisition duty: what the groundwater
-- return and the duty return write beyond the common layout of the return
-- tables.
--
-- The acquisition duty's official value per m² of the building, the land and
-- building values (area x value per m²), the kind of acquisition and the
-- land certificate number.
ALTER TABLE "spttb" ADD COLUMN NJOPB NUMERIC(18,2);
ALTER TABLE "spttb" ADD COLUMN HARGAT NUMERIC(18,4);
ALTER TABLE "spttb" ADD COLUMN HARGAB NUMERIC(18,4);
ALTER TABLE "spttb" ADD COLUMN JENTB VARCHAR(10);
ALTER TABLE "spttb" ADD COLUMN NOSERTF VARCHAR(60);

-- One groundwater return per taxpayer, month and day (a monthly return keeps
-- no day: counted as 0), as the other return tables, so that two workstations
-- cannot store the same return twice.
DROP INDEX "sptibt_key";
CREATE UNIQUE INDEX "sptibt_key" ON "sptibt" (NOPOK, THP, BLP, COALESCE(HRP, 0));

-- A groundwater taxpayer's settings, one row per taxpayer: the raw-water price
-- (HRGA1, 2000 when the row is made) and the weights of the taxpayer's
-- water-source, user and recovery classes (NSUMBER1, NUNTUK1, NPULIH1: the
-- class is found again by its weight, the first class in order that has it).
-- The slots 2 to 6 (and 1) of each family hold, per volume tier, the values
-- of the first calculation: the weights, the price and the rate (PCT).
CREATE TABLE "tbair" (
    NOPOK INTEGER NOT NULL PRIMARY KEY,
    HRGA1 NUMERIC(18,2), HRGA2 NUMERIC(18,2), HRGA3 NUMERIC(18,2), HRGA4 NUMERIC(18,2), HRGA5 NUMERIC(18,2), HRGA6 NUMERIC(18,2),
    NSUMBER1 NUMERIC(9,4), NSUMBER2 NUMERIC(9,4), NSUMBER3 NUMERIC(9,4), NSUMBER4 NUMERIC(9,4), NSUMBER5 NUMERIC(9,4), NSUMBER6 NUMERIC(9,4),
    NUNTUK1 NUMERIC(9,4), NUNTUK2 NUMERIC(9,4), NUNTUK3 NUMERIC(9,4), NUNTUK4 NUMERIC(9,4), NUNTUK5 NUMERIC(9,4), NUNTUK6 NUMERIC(9,4),
    NPULIH1 NUMERIC(9,4), NPULIH2 NUMERIC(9,4), NPULIH3 NUMERIC(9,4), NPULIH4 NUMERIC(9,4), NPULIH5 NUMERIC(9,4), NPULIH6 NUMERIC(9,4),
    PCT1 NUMERIC(9,4), PCT2 NUMERIC(9,4), PCT3 NUMERIC(9,4), PCT4 NUMERIC(9,4), PCT5 NUMERIC(9,4), PCT6 NUMERIC(9,4)
);

-- The tier rows of a groundwater return: one row per volume tier that the
-- volume reaches, in tier order (urut), with the tier's volume, the component
-- and class weights, the reference price shown beside them (hab, in no
-- amount), the tier's factor (fna) and its share of the taxable value
-- (rupiah = volume x the taxpayer's price x fna). Kept by taxpayer and month:
-- a one-day return of the month shares them. A new calculation replaces them.
CREATE TABLE "tblairtanahdetil" (
    NOPOK INTEGER NOT NULL,
    THP INTEGER NOT NULL,
    BLP INTEGER NOT NULL,
    "tblairtanahdetil_urut" INTEGER NOT NULL,
    "tblairtanahdetil_volumeket" VARCHAR(200),
    "tblairtanahdetil_volume" NUMERIC(18,4),
    "refairtanahbobot_sda" NUMERIC(9,4),
    "tblairtanah_nilaisda" NUMERIC(9,4),
    "refairtanahbobot_kompensasi" NUMERIC(9,4),
    "tblairtanah_nilaikompensasi" NUMERIC(9,4),
    "refairtanahbobot_pemulihan" NUMERIC(9,4),
    "tblairtanah_nilaipemulihan" NUMERIC(9,4),
    "tblairtanahdetil_hab" NUMERIC(18,2),
    "tblairtanahdetil_fna" NUMERIC(18,6),
    "tblairtanahdetil_rupiah" NUMERIC(18,4),
    PRIMARY KEY (NOPOK, THP, BLP, "tblairtanahdetil_urut")
);
