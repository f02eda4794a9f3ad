-- Finding by any part of a text, as in a file: the program writes each row's folded search text
-- (store/TextKeys.h makes it the same on both engines), and a trigram index finds the rows that
-- hold any run of three characters of what is typed. A row whose texts another tool changed
-- loses its search text here, and the program writes it again before its next search.
CREATE EXTENSION IF NOT EXISTS pg_trgm;
ALTER TABLE Tit ADD COLUMN IF NOT EXISTS TitFind text COLLATE "C";
ALTER TABLE Peo ADD COLUMN IF NOT EXISTS PeoFind text COLLATE "C";
CREATE INDEX IF NOT EXISTS TitFindTrigrams ON Tit USING gin (TitFind gin_trgm_ops);
CREATE INDEX IF NOT EXISTS PeoFindTrigrams ON Peo USING gin (PeoFind gin_trgm_ops);
CREATE INDEX IF NOT EXISTS TitFindMissing ON Tit (TitID) WHERE TitFind IS NULL;
CREATE INDEX IF NOT EXISTS PeoFindMissing ON Peo (PeoID) WHERE PeoFind IS NULL;

-- The texts compare byte for byte here, so that a change of an accent or a letter's case
-- (which the folded text may keep) is not missed.
CREATE OR REPLACE FUNCTION lendwise_forget_tit_find() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.TitFind IS NOT DISTINCT FROM OLD.TitFind
       AND ROW(NEW.TitleName, NEW.CatDesc, NEW.TitleCost, NEW.T1, NEW.T2, NEW.T3, NEW.PeoName)::text COLLATE "C"
           IS DISTINCT FROM ROW(OLD.TitleName, OLD.CatDesc, OLD.TitleCost, OLD.T1, OLD.T2, OLD.T3, OLD.PeoName)::text COLLATE "C" THEN
        NEW.TitFind := NULL;
    END IF;
    RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_forget_find BEFORE UPDATE ON Tit
    FOR EACH ROW EXECUTE FUNCTION lendwise_forget_tit_find();

CREATE OR REPLACE FUNCTION lendwise_forget_peo_find() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.PeoFind IS NOT DISTINCT FROM OLD.PeoFind
       AND ROW(NEW.PeoFname, NEW.PeoLname, NEW.PeoT1, NEW.PeoT2, NEW.PeoT3, NEW.PeoT4)::text COLLATE "C"
           IS DISTINCT FROM ROW(OLD.PeoFname, OLD.PeoLname, OLD.PeoT1, OLD.PeoT2, OLD.PeoT3, OLD.PeoT4)::text COLLATE "C" THEN
        NEW.PeoFind := NULL;
    END IF;
    RETURN NEW;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_forget_find BEFORE UPDATE ON Peo
    FOR EACH ROW EXECUTE FUNCTION lendwise_forget_peo_find();

-- The language the lists sort in (a BCP 47 tag such as sv-SE): recorded once, by the first desk
-- that opens the library, and changed from Setup; the sort columns then take that language's
-- collation (store/ServerCollation.h).
ALTER TABLE Lab ADD COLUMN IF NOT EXISTS SortLocale text COLLATE "C"
    CONSTRAINT "form Lab.SortLocale" CHECK (SortLocale ~ '^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$');
