-- A smaller file: the titles keep only the look-ups that a list's order or a search reads. The
-- statistics count from TitTally (014), so nothing reads the titles by category, status and due
-- day, nor the open loans by due day. The lists of a category (all, in, out) all read one index
-- in their order, which holds each title's status beside its sort key, so that picking the titles
-- in or out reads no row.
DROP INDEX TitByCategoryStatusDue;
DROP INDEX LoanOpenByDue;
DROP INDEX TitByCategoryStatus;
DROP INDEX TitByCategory;
CREATE INDEX TitByCategory ON Tit (CatNumb, TitSort, TitID, Status);
