-- Invisible characters that are not controls change what a text shows or how it compares
-- without being seen: a right-to-left override makes "fdp.exe" read as "exe.pdf" in every list,
-- a direction mark, a soft hyphen or a zero-width space makes a second "Books" that looks like the
-- first. These triggers refuse them beside the control characters of the width triggers, under the
-- same names, so the refusal is told the same way: the soft hyphen U+00AD, the Arabic letter mark
-- U+061C, the Mongolian vowel separator U+180E, U+200B to U+200F (zero-width space, non-joiner and
-- joiner, the two direction marks), the embeddings and overrides U+202A to U+202E, U+2060 to
-- U+206F (word joiner, invisible operators, the isolates), the byte-order mark U+FEFF and the
-- annotation marks U+FFF9 to U+FFFB. Variation selectors stay: emoji need them.
-- An update checks only the columns it changes, so a row stored before this rule can still be
-- lent, returned and mended.
CREATE TRIGGER "text Cat insert" BEFORE INSERT ON Cat
BEGIN
    SELECT RAISE(ABORT, 'width Cat.CatDesc 25') WHERE new."CatDesc" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Cat update" BEFORE UPDATE ON Cat
BEGIN
    SELECT RAISE(ABORT, 'width Cat.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND new."CatDesc" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Tit insert" BEFORE INSERT ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE new."CatDesc" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE new."TitleName" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE new."TitleCost" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE new."T1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE new."T2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE new."T3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.Barcode 32') WHERE new."Barcode" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Tit update" BEFORE UPDATE ON Tit
BEGIN
    SELECT RAISE(ABORT, 'width Tit.CatDesc 25') WHERE new."CatDesc" IS NOT old."CatDesc" AND new."CatDesc" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.TitleName 35') WHERE new."TitleName" IS NOT old."TitleName" AND new."TitleName" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.TitleCost 10') WHERE new."TitleCost" IS NOT old."TitleCost" AND new."TitleCost" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T1 60') WHERE new."T1" IS NOT old."T1" AND new."T1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T2 60') WHERE new."T2" IS NOT old."T2" AND new."T2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.T3 60') WHERE new."T3" IS NOT old."T3" AND new."T3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Tit.Barcode 32') WHERE new."Barcode" IS NOT old."Barcode" AND new."Barcode" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Peo insert" BEFORE INSERT ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.PeoFname 15') WHERE new."PeoFname" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoLname 15') WHERE new."PeoLname" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT1 50') WHERE new."PeoT1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT2 50') WHERE new."PeoT2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT3 50') WHERE new."PeoT3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT4 50') WHERE new."PeoT4" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.CardCode 32') WHERE new."CardCode" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Peo update" BEFORE UPDATE ON Peo
BEGIN
    SELECT RAISE(ABORT, 'width Peo.PeoFname 15') WHERE new."PeoFname" IS NOT old."PeoFname" AND new."PeoFname" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoLname 15') WHERE new."PeoLname" IS NOT old."PeoLname" AND new."PeoLname" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT1 50') WHERE new."PeoT1" IS NOT old."PeoT1" AND new."PeoT1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT2 50') WHERE new."PeoT2" IS NOT old."PeoT2" AND new."PeoT2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT3 50') WHERE new."PeoT3" IS NOT old."PeoT3" AND new."PeoT3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.PeoT4 50') WHERE new."PeoT4" IS NOT old."PeoT4" AND new."PeoT4" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Peo.CardCode 32') WHERE new."CardCode" IS NOT old."CardCode" AND new."CardCode" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Lab insert" BEFORE INSERT ON Lab
BEGIN
    SELECT RAISE(ABORT, 'width Lab.L1 9') WHERE new."L1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L2 9') WHERE new."L2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L3 9') WHERE new."L3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L4 9') WHERE new."L4" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L5 9') WHERE new."L5" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L6 9') WHERE new."L6" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L7 9') WHERE new."L7" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.DefDaysNum 5') WHERE new."DefDaysNum" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.CompanyName 40') WHERE new."CompanyName" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-1 40') WHERE new."Address-1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-2 40') WHERE new."Address-2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-3 40') WHERE new."Address-3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;

CREATE TRIGGER "text Lab update" BEFORE UPDATE ON Lab
BEGIN
    SELECT RAISE(ABORT, 'width Lab.L1 9') WHERE new."L1" IS NOT old."L1" AND new."L1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L2 9') WHERE new."L2" IS NOT old."L2" AND new."L2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L3 9') WHERE new."L3" IS NOT old."L3" AND new."L3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L4 9') WHERE new."L4" IS NOT old."L4" AND new."L4" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L5 9') WHERE new."L5" IS NOT old."L5" AND new."L5" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L6 9') WHERE new."L6" IS NOT old."L6" AND new."L6" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.L7 9') WHERE new."L7" IS NOT old."L7" AND new."L7" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.DefDaysNum 5') WHERE new."DefDaysNum" IS NOT old."DefDaysNum" AND new."DefDaysNum" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.CompanyName 40') WHERE new."CompanyName" IS NOT old."CompanyName" AND new."CompanyName" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-1 40') WHERE new."Address-1" IS NOT old."Address-1" AND new."Address-1" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-2 40') WHERE new."Address-2" IS NOT old."Address-2" AND new."Address-2" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
    SELECT RAISE(ABORT, 'width Lab.Address-3 40') WHERE new."Address-3" IS NOT old."Address-3" AND new."Address-3" GLOB ('*[' || char(173) || char(1564) || char(6158) || char(8203) || '-' || char(8207) || char(8234) || '-' || char(8238) || char(8288) || '-' || char(8303) || char(65279) || char(65529) || '-' || char(65531) || ']*');
END;
