#pragma once

#include <QString>

// The rules of the categories: what may be added, renamed and deleted, and what the user is
// asked first. The store carries a rename and a deletion through to the titles.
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

} // namespace lw::categories
