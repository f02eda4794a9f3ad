#pragma once

#include <QObject>
#include <QVariantMap>
#include <QVector>

#include <functional>

class QLineEdit;

namespace lw {

namespace store {
class DataControl;
}

// How a box shows the value its column stores, and what the text typed into it stores.
struct FieldConversion {
    std::function<QString(const QVariant &stored)> shown;
    std::function<QVariant(const QString &typed)> stored;
    explicit operator bool() const { return bool(shown); }
};

// A box that shows its column's text as it is, and stores what `stored` makes of the typed text.
FieldConversion storedAs(std::function<QVariant(const QString &typed)> stored);

// Text boxes bound to the columns of a record source: they show the current row, and what they
// show is what a save writes.
class BoundFields : public QObject {
    Q_OBJECT
public:
    explicit BoundFields(store::DataControl &data, QObject *parent = nullptr);

    // A box with a conversion stores its column's value untouched unless the user typed into it.
    void bind(QLineEdit *box, const QString &column, FieldConversion conversion = {});
    void showCurrent();
    // Drops a pending addition and whatever the boxes were typed with, and shows the current row
    // as it is on file: an operation begun in browse mode acts on that row, even when another
    // window's load put this window back to browsing in the middle of an addition or edit.
    void showStored();
    // Column name -> the text its box shows.
    QVariantMap values() const;
    // What the box shows for the current row, read from the record source, so that a walk over
    // the rows does not depend on the boxes having followed each move.
    QString shownText(const QLineEdit *box) const;
    // Writes the boxes into the record source: begins the edit when editing, then stores what
    // the user changed, guarded by what the boxes were filled with, and the values of columns
    // no box shows that the rules add (`alsoStored`, by column).
    void updateFromBoxes(bool beginEdit, const QVariantMap &alsoStored = {});

private:
    struct Binding {
        QLineEdit *box;
        QString column;
        FieldConversion conversion;
        QString shown(const QVariant &stored) const;
    };
    store::DataControl &data_;
    QVector<Binding> bindings_;
    QVariantMap shown_; // the values the boxes were last filled with, by column
};

} // namespace lw
