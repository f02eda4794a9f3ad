-- Three roles to grant to the desks' logins, each holding the one before it: lendwise_reader
-- looks up, finds and prints; lendwise_desk also lends, takes back, renews and reserves (and
-- sends the reminders); lendwise_admin may do everything else too: the setup, adding, changing
-- and deleting titles, people and categories, import and restore. Roles belong to the whole
-- server, so a library made by a login that may make roles (CREATEROLE) makes them once, for
-- every library on the server; a login that may not leaves them to a server administrator, and
-- its library works on as before for the logins it already served.
DO $$
DECLARE
    may_make boolean := (SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = current_user);
    role_name text;
BEGIN
    IF NOT may_make THEN
        RETURN;
    END IF;
    FOREACH role_name IN ARRAY ARRAY['lendwise_reader', 'lendwise_desk', 'lendwise_admin'] LOOP
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = role_name) THEN
            BEGIN
                EXECUTE format('CREATE ROLE %I NOLOGIN', role_name);
            EXCEPTION WHEN duplicate_object OR unique_violation THEN
                -- Another library's upgrade on the same server made it at the same moment.
            END;
        END IF;
    END LOOP;
    IF NOT pg_has_role('lendwise_desk', 'lendwise_reader', 'MEMBER') THEN
        GRANT lendwise_reader TO lendwise_desk;
    END IF;
    IF NOT pg_has_role('lendwise_admin', 'lendwise_desk', 'MEMBER') THEN
        GRANT lendwise_desk TO lendwise_admin;
    END IF;
END
$$;

-- Changing the language the lists sort in changes the sort columns' collation, which only the
-- tables' owner may do; this runs it as the owner for the logins of lendwise_admin. The tag is
-- checked here too, as it becomes part of the statements.
CREATE OR REPLACE FUNCTION lendwise_sort_in(locale text) RETURNS void LANGUAGE plpgsql SECURITY DEFINER AS $$
DECLARE
    collation_name text := format('%I', 'lendwise ' || locale);
    sorted text[];
BEGIN
    IF locale IS NULL OR locale !~ '^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$' THEN
        RAISE EXCEPTION 'not a language tag: %', locale USING ERRCODE = 'invalid_parameter_value';
    END IF;
    EXECUTE format('CREATE COLLATION IF NOT EXISTS %s (provider = icu, locale = %L)', collation_name, locale);
    FOREACH sorted SLICE 1 IN ARRAY ARRAY[['Tit', 'TitSort'], ['Cat', 'CatSort'], ['Peo', 'PeoSort']] LOOP
        EXECUTE format('ALTER TABLE %s ALTER COLUMN %s TYPE text COLLATE %s', sorted[1], sorted[2], collation_name);
    END LOOP;
    UPDATE Lab SET SortLocale = locale;
END
$$;
REVOKE ALL ON FUNCTION lendwise_sort_in(text) FROM PUBLIC;
DO $$
BEGIN
    EXECUTE format('ALTER FUNCTION lendwise_sort_in(text) SET search_path = %I, pg_temp', current_schema());
END
$$;

-- Gives each role that exists its privileges on every table of the library: run here, and again
-- by the program when a later step added a table or the roles were made after this step.
CREATE OR REPLACE FUNCTION lendwise_grant_roles() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    here text := format('%I', current_schema());
BEGIN
    IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'lendwise_reader') THEN
        EXECUTE format('GRANT USAGE ON SCHEMA %s TO lendwise_reader', here);
        EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %s TO lendwise_reader', here);
        -- A list writes the search texts another tool left out before it shows them.
        GRANT UPDATE (TitFind) ON Tit TO lendwise_reader;
        GRANT UPDATE (PeoFind) ON Peo TO lendwise_reader;
    END IF;
    IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'lendwise_desk') THEN
        GRANT UPDATE (Status, PeoID, PeoName, DateOut, DateDue) ON Tit TO lendwise_desk;
        -- Undo takes back a loan or a renewal just written.
        GRANT SELECT, INSERT, UPDATE, DELETE ON Loan, LoanRenewal, Hold, Notice TO lendwise_desk;
        EXECUTE format('GRANT USAGE ON ALL SEQUENCES IN SCHEMA %s TO lendwise_desk', here);
    END IF;
    IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'lendwise_admin') THEN
        EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %s TO lendwise_admin', here);
        EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %s TO lendwise_admin', here);
        GRANT EXECUTE ON FUNCTION lendwise_sort_in(text) TO lendwise_admin;
    END IF;
END
$$;

-- Whether a role that exists lacks its privileges on a table: one made after this step, or a
-- table added since.
CREATE OR REPLACE FUNCTION lendwise_roles_lack_grants() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (
        SELECT FROM pg_tables t CROSS JOIN pg_roles r
        WHERE t.schemaname = current_schema()
          AND ((r.rolname = 'lendwise_reader' AND NOT has_table_privilege(r.oid, format('%I', t.tablename), 'SELECT'))
               OR (r.rolname = 'lendwise_admin' AND NOT has_table_privilege(r.oid, format('%I', t.tablename), 'DELETE'))))
        OR EXISTS (SELECT FROM pg_roles r WHERE r.rolname = 'lendwise_desk' AND NOT has_table_privilege(r.oid, 'loan', 'INSERT'))
$$;

SELECT lendwise_grant_roles();
