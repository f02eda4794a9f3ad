-- The counts the statistics window shows, kept up to date by triggers as loans and titles are
-- written, by this program, another desk or the sqlite3 shell alike, so that opening the window
-- reads a few hundred rows rather than every loan and every title. They are filled here from
-- the rows already on file.

-- Loans begun and loans returned after their due date, by month (yyyy-MM).
CREATE TABLE LoanMonth (
    Month TEXT PRIMARY KEY,
    Started INTEGER NOT NULL DEFAULT 0,
    ReturnedLate INTEGER NOT NULL DEFAULT 0
);

-- Titles by category and status, those out also by the day they are due ('' for the others),
-- so that what is overdue on any day is a sum of the days before it.
CREATE TABLE TitTally (
    CatDesc TEXT COLLATE NOCASE NOT NULL,
    Status TEXT COLLATE NOCASE NOT NULL,
    DateDue TEXT NOT NULL,
    Titles INTEGER NOT NULL,
    PRIMARY KEY (CatDesc, Status, DateDue)
);

CREATE TRIGGER LoanMonthAdded AFTER INSERT ON Loan
BEGIN
    INSERT INTO LoanMonth (Month, Started) SELECT substr(new.DateOut, 1, 7), 1 WHERE new.DateOut <> ''
        ON CONFLICT (Month) DO UPDATE SET Started = Started + 1;
    INSERT INTO LoanMonth (Month, ReturnedLate) SELECT substr(new.DateIn, 1, 7), 1 WHERE new.DateIn > new.DateDue
        ON CONFLICT (Month) DO UPDATE SET ReturnedLate = ReturnedLate + 1;
END;

CREATE TRIGGER LoanMonthRemoved AFTER DELETE ON Loan
BEGIN
    UPDATE LoanMonth SET Started = Started - 1 WHERE Month = substr(old.DateOut, 1, 7) AND old.DateOut <> '';
    UPDATE LoanMonth SET ReturnedLate = ReturnedLate - 1 WHERE Month = substr(old.DateIn, 1, 7) AND old.DateIn > old.DateDue;
END;

CREATE TRIGGER LoanMonthChanged AFTER UPDATE OF DateOut, DateDue, DateIn ON Loan
BEGIN
    UPDATE LoanMonth SET Started = Started - 1 WHERE Month = substr(old.DateOut, 1, 7) AND old.DateOut <> '';
    UPDATE LoanMonth SET ReturnedLate = ReturnedLate - 1 WHERE Month = substr(old.DateIn, 1, 7) AND old.DateIn > old.DateDue;
    INSERT INTO LoanMonth (Month, Started) SELECT substr(new.DateOut, 1, 7), 1 WHERE new.DateOut <> ''
        ON CONFLICT (Month) DO UPDATE SET Started = Started + 1;
    INSERT INTO LoanMonth (Month, ReturnedLate) SELECT substr(new.DateIn, 1, 7), 1 WHERE new.DateIn > new.DateDue
        ON CONFLICT (Month) DO UPDATE SET ReturnedLate = ReturnedLate + 1;
END;

CREATE TRIGGER TitTallyAdded AFTER INSERT ON Tit
BEGIN
    INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
        SELECT coalesce(new.CatDesc, ''), coalesce(new.Status, ''),
               CASE WHEN new.Status = 'Out' COLLATE NOCASE THEN coalesce(new.DateDue, '') ELSE '' END, 1 WHERE true
        ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = Titles + 1;
END;

-- A category renamed or deleted reaches its titles through the cascade, and each is counted
-- over as it is reached. The triggers name no other table, so that a file whose categories
-- another program rebuilt still reads and writes its titles.
CREATE TRIGGER TitTallyRemoved AFTER DELETE ON Tit
BEGIN
    UPDATE TitTally SET Titles = Titles - 1
    WHERE CatDesc = coalesce(old.CatDesc, '') AND Status = coalesce(old.Status, '')
      AND DateDue = CASE WHEN old.Status = 'Out' COLLATE NOCASE THEN coalesce(old.DateDue, '') ELSE '' END;
END;

CREATE TRIGGER TitTallyChanged AFTER UPDATE OF CatDesc, Status, DateDue ON Tit
WHEN old.CatDesc IS NOT new.CatDesc OR old.Status IS NOT new.Status OR old.DateDue IS NOT new.DateDue
BEGIN
    UPDATE TitTally SET Titles = Titles - 1
    WHERE CatDesc = coalesce(old.CatDesc, '') AND Status = coalesce(old.Status, '')
      AND DateDue = CASE WHEN old.Status = 'Out' COLLATE NOCASE THEN coalesce(old.DateDue, '') ELSE '' END;
    INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
        SELECT coalesce(new.CatDesc, ''), coalesce(new.Status, ''),
               CASE WHEN new.Status = 'Out' COLLATE NOCASE THEN coalesce(new.DateDue, '') ELSE '' END, 1 WHERE true
        ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = Titles + 1;
END;

INSERT INTO LoanMonth (Month, Started)
    SELECT substr(DateOut, 1, 7), count(*) FROM Loan WHERE DateOut <> '' GROUP BY 1;
INSERT INTO LoanMonth (Month, ReturnedLate)
    SELECT substr(DateIn, 1, 7), count(*) FROM Loan WHERE DateIn > DateDue GROUP BY 1
    ON CONFLICT (Month) DO UPDATE SET ReturnedLate = excluded.ReturnedLate;
INSERT INTO TitTally (CatDesc, Status, DateDue, Titles)
    SELECT coalesce(CatDesc, ''), coalesce(Status, ''),
           CASE WHEN Status = 'Out' COLLATE NOCASE THEN coalesce(DateDue, '') ELSE '' END, count(*) FROM Tit GROUP BY 1, 2, 3
    ON CONFLICT (CatDesc, Status, DateDue) DO UPDATE SET Titles = Titles + excluded.Titles;
