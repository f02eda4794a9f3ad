#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <vector>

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

// What a box with this conversion shows of the value its column stores; with none, the value as text.
QString shownAs(const FieldConversion &conversion, const QVariant &stored);

// A box that shows its column's text as it is, and stores what `stored` makes of the typed text.
FieldConversion storedAs(std::function<QVariant(const QString &typed)> stored);

// The texts some bound boxes show of each row a walk over their record source visits; it holds
// while no further box is bound.
class ShownRow {
public:
    // The columns the boxes show, in the boxes' order, for the walk to read.
    const QStringList &columns() const { return columns_; }
    // What the box at `box` of the boxes the row was made for shows for the current row; empty
    // for a box that is not bound.
    QString text(qsizetype box) const;

private:
    friend class BoundFields;
    struct Box {
        const FieldConversion *conversion = nullptr; // null where the box is not bound
        int place = -1; // the box's column in the record source's rows
    };
    ShownRow(const store::DataControl &data, std::vector<Box> boxes, QStringList columns);

    const store::DataControl &data_;
    std::vector<Box> boxes_;
    QStringList columns_;
};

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
    // What these boxes show of each row a walk visits, each box's column and conversion looked up
    // once for the whole walk rather than at every row.
    ShownRow shownRow(const QList<const QLineEdit *> &boxes) const;
    // Writes the boxes into the record source: begins the edit when editing, then stores what
    // the user changed, guarded by what the boxes were filled with, and the values of columns
    // no box shows that the rules add (`alsoStored`, by column).
    void updateFromBoxes(bool beginEdit, const QVariantMap &alsoStored = {});

private:
    struct Binding {
        QLineEdit *box;
        QString column;
        FieldConversion conversion;
    };
    store::DataControl &data_;
    QVector<Binding> bindings_;
    QVariantMap shown_; // the values the boxes were last filled with, by column
};

} // namespace lw
