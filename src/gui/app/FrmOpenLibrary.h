#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lw {

namespace FrmOpenLibraryNames {
inline const QString Window = QStringLiteral("FrmOpenLibrary");
inline const QString OptOpenFile = QStringLiteral("OptOpenFile");
inline const QString TxtOpenFile = QStringLiteral("TxtOpenFile");
inline const QString CmdOpenBrowse = QStringLiteral("CmdOpenBrowse");
inline const QString OptOpenServer = QStringLiteral("OptOpenServer");
inline const QString TxtOpenHost = QStringLiteral("TxtOpenHost");
inline const QString TxtOpenPort = QStringLiteral("TxtOpenPort");
inline const QString TxtOpenDatabase = QStringLiteral("TxtOpenDatabase");
inline const QString TxtOpenUser = QStringLiteral("TxtOpenUser");
inline const QString TxtOpenPassword = QStringLiteral("TxtOpenPassword");
inline const QString CmdOpenGo = QStringLiteral("CmdOpenGo");
inline const QString CmdOpenCancel = QStringLiteral("CmdOpenCancel");
} // namespace FrmOpenLibraryNames

// The library to open next: a file, or a database on a server. A password typed here goes to
// the server only; left empty, the client library looks in the user's ~/.pgpass.
struct LibraryToOpen {
    QString place; // a file's path or a connection URI without a password
    QString password;
};

// Asks which library to open; it only asks, the opening is the main window's.
class FrmOpenLibrary : public QDialog {
    Q_OBJECT
public:
    explicit FrmOpenLibrary(QWidget *parent);

    // Shows the dialog and waits; nothing when the user cancelled.
    static std::optional<LibraryToOpen> ask(QWidget *parent);
    LibraryToOpen chosen() const;

private:
    void onCmdOpenBrowseClicked();
    void onCmdOpenGoClicked();
    void showChoice();

    QRadioButton *OptOpenFile = nullptr;
    QLineEdit *TxtOpenFile = nullptr;
    QPushButton *CmdOpenBrowse = nullptr;
    QRadioButton *OptOpenServer = nullptr;
    QLineEdit *TxtOpenHost = nullptr;
    QSpinBox *TxtOpenPort = nullptr;
    QLineEdit *TxtOpenDatabase = nullptr;
    QLineEdit *TxtOpenUser = nullptr;
    QLineEdit *TxtOpenPassword = nullptr;
    QPushButton *CmdOpenGo = nullptr;
    QPushButton *CmdOpenCancel = nullptr;
};

} // namespace lw
