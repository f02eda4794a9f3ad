#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class QToolButton;

namespace lw {

namespace find {
struct Found;
}
class FoundList;

// The find window: every title, or every person, whose texts contain what is typed, listed as
// it is typed. Choosing a row (double click or Enter) hands its key to the window that opened it.
class FrmFind : public QWidget {
    Q_OBJECT
public:
    enum class Subject { Titles, People };

    // The grid's column headings, in the order of the texts the search gives for its subject.
    FrmFind(Subject subject, const QStringList &headers, QWidget *owner);
    ~FrmFind() override;

    // Shows the window, or brings it forward, with the focus in the box.
    void showForTyping();

signals:
    void chosen(qint64 key);

private:
    void buildControls(const QStringList &headers);
    void onTxtFindChanged();
    void onTxtFindReturnPressed();
    bool onTxtFindKeyPress(QKeyEvent *key);
    void onDbgFindActivated(const QModelIndex &index);

    Subject subject_;
    QLineEdit *TxtFind = nullptr;
    QTableView *dbgFind = nullptr;
    QLabel *LabFind = nullptr;
    FoundList *found_ = nullptr;
};

// The small Find button of a window that can open a find window, and its Ctrl+F key, which both
// run `open`.
QToolButton *makeFindButton(const QString &objectName, QWidget *window, QWidget *parent, const std::function<void()> &open);

} // namespace lw
