-- The kept groups of the titles by their sort keys are a file's own: a server counts the titles
-- before a place through its own indexes.
SELECT 1;
