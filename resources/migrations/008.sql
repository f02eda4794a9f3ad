-- Reservations: the people waiting for a title, in the order they asked. A hold is open while
-- Ended is empty; it is ready while the title is set aside for its holder (ReadySince to
-- ReadyUntil). It ends lent to the holder, cancelled, or expired when the holder did not come.
-- Like a loan it is kept when the title or the person is deleted, so the names are copied in.
-- Dates are ISO text (yyyy-MM-dd).
CREATE TABLE Hold (
    HoldID INTEGER PRIMARY KEY AUTOINCREMENT,
    TitID INTEGER NOT NULL,
    PeoID INTEGER NOT NULL,
    TitleName TEXT COLLATE NOCASE,
    PeoName TEXT COLLATE NOCASE,
    Placed TEXT NOT NULL,
    ReadySince TEXT,
    ReadyUntil TEXT,
    Ended TEXT,
    EndedHow TEXT CONSTRAINT "kind Hold.EndedHow" CHECK (EndedHow IS NULL OR EndedHow IN ('lent', 'cancelled', 'expired')),
    CONSTRAINT "ended Hold.Ended" CHECK ((Ended IS NULL) = (EndedHow IS NULL))
);
-- A person waits for a title once; a title is set aside for one person at a time.
CREATE UNIQUE INDEX "open Hold.TitID.PeoID" ON Hold (TitID, PeoID) WHERE Ended IS NULL;
CREATE UNIQUE INDEX "ready Hold.TitID" ON Hold (TitID) WHERE Ended IS NULL AND ReadySince IS NOT NULL;
CREATE INDEX HoldByTitle ON Hold (TitID, HoldID);
CREATE INDEX HoldByPerson ON Hold (PeoID, HoldID);

-- How many days a title is set aside for the one who reserved it; empty means a week.
ALTER TABLE Lab ADD COLUMN HoldDays INTEGER
    CONSTRAINT "range Lab.HoldDays" CHECK (HoldDays IS NULL OR (HoldDays BETWEEN 0 AND 999));
