#pragma once

#include "gui/conventions/BoundGrid.h"

#include <QListView>

#include <optional>

namespace lw {

// A list box over a list of rows: one column's text per entry, the row's key as its item
// data (Qt::UserRole). Every entry is as high as the next, so a list of a hundred thousand
// is laid out without measuring each.
class BoundList : public QListView {
    Q_OBJECT
public:
    BoundList(const QString &objectName, store::RowList &rows, const QString &shownColumn, QWidget *parent = nullptr);

    // The key of the entry the user selected, if one is.
    std::optional<qint64> selectedKey() const;
    // No entry chosen, none current.
    void clearChoice();

private:
    RecordSetModel model_;
    std::optional<qint64> chosenBeforeReset_;
};

} // namespace lw
