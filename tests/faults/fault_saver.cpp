// Saves titles through a data control as fast as it can, adding new ones and rewriting earlier
// ones, and prints each key once its update() has returned: the kill test takes every printed
// line as a promise that the save is on file. It never stops by itself.
#include "SavedTitle.h"

#include "store/DataControl.h"
#include "store/DatabaseFile.h"
#include "library/TitleLists.h"
#include "store/StoreError.h"

#include <QRandomGenerator>

#include <cstdio>

using namespace lw;

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fault_saver <database> <seed>\n");
        return 2;
    }
    try {
        const store::Connection connection = store::openLendwiseDatabase(QString::fromLocal8Bit(argv[1]));
        store::DataControl titles(connection);
        titles.setRecordSource(titles::asStored());
        titles.refresh();
        QRandomGenerator random(quint32(QByteArray(argv[2]).toUInt()));
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            if (titles.recordCount() > 0 && random.bounded(3) == 0) {
                titles.moveTo(int(random.bounded(titles.recordCount())));
                const qint64 key = titles.field(QStringLiteral("TitID")).toLongLong();
                const auto saved = faults::versionNamed(titles.field(QStringLiteral("TitleName")).toString());
                const int version = saved ? saved->version + 1 : 1;
                titles.edit();
                titles.update(faults::savedTitle(key, version));
                std::printf("E %lld %d\n", key, version);
            } else {
                titles.addNew();
                const qint64 key = titles.field(QStringLiteral("TitID")).toLongLong();
                titles.update(faults::savedTitle(key, 0));
                std::printf("A %lld 0\n", key);
            }
            std::fflush(stdout);
        }
    } catch (const store::StoreError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.sentence()));
        return 1;
    }
}
