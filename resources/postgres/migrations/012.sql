-- The day each title was added to the catalogue, ISO text (yyyy-MM-dd), so that labels can be
-- printed for the titles added since a day. A title added before this version has none.
ALTER TABLE Tit ADD COLUMN Added text COLLATE "C" CONSTRAINT "date Tit.Added" CHECK (Added ~ '^\d{4}-\d{2}-\d{2}$');

-- A scan finds a code that another tool left with blanks (spaces and tabs) around it by its text
-- without them, as the file does (resources/migrations/012.sql).
CREATE INDEX TitByTrimmedBarcode ON Tit (trim(Barcode, E' \t')) WHERE Barcode <> '';
CREATE INDEX PeoByTrimmedCardCode ON Peo (trim(CardCode, E' \t')) WHERE CardCode <> '';

-- The reservations, the renewals and the reminders are told to listening desks too: the
-- reservations window and the histories follow them.
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON Hold
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON LoanRenewal
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON Notice
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
