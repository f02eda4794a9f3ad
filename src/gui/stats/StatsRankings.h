#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Statistics.h"

#include <vector>

namespace lw::stats {

// One line of a ranking: a name and its counts.
struct RankedLine {
    QString name;
    std::vector<int> counts;
};

// A ranking of the period as a grid: the most lent titles (Title, Loans) or the most active
// borrowers (Person, Loans, Out now).
class RankingList : public RecordTableOf<RankedLine> {
    Q_OBJECT
public:
    enum class Of {
        Titles,
        People,
    };

    explicit RankingList(Of of, QObject *parent = nullptr);

    void show(const QVector<statistics::LentTitle> &titles);
    void show(const QVector<statistics::Borrower> &people);

protected:
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;

private:
    Of of_;
};

} // namespace lw::stats
