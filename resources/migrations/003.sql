-- The width rules count every character. SQLite's length() stops at a NUL, so a pasted NUL
-- followed by forty letters passed a 15-character CHECK as 3. These triggers refuse a text that
-- holds a control character (tab excepted: the boxes take it) or is longer than its column, under
-- the same name as the column's width CHECK, so the refusal is told to the user the same way.
-- They are plain SQL, so the stock sqlite3 shell still reads, checks and writes the file.
--
-- A control character is one of U+0000 to U+001F but tab, or U+007F to U+009F. instr() finds a
-- NUL anywhere; GLOB reads a text only up to its first NUL, which instr() has already looked past.
-- An update checks only the columns it changes: a category rename must not stop at a title whose
-- name was already too long before these rules existed.

CREATE TRIGGER "width Cat insert" BEFORE INSERT ON Cat
BEGIN
    SELECT RAISE(ABORT, 'width Cat.CatDesc 25') WHERE instr(new."CatDesc", char(0)) > 0 OR new."CatDesc" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CatDesc") > 25;
END;

CREATE TRIGGER "width Cat update" BEFORE UPDATE ON Cat
BEGIN
    SELECT RAISE(ABORT, 'width Cat.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND (instr(new."CatDesc", char(0)) > 0 OR new."CatDesc" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CatDesc") > 25);
END;

CREATE TRIGGER "width Tit insert" BEFORE INSERT ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE instr(new."CatDesc", char(0)) > 0 OR new."CatDesc" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CatDesc") > 25;
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE instr(new."TitleName", char(0)) > 0 OR new."TitleName" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleName") > 35;
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE instr(new."TitleCost", char(0)) > 0 OR new."TitleCost" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleCost") > 10;
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE instr(new."T1", char(0)) > 0 OR new."T1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T1") > 60;
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE instr(new."T2", char(0)) > 0 OR new."T2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T2") > 60;
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE instr(new."T3", char(0)) > 0 OR new."T3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T3") > 60;
END;

CREATE TRIGGER "width Tit update" BEFORE UPDATE ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND (instr(new."CatDesc", char(0)) > 0 OR new."CatDesc" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CatDesc") > 25);
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE new."TitleName" IS NOT old."TitleName" AND (instr(new."TitleName", char(0)) > 0 OR new."TitleName" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleName") > 35);
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE new."TitleCost" IS NOT old."TitleCost" AND (instr(new."TitleCost", char(0)) > 0 OR new."TitleCost" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."TitleCost") > 10);
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE new."T1" IS NOT old."T1" AND (instr(new."T1", char(0)) > 0 OR new."T1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T1") > 60);
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE new."T2" IS NOT old."T2" AND (instr(new."T2", char(0)) > 0 OR new."T2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T2") > 60);
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE new."T3" IS NOT old."T3" AND (instr(new."T3", char(0)) > 0 OR new."T3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."T3") > 60);
END;

CREATE TRIGGER "width Peo insert" BEFORE INSERT ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.PeoFname 15') WHERE instr(new."PeoFname", char(0)) > 0 OR new."PeoFname" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoFname") > 15;
    SELECT RAISE(ABORT, 'width Peo.PeoLname 15') WHERE instr(new."PeoLname", char(0)) > 0 OR new."PeoLname" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoLname") > 15;
    SELECT RAISE(ABORT, 'width Peo.PeoT1 50') WHERE instr(new."PeoT1", char(0)) > 0 OR new."PeoT1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT1") > 50;
    SELECT RAISE(ABORT, 'width Peo.PeoT2 50') WHERE instr(new."PeoT2", char(0)) > 0 OR new."PeoT2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT2") > 50;
    SELECT RAISE(ABORT, 'width Peo.PeoT3 50') WHERE instr(new."PeoT3", char(0)) > 0 OR new."PeoT3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT3") > 50;
    SELECT RAISE(ABORT, 'width Peo.PeoT4 50') WHERE instr(new."PeoT4", char(0)) > 0 OR new."PeoT4" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT4") > 50;
END;

CREATE TRIGGER "width Peo update" BEFORE UPDATE ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.PeoFname 15') WHERE new."PeoFname" IS NOT old."PeoFname" AND (instr(new."PeoFname", char(0)) > 0 OR new."PeoFname" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoFname") > 15);
    SELECT RAISE(ABORT, 'width Peo.PeoLname 15') WHERE new."PeoLname" IS NOT old."PeoLname" AND (instr(new."PeoLname", char(0)) > 0 OR new."PeoLname" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoLname") > 15);
    SELECT RAISE(ABORT, 'width Peo.PeoT1 50') WHERE new."PeoT1" IS NOT old."PeoT1" AND (instr(new."PeoT1", char(0)) > 0 OR new."PeoT1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT1") > 50);
    SELECT RAISE(ABORT, 'width Peo.PeoT2 50') WHERE new."PeoT2" IS NOT old."PeoT2" AND (instr(new."PeoT2", char(0)) > 0 OR new."PeoT2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT2") > 50);
    SELECT RAISE(ABORT, 'width Peo.PeoT3 50') WHERE new."PeoT3" IS NOT old."PeoT3" AND (instr(new."PeoT3", char(0)) > 0 OR new."PeoT3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT3") > 50);
    SELECT RAISE(ABORT, 'width Peo.PeoT4 50') WHERE new."PeoT4" IS NOT old."PeoT4" AND (instr(new."PeoT4", char(0)) > 0 OR new."PeoT4" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."PeoT4") > 50);
