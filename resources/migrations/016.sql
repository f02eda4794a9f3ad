-- The loans of each title and of each person by the year they began, kept up
-- to date by triggers whatever writes the loans, so that the statistics' ten most lent titles and
-- most active borrowers are read from an index in their order, a few rows rather than every loan
-- of the period. A row keeps the name the rankings show: the title's or the person's own, or, once
-- they are deleted, the one their loans were made with. They are filled here from the loans on file.
CREATE TABLE TitleLoans (
    TitID INTEGER NOT NULL,
    Year TEXT NOT NULL,
    Loans INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    PRIMARY KEY (TitID, Year)
);

CREATE TABLE PersonLoans (
    PeoID INTEGER NOT NULL,
    Year TEXT NOT NULL,
    Loans INTEGER NOT NULL,
    Name TEXT COLLATE NOCASE,
    PRIMARY KEY (PeoID, Year)
);

-- Filled from the loans before their indexes are made, so that each index is sorted once.
INSERT INTO TitleLoans (TitID, Year, Loans, Name)
    SELECT l.TitID, substr(l.DateOut, 1, 4), count(*), coalesce((SELECT TitleName FROM Tit WHERE TitID = l.TitID), max(l.TitleName))
    FROM Loan l WHERE l.DateOut <> '' GROUP BY l.TitID, substr(l.DateOut, 1, 4);
INSERT INTO PersonLoans (PeoID, Year, Loans, Name)
    SELECT l.PeoID, substr(l.DateOut, 1, 4), count(*),
           coalesce((SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo WHERE PeoID = l.PeoID), max(trim(l.PeoName)))
    FROM Loan l WHERE l.DateOut <> '' GROUP BY l.PeoID, substr(l.DateOut, 1, 4);

CREATE INDEX TitleLoansRanked ON TitleLoans (Year, Loans DESC, Name, TitID);
CREATE INDEX PersonLoansRanked ON PersonLoans (Year, Loans DESC, Name, PeoID);

CREATE TRIGGER LoanRankAdded AFTER INSERT ON Loan WHEN new.DateOut <> ''
BEGIN
    INSERT INTO TitleLoans (TitID, Year, Loans, Name)
        SELECT new.TitID, substr(new.DateOut, 1, 4), 1, coalesce((SELECT TitleName FROM Tit WHERE TitID = new.TitID), new.TitleName) WHERE true
        ON CONFLICT (TitID, Year) DO UPDATE SET Loans = Loans + 1, Name = excluded.Name;
    INSERT INTO PersonLoans (PeoID, Year, Loans, Name)
        SELECT new.PeoID, substr(new.DateOut, 1, 4), 1,
               coalesce((SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo WHERE PeoID = new.PeoID), trim(new.PeoName)) WHERE true
        ON CONFLICT (PeoID, Year) DO UPDATE SET Loans = Loans + 1, Name = excluded.Name;
END;

CREATE TRIGGER LoanRankRemoved AFTER DELETE ON Loan WHEN old.DateOut <> ''
BEGIN
    UPDATE TitleLoans SET Loans = Loans - 1 WHERE TitID = old.TitID AND Year = substr(old.DateOut, 1, 4);
    UPDATE PersonLoans SET Loans = Loans - 1 WHERE PeoID = old.PeoID AND Year = substr(old.DateOut, 1, 4);
END;

-- A loan moved to another day, title or person is counted over as removed and added again.
CREATE TRIGGER LoanRankChanged AFTER UPDATE OF TitID, PeoID, DateOut ON Loan
WHEN old.TitID IS NOT new.TitID OR old.PeoID IS NOT new.PeoID OR old.DateOut IS NOT new.DateOut
BEGIN
    UPDATE TitleLoans SET Loans = Loans - 1 WHERE old.DateOut <> '' AND TitID = old.TitID AND Year = substr(old.DateOut, 1, 4);
    UPDATE PersonLoans SET Loans = Loans - 1 WHERE old.DateOut <> '' AND PeoID = old.PeoID AND Year = substr(old.DateOut, 1, 4);
    INSERT INTO TitleLoans (TitID, Year, Loans, Name)
        SELECT new.TitID, substr(new.DateOut, 1, 4), 1, coalesce((SELECT TitleName FROM Tit WHERE TitID = new.TitID), new.TitleName)
        WHERE new.DateOut <> ''
        ON CONFLICT (TitID, Year) DO UPDATE SET Loans = Loans + 1, Name = excluded.Name;
    INSERT INTO PersonLoans (PeoID, Year, Loans, Name)
        SELECT new.PeoID, substr(new.DateOut, 1, 4), 1,
               coalesce((SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo WHERE PeoID = new.PeoID), trim(new.PeoName))
        WHERE new.DateOut <> ''
        ON CONFLICT (PeoID, Year) DO UPDATE SET Loans = Loans + 1, Name = excluded.Name;
END;

-- A title or person written anew (or a number used again) gives its loans its name; one
-- deleted leaves them the name they last had.
CREATE TRIGGER TitRankNamed AFTER INSERT ON Tit
BEGIN
    UPDATE TitleLoans SET Name = new.TitleName WHERE TitID = new.TitID AND new.TitleName IS NOT NULL;
END;

CREATE TRIGGER TitRankRenamed AFTER UPDATE OF TitleName ON Tit WHEN new.TitleName IS NOT old.TitleName
BEGIN
    UPDATE TitleLoans SET Name = new.TitleName WHERE TitID = new.TitID AND new.TitleName IS NOT NULL;
END;

CREATE TRIGGER PeoRankNamed AFTER INSERT ON Peo
BEGIN
    UPDATE PersonLoans SET Name = trim(new.PeoFname) || ' ' || trim(new.PeoLname)
    WHERE PeoID = new.PeoID AND new.PeoFname IS NOT NULL AND new.PeoLname IS NOT NULL;
END;

CREATE TRIGGER PeoRankRenamed AFTER UPDATE OF PeoFname, PeoLname ON Peo
WHEN new.PeoFname IS NOT old.PeoFname OR new.PeoLname IS NOT old.PeoLname
BEGIN
    UPDATE PersonLoans SET Name = trim(new.PeoFname) || ' ' || trim(new.PeoLname)
    WHERE PeoID = new.PeoID AND new.PeoFname IS NOT NULL AND new.PeoLname IS NOT NULL;
END;
