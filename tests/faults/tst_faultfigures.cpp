// Runs after the fault suite and adds up what its tests wrote: the faults injected and survived
// by kind, the bad files and inputs tried, and what the faults cost, which must be nothing.
#include "FaultFigures.h"

#include <QTest>

using namespace lw::faults;

class TestFaultFigures : public QObject {
    Q_OBJECT

private slots:
    void everyFaultInjectedWasSurvivedAtNoCost();
};

void TestFaultFigures::everyFaultInjectedWasSurvivedAtNoCost()
{
    const QMap<QString, qint64> figures = Figures::gathered();
    if (figures.isEmpty())
        QSKIP("No fault test has run since the figures were last cleared.");
    qInfo("Fault suite figures:");
    for (auto it = figures.begin(); it != figures.end(); ++it) {
        if (!Figures::costs().contains(it.key()))
            qInfo("  %-70s %8lld", qPrintable(it.key()), it.value());
    }
    for (const QString &cost : Figures::costs())
        qInfo("  %-70s %8lld", qPrintable(cost), figures.value(cost));

    const QString injected = QStringLiteral("faults injected: ");
    for (auto it = figures.begin(); it != figures.end(); ++it) {
        if (it.key().startsWith(injected)) {
            const QString kind = it.key().mid(injected.size());
            QCOMPARE(figures.value(QStringLiteral("faults survived: ") + kind), it.value());
        }
    }
    for (const QString &cost : Figures::costs())
        QCOMPARE(figures.value(cost), 0);
    if (figures.contains(injected + QStringLiteral("killed while saving (SIGKILL)")))
        QVERIFY(figures.value(injected + QStringLiteral("killed while saving (SIGKILL)")) >= 200);
}

QTEST_GUILESS_MAIN(TestFaultFigures)
#include "tst_faultfigures.moc"
