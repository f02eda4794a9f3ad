-- The roles that let a server's desks do more or less belong to a server alone (a file's desk
-- may do everything); the file keeps the number so that a file and a server of one version hold
-- the same library.
SELECT 1;
