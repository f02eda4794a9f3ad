-- The columns a file derives from its names for its lists, made here by the server itself, so
-- that both engines run the same statements: lists sort by the *Sort columns, in the order of
-- the language-neutral collation, and a category is found by its folded name. The server keeps
-- no search texts; finding by any part of a text is for a file.
ALTER TABLE Tit ADD COLUMN IF NOT EXISTS TitSort text COLLATE "und-x-icu" GENERATED ALWAYS AS (TitleName) STORED;
ALTER TABLE Cat ADD COLUMN IF NOT EXISTS CatSort text COLLATE "und-x-icu" GENERATED ALWAYS AS (CatDesc) STORED;
ALTER TABLE Cat ADD COLUMN IF NOT EXISTS CatFold text COLLATE nocase GENERATED ALWAYS AS (lower(CatDesc)) STORED;
ALTER TABLE Peo ADD COLUMN IF NOT EXISTS PeoSort text COLLATE "und-x-icu"
    GENERATED ALWAYS AS (coalesce(PeoLname, '') || ' ' || coalesce(PeoFname, '')) STORED;
CREATE INDEX IF NOT EXISTS TitBySort ON Tit (TitSort);
CREATE INDEX IF NOT EXISTS TitByCategorySort ON Tit (CatNumb, TitSort);
CREATE INDEX IF NOT EXISTS CatBySort ON Cat (CatSort);
CREATE INDEX IF NOT EXISTS CatByFold ON Cat (CatFold);
CREATE INDEX IF NOT EXISTS PeoBySort ON Peo (PeoSort);
