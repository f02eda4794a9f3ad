-- The titles by the first byte of their sort key (the first letter of a Latin name), category
-- and status, kept up to date by triggers as titles are written, by this program, another desk
-- or the sqlite3 shell alike. A letter jump then finds the place of the title it lands on from
-- a few dozen rows here and the titles of its own group before it, instead of counting every
-- title before it (store/KeysetPages.h). A title without a key counts in the group x'', which
-- comes before every other as such a title does in the lists. They are filled here from the
-- rows already on file.
CREATE TABLE TitGroup (
    Grp BLOB NOT NULL,
    CatNumb INTEGER NOT NULL,
    Status TEXT COLLATE NOCASE NOT NULL,
    Titles INTEGER NOT NULL,
    PRIMARY KEY (Grp, CatNumb, Status)
);

CREATE TRIGGER TitGroupAdded AFTER INSERT ON Tit
BEGIN
    INSERT INTO TitGroup (Grp, CatNumb, Status, Titles)
        SELECT coalesce(substr(new.TitSort, 1, 1), x''), coalesce(new.CatNumb, 0), coalesce(new.Status, ''), 1 WHERE true
        ON CONFLICT (Grp, CatNumb, Status) DO UPDATE SET Titles = Titles + 1;
END;

CREATE TRIGGER TitGroupRemoved AFTER DELETE ON Tit
BEGIN
    UPDATE TitGroup SET Titles = Titles - 1
    WHERE Grp = coalesce(substr(old.TitSort, 1, 1), x'') AND CatNumb = coalesce(old.CatNumb, 0) AND Status = coalesce(old.Status, '');
END;

-- A new key within the same first byte, as most new keys for another language are, moves nothing.
CREATE TRIGGER TitGroupChanged AFTER UPDATE OF TitSort, CatNumb, Status ON Tit
WHEN substr(old.TitSort, 1, 1) IS NOT substr(new.TitSort, 1, 1) OR old.CatNumb IS NOT new.CatNumb OR old.Status IS NOT new.Status
BEGIN
    UPDATE TitGroup SET Titles = Titles - 1
    WHERE Grp = coalesce(substr(old.TitSort, 1, 1), x'') AND CatNumb = coalesce(old.CatNumb, 0) AND Status = coalesce(old.Status, '');
    INSERT INTO TitGroup (Grp, CatNumb, Status, Titles)
        SELECT coalesce(substr(new.TitSort, 1, 1), x''), coalesce(new.CatNumb, 0), coalesce(new.Status, ''), 1 WHERE true
        ON CONFLICT (Grp, CatNumb, Status) DO UPDATE SET Titles = Titles + 1;
END;

INSERT INTO TitGroup (Grp, CatNumb, Status, Titles)
    SELECT coalesce(substr(TitSort, 1, 1), x''), coalesce(CatNumb, 0), coalesce(Status, ''), count(*) FROM Tit GROUP BY 1, 2, 3
    ON CONFLICT (Grp, CatNumb, Status) DO UPDATE SET Titles = Titles + excluded.Titles;
