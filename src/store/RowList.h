#pragma once

#include <QObject>
#include <QVariant>

namespace lw::store {

// Rows a view shows, read one screenful at a time when the view asks for them.
class RowList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int recordCount() const = 0;
    // The value of the named column in a row; empty for a row or column that is not there.
    virtual QVariant valueAt(int row, const QString &column) const = 0;
    // What tells the row apart from the others (a title's or a person's number).
    virtual qint64 keyAt(int row) const = 0;
    // Where the row of the key is listed; -1 when it is not.
    virtual int positionOf(qint64 key) const = 0;

signals:
    void rowsReset();
    void currentChanged();
    void rowChanged(int row);
    void rowAppended(int row);
    // Before the row leaves the list, while it can still be read; rowRemoved follows.
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
};

} // namespace lw::store
