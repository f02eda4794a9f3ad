// Provides the empty database beside a freshly built program; an existing file is kept as it is.
#include "store/DatabaseFile.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: lendwise-makedb <path of the new database>\n";
        return 2;
    }
    try {
        lw::store::createEmptyDatabase(arguments.at(1));
    } catch (const lw::store::StoreError &e) {
        err << e.sentence() << '\n';
        return 1;
    }
    return 0;
}
