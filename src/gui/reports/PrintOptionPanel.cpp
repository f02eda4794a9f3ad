/*
 * Builds a panel whose check boxes choose the fields a list report includes. The constructor
 * creates the widgets once and leaves the panel hidden; open() refreshes the four labelled boxes
 * from the window's captions, then sizes, places and shows it. Print and Preview go out as
 * signals, and fields() and lastChecked() tell the window what is ticked at that moment. Close
 * hides the panel without touching the boxes, so the first and the extra one keep their ticks,
 * while the labelled ones are reset by the next open().
 */
#include "gui/reports/PrintOptionPanel.h"

#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/reports/FieldText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace lw {

namespace {

// A label's text shown as it is: an ampersand in it is no keyboard shortcut.
QString shownLiterally(QString caption)
{
    // Qt takes a single ampersand as the mark of a shortcut and a doubled one as the character
    // itself: "R&D" is stored as "R&&D" and shows as "R&D".
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A screen reader hears what the box includes, not only the field's caption, which the field's
// own box in the window carries too.
void nameCheckBox(QCheckBox *box, int number, const QString &caption)
{
    // A caption that is empty once stripped counts as no label, and the box is then named by its
    // number: Check3 is announced as "Include field 3, which has no label".
    const QString field = reports::stripBlanks(caption);
    describeControl(box, field.isEmpty() ? QCoreApplication::translate("lw::PrintOptionPanel", "Include field %1, which has no label").arg(number)
                                         : QCoreApplication::translate("lw::PrintOptionPanel", "Include %1").arg(field));
}

QCheckBox *checkBox(int number, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(shownLiterally(caption), parent);
    box->setObjectName(QStringLiteral("Check%1").arg(number));
    box->setChecked(true);
    nameCheckBox(box, number, caption);
    return box;
}

PictureButton *captionedPictureButton(const QString &name, const QString &caption, const QString &pictureName,
                                      QWidget *parent)
{
    auto *button = new PictureButton(name, pictureName, parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

// Without a value in lastCaption no extra box is made and last_ stays null, which lastChecked()
// reads as not ticked.
PrintOptionPanel::PrintOptionPanel(const QString &firstCaption, const std::optional<QString> &lastCaption,
                                   QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PnlPrintOption"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setBackColour(this, NormalColour);

    Frame1 = new QGroupBox(QCoreApplication::translate("lw::PrintOptionPanel", "Fields to Include if Not Empty "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *boxes = new QVBoxLayout(Frame1);
    Check1 = checkBox(1, firstCaption, Frame1);
    boxes->addWidget(Check1);
    for (int i = 0; i < LabelledBoxes; ++i) {
        // The numbers start at 2 because Check1 is the box above: i = 0 makes Check2 and i = 3
        // makes Check5. The captions stay empty until open() sets them.
        labelled_[size_t(i)] = checkBox(i + 2, QString(), Frame1);
        boxes->addWidget(labelled_[size_t(i)]);
    }
    if (lastCaption) {
        last_ = checkBox(LabelledBoxes + 2, *lastCaption, Frame1);
        boxes->addWidget(last_);
    }
    boxes->addStretch(1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Asked for at the screen's pixel ratio, so that the picture stays sharp on a high-density
    // display.
    Image1->setPixmap(picture(QStringLiteral("print-options")).pixmap(QSize(32, 32), devicePixelRatioF()));
    Image1->setAlignment(Qt::AlignCenter);
    CmdPrintGo = captionedPictureButton(QStringLiteral("CmdPrintGo"), QCoreApplication::translate("lw::PrintOptionPanel", "Print"),
                                        QStringLiteral("print"), this);
    CmdPrintPreview = captionedPictureButton(QStringLiteral("CmdPrintPreview"), QCoreApplication::translate("lw::PrintOptionPanel", "Preview"),
                                             QStringLiteral("preview"), this);
    CmdPrintClose = captionedPictureButton(QStringLiteral("CmdPrintClose"), QCoreApplication::translate("lw::PrintOptionPanel", "Close"),
                                           QStringLiteral("close"), this);
    // Told apart from the window's own Print, Preview and Close.
    describeControl(CmdPrintGo, QCoreApplication::translate("lw::PrintOptionPanel", "Print with these fields"));
    describeControl(CmdPrintPreview, QCoreApplication::translate("lw::PrintOptionPanel", "Preview with these fields"));
    describeControl(CmdPrintClose, QCoreApplication::translate("lw::PrintOptionPanel", "Close the print options"));
    connect(CmdPrintGo, &QToolButton::clicked, this, &PrintOptionPanel::printClicked);
    connect(CmdPrintPreview, &QToolButton::clicked, this, &PrintOptionPanel::previewClicked);
    connect(CmdPrintClose, &QToolButton::clicked, this, &PrintOptionPanel::onCmdPrintCloseClicked);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(Image1);
    buttons->addWidget(CmdPrintGo);
    buttons->addWidget(CmdPrintPreview);
    buttons->addWidget(CmdPrintClose);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    // A child widget would otherwise appear together with its window; open() is what shows the
    // panel.
    hide();
}

void PrintOptionPanel::open(const QStringList &labelCaptions, const QRect &area, Qt::Alignment corner, bool spanWidth)
{
    for (int i = 0; i < LabelledBoxes; ++i) {
        // value() gives an empty string past the end of the list, so a window with fewer labels
        // leaves the remaining boxes unnamed and unticked.
        const QString caption = labelCaptions.value(i);
        // Kept as it came, since the text of the box has its ampersands doubled and fields() must
        // hand out the real caption.
        captions_[size_t(i)] = caption;
        labelled_[size_t(i)]->setText(shownLiterally(caption));
        nameCheckBox(labelled_[size_t(i)], i + 2, caption);
        labelled_[size_t(i)]->setChecked(!reports::stripBlanks(caption).isEmpty());
    }
    // Laid out afresh, so that the longest caption shows whole.
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    // Widens the panel but doesn't cut it: with a wanted width of 400, an area of 600 gives 600
    // and an area of 300 still gives 400.
    if (spanWidth)
        size.setWidth(std::max(size.width(), area.width()));
    // The direction is fixed, so a left or right corner is not mirrored when the application runs
    // right to left.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, corner, size, area));
    raise();
    show();
    CmdPrintGo->setFocus(Qt::OtherFocusReason);
}

std::array<reports::OptionalField, PrintOptionPanel::LabelledBoxes> PrintOptionPanel::fields() const
{
    std::array<reports::OptionalField, LabelledBoxes> chosen;
    // Pairs the captions of the last open() with the ticks as they are now, so it is to be read
    // when the user clicks, not earlier.
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = {captions_[i], labelled_[i]->isChecked()};
    return chosen;
}

bool PrintOptionPanel::lastChecked() const
{
    return last_ && last_->isChecked();
}

// To be called after open(), which moves the focus to Print and would undo an earlier call.
void PrintOptionPanel::focusPreview()
{
    CmdPrintPreview->setFocus(Qt::OtherFocusReason);
}

void PrintOptionPanel::onCmdPrintCloseClicked()
{
    hide();
}

} // namespace lw
