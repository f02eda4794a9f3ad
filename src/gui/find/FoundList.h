#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Finder.h"

#include <QStringList>

#include <vector>

namespace lw {

// The rows a search found, as the find window's grid shows them.
class FoundList : public RecordTableOf<find::Found> {
    Q_OBJECT
public:
    explicit FoundList(QStringList headers, QObject *parent = nullptr);

    void show(std::vector<find::Found> rows);
    qint64 keyAt(int row) const;

protected:
    QVariant cell(int record, int column, int role) const override;
    // A column's date sorts by its day; the search gives every column as its text.
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;

private:
    QStringList headers_;
};

} // namespace lw
