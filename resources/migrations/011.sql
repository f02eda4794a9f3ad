-- A file's search by any part of a text has its own index since version 4 (store/TextKeys.h); this
-- step gives a server's tables the same. The file keeps the number so that a file and a server of
-- one version hold the same library.
SELECT 1;
