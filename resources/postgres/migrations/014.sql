-- Every list's order has an index in that order, the key after the sort column, so that a
-- screenful of a list and the next are read from the index without sorting the table. They
-- replace those on the names and on the sort column alone.
DROP INDEX IF EXISTS TitByCategory;
DROP INDEX IF EXISTS TitByCategoryStatus;
DROP INDEX IF EXISTS TitByStatus;
DROP INDEX IF EXISTS TitBySort;
DROP INDEX IF EXISTS TitByCategorySort;
DROP INDEX IF EXISTS PeoBySort;
DROP INDEX IF EXISTS CatBySort;
CREATE INDEX IF NOT EXISTS TitBySortKey ON Tit (TitSort, TitID);
CREATE INDEX IF NOT EXISTS TitByStatusSortKey ON Tit (Status, TitSort, TitID);
CREATE INDEX IF NOT EXISTS TitByCategorySortKey ON Tit (CatNumb, TitSort, TitID);
CREATE INDEX IF NOT EXISTS TitByCategoryStatusSortKey ON Tit (CatNumb, Status, TitSort, TitID);
CREATE INDEX IF NOT EXISTS PeoBySortKey ON Peo (PeoSort, PeoID);
CREATE INDEX IF NOT EXISTS CatBySortKey ON Cat (CatSort, CatNumb);

-- The counts the statistics window shows, kept up to date by triggers as loans and titles are
-- written, by any desk or tool, so that opening the window reads a few hundred rows rather than
-- every loan and every title. They are filled here from the rows already there.

-- Loans begun and loans returned after their due date, by month (yyyy-MM).
CREATE TABLE LoanMonth (
    Month text COLLATE "C" PRIMARY KEY,
    Started integer NOT NULL DEFAULT 0,
    ReturnedLate integer NOT NULL DEFAULT 0
);

-- Titles by category and status, those out also by the day they are due ('' for the others).
CREATE TABLE TitTally (
    CatDesc text COLLATE nocase NOT NULL,
    Status text COLLATE nocase NOT NULL,
    DateDue text COLLATE "C" NOT NULL,
    Titles integer NOT NULL,
    PRIMARY KEY (CatDesc, Status, DateDue)
);

CREATE OR REPLACE FUNCTION lendwise_count_loan_months() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        UPDATE LoanMonth SET Started = Started - 1 WHERE Month = substr(OLD.DateOut, 1, 7) AND OLD.DateOut <> '';
        UPDATE LoanMonth SET ReturnedLate = ReturnedLate - 1 WHERE Month = substr(OLD.DateIn, 1, 7) AND OLD.DateIn > OLD.DateDue;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        IF NEW.DateOut <> '' THEN
            INSERT INTO LoanMonth (Month, Started) VALUES (substr(NEW.DateOut, 1, 7), 1)
                ON CONFLICT (Month) DO UPDATE SET Started = LoanMonth.Started + 1;
        END IF;
        IF NEW.DateIn > NEW.DateDue THEN
            INSERT INTO LoanMonth (Month, ReturnedLate) VALUES (substr(NEW.DateIn, 1, 7), 1)
                ON CONFLICT (Month) DO UPDATE SET ReturnedLate = LoanMonth.ReturnedLate + 1;
        END IF;
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_loan_months AFTER INSERT OR DELETE OR UPDATE OF DateOut, DateDue, DateIn ON Loan
    FOR EACH ROW EXECUTE FUNCTION lendwise_count_loan_months();

