#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace lw::store {

class Connection;

// What a window's list or a snapshot shows: the rows of one table that meet a condition, in an
// order. The condition and the order are the program's own texts; whatever a user typed reaches
// the engine only as one of the values, bound to the condition's ? placeholders in turn.
struct RecordSource {
    QString table{};
    QString condition{}; // empty: every row
    QVariantList values{};
    QString order{}; // empty: the store's order, which is by key
    // How the program has always named this source in words: the text of the query it stands for.
    QString wording{};
    // A statement that gives the number of the source's rows from counts the store keeps, for a
    // record set that reads by screen; empty: they are counted.
    QString counted{};
    // A statement that gives, for a sort value bound to ?1, the number of the source's
    // rows in the groups of sort values before the value's own group, and where that group begins
    // (the smallest value it can hold), from counts a file keeps; empty: the rows before a place
    // are counted.
    QString countedBefore{};

    // The source's rows, every column, as one statement for the connection's engine.
    QString selectText(const Connection &connection) const;
    // As a file's engine takes it, for what reads a file without the store.
    QString selectText() const;

private:
    QString selectText(const QString &quotedTable) const;
};

// A list that is only shown, never changed through it: named columns drawn from one table or a
// join of several, one row per value of the key.
struct ListSource {
    struct Column {
        QString name;
        QString expression;
    };

    QString from; // a table, or tables with their joins
    QString key; // the expression that tells the list's rows apart, e.g. "Loan.LoanID"
    QList<Column> columns{};
    QString condition{};
    QVariantList values{};
    // One column, rising, the key after it: the list is read a block at a time in this order.
    QString order{};
    QString wording{};
};

} // namespace lw::store

Q_DECLARE_METATYPE(lw::store::RecordSource)
