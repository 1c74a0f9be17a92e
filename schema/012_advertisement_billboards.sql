-- Advertisement returns: the stage of an incidental billboard, and the date of
-- the dismantling guarantee, read with the guarantee's number and amounts by
-- the guarantee windows and the reprints.
ALTER TABLE "sptre" ADD COLUMN REFPANGGUNG_ID INTEGER;
ALTER TABLE "sptre" ADD COLUMN THANG1 INTEGER;
ALTER TABLE "sptre" ADD COLUMN BLANG1 INTEGER;
ALTER TABLE "sptre" ADD COLUMN HRANG1 INTEGER;
