-- The day each title was added to the catalogue, ISO text (yyyy-MM-dd), so that labels can be
-- printed for the titles added since a day. A title added before this version has none: it was
-- added on no day the program knows, so it is never among those added since one.
ALTER TABLE Tit ADD COLUMN Added TEXT;

-- The program stores a code without the blanks around it, but another tool may leave them; such
-- a code is printed on its label without them, and a scan finds it by its text without them as
-- well, through these indexes. The blanks are spaces and tabs (the second text holds a space and
-- a tab), the same as library/Codes.h trims. The condition repeats the unique index's.
CREATE INDEX TitByTrimmedBarcode ON Tit (trim(Barcode, ' 	')) WHERE Barcode <> '';
CREATE INDEX PeoByTrimmedCardCode ON Peo (trim(CardCode, ' 	')) WHERE CardCode <> '';