END;

CREATE TRIGGER "width Lab insert" BEFORE INSERT ON Lab
BEGIN
    SELECT RAISE(ABORT, 'width Lab.L1 9') WHERE instr(new."L1", char(0)) > 0 OR new."L1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L1") > 9;
    SELECT RAISE(ABORT, 'width Lab.L2 9') WHERE instr(new."L2", char(0)) > 0 OR new."L2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L2") > 9;
    SELECT RAISE(ABORT, 'width Lab.L3 9') WHERE instr(new."L3", char(0)) > 0 OR new."L3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L3") > 9;
    SELECT RAISE(ABORT, 'width Lab.L4 9') WHERE instr(new."L4", char(0)) > 0 OR new."L4" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L4") > 9;
    SELECT RAISE(ABORT, 'width Lab.L5 9') WHERE instr(new."L5", char(0)) > 0 OR new."L5" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L5") > 9;
    SELECT RAISE(ABORT, 'width Lab.L6 9') WHERE instr(new."L6", char(0)) > 0 OR new."L6" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L6") > 9;
    SELECT RAISE(ABORT, 'width Lab.L7 9') WHERE instr(new."L7", char(0)) > 0 OR new."L7" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L7") > 9;
    SELECT RAISE(ABORT, 'width Lab.DefDaysNum 5') WHERE instr(new."DefDaysNum", char(0)) > 0 OR new."DefDaysNum" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."DefDaysNum") > 5;
    SELECT RAISE(ABORT, 'width Lab.CompanyName 40') WHERE instr(new."CompanyName", char(0)) > 0 OR new."CompanyName" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CompanyName") > 40;
    SELECT RAISE(ABORT, 'width Lab.Address-1 40') WHERE instr(new."Address-1", char(0)) > 0 OR new."Address-1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-1") > 40;
    SELECT RAISE(ABORT, 'width Lab.Address-2 40') WHERE instr(new."Address-2", char(0)) > 0 OR new."Address-2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-2") > 40;
    SELECT RAISE(ABORT, 'width Lab.Address-3 40') WHERE instr(new."Address-3", char(0)) > 0 OR new."Address-3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-3") > 40;
END;

CREATE TRIGGER "width Lab update" BEFORE UPDATE ON Lab
BEGIN
    SELECT RAISE(ABORT, 'width Lab.L1 9') WHERE new."L1" IS NOT old."L1" AND (instr(new."L1", char(0)) > 0 OR new."L1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L1") > 9);
    SELECT RAISE(ABORT, 'width Lab.L2 9') WHERE new."L2" IS NOT old."L2" AND (instr(new."L2", char(0)) > 0 OR new."L2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L2") > 9);
    SELECT RAISE(ABORT, 'width Lab.L3 9') WHERE new."L3" IS NOT old."L3" AND (instr(new."L3", char(0)) > 0 OR new."L3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L3") > 9);
    SELECT RAISE(ABORT, 'width Lab.L4 9') WHERE new."L4" IS NOT old."L4" AND (instr(new."L4", char(0)) > 0 OR new."L4" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L4") > 9);
    SELECT RAISE(ABORT, 'width Lab.L5 9') WHERE new."L5" IS NOT old."L5" AND (instr(new."L5", char(0)) > 0 OR new."L5" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L5") > 9);
    SELECT RAISE(ABORT, 'width Lab.L6 9') WHERE new."L6" IS NOT old."L6" AND (instr(new."L6", char(0)) > 0 OR new."L6" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L6") > 9);
    SELECT RAISE(ABORT, 'width Lab.L7 9') WHERE new."L7" IS NOT old."L7" AND (instr(new."L7", char(0)) > 0 OR new."L7" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."L7") > 9);
    SELECT RAISE(ABORT, 'width Lab.DefDaysNum 5') WHERE new."DefDaysNum" IS NOT old."DefDaysNum" AND (instr(new."DefDaysNum", char(0)) > 0 OR new."DefDaysNum" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."DefDaysNum") > 5);
    SELECT RAISE(ABORT, 'width Lab.CompanyName 40') WHERE new."CompanyName" IS NOT old."CompanyName" AND (instr(new."CompanyName", char(0)) > 0 OR new."CompanyName" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."CompanyName") > 40);
    SELECT RAISE(ABORT, 'width Lab.Address-1 40') WHERE new."Address-1" IS NOT old."Address-1" AND (instr(new."Address-1", char(0)) > 0 OR new."Address-1" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-1") > 40);
    SELECT RAISE(ABORT, 'width Lab.Address-2 40') WHERE new."Address-2" IS NOT old."Address-2" AND (instr(new."Address-2", char(0)) > 0 OR new."Address-2" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-2") > 40);
    SELECT RAISE(ABORT, 'width Lab.Address-3 40') WHERE new."Address-3" IS NOT old."Address-3" AND (instr(new."Address-3", char(0)) > 0 OR new."Address-3" GLOB ('*[' || char(1) || '-' || char(8) || char(10) || '-' || char(31) || char(127) || '-' || char(159) || ']*') OR length(new."Address-3") > 40);
END;
