-- The rows a new database is delivered with: the settings row and the special category.
INSERT INTO Lab (LabID, L1, L2, L3, L4, L5, L6, L7, DefDaysNum, CompanyName, "Address-1", "Address-2", "Address-3")
    VALUES (1, '', '', '', '', '', '', '', '14', '', '', '', '');
INSERT INTO Cat (CatDesc) VALUES ('All Categories');
