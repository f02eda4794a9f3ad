-- Loans as records: one row per loan, kept when the title or the person is deleted, so the
-- names are copied in at check-out. Dates are ISO text (yyyy-MM-dd); DateIn is empty (NULL)
-- while the title is out.
CREATE TABLE Loan (
    LoanID INTEGER PRIMARY KEY AUTOINCREMENT,
    TitID INTEGER NOT NULL,
    PeoID INTEGER NOT NULL,
    TitleName TEXT COLLATE NOCASE,
    PeoName TEXT COLLATE NOCASE,
    DateOut TEXT NOT NULL,
    DateDue TEXT,
    DateIn TEXT,
    Renewals INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX LoanByTitle ON Loan (TitID, DateOut);
CREATE INDEX LoanByPerson ON Loan (PeoID, DateOut);
CREATE INDEX LoanByDateOut ON Loan (DateOut);
CREATE INDEX LoanOpenByDue ON Loan (DateDue) WHERE DateIn IS NULL;

-- The loan period of a category; empty means the settings row's period.
ALTER TABLE Cat ADD COLUMN CatDays INTEGER
    CONSTRAINT "range Cat.CatDays" CHECK (CatDays IS NULL OR (CatDays BETWEEN 0 AND 99999));

-- Dates the upgrade to this version could not read for certain, left in the title as they
-- were; the first window after the upgrade lists them once, then they are taken out of here.
CREATE TABLE UnreadDate (
    TitID INTEGER NOT NULL,
    TitleName TEXT,
    Field TEXT NOT NULL,
    Stored TEXT
);
