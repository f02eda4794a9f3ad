-- The codes an office already has on its items (an ISBN, an asset tag) and on its badges, read
-- by a scanner at the desk. Each is optional, compared exactly (a scanner types what it reads,
-- letter case and all) and on one row only; the program stores it without surrounding blanks and
-- an empty code as none.
ALTER TABLE Tit ADD COLUMN Barcode TEXT COLLATE BINARY CONSTRAINT "width Tit.Barcode 32" CHECK (length(Barcode) <= 32);
ALTER TABLE Peo ADD COLUMN CardCode TEXT COLLATE BINARY CONSTRAINT "width Peo.CardCode 32" CHECK (length(CardCode) <= 32);
-- An empty text left by another tool counts as no code, so two of them do not clash. A lookup
-- repeats the condition so that the engine uses the index.
CREATE UNIQUE INDEX "unique Tit.Barcode" ON Tit (Barcode) WHERE Barcode <> '';
CREATE UNIQUE INDEX "unique Peo.CardCode" ON Peo (CardCode) WHERE CardCode <> '';

-- How many titles a person may have out at once; none means no limit.
ALTER TABLE Lab ADD COLUMN MaxLoans INTEGER
    CONSTRAINT "range Lab.MaxLoans" CHECK (MaxLoans IS NULL OR (MaxLoans BETWEEN 0 AND 99999));

-- The same rule as the other texts' width triggers (data version 3): every character counts, and
-- control characters are refused.
CREATE TRIGGER "width Tit.Barcode insert" BEFORE INSERT ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.Barcode 32') WHERE instr(new."Barcode", char(0)) > 0 OR new."Barcode" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Barcode") > 32;
END;

CREATE TRIGGER "width Tit.Barcode update" BEFORE UPDATE OF Barcode ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.Barcode 32') WHERE new."Barcode" IS NOT old."Barcode" AND (instr(new."Barcode", char(0)) > 0 OR new."Barcode" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Barcode") > 32);
END;

CREATE TRIGGER "width Peo.CardCode insert" BEFORE INSERT ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.CardCode 32') WHERE instr(new."CardCode", char(0)) > 0 OR new."CardCode" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CardCode") > 32;
END;

CREATE TRIGGER "width Peo.CardCode update" BEFORE UPDATE OF CardCode ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.CardCode 32') WHERE new."CardCode" IS NOT old."CardCode" AND (instr(new."CardCode", char(0)) > 0 OR new."CardCode" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CardCode") > 32);
END;
