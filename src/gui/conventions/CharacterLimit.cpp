#include "gui/conventions/CharacterLimit.h"

#include "gui/conventions/Messages.h"
#include "store/FieldNames.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <limits>

namespace lw {

namespace {

class CharacterLimit final : public QValidator {
public:
    CharacterLimit(QLineEdit *box, int limit)
        : QValidator(box), box_(box), limit_(limit), inner_(box->validator()), held_(box->text())
    {
        // What the box held before a refused change, for telling a keystroke from a paste.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { held_ = text; });
    }

    void setLimit(int limit) { limit_ = limit; }

    State validate(QString &input, int &position) const override
    {
        // As with the length, a stored text that already holds one can still be shown and mended.
        if (store::controlCharacters(input) > store::controlCharacters(held_)) {
            if (box_->isUndoAvailable())
                refuseControlCharacters();
            return Invalid;
        }
        const int length = store::storedLength(input);
        if (length > limit_) {
            // The box asks about text it is given by the program too (showing a stored row), and
            // lets a box that already held too much be shortened; only what the user adds is refused.
            if (box_->isUndoAvailable() && length > store::storedLength(held_))
                refuse(length);
            return Invalid;
        }
        return inner_ ? inner_->validate(input, position) : Acceptable;
    }

    void fixup(QString &input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    void refuseControlCharacters() const
    {
        showLater(QCoreApplication::translate("lw::CharacterLimit",
                                              "This box does not take control characters (invisible codes such as a "
                                              "NUL, a line break or a direction mark, which a paste from another "
                                              "program can carry). "
                                              "Nothing was pasted, and the box keeps what it held."));
    }

    void showLater(const QString &sentence) const
    {
        // Shown once the box has put its text back, not from inside its change.
        QMetaObject::invokeMethod(box_, [sentence] { showNotice(sentence); }, Qt::QueuedConnection);
    }

    void refuse(int length) const
    {
        if (length - store::storedLength(held_) <= 1) {
            beep();
            return;
        }
        showLater(QCoreApplication::translate("lw::CharacterLimit",
                                              "This box can hold at most %1 characters; with what was pasted it "
                                              "would have %2. Nothing was pasted, and the box keeps what it held.")
                      .arg(limit_)
                      .arg(length));
    }

    QLineEdit *box_;
    int limit_;
    QPointer<const QValidator> inner_;
    QString held_;
};

void install(QLineEdit *box, int limit)
{
    if (const auto *existing = dynamic_cast<const CharacterLimit *>(box->validator())) {
        const_cast<CharacterLimit *>(existing)->setLimit(limit);
        return;
    }
    box->setValidator(new CharacterLimit(box, limit));
}

} // namespace

void limitCharacters(QLineEdit *box, int limit)
{
    // The box's own maximum would cut what is pasted before this limit could refuse it.
    box->setMaxLength(32767);
    install(box, limit);
}

void refuseControlCharacters(QLineEdit *box)
{
    install(box, std::numeric_limits<int>::max());
}

} // namespace lw

