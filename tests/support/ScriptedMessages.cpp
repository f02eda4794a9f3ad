/*
 * Registers itself as the message service, so that boxes raised by the code under test arrive here
 * instead of on screen. Each message is recorded, passed to the whileShown hook and then answered
 * from a queue or by a default for its kind. Input and file boxes log their prompts and take their
 * replies from queues of their own, which a test fills beforehand.
 */
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace lw::test {

ScriptedMessages::ScriptedMessages()
{
    setMessageService(this);
}

ScriptedMessages::~ScriptedMessages()
{
    setMessageService(nullptr);
}

QStringList ScriptedMessages::texts() const
{
    QStringList all;
    for (const Shown &message : shown_)
        all.append(message.text);
    return all;
}

QStringList ScriptedMessages::described() const
{
    QStringList all;
    for (const Shown &message : shown_) {
        switch (message.kind) {
        case MessageKind::Notice:
            all.append(notice(message.text));
            break;
        case MessageKind::YesNo:
            all.append(question(message.text));
            break;
        case MessageKind::Stop:
            all.append(stop(message.text));
            break;
        // Kinds without a spelling of their own are still listed, so an unexpected box makes a
        // comparison with the expected table fail instead of vanishing.
        default:
            all.append(QStringLiteral("Other: ") + message.text);
            break;
        }
    }
    return all;
}

ScriptedMessages::Shown ScriptedMessages::last() const
{
    return shown_.isEmpty() ? Shown{MessageKind::Plain, {}, {}, Qt::PlainText} : shown_.last();
}

qint16 ScriptedMessages::showMessage(MessageKind kind, const QString &caption, const QString &text, Qt::TextFormat format)
{
    // A widget with this object name counts as long as it exists, whether or not it is visible at
    // the moment.
    const QWidgetList widgets = QApplication::allWidgets();
    const bool behindProgress = std::any_of(widgets.cbegin(), widgets.cend(), [](const QWidget *widget) {
        return widget->objectName() == QLatin1String("DlgProgress");
    });
    shown_.append({kind, caption, text, format, behindProgress});
    // A copy: a box shown meanwhile adds to the list.
    if (const Shown current = shown_.last(); whileShown)
        whileShown(current);
    // The queue is read only after whileShown has run, so the hook can still queue the answer to
    // the very box it is handed. A queued answer is returned whatever the kind of box, so answers
    // must be queued in the order the boxes appear.
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (kind == MessageKind::StopQuestion)
        return AnswerNo;
    return kind == MessageKind::YesNo ? AnswerYes : AnswerOk;
}

std::optional<QString> ScriptedMessages::askText(const QString &caption, const QString &prompt, Qt::TextFormat format)
{
    prompts.append(caption + QLatin1Char('|') + prompt);
    promptFormats.append(format);
    // An empty queue and a queued std::nullopt give the caller the same result: no text.
    return typed_.isEmpty() ? std::nullopt : typed_.takeFirst();
}

std::optional<QString> ScriptedMessages::askSaveFileName(const QString &caption, const QString &suggested, const QString &filter)
{
    // Logged in three parts, such as "Save|list.pdf|*.pdf". No format is added, so promptFormats
    // runs parallel to the askText() calls and not to prompts as a whole.
    prompts.append(caption + QLatin1Char('|') + suggested + QLatin1Char('|') + filter);
    return files_.isEmpty() ? std::nullopt : files_.takeFirst();
}

std::optional<QString> ScriptedMessages::askOpenFileName(const QString &caption, const QString &filter)
{
    prompts.append(caption + QLatin1Char('|') + filter);
    return files_.isEmpty() ? std::nullopt : files_.takeFirst();
}

void ScriptedMessages::showAboutQt(const QString &)
{
    ++aboutQtShown;
}

QString notice(const QString &text)
{
    return QStringLiteral("Notice: ") + text;
}

QString question(const QString &text)
{
    return QStringLiteral("YesNo: ") + text;
}

QString stop(const QString &text)
{
    return QStringLiteral("Stop: ") + text;
}

} // namespace lw::test
