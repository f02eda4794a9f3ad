// Saves through the real windows while the store cannot write: a full disk, another program
// holding the write lock, a file or folder made read-only while the program runs. Each ends in a
// sentence that says why nothing was saved; the window keeps what was typed and its mode, the
// file keeps what it held, and once the fault is gone the same Save goes through.
#include "FaultFigures.h"
#include "MaintenanceWindows.h"

#include "gui/conventions/EditMode.h"
#include "store/DatabaseFile.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>
#include <thread>

using namespace lw;
using namespace lw::faults;
using test::click;
using test::control;
using test::typeInto;

namespace {

// One way the store can be kept from writing. arm() runs right before each Save while the
// fault is to be met; release() takes it away again.
class Fault {
public:
    virtual ~Fault() = default;
    // Empty when the fault can be made on this system; otherwise why not.
    virtual QString unavailable() { return {}; }
    virtual void arm() = 0;
    virtual void release() = 0;
    // Part of the sentence the user must get; empty for a fault that must pass unnoticed.
    virtual QString sentence() const = 0;
};

// The store's own page limit on the window's connection: the file cannot grow, as on a full disk.
class PageLimit final : public Fault {
public:
    void arm() override
    {
        store::SqliteStatement pages(globals().AppDatabase.file(), QStringLiteral("PRAGMA page_count"));
        pages.step();
        globals().AppDatabase.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.int64(0)));
    }
    void release() override { globals().AppDatabase.execute(QStringLiteral("PRAGMA max_page_count = 1073741823")); }
    QString sentence() const override { return QStringLiteral("The disk is full"); }
};

