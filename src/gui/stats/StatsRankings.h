#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Statistics.h"

#include <QStringList>

namespace lw::stats {

// A ranking of the period as a grid: a name, then its counts, each column under the heading
// the window gives (Title, Loans; Person, Loans, Out now).
class RankingList : public RecordTable {
    Q_OBJECT
public:
    struct Row {
        QString name;
        QVector<int> counts;
    };

    explicit RankingList(QStringList headings, QObject *parent = nullptr);

    void show(QVector<Row> rows);
    static QVector<Row> rowsOf(const QVector<statistics::LentTitle> &titles);
    static QVector<Row> rowsOf(const QVector<statistics::Borrower> &people);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(rows_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    QStringList headings_;
    QVector<Row> rows_;
};

} // namespace lw::stats
