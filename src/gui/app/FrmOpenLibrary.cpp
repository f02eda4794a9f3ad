/*
 * Asks for a library file or the parts of a server address and turns the answer into a
 * LibraryToOpen. ask() runs the dialog modally and reads chosen() after the Open button's checks
 * have let it be accepted; cancelling gives nullopt. The pair of radio buttons decides throughout:
 * showChoice() enables the boxes of the chosen kind, the checks look at that kind, and chosen()
 * reads its boxes.
 */
#include "gui/app/FrmOpenLibrary.h"

#include "gui/app/Globals.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/WindowAccess.h"
#include "store/Library.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lw {

namespace {

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

FrmOpenLibrary::FrmOpenLibrary(QWidget *parent) : QDialog(parent)
{
    using namespace FrmOpenLibraryNames;
    setObjectName(Window);
    setWindowTitle(tr("Open Library"));

    OptOpenFile = new QRadioButton(tr("A library &file"), this);
    // The members hide the constants of the same name, even with the using directive above, so
    // these need the namespace written out.
    OptOpenFile->setObjectName(FrmOpenLibraryNames::OptOpenFile);
    OptOpenFile->setChecked(true);
    TxtOpenFile = lineEdit(FrmOpenLibraryNames::TxtOpenFile, this);
    // This box has no caption label of its own to take a description from, so one is given here.
    describeControl(TxtOpenFile, tr("Library file"));
    CmdOpenBrowse = new QPushButton(tr("&Browse..."), this);
    CmdOpenBrowse->setObjectName(FrmOpenLibraryNames::CmdOpenBrowse);

    OptOpenServer = new QRadioButton(tr("A library on a &server"), this);
    OptOpenServer->setObjectName(FrmOpenLibraryNames::OptOpenServer);
    TxtOpenHost = lineEdit(FrmOpenLibraryNames::TxtOpenHost, this);
    TxtOpenPort = new QSpinBox(this);
    TxtOpenPort->setObjectName(FrmOpenLibraryNames::TxtOpenPort);
    TxtOpenPort->setRange(1, 65535);
    // The box starts at PostgreSQL's default port; its range leaves out 0, which is not a port to
    // connect to.
    TxtOpenPort->setValue(5432);
    TxtOpenDatabase = lineEdit(FrmOpenLibraryNames::TxtOpenDatabase, this);
    TxtOpenDatabase->setText(QStringLiteral("lendwise"));
    TxtOpenUser = lineEdit(FrmOpenLibraryNames::TxtOpenUser, this);
    TxtOpenPassword = lineEdit(FrmOpenLibraryNames::TxtOpenPassword, this);
    TxtOpenPassword->setEchoMode(QLineEdit::Password);
    TxtOpenPassword->setPlaceholderText(tr("from ~/.pgpass when left empty; never saved"));

    CmdOpenGo = new QPushButton(tr("Open"), this);
    CmdOpenGo->setObjectName(FrmOpenLibraryNames::CmdOpenGo);
    CmdOpenGo->setDefault(true);
    CmdOpenCancel = new QPushButton(tr("Cancel"), this);
    CmdOpenCancel->setObjectName(FrmOpenLibraryNames::CmdOpenCancel);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(TxtOpenFile, 1);
    fileRow->addWidget(CmdOpenBrowse);
    auto *server = new QFormLayout;
    const auto addRow = [&](const QString &label, QWidget *box) {
        auto *caption = new QLabel(label, this);
        // The buddy lets Alt and the caption's marked letter move the focus to the box: with
        // "Po&rt:", Alt+R goes to the port, which is then described as "Port".
        caption->setBuddy(box);
        // Read out as the caption reads, without its colon and its letter's mark.
        describeControl(box, QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        server->addRow(caption, box);
    };
    addRow(tr("&Host:"), TxtOpenHost);
    addRow(tr("Po&rt:"), TxtOpenPort);
    addRow(tr("&Database:"), TxtOpenDatabase);
    addRow(tr("&User:"), TxtOpenUser);
    addRow(tr("&Password:"), TxtOpenPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOpenGo);
    buttons->addWidget(CmdOpenCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(OptOpenFile);
    layout->addLayout(fileRow);
    layout->addWidget(OptOpenServer);
    layout->addLayout(server);
    layout->addLayout(buttons);

    // The two radio buttons share this parent and so exclude one another; the signal of one
    // reports a change of either.
    connect(OptOpenFile, &QRadioButton::toggled, this, &FrmOpenLibrary::showChoice);
    connect(CmdOpenBrowse, &QPushButton::clicked, this, &FrmOpenLibrary::onCmdOpenBrowseClicked);
    connect(CmdOpenGo, &QPushButton::clicked, this, &FrmOpenLibrary::onCmdOpenGoClicked);
    connect(CmdOpenCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The file button was checked before its signal was connected, so the first state is set by
    // hand.
    showChoice();
}

void FrmOpenLibrary::showChoice()
{
    const bool file = OptOpenFile->isChecked();
    TxtOpenFile->setEnabled(file);
    CmdOpenBrowse->setEnabled(file);
    for (QWidget *box : std::initializer_list<QWidget *>{TxtOpenHost, TxtOpenPort, TxtOpenDatabase, TxtOpenUser, TxtOpenPassword})
        box->setEnabled(!file);
}

void FrmOpenLibrary::onCmdOpenBrowseClicked()
{
    // A cancelled browse gives an empty path and leaves what was typed.
    const QString path = openFileName(tr("Lendwise libraries (*.mdb);;All files (*)"));
    if (!path.isEmpty())
        TxtOpenFile->setText(path);
}

void FrmOpenLibrary::onCmdOpenGoClicked()
{
    if (OptOpenFile->isChecked() && TxtOpenFile->text().trimmed().isEmpty()) {
        showNotice(tr("Please give the library file to open."));
        return;
    }
    // An empty host or user passes these checks; the database name must hold more than spaces.
    if (OptOpenServer->isChecked() && TxtOpenDatabase->text().trimmed().isEmpty()) {
        showNotice(tr("Please give the name of the database on the server."));
        return;
    }
    accept();
}

LibraryToOpen FrmOpenLibrary::chosen() const
{
    if (OptOpenFile->isChecked())
        return {TxtOpenFile->text().trimmed(), {}};
    // The password travels apart from the address, because the address goes into the recent list.
    // It is not trimmed, since spaces may belong to it.
    return {store::serverAddress(TxtOpenHost->text().trimmed(), TxtOpenPort->value(), TxtOpenDatabase->text().trimmed(),
                                 TxtOpenUser->text().trimmed()),
            TxtOpenPassword->text()};
}

std::optional<LibraryToOpen> FrmOpenLibrary::ask(QWidget *parent)
{
    FrmOpenLibrary dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace lw
