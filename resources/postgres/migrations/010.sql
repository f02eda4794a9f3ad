-- Invisible characters that are not controls are refused beside the control characters, as the
-- file's triggers of the same version do (see resources/migrations/010.sql for the list and why).
-- NOT VALID: rows stored before this rule are left as they are; every new or changed row is held
-- to it. The names keep the width's words, so a refusal is told the same way.
ALTER TABLE Cat
    ADD CONSTRAINT "width Cat.CatDesc 25 invisible" CHECK ((CatDesc COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID;

ALTER TABLE Tit
    ADD CONSTRAINT "width Tit.CatDesc 25 invisible" CHECK ((CatDesc COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.TitleName 35 invisible" CHECK ((TitleName COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.TitleCost 10 invisible" CHECK ((TitleCost COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.T1 60 invisible" CHECK ((T1 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.T2 60 invisible" CHECK ((T2 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.T3 60 invisible" CHECK ((T3 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Tit.Barcode 32 invisible" CHECK ((Barcode COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID;

ALTER TABLE Peo
    ADD CONSTRAINT "width Peo.PeoFname 15 invisible" CHECK ((PeoFname COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.PeoLname 15 invisible" CHECK ((PeoLname COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.PeoT1 50 invisible" CHECK ((PeoT1 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.PeoT2 50 invisible" CHECK ((PeoT2 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.PeoT3 50 invisible" CHECK ((PeoT3 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.PeoT4 50 invisible" CHECK ((PeoT4 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Peo.CardCode 32 invisible" CHECK ((CardCode COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID;

ALTER TABLE Lab
    ADD CONSTRAINT "width Lab.L1 9 invisible" CHECK ((L1 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L2 9 invisible" CHECK ((L2 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L3 9 invisible" CHECK ((L3 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L4 9 invisible" CHECK ((L4 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L5 9 invisible" CHECK ((L5 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L6 9 invisible" CHECK ((L6 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.L7 9 invisible" CHECK ((L7 COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.DefDaysNum 5 invisible" CHECK ((DefDaysNum COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.CompanyName 40 invisible" CHECK ((CompanyName COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.Address-1 40 invisible" CHECK (("Address-1" COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.Address-2 40 invisible" CHECK (("Address-2" COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID,
    ADD CONSTRAINT "width Lab.Address-3 40 invisible" CHECK (("Address-3" COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID;

ALTER TABLE Loan
    ADD CONSTRAINT "width Loan.TitleName 35 invisible" CHECK ((TitleName COLLATE "C") !~ '[\u00ad\u061c\u180e\u200b-\u200f\u202a-\u202e\u2060-\u206f\ufeff\ufff9-\ufffb]') NOT VALID;
