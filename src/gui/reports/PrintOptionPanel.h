#pragma once

#include "gui/reports/ListReportJob.h"

#include <QFrame>
#include <QStringList>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace lw {

class PictureButton;

// The print options of a list report, a panel inside the window that prints: the fields to
// include, Print and Close. Check1 names the line every entry prints; Check2 to Check5 take the
// captions of the window's field labels at each opening; a window may add one more box with a
// caption of its own, which keeps the state the user gives it, as Check1 does.
class PrintOptionPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int LabelledBoxes = 4;

    PrintOptionPanel(const QString &firstCaption, const std::optional<QString> &lastCaption, QWidget *parent);

    // Captions Check2 to Check5 from the labels as the window shows them, ticking those that
    // name something, and shows the panel in the given corner of `area` (window coordinates),
    // as wide as the area if asked, with the focus on Print.
    void open(const QStringList &labelCaptions, const QRect &area, Qt::Alignment corner, bool spanWidth = false);

    // Check2 to Check5, in the order their lines print.
    std::array<reports::OptionalField, LabelledBoxes> fields() const;
    // The box after Check5; false when the panel has none.
    bool lastChecked() const;
    // Puts the focus on Preview instead of Print, for a panel opened by a window's Preview.
    void focusPreview();

signals:
    // CmdPrintGo: the window prints, then hides the panel.
    void printClicked();
    // CmdPrintPreview: the window shows the same pages on the screen first.
    void previewClicked();

private:
    void onCmdPrintCloseClicked();

    QGroupBox *Frame1 = nullptr;
    QCheckBox *Check1 = nullptr;
    std::array<QCheckBox *, LabelledBoxes> labelled_{};
    std::array<QString, LabelledBoxes> captions_{};
    QCheckBox *last_ = nullptr;
    QLabel *Image1 = nullptr;
    PictureButton *CmdPrintGo = nullptr;
    PictureButton *CmdPrintPreview = nullptr;
    PictureButton *CmdPrintClose = nullptr;
};

} // namespace lw
