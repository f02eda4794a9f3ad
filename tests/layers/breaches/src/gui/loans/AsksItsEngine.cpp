// A window that asks which engine holds the library, and reads one engine's codes: the engine
// rule names both.
void refresh(const Connection &connection)
{
    if (connection.isServer())
        reload();
    if (lastError.extendedCode() == SQLITE_CONSTRAINT)
        reload();
}
