#pragma once

#include <QObject>
#include <QVariantMap>
#include <QVector>

class QLineEdit;

namespace lw {

namespace store {
class DataControl;
}

// Text boxes bound to the columns of a record source: they show the current row, and what they
// show is what a save writes.
class BoundFields : public QObject {
    Q_OBJECT
public:
    explicit BoundFields(store::DataControl &data, QObject *parent = nullptr);

    void bind(QLineEdit *box, const QString &column);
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
    // the user changed, guarded by what the boxes were filled with.
    void updateFromBoxes(bool beginEdit);

private:
    struct Binding {
        QLineEdit *box;
        QString column;
    };
    store::DataControl &data_;
    QVector<Binding> bindings_;
    QVariantMap shown_; // the values the boxes were last filled with, by column
};

} // namespace lw
