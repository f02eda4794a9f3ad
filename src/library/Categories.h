#pragma once

#include "store/Connection.h"
#include "store/GuardedWrite.h"

#include <QString>
#include <QVector>

#include <functional>

// The rules of the categories: what may be added, renamed and deleted, and what the user is
// asked first; and the rename and deletion that reach every title of a category.
namespace lw::categories {

// The special category that stands for every category; no title is added under it.
inline const QString AllCategories = QStringLiteral("All Categories");

bool isSpecial(const QString &description);

// The notice that stops an edit of this category, or an empty text when it may be edited.
QString refusalToEdit(const QString &description);
// The notice that stops a save of this description, or an empty text when it may be stored.
QString refusalToSave(const QString &description, bool adding);

// The question asked before this category is deleted, and whether a warning beep goes first:
// deleting a category deletes its titles.
struct DeletionQuestion {
    QString text;
    bool warn;
};
DeletionQuestion deletionQuestion(const QString &description);

// Told how far a long job has come, in titles; answering false stops it, and nothing of it is kept.
using Progress = std::function<bool(qint64 done, qint64 total)>;

struct JobResult {
    store::WriteOutcome outcome = store::WriteOutcome::Stored;
    qint64 titles = 0; // the titles the job carried the change to
    bool cancelled = false;
};

// Stores the edited category (`changes` as a guarded write takes them: only what the user
// changed, each with what was shown). A new description reaches every title of the category a
// part at a time, with the progress told after each part; the whole is one transaction, so a
// cancel, a refusal or a failure leaves the library as it was. When the category changed or went
// since it was shown, nothing is written and the outcome says so.
JobResult saveCategory(const store::Connection &connection, qint64 catNumb, const QVector<store::ColumnChange> &changes,
                       const Progress &progress = {});

// Deletes the category and every title under it, a part at a time, in one transaction, as
// saveCategory does.
JobResult deleteCategory(const store::Connection &connection, qint64 catNumb, const Progress &progress = {});

} // namespace lw::categories
