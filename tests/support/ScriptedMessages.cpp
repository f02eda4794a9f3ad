#include "support/ScriptedMessages.h"

#include <QStringList>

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

ScriptedMessages::Shown ScriptedMessages::last() const
{
    return shown_.isEmpty() ? Shown{MessageKind::Plain, {}, {}} : shown_.last();
}

qint16 ScriptedMessages::showMessage(MessageKind kind, const QString &caption, const QString &text)
{
    shown_.append({kind, caption, text});
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (kind == MessageKind::StopQuestion)
        return AnswerNo;
    return kind == MessageKind::YesNo ? AnswerYes : AnswerOk;
}

std::optional<QString> ScriptedMessages::askText(const QString &caption, const QString &prompt)
{
    prompts.append(caption + QLatin1Char('|') + prompt);
    return typed_.isEmpty() ? std::nullopt : typed_.takeFirst();
}

std::optional<QString> ScriptedMessages::askSaveFileName(const QString &caption, const QString &suggested, const QString &filter)
{
    prompts.append(caption + QLatin1Char('|') + suggested + QLatin1Char('|') + filter);
    return files_.isEmpty() ? std::nullopt : files_.takeFirst();
}

} // namespace lw::test
