#pragma once

#include <QStringList>

namespace lw::store {

// The tables of counts that each engine's own triggers keep as loans and titles are written
// (resources/migrations/014.sql, 016.sql). A copy into a server's new tables brings them along
// with the rows, the server's triggers being off for the load; every other copy between engines
// leaves them out, and the rows it writes make the counts on the other side.
inline const QStringList &keptCountTables()
{
    static const QStringList tables{QStringLiteral("LoanMonth"), QStringLiteral("TitTally"), QStringLiteral("TitleLoans"),
                                    QStringLiteral("PersonLoans")};
    return tables;
}

} // namespace lw::store