// A small filesystem of its own holding the database, filled to the last byte.
class FullFilesystem final : public Fault {
public:
    ~FullFilesystem() override
    {
        if (!mounted_)
            return;
        globals().AppDatabase = store::SqliteConnection();
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_.path()});
    }
    QString unavailable() override
    {
        const QString source = globals().DatabasePath;
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                                QStringLiteral("size=512k"), QStringLiteral("tmpfs"), folder_.path()})
            == 0;
        if (!mounted_)
            return QStringLiteral("This system does not let the test mount a small filesystem.");
        const QString path = folder_.filePath(QString::fromLatin1(store::DatabaseFileName));
        QFile::copy(source, path);
        globals().DatabasePath = path;
        globals().AppDatabase = store::openLendwiseDatabase(path);
        return {};
    }
    void arm() override
    {
        QFile filler(folder_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::Append))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }
    void release() override { QFile::remove(folder_.filePath(QStringLiteral("filler"))); }
    QString sentence() const override { return QStringLiteral("The disk is full"); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Another program that has begun writing and holds the lock past the busy timeout.
class HeldLock final : public Fault {
public:
    void arm() override
    {
        if (other_.isOpen())
            return;
        other_ = store::SqliteConnection::open(globals().DatabasePath);
        other_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    void release() override { other_ = store::SqliteConnection(); }
    QString sentence() const override { return QStringLiteral("The database is in use by another program"); }

private:
    store::SqliteConnection other_;
};

// Another program that writes for a moment: the busy timeout waits it out.
class ShortLock final : public Fault {
public:
    ~ShortLock() override { release(); }
    void arm() override
    {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        const QString path = globals().DatabasePath;
        holder_ = std::thread([path, holding = std::move(holding)]() mutable {
            const store::SqliteConnection other = store::SqliteConnection::open(path);
            other.execute(QStringLiteral("BEGIN IMMEDIATE"));
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.execute(QStringLiteral("COMMIT"));
        });
        held.wait();
    }
    void release() override
    {
        if (holder_.joinable())
            holder_.join();
    }
    QString sentence() const override { return {}; }

private:
    std::thread holder_;
};

// Write protection that holds for the superuser too: the immutable attribute.
class Immutable final : public Fault {
public:
    explicit Immutable(bool folder) : folder_(folder) {}
    ~Immutable() override { release(); }
    QString unavailable() override
    {
        if (!change(QStringLiteral("+i")) || !change(QStringLiteral("-i")))
            return QStringLiteral("chattr cannot make files immutable here.");
        return {};
    }
    void arm() override { armed_ = armed_ || change(QStringLiteral("+i")); }
    void release() override
    {
        if (armed_)
            change(QStringLiteral("-i"));
        armed_ = false;
    }
    QString sentence() const override { return QStringLiteral("read-only"); }

private:
    bool change(const QString &attribute) const
    {
        const QString path = globals().DatabasePath;
        return QProcess::execute(QStringLiteral("chattr"), {attribute, folder_ ? QFileInfo(path).absolutePath() : path}) == 0;
    }
    bool folder_;
    bool armed_ = false;
};

std::unique_ptr<Fault> makeFault(const QString &name)
{
    if (name == QLatin1String("disk full at the store's page limit"))
        return std::make_unique<PageLimit>();
    if (name == QLatin1String("disk full on a small filesystem"))
        return std::make_unique<FullFilesystem>();
    if (name == QLatin1String("write lock held by another program"))
        return std::make_unique<HeldLock>();
    if (name == QLatin1String("write lock held for a moment"))
        return std::make_unique<ShortLock>();
    if (name == QLatin1String("file made read-only"))
        return std::make_unique<Immutable>(false);
    return std::make_unique<Immutable>(true);
}

// Different text for every box on every try, each within its box's width.
QMap<QString, QString> valuesFor(const WindowKind &kind, int attempt)
{
    QMap<QString, QString> values;
    for (const BoundBox &box : kind.boxes) {
        if (!box.digitsOnly)
            values.insert(box.name, QStringLiteral("%1 %2").arg(attempt).arg(box.column).left(box.width));
    }
    return values;
}

QStringList described(const QMap<QString, QString> &boxes)
{
    QStringList texts;
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        texts.append(it.key() + QLatin1Char('=') + it.value());
    return texts;
}

// Every text box of the window, by name: what the window shows of the current row.
QStringList everyBox(QWidget *window)
{
    QStringList shown;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        shown.append(box->objectName() + QLatin1Char('=') + box->text());
    shown.sort();
    return shown;
}

QMap<QString, QString> shownIn(QWidget *window, const QMap<QString, QString> &boxes)
{
    QMap<QString, QString> shown;
    for (auto it = boxes.begin(); it != boxes.end(); ++it)
        shown.insert(it.key(), control<QLineEdit>(*window, it.key())->text());
    return shown;
}

} // namespace

class TestWriteFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void failedSaveKeepsTypingModeAndFileAndSavesOnceTheFaultIsGone_data();
    void failedSaveKeepsTypingModeAndFileAndSavesOnceTheFaultIsGone();
    void failedDeleteOrLoanChangesNothingOnFileAndGoesThroughOnceTheFaultIsGone_data();
    void failedDeleteOrLoanChangesNothingOnFileAndGoesThroughOnceTheFaultIsGone();

private:
    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<test::ScriptedMessages> messages_;
};

void TestWriteFaults::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    messages_ = std::make_unique<test::ScriptedMessages>();
}

void TestWriteFaults::cleanup()
{
    messages_.reset();
    db_.reset();
}

void TestWriteFaults::cleanupTestCase()
{
    Figures::instance().save();
}

