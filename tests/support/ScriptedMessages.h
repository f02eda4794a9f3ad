#pragma once

#include "gui/conventions/Messages.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lw::test {

// Stands in for the message and input boxes: answers from a queue and keeps what was shown.
// Without a queued answer a box is answered OK, Yes for a Yes/No question and No for the offer
// that follows a failure.
class ScriptedMessages final : public MessageService {
public:
    struct Shown {
        MessageKind kind;
        QString caption;
        QString text;
        Qt::TextFormat format;
        bool behindProgress = false; // a job's progress window was still open when it was shown
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    void answerNext(qint16 answer) { answers_.append(answer); }
    void typeNext(std::optional<QString> text) { typed_.append(std::move(text)); }
    void chooseFileNext(std::optional<QString> path) { files_.append(std::move(path)); }

    const QList<Shown> &shown() const { return shown_; }
    QStringList texts() const;
    // Each message as the tables of expected messages spell it: notice(text), question(text), stop(text).
    QStringList described() const;
    // The latest message, or an empty one when none was shown.
    Shown last() const;
    void clear() { shown_.clear(); }

    qint16 showMessage(MessageKind kind, const QString &caption, const QString &text, Qt::TextFormat format) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt, Qt::TextFormat format) override;
    std::optional<QString> askSaveFileName(const QString &caption, const QString &suggested, const QString &filter) override;
    // Takes the next chosen file as well.
    std::optional<QString> askOpenFileName(const QString &caption, const QString &filter) override;
    // Counted in aboutQtShown.
    void showAboutQt(const QString &caption) override;

    int aboutQtShown = 0;

    // Runs while each box is up, as the user reads it: a real box runs the event loop meanwhile.
    std::function<void(const Shown &)> whileShown;

    QList<QString> prompts;
    // The format each input box's prompt was asked to be read in, in order.
    QList<Qt::TextFormat> promptFormats;

private:
    QList<qint16> answers_;
    QList<std::optional<QString>> typed_;
    QList<std::optional<QString>> files_;
    QList<Shown> shown_;
};

// A message of the kind with its text, as ScriptedMessages::described() gives it.
QString notice(const QString &text);
QString question(const QString &text);
QString stop(const QString &text);

} // namespace lw::test
