-- A title's search text holds the title's own fields; its category is found through the category,
-- whose description is searched beside it (library/Finder.h). So a new description of a category
-- changes one column of its titles and no search text: a category of a hundred thousand titles is
-- renamed in about the time the engine takes to write that column.
--
-- Each title's search text loses its second field, the category's, in place: the fields are kept
-- apart by line breaks (store/TextKeys.h).
DROP TRIGGER TitFtsAdded;
DROP TRIGGER TitFtsRemoved;
DROP TRIGGER TitFtsChanged;
DROP TABLE TitFts;
DROP TRIGGER PeoFtsAdded;
DROP TRIGGER PeoFtsRemoved;
DROP TRIGGER PeoFtsChanged;
DROP TABLE PeoFts;

-- The rules of an update check the columns the update changes, as before, but each fires only for
-- its own columns: a new category description of many titles runs the category's rule alone.
DROP TRIGGER "width Tit update";
DROP TRIGGER "text Tit update";
CREATE TRIGGER "width Tit update" BEFORE UPDATE OF TitleName, TitleCost, T1, T2, T3 ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE new."TitleName" IS NOT old."TitleName" AND (instr(new."TitleName", char(0)) > 0 OR new."TitleName" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleName") > 35);
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE new."TitleCost" IS NOT old."TitleCost" AND (instr(new."TitleCost", char(0)) > 0 OR new."TitleCost" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleCost") > 10);
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE new."T1" IS NOT old."T1" AND (instr(new."T1", char(0)) > 0 OR new."T1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T1") > 60);
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE new."T2" IS NOT old."T2" AND (instr(new."T2", char(0)) > 0 OR new."T2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T2") > 60);
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE new."T3" IS NOT old."T3" AND (instr(new."T3", char(0)) > 0 OR new."T3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T3") > 60);
END;

CREATE TRIGGER "text Tit update" BEFORE UPDATE OF TitleName, TitleCost, T1, T2, T3, Barcode ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE new."TitleName" IS NOT old."TitleName" AND new."TitleName" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE new."TitleCost" IS NOT old."TitleCost" AND new."TitleCost" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE new."T1" IS NOT old."T1" AND new."T1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE new."T2" IS NOT old."T2" AND new."T2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE new."T3" IS NOT old."T3" AND new."T3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.Barcode 32') WHERE new."Barcode" IS NOT old."Barcode" AND new."Barcode" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "width Tit.CatDesc update" BEFORE UPDATE OF CatDesc ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND (instr(new."CatDesc", char(0)) > 0 OR new."CatDesc" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CatDesc") > 25);
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND new."CatDesc" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

DROP TRIGGER TitTextChanged;
CREATE TRIGGER TitTextChanged AFTER UPDATE OF TitleName, TitleCost, T1, T2, T3, PeoName ON Tit
WHEN new.TitFind IS old.TitFind
    AND (new.TitleName IS NOT old.TitleName OR new.TitleCost IS NOT old.TitleCost
         OR new.T1 IS NOT old.T1 OR new.T2 IS NOT old.T2 OR new.T3 IS NOT old.T3 OR new.PeoName IS NOT old.PeoName)
BEGIN
    UPDATE Tit SET TitFind = NULL WHERE TitID = new.TitID;
END;

-- Titles that already hold the new spelling (the program writes it to them first) are left alone.
DROP TRIGGER CatRespelled;
CREATE TRIGGER CatRespelled AFTER UPDATE OF CatDesc ON Cat
WHEN old.CatDesc = new.CatDesc AND old.CatDesc <> new.CatDesc COLLATE BINARY
BEGIN
    UPDATE Tit SET CatDesc = new.CatDesc WHERE CatDesc = old.CatDesc AND CatDesc <> new.CatDesc COLLATE BINARY;
END;

UPDATE Tit SET TitFind = substr(TitFind, 1, instr(TitFind, char(10)))
                         || substr(substr(TitFind, instr(TitFind, char(10)) + 1), instr(substr(TitFind, instr(TitFind, char(10)) + 1), char(10)) + 1)
WHERE instr(TitFind, char(10)) > 0;

-- The indexes keep which rows hold each run of three characters, not where in the text: that is
-- a third of the size. A search looks up every run of what is typed and then reads the text of
-- each row found (Queries.h), so it finds the same rows.
CREATE VIRTUAL TABLE TitFts USING fts5(TitFind, content = 'Tit', content_rowid = 'TitID', tokenize = 'trigram case_sensitive 1', detail = none, columnsize = 0);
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
INSERT INTO TitFts (TitFts) VALUES ('rebuild');

CREATE VIRTUAL TABLE PeoFts USING fts5(PeoFind, content = 'Peo', content_rowid = 'PeoID', tokenize = 'trigram case_sensitive 1', detail = none, columnsize = 0);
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
INSERT INTO PeoFts (PeoFts) VALUES ('rebuild');