void TestWriteFaults::failedSaveKeepsTypingModeAndFileAndSavesOnceTheFaultIsGone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("fault");
    const QStringList everyWindow{"FrmCat", "FrmPeo", "FrmDef", "FrmTit"};
    const QList<std::pair<QString, QStringList>> faults = {
        // One settings row never grows past its page, so only a full filesystem stops its save.
        {QStringLiteral("disk full at the store's page limit"), {"FrmCat", "FrmPeo", "FrmTit"}},
        {QStringLiteral("disk full on a small filesystem"), everyWindow},
        {QStringLiteral("write lock held by another program"), everyWindow},
        {QStringLiteral("write lock held for a moment"), everyWindow},
        {QStringLiteral("file made read-only"), everyWindow},
        {QStringLiteral("folder made read-only"), everyWindow},
    };
    for (const auto &[fault, windows] : faults) {
        for (const QString &window : windows)
            QTest::addRow("%s, %s", qPrintable(fault), qPrintable(window)) << window << fault;
    }
}

void TestWriteFaults::failedSaveKeepsTypingModeAndFileAndSavesOnceTheFaultIsGone()
{
    QFETCH(QString, window);
    QFETCH(QString, fault);
    const WindowKind &kind = windowKind(window);
    std::unique_ptr<Fault> injected = makeFault(fault);
    if (const QString why = injected->unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    std::unique_ptr<QWidget> frm = openForChange(kind);
    Figures::instance().injected(fault);

    // Saves go on until the fault stops one: at once, or, for the page limit, when the file
    // would have to grow.
    QMap<QString, QString> typed;
    QStringList before;
    for (int attempt = 0; messages_->shown().isEmpty(); ++attempt) {
        QVERIFY2(attempt < 4000, "the fault never stopped a save");
        if (attempt > 0)
            click(*frm, kind.begin);
        typed = valuesFor(kind, attempt);
        for (auto it = typed.begin(); it != typed.end(); ++it)
            typeInto(control<QLineEdit>(*frm, it.key()), it.value());
        before = storeContent(db_->connection().file());
        injected->arm();
        click(*frm, kind.save);
        if (injected->sentence().isEmpty())
            break;
    }

    if (!injected->sentence().isEmpty()) {
        QCOMPARE(messages_->shown().size(), 1);
        QCOMPARE(messages_->last().kind, MessageKind::Stop);
        QVERIFY2(messages_->last().text.contains(injected->sentence()), qPrintable(messages_->last().text));
        QVERIFY2(messages_->last().text.contains(QStringLiteral("nothing was saved"), Qt::CaseInsensitive),
                 qPrintable(messages_->last().text));
        QCOMPARE(rawEngineMessages(*messages_), 0);
        QCOMPARE(modeOf(kind), kind.changingMode);
        QCOMPARE(described(shownIn(frm.get(), typed)), described(typed));
        injected->release();
        QCOMPARE(integrityOf(db_->connection().file()), QStringLiteral("ok"));
        QCOMPARE(storeContent(db_->connection().file()), before);
        messages_->clear();
        click(*frm, kind.save);
    }
    injected->release();

    QCOMPARE(rawEngineMessages(*messages_), 0);
    QCOMPARE(messages_->texts(), toldAfterSave(kind));
    QCOMPARE(modeOf(kind), qint16(EditModeBrowse));
    QMap<QString, QString> stored;
    for (const BoundBox &box : kind.boxes) {
        if (typed.contains(box.name))
            stored.insert(box.name, latestStored(kind, box.column).toString());
    }
    if (stored != typed)
        Figures::instance().saveLost();
    QCOMPARE(described(stored), described(typed));
    QCOMPARE(integrityOf(db_->connection().file()), QStringLiteral("ok"));
    Figures::instance().survived(fault);
}

void TestWriteFaults::failedDeleteOrLoanChangesNothingOnFileAndGoesThroughOnceTheFaultIsGone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("done"); // a query that gives 1 once the operation went through
    const QList<QStringList> operations = {
        {"FrmCat", "dbgCat", "Maps", "CmdCatDelete", "SELECT count(*) = 0 FROM Cat WHERE CatDesc = 'Maps'"},
        {"FrmPeo", "dbgPeo", "Lee", "CmdPeoDelete", "SELECT count(*) = 0 FROM Peo WHERE PeoLname = 'Lee'"},
        {"FrmTit", "dbgTit", "Atlas", "CmdTitDelete", "SELECT count(*) = 0 FROM Tit WHERE TitleName = 'Atlas'"},
        {"FrmTit", "dbgTit", "Atlas", "CmdTitCheckOut", "SELECT Status = 'Out' FROM Tit WHERE TitleName = 'Atlas'"},
        {"FrmTit", "dbgTit", "Globe", "CmdTitCheckIn", "SELECT Status = 'In' FROM Tit WHERE TitleName = 'Globe'"},
    };
    for (const QString fault : {"write lock held by another program", "file made read-only"}) {
        for (const QStringList &operation : operations) {
            QTest::addRow("%s, %s", qPrintable(fault), qPrintable(operation.at(3)))
                << operation.at(0) << operation.at(1) << operation.at(2) << operation.at(3) << fault << operation.at(4);
        }
    }
}

