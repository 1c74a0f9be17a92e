-- The bank's guarantee receipts: one row per booked guarantee order of
-- "jabpd", in the layout of the office's receipts "seto". The guarantee
-- receipt book "setjabong" is a view of them, so the books read every booked
-- guarantee and nothing has to copy it.
CREATE TABLE "jator" AS SELECT * FROM "seto" WHERE 1 = 0;
CREATE UNIQUE INDEX "jator_key" ON "jator" (NOPOK, THP, COALESCE(BLP, 0), COALESCE(HRP, 0), COALESCE(KEP, 0));
CREATE INDEX "jator_tglsetor_idx" ON "jator" (THSET, BLSET, HRSET);
CREATE VIEW "setjabong" AS SELECT * FROM "jator";