CREATE OR REPLACE FUNCTION lendwise_tally_title(category text, standing text, due text, titles integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
        VALUES (coalesce(category, ''), coalesce(standing, ''), CASE WHEN lower(standing) = 'out' THEN coalesce(due, '') ELSE '' END, titles)
        ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = TitTally.Titles + excluded.Titles;
END
$$;

-- The titles of a category renamed or deleted as a whole are counted over at once, by the
-- category's own trigger below, not one title at a time as the cascade reaches them: their
-- description is then no longer a category's. The two rows a change touches are taken in one
-- order, so that two desks lending and taking back at once never wait on each other in turn.
CREATE OR REPLACE FUNCTION lendwise_tally_titles() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    leaving boolean := TG_OP IN ('UPDATE', 'DELETE')
        AND (OLD.CatDesc IS NULL OR EXISTS (SELECT 1 FROM Cat WHERE CatDesc = OLD.CatDesc));
    coming boolean := TG_OP = 'INSERT';
BEGIN
    IF TG_OP = 'UPDATE' THEN
        IF (OLD.Status COLLATE "C") IS NOT DISTINCT FROM NEW.Status AND (OLD.DateDue COLLATE "C") IS NOT DISTINCT FROM NEW.DateDue THEN
            leaving := leaving AND (OLD.CatDesc COLLATE "C") IS DISTINCT FROM NEW.CatDesc;
        ELSE
            leaving := true;
        END IF;
        coming := leaving;
    END IF;
    IF leaving AND coming AND ROW(coalesce(NEW.CatDesc, ''), coalesce(NEW.Status, '')) < ROW(coalesce(OLD.CatDesc, ''), coalesce(OLD.Status, '')) THEN
        PERFORM lendwise_tally_title(NEW.CatDesc, NEW.Status, NEW.DateDue, 1);
        coming := false;
    END IF;
    IF leaving THEN
        PERFORM lendwise_tally_title(OLD.CatDesc, OLD.Status, OLD.DateDue, -1);
    END IF;
    IF coming THEN
        PERFORM lendwise_tally_title(NEW.CatDesc, NEW.Status, NEW.DateDue, 1);
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_tally_titles AFTER INSERT OR DELETE OR UPDATE OF CatDesc, Status, DateDue ON Tit
    FOR EACH ROW EXECUTE FUNCTION lendwise_tally_titles();

CREATE OR REPLACE FUNCTION lendwise_tally_category() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        -- A description that differs only in letter case keeps its rows.
        IF OLD.CatDesc = NEW.CatDesc THEN
            RETURN NULL;
        END IF;
        INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
            SELECT NEW.CatDesc, Status, DateDue, Titles FROM TitTally WHERE CatDesc = OLD.CatDesc
            ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = TitTally.Titles + excluded.Titles;
    END IF;
    DELETE FROM TitTally WHERE CatDesc = OLD.CatDesc;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_tally_category AFTER DELETE OR UPDATE OF CatDesc ON Cat
    FOR EACH ROW EXECUTE FUNCTION lendwise_tally_category();

INSERT INTO LoanMonth (Month, Started)
    SELECT substr(DateOut, 1, 7), count(*) FROM Loan WHERE DateOut <> '' GROUP BY 1;
INSERT INTO LoanMonth (Month, ReturnedLate)
    SELECT substr(DateIn, 1, 7), count(*) FROM Loan WHERE DateIn > DateDue GROUP BY 1
    ON CONFLICT (Month) DO UPDATE SET ReturnedLate = excluded.ReturnedLate;
INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
    SELECT coalesce(CatDesc, ''), coalesce(Status, ''), CASE WHEN lower(Status) = 'out' THEN coalesce(DateDue, '') ELSE '' END, count(*)
    FROM Tit GROUP BY 1, 2, 3
    ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = TitTally.Titles + excluded.Titles;

-- The counts are written by whoever writes the loans and titles, a desk's role included, which
-- may not write the tables of counts themselves: the triggers write them as their owner.
DO $$
DECLARE
    counting text;
BEGIN
    FOREACH counting IN ARRAY ARRAY['lendwise_count_loan_months()', 'lendwise_tally_title(text, text, text, integer)',
                                    'lendwise_tally_titles()', 'lendwise_tally_category()'] LOOP
        EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = %I, pg_temp', counting, current_schema());
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', counting);
    END LOOP;
END
$$;
-- And every role reads them.
SELECT lendwise_grant_roles();
