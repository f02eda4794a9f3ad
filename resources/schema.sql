-- The Lendwise store: four tables in one SQLite file, lndw32.mdb.
-- Every text column compares and sorts without regard to letter case.
-- Each width is a named CHECK so that a refusal can be told to the user as a sentence;
-- a constraint is named "width <Table>.<Column> <limit>".

CREATE TABLE Cat (
    CatNumb INTEGER PRIMARY KEY AUTOINCREMENT,
    CatDesc TEXT COLLATE NOCASE NOT NULL
        CONSTRAINT "width Cat.CatDesc 25" CHECK (length(CatDesc) <= 25),
    CONSTRAINT "unique Cat.CatDesc" UNIQUE (CatDesc)
);

-- A title names its category twice: by number and by description. The description is the
-- store's link, so a new description reaches every title and a deletion takes them along.
CREATE TABLE Tit (
    TitID INTEGER PRIMARY KEY AUTOINCREMENT,
    CatNumb INTEGER,
    CatDesc TEXT COLLATE NOCASE
        CONSTRAINT "width Tit.CatDesc 25" CHECK (length(CatDesc) <= 25)
        CONSTRAINT "category Tit.CatDesc" REFERENCES Cat (CatDesc) ON UPDATE CASCADE ON DELETE CASCADE,
    TitleName TEXT COLLATE NOCASE
        CONSTRAINT "width Tit.TitleName 35" CHECK (length(TitleName) <= 35),
    TitleCost TEXT COLLATE NOCASE
        CONSTRAINT "width Tit.TitleCost 10" CHECK (length(TitleCost) <= 10),
    T1 TEXT COLLATE NOCASE CONSTRAINT "width Tit.T1 60" CHECK (length(T1) <= 60),
    T2 TEXT COLLATE NOCASE CONSTRAINT "width Tit.T2 60" CHECK (length(T2) <= 60),
    T3 TEXT COLLATE NOCASE CONSTRAINT "width Tit.T3 60" CHECK (length(T3) <= 60),
    Status TEXT COLLATE NOCASE,
    PeoName TEXT COLLATE NOCASE,
    DateOut TEXT COLLATE NOCASE,
    DateDue TEXT COLLATE NOCASE,
    PeoID INTEGER
);

CREATE TABLE Peo (
    PeoID INTEGER PRIMARY KEY AUTOINCREMENT,
    PeoFname TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoFname 15" CHECK (length(PeoFname) <= 15),
    PeoLname TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoLname 15" CHECK (length(PeoLname) <= 15),
    PeoT1 TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoT1 50" CHECK (length(PeoT1) <= 50),
    PeoT2 TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoT2 50" CHECK (length(PeoT2) <= 50),
    PeoT3 TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoT3 50" CHECK (length(PeoT3) <= 50),
    PeoT4 TEXT COLLATE NOCASE CONSTRAINT "width Peo.PeoT4 50" CHECK (length(PeoT4) <= 50)
);

CREATE TABLE Lab (
    LabID INTEGER PRIMARY KEY,
    L1 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L1 9" CHECK (length(L1) <= 9),
    L2 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L2 9" CHECK (length(L2) <= 9),
    L3 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L3 9" CHECK (length(L3) <= 9),
    L4 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L4 9" CHECK (length(L4) <= 9),
    L5 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L5 9" CHECK (length(L5) <= 9),
    L6 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L6 9" CHECK (length(L6) <= 9),
    L7 TEXT COLLATE NOCASE CONSTRAINT "width Lab.L7 9" CHECK (length(L7) <= 9),
    DefDaysNum TEXT COLLATE NOCASE CONSTRAINT "width Lab.DefDaysNum 5" CHECK (length(DefDaysNum) <= 5),
    CompanyName TEXT COLLATE NOCASE CONSTRAINT "width Lab.CompanyName 40" CHECK (length(CompanyName) <= 40),
    "Address-1" TEXT COLLATE NOCASE CONSTRAINT "width Lab.Address-1 40" CHECK (length("Address-1") <= 40),
    "Address-2" TEXT COLLATE NOCASE CONSTRAINT "width Lab.Address-2 40" CHECK (length("Address-2") <= 40),
    "Address-3" TEXT COLLATE NOCASE CONSTRAINT "width Lab.Address-3 40" CHECK (length("Address-3") <= 40)
);

-- The cascade takes a new description that differs only in letter case for no change at all,
-- since the two compare equal; the titles are given the new spelling here instead.
CREATE TRIGGER CatRespelled AFTER UPDATE OF CatDesc ON Cat
WHEN old.CatDesc = new.CatDesc AND old.CatDesc <> new.CatDesc COLLATE BINARY
BEGIN
    UPDATE Tit SET CatDesc = new.CatDesc WHERE CatDesc = old.CatDesc;
END;

-- What the lists, jumps, searches and the people guard look up.
CREATE INDEX TitByName ON Tit (TitleName);
CREATE INDEX TitByCategory ON Tit (CatNumb, TitleName);
CREATE INDEX TitByCategoryStatus ON Tit (CatNumb, Status, TitleName);
CREATE INDEX TitByStatus ON Tit (Status, TitleName);
CREATE INDEX TitByBorrower ON Tit (PeoID);
CREATE INDEX TitByCategoryName ON Tit (CatDesc);
CREATE INDEX PeoByName ON Peo (PeoLname, PeoFname);
