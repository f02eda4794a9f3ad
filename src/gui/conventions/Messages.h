#pragma once

#include "library/Sentences.h"

#include <QString>
#include <Qt>

#include <optional>

namespace lw {

// The fixed captions of the message boxes and the program title of boxes that name no caption
// of their own.
inline constexpr char CompanyTitleText[] = "ABC Company";
inline constexpr char AppTitleText[] = "Lendwise - 32 Bit";
inline constexpr char ProgramTitle[] = "Lendwise";

// The kinds of message box the program shows; each has fixed buttons, icon and caption.
enum class MessageKind {
    Notice,   // OK, information icon, CompanyTitle
    Stop,     // OK, stop icon, AppTitle
    YesNo,    // Yes and No, no icon, CompanyTitle
    OkCancel, // OK and Cancel, no icon, CompanyTitle
    Plain,    // OK, no icon, the program title
    StopQuestion, // Yes and No, stop icon, AppTitle: a failure with a way out
};

enum AnswerCode : qint16 {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerYes = 6,
    AnswerNo = 7,
};

// Where message and input boxes come from. The program shows standard dialogs; tests install
// a scripted service that answers in their place and remembers what was asked.
//
// Messages quote what the user typed (a title, a category), so the text is handed on with the
// format it is to be read in, and the program only ever asks for plain text: a quoted
// "<img src=/dev/zero>" read as markup would have the box load an endless picture.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual qint16 showMessage(MessageKind kind, const QString &caption, const QString &text, Qt::TextFormat format) = 0;
    // The typed answer, or nothing when the box was cancelled.
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt, Qt::TextFormat format) = 0;
    // A file to write, chosen in the standard file dialog, or nothing when it was cancelled.
    virtual std::optional<QString> askSaveFileName(const QString &caption, const QString &suggested,
                                                   const QString &filter) = 0;
    // A file to read, chosen in the standard file dialog, or nothing when it was cancelled.
    virtual std::optional<QString> askOpenFileName(const QString &caption, const QString &filter) = 0;
    // Qt's own box about the Qt version the program runs on and Qt's licence; Qt's dialog
    // unless a service shows it otherwise.
    virtual void showAboutQt(const QString &caption);
};

MessageService &messageService();
// Installs a replacement (tests); nullptr goes back to the standard dialogs.
void setMessageService(MessageService *service);

QString captionFor(MessageKind kind);

// Shows the message under its kind's caption and returns the answer's code.
qint16 showMessage(MessageKind kind, const QString &text);
inline qint16 showNotice(const QString &text) { return showMessage(MessageKind::Notice, text); }
inline qint16 showStop(const QString &text) { return showMessage(MessageKind::Stop, text); }
inline qint16 askYesNo(const QString &text) { return showMessage(MessageKind::YesNo, text); }
inline qint16 askOkCancel(const QString &text) { return showMessage(MessageKind::OkCancel, text); }
inline qint16 showPlain(const QString &text) { return showMessage(MessageKind::Plain, text); }
inline qint16 askAfterFailure(const QString &text) { return showMessage(MessageKind::StopQuestion, text); }

// An input box with the program title; empty text when cancelled.
QString inputBox(const QString &prompt);

// The file a PDF copy (no filter), or another file of the filter's kind, is to be written to;
// empty when the user cancelled.
QString saveFileName(const QString &suggested, const QString &filter = QString());
// The file to read; empty when the user cancelled.
QString openFileName(const QString &filter);

void beep();

} // namespace lw
