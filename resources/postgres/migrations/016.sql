-- The loans of each title and of each person by the year they began, kept up to date by triggers
-- whatever writes the loans, so that the statistics' ten most lent titles and most active
-- borrowers are read from an index in their order, a few rows rather than every loan of the
-- period. A row keeps the name the rankings show: the title's or the person's own, or, once they
-- are deleted, the one their loans were made with. They are filled here from the loans there.
CREATE TABLE TitleLoans (
    TitID integer NOT NULL,
    Year text COLLATE "C" NOT NULL,
    Loans integer NOT NULL,
    Name text COLLATE nocase,
    PRIMARY KEY (TitID, Year)
);

CREATE TABLE PersonLoans (
    PeoID integer NOT NULL,
    Year text COLLATE "C" NOT NULL,
    Loans integer NOT NULL,
    Name text COLLATE nocase,
    PRIMARY KEY (PeoID, Year)
);

-- Filled from the loans before their indexes are made, so that each index is sorted once.
INSERT INTO TitleLoans (TitID, Year, Loans, Name)
    SELECT l.TitID, substr(l.DateOut, 1, 4), count(*), coalesce(min(t.TitleName), max(l.TitleName))
    FROM Loan l LEFT JOIN Tit t ON t.TitID = l.TitID WHERE l.DateOut <> '' GROUP BY l.TitID, substr(l.DateOut, 1, 4);
INSERT INTO PersonLoans (PeoID, Year, Loans, Name)
    SELECT l.PeoID, substr(l.DateOut, 1, 4), count(*), coalesce(min(trim(p.PeoFname) || ' ' || trim(p.PeoLname)), max(trim(l.PeoName)))
    FROM Loan l LEFT JOIN Peo p ON p.PeoID = l.PeoID WHERE l.DateOut <> '' GROUP BY l.PeoID, substr(l.DateOut, 1, 4);

CREATE INDEX TitleLoansRanked ON TitleLoans (Year, Loans DESC, Name, TitID);
CREATE INDEX PersonLoansRanked ON PersonLoans (Year, Loans DESC, Name, PeoID);

-- A loan counts for its title first and its person second, in every change, so that two desks
-- lending at once take the rows in one order.
CREATE OR REPLACE FUNCTION lendwise_rank_loans() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND (OLD.TitID, OLD.PeoID, OLD.DateOut) IS NOT DISTINCT FROM (NEW.TitID, NEW.PeoID, NEW.DateOut) THEN
        RETURN NULL;
    END IF;
    IF TG_OP IN ('UPDATE', 'DELETE') AND OLD.DateOut <> '' THEN
        UPDATE TitleLoans SET Loans = Loans - 1 WHERE TitID = OLD.TitID AND Year = substr(OLD.DateOut, 1, 4);
        UPDATE PersonLoans SET Loans = Loans - 1 WHERE PeoID = OLD.PeoID AND Year = substr(OLD.DateOut, 1, 4);
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') AND NEW.DateOut <> '' THEN
        INSERT INTO TitleLoans (TitID, Year, Loans, Name)
            VALUES (NEW.TitID, substr(NEW.DateOut, 1, 4), 1, coalesce((SELECT TitleName FROM Tit WHERE TitID = NEW.TitID), NEW.TitleName))
            ON CONFLICT (TitID, Year) DO UPDATE SET Loans = TitleLoans.Loans + 1, Name = excluded.Name;
        INSERT INTO PersonLoans (PeoID, Year, Loans, Name)
            VALUES (NEW.PeoID, substr(NEW.DateOut, 1, 4), 1,
                    coalesce((SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo WHERE PeoID = NEW.PeoID), trim(NEW.PeoName)))
            ON CONFLICT (PeoID, Year) DO UPDATE SET Loans = PersonLoans.Loans + 1, Name = excluded.Name;
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_rank_loans AFTER INSERT OR DELETE OR UPDATE OF TitID, PeoID, DateOut ON Loan
    FOR EACH ROW EXECUTE FUNCTION lendwise_rank_loans();

-- A title or person written anew (or a number used again) gives its loans its name; one
-- deleted leaves them the name they last had.
CREATE OR REPLACE FUNCTION lendwise_rank_title_name() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.TitleName IS NOT NULL AND (TG_OP = 'INSERT' OR (NEW.TitleName COLLATE "C") IS DISTINCT FROM OLD.TitleName) THEN
        UPDATE TitleLoans SET Name = NEW.TitleName WHERE TitID = NEW.TitID;
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_rank_title_name AFTER INSERT OR UPDATE OF TitleName ON Tit
    FOR EACH ROW EXECUTE FUNCTION lendwise_rank_title_name();

CREATE OR REPLACE FUNCTION lendwise_rank_person_name() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.PeoFname IS NOT NULL AND NEW.PeoLname IS NOT NULL
       AND (TG_OP = 'INSERT' OR ROW(NEW.PeoFname, NEW.PeoLname)::text COLLATE "C" IS DISTINCT FROM ROW(OLD.PeoFname, OLD.PeoLname)::text) THEN
        UPDATE PersonLoans SET Name = trim(NEW.PeoFname) || ' ' || trim(NEW.PeoLname) WHERE PeoID = NEW.PeoID;
    END IF;
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_rank_person_name AFTER INSERT OR UPDATE OF PeoFname, PeoLname ON Peo
    FOR EACH ROW EXECUTE FUNCTION lendwise_rank_person_name();

-- The counts are written by whoever writes the loans, titles and people, a desk's role included,
-- which may not write the tables of counts themselves: the triggers write them as their owner.
DO $$
DECLARE
    counting text;
BEGIN
    FOREACH counting IN ARRAY ARRAY['lendwise_rank_loans()', 'lendwise_rank_title_name()', 'lendwise_rank_person_name()'] LOOP
        EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = %I, pg_temp', counting, current_schema());
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', counting);
    END LOOP;
END
$$;
-- And every role reads them.
SELECT lendwise_grant_roles();
