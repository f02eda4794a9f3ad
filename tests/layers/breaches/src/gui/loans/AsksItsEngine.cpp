// A window that asks which engine holds the library: the engine rule names it.
void refresh(const Connection &connection)
{
    if (connection.isServer()) { reload(); }
}
