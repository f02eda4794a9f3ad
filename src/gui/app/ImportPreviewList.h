#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Transfer.h"

namespace lw {

// The first rows of a file to import as a grid: each column's heading says what it becomes, each
// row's heading its line in the file.
class ImportPreviewList : public RecordTable {
    Q_OBJECT
public:
    explicit ImportPreviewList(const transfer::ImportPlan &plan, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // What a column becomes, "(not imported)" for one that is not read.
    QString becomes(int column) const;

protected:
    int recordCount() const override { return int(records_.size()); }
    QVariant cell(int record, int column, int role) const override;

private:
    std::vector<transfer::ColumnUse> columns_;
    std::vector<csv::Record> records_;
};

} // namespace lw
