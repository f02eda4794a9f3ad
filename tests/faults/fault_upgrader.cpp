// Opens a library as the program's start does when the open takes long: the upgrade of an older
// data version, then the sort keys for the language named (a locale such as sv_SE). Prints
// "done" once both are committed. The kill test cuts it off anywhere on the way.
#include "store/DatabaseFile.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

using namespace lw;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fault_upgrader <database> <locale>\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QString::fromLatin1(argv[2])));
    try {
        const store::SqliteConnection connection = store::openLendwiseDatabase(QString::fromLocal8Bit(argv[1]));
        store::textkeys::bringUpToDate(connection);
        std::printf("done\n");
        return 0;
    } catch (const store::StoreError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.sentence()));
        return 1;
    }
}
