-- What the statistics window reads in one pass each: titles by category and status with their
-- due dates, and the loans a person has out now.
CREATE INDEX TitByCategoryStatusDue ON Tit (CatDesc, Status, DateDue);
CREATE INDEX LoanOpenByPerson ON Loan (PeoID) WHERE DateIn IS NULL;
