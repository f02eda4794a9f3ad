-- Reminders by e-mail. The settings row names the mail server, the sender and which of the four
-- people fields holds a person's address (1 to 4); the password is never kept here. RemindDays
-- is how many days before the due date a "due soon" reminder goes; empty means none. Each rule
-- also refuses control characters, so no setting can add a line to a message's header.
ALTER TABLE Lab ADD COLUMN SmtpHost TEXT
    CONSTRAINT "width Lab.SmtpHost 100" CHECK (length(SmtpHost) <= 100 AND instr(SmtpHost, char(0)) = 0
        AND NOT SmtpHost GLOB ('*[' || char(1) || '-' || char(31) || char(127) || '-' || char(159) || ']*'));
ALTER TABLE Lab ADD COLUMN SmtpPort TEXT
    CONSTRAINT "width Lab.SmtpPort 5" CHECK (length(SmtpPort) <= 5 AND NOT SmtpPort GLOB '*[^0-9]*');
ALTER TABLE Lab ADD COLUMN SmtpSecurity TEXT
    CONSTRAINT "choice Lab.SmtpSecurity" CHECK (SmtpSecurity IN ('', 'STARTTLS', 'TLS', 'none'));
ALTER TABLE Lab ADD COLUMN SmtpUser TEXT
    CONSTRAINT "width Lab.SmtpUser 100" CHECK (length(SmtpUser) <= 100 AND instr(SmtpUser, char(0)) = 0
        AND NOT SmtpUser GLOB ('*[' || char(1) || '-' || char(31) || char(127) || '-' || char(159) || ']*'));
ALTER TABLE Lab ADD COLUMN MailFrom TEXT
    CONSTRAINT "width Lab.MailFrom 100" CHECK (length(MailFrom) <= 100 AND instr(MailFrom, char(0)) = 0
        AND NOT MailFrom GLOB ('*[' || char(1) || '-' || char(31) || char(127) || '-' || char(159) || ']*'));
ALTER TABLE Lab ADD COLUMN MailField TEXT
    CONSTRAINT "choice Lab.MailField" CHECK (MailField IN ('', '1', '2', '3', '4'));
ALTER TABLE Lab ADD COLUMN RemindDays TEXT
    CONSTRAINT "width Lab.RemindDays 3" CHECK (length(RemindDays) <= 3 AND NOT RemindDays GLOB '*[^0-9]*');

-- One row per reminder. A row is written before its message goes and completed after: Sent
-- holds when the server accepted it; Result is "sent", or "failed: ..." for one that surely did
-- not go, or "unknown: ..." for one that may have gone. A row with neither Sent nor Result is
-- one whose run was cut off while it was under way: its fate is not known either.
CREATE TABLE Notice (
    NoticeID INTEGER PRIMARY KEY AUTOINCREMENT,
    PeoID INTEGER NOT NULL,
    TitID INTEGER NOT NULL,
    Kind TEXT NOT NULL CONSTRAINT "choice Notice.Kind" CHECK (Kind IN ('due soon', 'overdue', 'ready to collect')),
    Channel TEXT NOT NULL CONSTRAINT "choice Notice.Channel" CHECK (Channel IN ('e-mail')),
    Queued TEXT NOT NULL,
    Sent TEXT,
    Result TEXT
);
CREATE INDEX NoticeByLoan ON Notice (TitID, PeoID, Kind, Queued);
CREATE INDEX NoticeByPerson ON Notice (PeoID, Queued);
