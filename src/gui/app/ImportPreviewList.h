#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Transfer.h"

namespace lw {

// The first rows of a file to import as a grid: each column's heading says what it becomes, each
// row's heading its line in the file.
class ImportPreviewList : public RecordTableOf<csv::Record> {
    Q_OBJECT
public:
    explicit ImportPreviewList(const transfer::ImportPlan &plan, QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // What a column becomes, "(not imported)" for one that is not read.
    QString becomes(int column) const;

protected:
    QVariant cell(int record, int column, int role) const override;
    QString heading(int column) const override;

private:
    std::vector<transfer::ColumnUse> columns_;
};

} // namespace lw
