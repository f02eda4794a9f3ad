-- A title's search text holds the title's own fields; its category is found through the category,
-- whose description is searched beside it (library/Finder.h). A new description of a category
-- then changes one column of its titles and keeps their search texts.
CREATE OR REPLACE FUNCTION lendwise_forget_tit_find() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.TitFind IS NOT DISTINCT FROM OLD.TitFind
       AND ROW(NEW.TitleName, NEW.TitleCost, NEW.T1, NEW.T2, NEW.T3, NEW.PeoName)::text COLLATE "C"
           IS DISTINCT FROM ROW(OLD.TitleName, OLD.TitleCost, OLD.T1, OLD.T2, OLD.T3, OLD.PeoName)::text COLLATE "C" THEN
        NEW.TitFind := NULL;
    END IF;
    RETURN NEW;
END
$$;

-- Each title's search text loses its second field, the category's, in place: the fields are kept
-- apart by line breaks (store/TextKeys.h).
UPDATE Tit SET TitFind = substr(TitFind, 1, strpos(TitFind, E'\n'))
                         || substr(substr(TitFind, strpos(TitFind, E'\n') + 1), strpos(substr(TitFind, strpos(TitFind, E'\n') + 1), E'\n') + 1)
WHERE strpos(TitFind, E'\n') > 0;

-- A new description may reach a category's titles ahead of the category's own row, a part at a
-- time, as in a file: the link is then checked at the commit (store/LinkChecks.h). Otherwise it
-- is checked at once, as before, and the cascades are never put off.
ALTER TABLE Tit ALTER CONSTRAINT "category Tit.CatDesc" DEFERRABLE INITIALLY IMMEDIATE;
