#pragma once

#include <QStandardItemModel>
#include <QTableView>

namespace lw {

// A read-only grid of loans, each row carrying the key of what a double click opens.
class LoanTable : public QTableView {
    Q_OBJECT
public:
    LoanTable(const QString &objectName, const QStringList &headers, QWidget *parent = nullptr);

    void setHeaders(const QStringList &headers);
    void clearRows();
    void addRow(const QStringList &cells, qint64 key);
    qint64 keyAt(int row) const;
    // The current row's key, 0 without one; a list read again makes the row of that key current.
    qint64 currentKey() const;
    void makeCurrent(qint64 key);

signals:
    void rowDoubleClicked(int row);

private:
    QStandardItemModel model_;
};

} // namespace lw
