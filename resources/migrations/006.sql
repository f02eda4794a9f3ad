-- Loans the upgrade gave their title's dates, with the dates they held before; the first
-- window after the upgrade lists them once, then they are taken out of here.
CREATE TABLE RepairedLoan (
    TitID INTEGER NOT NULL,
    TitleName TEXT,
    DateOut TEXT,
    DateDue TEXT,
    LoanDateOut TEXT,
    LoanDateDue TEXT
);

CREATE TEMP VIEW LoanApart AS
SELECT Tit.TitID, Tit.TitleName,
       CASE WHEN Tit.DateOut GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' THEN Tit.DateOut ELSE Loan.DateOut END AS DateOut,
       CASE WHEN Tit.DateDue GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' THEN Tit.DateDue
            WHEN trim(coalesce(Tit.DateDue, '')) = '' THEN NULL ELSE Loan.DateDue END AS DateDue,
       Loan.DateOut AS LoanDateOut, Loan.DateDue AS LoanDateDue, Loan.LoanID
FROM Tit JOIN Loan ON Loan.TitID = Tit.TitID AND Loan.DateIn IS NULL
WHERE Tit.Status = 'Out' COLLATE NOCASE;

INSERT INTO RepairedLoan (TitID, TitleName, DateOut, DateDue, LoanDateOut, LoanDateDue)
SELECT TitID, TitleName, DateOut, DateDue, LoanDateOut, LoanDateDue FROM LoanApart
WHERE DateOut IS NOT LoanDateOut OR DateDue IS NOT LoanDateDue;

UPDATE Loan SET DateOut = (SELECT DateOut FROM RepairedLoan WHERE RepairedLoan.TitID = Loan.TitID),
                DateDue = (SELECT DateDue FROM RepairedLoan WHERE RepairedLoan.TitID = Loan.TitID)
WHERE DateIn IS NULL AND TitID IN (SELECT TitID FROM RepairedLoan);

DROP VIEW LoanApart;

-- A title that is out and its open loan are one fact: the loan's dates are the title's. Every
-- write of the program changes both in one transaction; these triggers keep them in step when
-- another tool (the sqlite3 shell included) changes one of them. They are plain SQL, so that
-- tool needs nothing of the program's. A date that is not ISO text is left out of the loan,
-- whose dates are always ISO; an emptied due date empties the loan's.
CREATE TRIGGER TitLoanDates AFTER UPDATE OF DateOut, DateDue ON Tit
WHEN (new.DateOut IS NOT old.DateOut OR new.DateDue IS NOT old.DateDue) AND new.Status = 'Out' COLLATE NOCASE
BEGIN
    UPDATE Loan SET
        DateOut = CASE WHEN new.DateOut GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' THEN new.DateOut ELSE DateOut END,
        DateDue = CASE WHEN new.DateDue GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' THEN new.DateDue
                       WHEN trim(coalesce(new.DateDue, '')) = '' THEN NULL ELSE DateDue END
    WHERE TitID = new.TitID AND DateIn IS NULL;
END;

CREATE TRIGGER LoanTitDates AFTER UPDATE OF DateOut, DateDue ON Loan
WHEN new.DateIn IS NULL AND (new.DateOut IS NOT old.DateOut OR new.DateDue IS NOT old.DateDue)
BEGIN
    UPDATE Tit SET DateOut = new.DateOut, DateDue = new.DateDue
    WHERE TitID = new.TitID AND Status = 'Out' COLLATE NOCASE AND (DateOut IS NOT new.DateOut OR DateDue IS NOT new.DateDue);
END;

-- Each renewal of a loan, so that a history can tell when it was renewed, until when, and when
-- the loan was due before. Loans renewed before this table was kept have only their count
-- (Loan.Renewals).
CREATE TABLE LoanRenewal (
    RenewalID INTEGER PRIMARY KEY AUTOINCREMENT,
    LoanID INTEGER NOT NULL,
    DateRenewed TEXT NOT NULL,
    DateDue TEXT,
    DueBefore TEXT
);
CREATE INDEX LoanRenewalByLoan ON LoanRenewal (LoanID);
