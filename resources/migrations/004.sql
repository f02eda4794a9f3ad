-- Texts derived from the names users type, kept by the program beside them: the folded form
-- two names are compared in, the collation key lists sort by for the user's language, and the
-- text searches look through. Only the program can make them (the engine knows no case folding
-- or collation beyond A to Z), so nothing here calls anything of the program's: another tool
-- that changes a name has the derived columns emptied by a trigger, and the program refills
-- them before it next lists or searches.
ALTER TABLE Cat ADD COLUMN CatFold TEXT;
ALTER TABLE Cat ADD COLUMN CatSort BLOB;
ALTER TABLE Tit ADD COLUMN TitSort BLOB;
ALTER TABLE Tit ADD COLUMN TitFind TEXT;
ALTER TABLE Peo ADD COLUMN PeoSort BLOB;
ALTER TABLE Peo ADD COLUMN PeoFind TEXT;

-- The locale the sort keys were made for, and the key of a fixed text under it, which changes
-- when the collation data does; either differing from the program's makes every key again.
CREATE TABLE KeyLocale (
    Locale TEXT NOT NULL,
    Probe BLOB NOT NULL
);

-- One category per name whatever its letter case, in every script.
CREATE UNIQUE INDEX "unique Cat.CatFold" ON Cat (CatFold);
CREATE INDEX CatBySort ON Cat (CatSort);

DROP INDEX TitByName;
DROP INDEX TitByCategory;
DROP INDEX TitByCategoryStatus;
DROP INDEX TitByStatus;
CREATE INDEX TitBySort ON Tit (TitSort);
CREATE INDEX TitByCategory ON Tit (CatNumb, TitSort);
CREATE INDEX TitByCategoryStatus ON Tit (CatNumb, Status, TitSort);
CREATE INDEX TitByStatus ON Tit (Status, TitSort);

DROP INDEX PeoByName;
CREATE INDEX PeoBySort ON Peo (PeoSort);

-- The rows whose derived texts are to be made; the program looks only here.
CREATE INDEX CatKeysMissing ON Cat (CatNumb) WHERE CatSort IS NULL OR CatFold IS NULL;
CREATE INDEX TitKeysMissing ON Tit (TitID) WHERE TitSort IS NULL OR TitFind IS NULL;
CREATE INDEX PeoKeysMissing ON Peo (PeoID) WHERE PeoSort IS NULL OR PeoFind IS NULL;

-- A name changed without its derived texts (by another tool, or by the category cascade) loses
-- them. The program's own writes store them with the name, so these stay silent then.
CREATE TRIGGER CatNameChanged AFTER UPDATE OF CatDesc ON Cat
WHEN new.CatDesc IS NOT old.CatDesc AND new.CatFold IS old.CatFold AND new.CatSort IS old.CatSort
BEGIN
    UPDATE Cat SET CatFold = NULL, CatSort = NULL WHERE CatNumb = new.CatNumb;
END;

CREATE TRIGGER TitNameChanged AFTER UPDATE OF TitleName ON Tit
WHEN new.TitleName IS NOT old.TitleName AND new.TitSort IS old.TitSort
BEGIN
    UPDATE Tit SET TitSort = NULL WHERE TitID = new.TitID;
END;

CREATE TRIGGER TitTextChanged AFTER UPDATE OF TitleName, CatDesc, TitleCost, T1, T2, T3, PeoName ON Tit
WHEN new.TitFind IS old.TitFind
    AND (new.TitleName IS NOT old.TitleName OR new.CatDesc IS NOT old.CatDesc OR new.TitleCost IS NOT old.TitleCost
         OR new.T1 IS NOT old.T1 OR new.T2 IS NOT old.T2 OR new.T3 IS NOT old.T3 OR new.PeoName IS NOT old.PeoName)
BEGIN
    UPDATE Tit SET TitFind = NULL WHERE TitID = new.TitID;
END;

CREATE TRIGGER PeoNameChanged AFTER UPDATE OF PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 ON Peo
WHEN new.PeoSort IS old.PeoSort AND new.PeoFind IS old.PeoFind
    AND (new.PeoFname IS NOT old.PeoFname OR new.PeoLname IS NOT old.PeoLname OR new.PeoT1 IS NOT old.PeoT1
         OR new.PeoT2 IS NOT old.PeoT2 OR new.PeoT3 IS NOT old.PeoT3 OR new.PeoT4 IS NOT old.PeoT4)
BEGIN
    UPDATE Peo SET PeoSort = NULL, PeoFind = NULL WHERE PeoID = new.PeoID;
END;

-- Substring search: every run of three characters of the search texts, indexed. The index reads
-- its texts from the table and is kept in step here, by SQL alone.
CREATE VIRTUAL TABLE TitFts USING fts5(TitFind, content = 'Tit', content_rowid = 'TitID', tokenize = 'trigram case_sensitive 1');
CREATE TRIGGER TitFtsAdded AFTER INSERT ON Tit
BEGIN
    INSERT INTO TitFts (rowid, TitFind) VALUES (new.TitID, new.TitFind);
END;
CREATE TRIGGER TitFtsRemoved AFTER DELETE ON Tit
BEGIN
    INSERT INTO TitFts (TitFts, rowid, TitFind) VALUES ('delete', old.TitID, old.TitFind);
END;
CREATE TRIGGER TitFtsChanged AFTER UPDATE OF TitFind ON Tit
BEGIN
    INSERT INTO TitFts (TitFts, rowid, TitFind) VALUES ('delete', old.TitID, old.TitFind);
    INSERT INTO TitFts (rowid, TitFind) VALUES (new.TitID, new.TitFind);
END;

CREATE VIRTUAL TABLE PeoFts USING fts5(PeoFind, content = 'Peo', content_rowid = 'PeoID', tokenize = 'trigram case_sensitive 1');
CREATE TRIGGER PeoFtsAdded AFTER INSERT ON Peo
BEGIN
    INSERT INTO PeoFts (rowid, PeoFind) VALUES (new.PeoID, new.PeoFind);
END;
CREATE TRIGGER PeoFtsRemoved AFTER DELETE ON Peo
BEGIN
    INSERT INTO PeoFts (PeoFts, rowid, PeoFind) VALUES ('delete', old.PeoID, old.PeoFind);
END;
CREATE TRIGGER PeoFtsChanged AFTER UPDATE OF PeoFind ON Peo
BEGIN
    INSERT INTO PeoFts (PeoFts, rowid, PeoFind) VALUES ('delete', old.PeoID, old.PeoFind);
    INSERT INTO PeoFts (rowid, PeoFind) VALUES (new.PeoID, new.PeoFind);
END;