void TestWriteFaults::failedDeleteOrLoanChangesNothingOnFileAndGoesThroughOnceTheFaultIsGone()
{
    QFETCH(QString, window);
    QFETCH(QString, grid);
    QFETCH(QString, row);
    QFETCH(QString, button);
    QFETCH(QString, fault);
    QFETCH(QString, done);
    const WindowKind &kind = windowKind(window);
    // The titles need their category on file whichever window is tried.
    windowKind(QStringLiteral("FrmTit")).seed();
    db_->addCategory(QStringLiteral("Maps"));
    db_->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db_->addTitle(QStringLiteral("Atlas"), TitlesCategory);
    db_->addTitle(QStringLiteral("Globe"), TitlesCategory, {{"Status", "Out"}, {"PeoID", 99}, {"PeoName", "Bo Ray"}});
    std::unique_ptr<Fault> injected = makeFault(fault);
    if (const QString why = injected->unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    std::unique_ptr<QWidget> frm = openWindow(kind);
    if (kind.prepare)
        kind.prepare(frm.get());
    QVERIFY2(test::clickGridRow(frm.get(), grid, row), qPrintable(QStringLiteral("no row %1 in %2").arg(row, grid)));
    if (auto *people = frm->findChild<QListView *>(QStringLiteral("LstPeo")))
        people->setCurrentIndex(people->model()->index(0, 0));
    const QStringList shown = everyBox(frm.get());
    const QStringList before = storeContent(db_->connection().file());
    Figures::instance().injected(fault);

    injected->arm();
    click(*frm, button);

    QVERIFY(!messages_->shown().isEmpty());
    QCOMPARE(messages_->last().kind, MessageKind::Stop);
    QVERIFY2(messages_->last().text.contains(injected->sentence()), qPrintable(messages_->last().text));
    QVERIFY2(messages_->last().text.contains(QStringLiteral("nothing was saved"), Qt::CaseInsensitive), qPrintable(messages_->last().text));
    QCOMPARE(rawEngineMessages(*messages_), 0);
    // A failed loan keeps the values it had put in the boxes, lit panel and all, as the titles
    // window does by design; a failed delete leaves the row shown as it was.
    if (button.endsWith(QLatin1String("Delete")))
        QCOMPARE(everyBox(frm.get()), shown);
    injected->release();
    QCOMPARE(integrityOf(db_->connection().file()), QStringLiteral("ok"));
    QCOMPARE(storeContent(db_->connection().file()), before);

    messages_->clear();
    click(*frm, button);
    QCOMPARE(rawEngineMessages(*messages_), 0);
    for (const test::ScriptedMessages::Shown &shownMessage : messages_->shown())
        QVERIFY2(shownMessage.kind != MessageKind::Stop, qPrintable(shownMessage.text));
    QCOMPARE(db_->scalar(done).toInt(), 1);
    QCOMPARE(integrityOf(db_->connection().file()), QStringLiteral("ok"));
    Figures::instance().survived(fault);
}

QTEST_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
