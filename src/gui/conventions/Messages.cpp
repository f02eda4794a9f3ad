/*
 * Puts message boxes, questions and file choices through one replaceable service. The free
 * functions choose the caption, supply a default filter and flatten a cancelled choice to an empty
 * string, then call whatever messageService() returns: the installed replacement or the dialogs
 * built here. The dialog service makes a new modal box for each call, over the active window, and
 * returns a plain answer code or an optional.
 */
#include "gui/conventions/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace lw {

namespace {

// Holds no state: each box lives on its call's stack, so the one shared instance can serve a call
// made while another box is still open.
class DialogMessageService final : public MessageService {
public:
    qint16 showMessage(MessageKind kind, const QString &caption, const QString &text, Qt::TextFormat format) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setTextFormat(format);
        box.setText(text);
        switch (kind) {
        case MessageKind::Notice:
            box.setIcon(QMessageBox::Information);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageKind::Stop:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageKind::YesNo:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // Every Yes/No question asks whether to delete: Enter alone must not delete.
            box.setDefaultButton(QMessageBox::No);
            break;
        case MessageKind::OkCancel:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageKind::Plain:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        // Unlike YesNo, this names no default button, so Qt picks the one that Enter presses.
        case MessageKind::StopQuestion:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        }
        // exec() runs its own event loop until the box is answered. Closing the box or pressing
        // Escape also yields a button: Cancel where there is one, No in a Yes/No box, and OK where
        // it stands alone.
        switch (box.exec()) {
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        case QMessageBox::Cancel:
            return AnswerCancel;
        default:
            return AnswerOk;
        }
    }

    std::optional<QString> askText(const QString &caption, const QString &prompt, Qt::TextFormat format) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setInputMode(QInputDialog::TextInput);
        box.setLabelText(prompt);
        // The dialog offers no format of its own; its one label is where the prompt shows.
        for (QLabel *label : box.findChildren<QLabel *>())
            label->setTextFormat(format);
        // Accepting an empty line gives an empty string, not nullopt, so a caller of the service
        // can tell it from Cancel.
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    std::optional<QString> askSaveFileName(const QString &caption, const QString &suggested, const QString &filter) override
    {
        const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
        // Qt reports a cancelled file dialog as an empty name.
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }

    std::optional<QString> askOpenFileName(const QString &caption, const QString &filter) override
    {
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }
};

// Not owned: whoever installs a service must keep it alive until another one, or nullptr, takes
// its place.
MessageService *installed = nullptr;

} // namespace

void MessageService::showAboutQt(const QString &caption)
{
    QMessageBox::aboutQt(QApplication::activeWindow(), caption);
}

MessageService &messageService()
{
    static DialogMessageService dialogs;
    return installed ? *installed : dialogs;
}

void setMessageService(MessageService *service)
{
    installed = service;
}

QString captionFor(MessageKind kind)
{
    // Notice, YesNo and OkCancel share the default branch, and a kind added later would get the
    // company caption too unless it is given a case.
    switch (kind) {
    case MessageKind::Stop:
    case MessageKind::StopQuestion:
        return QString::fromLatin1(AppTitleText);
    case MessageKind::Plain:
        return QString::fromLatin1(ProgramTitle);
    default:
        return QString::fromLatin1(CompanyTitleText);
    }
}

qint16 showMessage(MessageKind kind, const QString &text)
{
    return messageService().showMessage(kind, captionFor(kind), text, Qt::PlainText);
}

QString inputBox(const QString &prompt)
{
    // Cancel and an accepted empty line look the same from here on; code that must tell them apart
    // has to call askText() itself.
    return messageService().askText(QString::fromLatin1(ProgramTitle), prompt, Qt::PlainText).value_or(QString());
}

QString saveFileName(const QString &suggested, const QString &filter)
{
    // The default is translated at each call, so it follows a change of language. An empty filter
    // gives the PDF entry, while "Text (*.txt)" is passed on as it is.
    const QString kind = filter.isEmpty() ? QCoreApplication::translate("lw::Messages", "PDF files (*.pdf)") : filter;
    return messageService().askSaveFileName(QString::fromLatin1(AppTitleText), suggested, kind).value_or(QString());
}

QString openFileName(const QString &filter)
{
    return messageService().askOpenFileName(QString::fromLatin1(AppTitleText), filter).value_or(QString());
}

void beep()
{
    QApplication::beep();
}

} // namespace lw
