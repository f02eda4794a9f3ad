-- Titles' barcodes and people's card codes, compared exactly; how many titles a person may have out.
ALTER TABLE Tit ADD COLUMN Barcode text COLLATE "C"
    CONSTRAINT "width Tit.Barcode 32" CHECK (length(Barcode) <= 32 AND Barcode !~ '[\x01-\x08\x0a-\x1f\x7f-\x9f]');
ALTER TABLE Peo ADD COLUMN CardCode text COLLATE "C"
    CONSTRAINT "width Peo.CardCode 32" CHECK (length(CardCode) <= 32 AND CardCode !~ '[\x01-\x08\x0a-\x1f\x7f-\x9f]');
CREATE UNIQUE INDEX "unique Tit.Barcode" ON Tit (Barcode) WHERE Barcode <> '';
CREATE UNIQUE INDEX "unique Peo.CardCode" ON Peo (CardCode) WHERE CardCode <> '';
ALTER TABLE Lab ADD COLUMN MaxLoans integer
    CONSTRAINT "range Lab.MaxLoans" CHECK (MaxLoans IS NULL OR (MaxLoans BETWEEN 0 AND 99999));
