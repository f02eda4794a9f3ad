#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Desk.h"

namespace lw {

// The desk's transactions of this sitting as a grid, newest first: Time, Person, Title, Done, Due.
class DeskModel : public RecordTable {
    Q_OBJECT
public:
    enum Column { ColumnTime, ColumnPerson, ColumnTitle, ColumnDone, ColumnDue, ColumnCount };

    explicit DeskModel(const desk::Session &session, QObject *parent = nullptr);

    // The session's list changed: shown again from its start.
    void sessionChanged();

protected:
    int recordCount() const override { return int(session_.transactions().size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;

private:
    const desk::Session &session_;
};

} // namespace lw
