-- Nothing reads the titles by category, status and due day, nor the open loans by due day: the
-- statistics count from TitTally (014).
DROP INDEX IF EXISTS TitByCategoryStatusDue;
DROP INDEX IF EXISTS LoanOpenByDue;
