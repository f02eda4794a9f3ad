-- Every desk keeps its open lists in step with the others: a change to the titles, people or
-- categories tells each listening connection the table's name once its transaction commits.
CREATE OR REPLACE FUNCTION lendwise_tell_desks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_notify('lendwise_changes', TG_TABLE_NAME);
    RETURN NULL;
END
$$;
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON Tit
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON Peo
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
CREATE OR REPLACE TRIGGER lendwise_changes AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON Cat
    FOR EACH STATEMENT EXECUTE FUNCTION lendwise_tell_desks();
