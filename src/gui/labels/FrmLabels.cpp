/*
 * Lets the user choose title labels or borrower cards, which of them, and the sheet, then previews
 * or prints them. followChoices keeps the controls consistent: it runs once after they are built
 * and again whenever an option is toggled or a sheet is picked. Preview and Print both go through
 * readJob, which checks the boxes, reads the rows and returns a complete Job, or nothing once the
 * user has been told why. printJob then draws from that Job alone, not from the controls.
 */
#include "gui/labels/FrmLabels.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/reports/LabelPrintout.h"
#include "gui/reports/PrintJob.h"
#include "library/Categories.h"
#include "library/CategoryLists.h"
#include "library/Clock.h"
#include "library/LoanDates.h"
#include "library/Settings.h"
#include "store/Snapshot.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lw {

namespace {

QRadioButton *option(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLineEdit *numberBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // Nine digits reach 999999999 at most, which still fits a 32-bit int. The box itself accepts
    // any characters; they are checked when a job is read.
    box->setMaxLength(9);
    box->setMaximumWidth(90);
    return box;
}

} // namespace

FrmLabels::FrmLabels(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmLabelsNames::Window, tr("Labels"));
    // followChoices reads the option buttons and the sheet list, so the controls have to exist and
    // the sheets be filled in before it runs.
    buildControls();
    followChoices();
    centreOnScreen(this);
}

void FrmLabels::buildControls()
{
    auto *what = new QGroupBox(tr("Print"), this);
    // Radio buttons exclude each other among those with the same parent. With the group box as
    // parent, the two options here and the four under Which form separate sets, so one of each can
    // be checked at the same time.
    OptLabelsTitles = option(FrmLabelsNames::OptLabelsTitles, tr("&Title labels"), what);
    OptLabelsPeople = option(FrmLabelsNames::OptLabelsPeople, tr("Borrower &cards"), what);
    OptLabelsTitles->setChecked(true);
    auto *whatLayout = new QHBoxLayout(what);
    whatLayout->addWidget(OptLabelsTitles);
    whatLayout->addWidget(OptLabelsPeople);
    whatLayout->addStretch(1);

    auto *which = new QGroupBox(tr("Which"), this);
    OptLabelsCategory = option(FrmLabelsNames::OptLabelsCategory, tr("The titles of the cate&gory"), which);
    CmbLabelsCategory = new QComboBox(which);
    CmbLabelsCategory->setObjectName(FrmLabelsNames::CmbLabelsCategory);
    describeControl(CmbLabelsCategory, tr("Category"));
    OptLabelsSince = option(FrmLabelsNames::OptLabelsSince, tr("The titles added &since"), which);
    // Starts with today, written in the default locale's short form; choiceOfRows hands the same
    // locale to the reading of the box.
    TxtLabelsSince = new QLineEdit(loans::shortDate(clock().today(), QLocale()), which);
    TxtLabelsSince->setObjectName(FrmLabelsNames::TxtLabelsSince);
    // Room for a date written out in words, weekday and all.
    TxtLabelsSince->setMaxLength(40);
    TxtLabelsSince->setMaximumWidth(120);
    describeControl(TxtLabelsSince, tr("Added since"), tr("The day the titles were added from, that day included."));
    OptLabelsRange = option(FrmLabelsNames::OptLabelsRange, tr("The &numbers"), which);
    auto *fromLabel = makeFieldLabel(FrmLabelsNames::LabLabelsFrom, tr(" From"), which);
    TxtLabelsFrom = numberBox(FrmLabelsNames::TxtLabelsFrom, which);
    auto *toLabel = makeFieldLabel(FrmLabelsNames::LabLabelsTo, tr(" To"), which);
    TxtLabelsTo = numberBox(FrmLabelsNames::TxtLabelsTo, which);
    OptLabelsAll = option(FrmLabelsNames::OptLabelsAll, tr("&Every one"), which);
    OptLabelsCategory->setChecked(true);
    auto *whichLayout = new QGridLayout(which);
    whichLayout->addWidget(OptLabelsCategory, 0, 0);
    whichLayout->addWidget(CmbLabelsCategory, 0, 1, 1, 4);
    whichLayout->addWidget(OptLabelsSince, 1, 0);
    whichLayout->addWidget(TxtLabelsSince, 1, 1, 1, 2, Qt::AlignLeft);
    whichLayout->addWidget(OptLabelsRange, 2, 0);
    whichLayout->addWidget(fromLabel, 2, 1);
    whichLayout->addWidget(TxtLabelsFrom, 2, 2);
    whichLayout->addWidget(toLabel, 2, 3);
    whichLayout->addWidget(TxtLabelsTo, 2, 4);
    whichLayout->addWidget(OptLabelsAll, 3, 0);

    auto *sheetLabel = makeFieldLabel(FrmLabelsNames::LabLabelsSheet, tr(" Sheet"), this);
    CmbLabelsSheet = new QComboBox(this);
    CmbLabelsSheet->setObjectName(FrmLabelsNames::CmbLabelsSheet);
    // The entries stand in the order of labelSheets(), because the chosen index is later used to
    // look the sheet up there. The names are translated in the lw::Reports context, not in this
    // window's.
    for (const reports::LabelSheet &sheet : reports::labelSheets())
        CmbLabelsSheet->addItem(QCoreApplication::translate("lw::Reports", sheet.name));
    auto *startLabel = makeFieldLabel(FrmLabelsNames::LabLabelsStart, tr(" First free label"), this);
    TxtLabelsStart = numberBox(FrmLabelsNames::TxtLabelsStart, this);
    TxtLabelsStart->setText(QStringLiteral("1"));
    describeControl(TxtLabelsStart, tr("First free label"),
                    tr("On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left."));
    auto *sheetLayout = new QGridLayout;
    sheetLayout->addWidget(sheetLabel, 0, 0);
    sheetLayout->addWidget(CmbLabelsSheet, 0, 1);
    sheetLayout->addWidget(startLabel, 1, 0);
    sheetLayout->addWidget(TxtLabelsStart, 1, 1, Qt::AlignLeft);

    const auto captioned = [this](const QString &button, const QString &panel, const QString &caption, const char *pictureName) {
        return makeCaptionedButton(button, panel, caption, QLatin1String(pictureName), this);
    };
    CmdLabelsPreview = captioned(FrmLabelsNames::CmdLabelsPreview, FrmLabelsNames::PnlLabelsPreview, tr("Preview"), "preview");
    CmdLabelsPrint = captioned(FrmLabelsNames::CmdLabelsPrint, FrmLabelsNames::PnlLabelsPrint, tr("Print"), "print");
    CmdLabelsClose = captioned(FrmLabelsNames::CmdLabelsClose, FrmLabelsNames::PnlLabelsClose, tr("Close"), "close");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdLabelsPreview.block);
    buttons->addWidget(CmdLabelsPrint.block);
    buttons->addStretch(1);
    buttons->addWidget(CmdLabelsClose.block);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addWidget(which);
    layout->addLayout(sheetLayout);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Connected after everything is built, so the setChecked calls above do not run followChoices
    // while later controls are still null. A change of option toggles two buttons, one off and one
    // on, so followChoices runs more than once for a click and has to give the same result each
    // time.
    for (QRadioButton *button : {OptLabelsTitles, OptLabelsPeople, OptLabelsCategory, OptLabelsSince, OptLabelsRange, OptLabelsAll})
        connect(button, &QRadioButton::toggled, this, &FrmLabels::onOptLabelsToggled);
    connect(CmbLabelsSheet, &QComboBox::activated, this, &FrmLabels::onCmbLabelsSheetActivated);
    connect(CmdLabelsPreview.button, &QToolButton::clicked, this, &FrmLabels::onCmdLabelsPreviewClicked);
    connect(CmdLabelsPrint.button, &QToolButton::clicked, this, &FrmLabels::onCmdLabelsPrintClicked);
    connect(CmdLabelsClose.button, &QToolButton::clicked, this, &FrmLabels::onCmdLabelsCloseClicked);
}

void FrmLabels::showEvent(QShowEvent *event)
{
    // Read again at each showing, so categories added or renamed in the meantime appear.
    fillCategoryList();
    QWidget::showEvent(event);
}

void FrmLabels::fillCategoryList()
{
    trapErrors([&] {
        // Remembered by category number before clear empties the box, so the user's choice
        // survives the refill even if its position or description has changed.
        const QVariant chosen = CmbLabelsCategory->currentData();
        CmbLabelsCategory->clear();
        // The special category stands for every title, which Every one already chooses.
        store::Snapshot categories(globals().AppDatabase, categories::list());
        for (; !categories.eof(); categories.moveNext()) {
            const QString description = categories.field(QStringLiteral("CatDesc")).toString();
            if (!categories::isSpecial(description))
                CmbLabelsCategory->addItem(description, categories.field(QStringLiteral("CatNumb")));
        }
        // findData gives -1 if the category is gone or none was chosen before, and max turns that
        // into the first entry. If the list is empty, index 0 does not exist and the box stays at
        // -1, which choiceOfRows tests for.
        CmbLabelsCategory->setCurrentIndex(std::max(0, CmbLabelsCategory->findData(chosen)));
    });
}

// People have no category and no day they were added, and a roll has no sheet partly used:
// what does not apply is off.
void FrmLabels::followChoices()
{
    const bool titles = OptLabelsTitles->isChecked();
    // Switching to cards while a category or a day is chosen moves the choice to Every one; a
    // number range stays, as it applies to people too. setChecked emits toggled and so calls this
    // method again from within, but by then neither of the two options is checked and the inner
    // call does not repeat the step. Switching back to titles does not restore the earlier choice.
    if (!titles && (OptLabelsCategory->isChecked() || OptLabelsSince->isChecked()))
        OptLabelsAll->setChecked(true);
    OptLabelsCategory->setEnabled(titles);
    CmbLabelsCategory->setEnabled(titles && OptLabelsCategory->isChecked());
    OptLabelsSince->setEnabled(titles);
    TxtLabelsSince->setEnabled(titles && OptLabelsSince->isChecked());
    TxtLabelsFrom->setEnabled(OptLabelsRange->isChecked());
    TxtLabelsTo->setEnabled(OptLabelsRange->isChecked());
    const bool sheetOfMany = reports::labelSheets().at(CmbLabelsSheet->currentIndex()).labelsPerSheet() > 1;
    // With one label to a sheet, 1 is the only place firstFreeSlot accepts. The box is set to it
    // before being disabled, or a 5 left from another sheet would be refused in a box the user
    // cannot edit.
    if (!sheetOfMany)
        TxtLabelsStart->setText(QStringLiteral("1"));
    TxtLabelsStart->setEnabled(sheetOfMany);
}

void FrmLabels::onOptLabelsToggled()
{
    followChoices();
}

void FrmLabels::onCmbLabelsSheetActivated()
{
    followChoices();
}

// Translates the checked options into a Choice, filling only the fields its kind of rows uses: the
// category number, the day, or the first and last number. An empty result means the user has
// already seen a notice, so callers stop without another message. Since the four options exclude
// each other, the final branch is Every one.
std::optional<labels::Choice> FrmLabels::choiceOfRows()
{
    labels::Choice choice;
    choice.subject = OptLabelsTitles->isChecked() ? labels::Subject::Titles : labels::Subject::People;
    if (OptLabelsCategory->isChecked()) {
        if (CmbLabelsCategory->currentIndex() < 0) {
            showNotice(tr("There is no category to print the labels of."));
            return std::nullopt;
        }
        choice.rows = labels::Rows::OfCategory;
        choice.category = CmbLabelsCategory->currentData().toLongLong();
    } else if (OptLabelsSince->isChecked()) {
        // A refusal that is not empty is the message for the user; the day is used only when there
        // is none. The focus then goes to the box to correct, and the range below works the same
        // way.
        const labels::SinceReading since = labels::readSince(TxtLabelsSince->text(), QLocale(), clock().today());
        if (!since.refusal.isEmpty()) {
            showNotice(since.refusal);
            TxtLabelsSince->setFocus();
            return std::nullopt;
        }
        choice.rows = labels::Rows::AddedSince;
        choice.since = since.day;
    } else if (OptLabelsRange->isChecked()) {
        const labels::RangeReading range = labels::readRange(TxtLabelsFrom->text(), TxtLabelsTo->text());
        if (!range.refusal.isEmpty()) {
            showNotice(range.refusal);
            (range.refusedBox == labels::RangeReading::From ? TxtLabelsFrom : TxtLabelsTo)->setFocus();
            return std::nullopt;
        }
        choice.rows = labels::Rows::NumberRange;
        choice.first = range.first;
        choice.last = range.last;
    } else {
        choice.rows = labels::Rows::Every;
    }
    return choice;
}

// Turns the place the user counts from 1 into a slot counted from 0. On a sheet of 24 labels, 5
// gives slot 4 and 24 gives slot 23, while 0, 25, an empty box and text that is not a whole number
// are refused with a notice. The upper limit depends on the sheet, so a place that suited a larger
// sheet can be refused after a smaller one is picked.
std::optional<int> FrmLabels::firstFreeSlot(const reports::LabelSheet &sheet)
{
    bool read = false;
    const int place = TxtLabelsStart->text().trimmed().toInt(&read);
    if (read && place >= 1 && place <= sheet.labelsPerSheet())
        return place - 1;
    showNotice(tr("The first free label must be a number from 1 to %1, its place on this sheet.").arg(sheet.labelsPerSheet()));
    TxtLabelsStart->setFocus();
    return std::nullopt;
}

// Checks the boxes first and reads the database only when both the choice and the starting place
// hold, so the user gets one notice at a time. A Job that is returned has at least one row.
std::optional<FrmLabels::Job> FrmLabels::readJob()
{
    const reports::LabelSheet &sheet = reports::labelSheets().at(CmbLabelsSheet->currentIndex());
    const std::optional<labels::Choice> choice = choiceOfRows();
    if (!choice)
        return std::nullopt;
    const std::optional<int> slot = firstFreeSlot(sheet);
    if (!slot)
        return std::nullopt;
    Job job{&sheet, *slot, {}, {}};
    {
        // The inner block ends the busy pointer before the notice for an empty result can appear.
        BusyPointer busy;
        job.company = settings::read(globals().AppDatabase).companyName;
        job.rows = labels::labelled(globals().AppDatabase, *choice);
    }
    if (job.rows.empty()) {
        showNotice(choice->subject == labels::Subject::Titles ? tr("No title is of this choice, so there is no label to print.")
                                                               : tr("No person is of this choice, so there is no card to print."));
        return std::nullopt;
    }
    return job;
}

void FrmLabels::printJob(reports::ReportPrinter &printer, const Job &job) const
{
    // The Job holds a pointer to its sheet, not a copy, so the sheet has to outlive the drawing.
    reports::printLabels(printer, *job.sheet, job.firstFreeSlot, job.company, job.rows);
}

void FrmLabels::onCmdLabelsPreviewClicked()
{
    trapErrors([&] {
        // Read before the preview opens, so the preview draws the rows found at the click. The
        // lambda refers to this local job, which has to stay alive until previewReport returns.
        const std::optional<Job> job = readJob();
        if (job)
            reports::previewReport([&](reports::ReportPrinter &printer) { printJob(printer, *job); });
    });
}

void FrmLabels::onCmdLabelsPrintClicked()
{
    trapErrors([&] {
        const std::optional<Job> job = readJob();
        if (!job)
            return;
        BusyPointer busy;
        // The file name follows the same option that decided the subject of the job: labels for
        // titles, cards for people.
        reports::printReport(OptLabelsTitles->isChecked() ? FrmLabels::tr("Lendwise labels.pdf") : FrmLabels::tr("Lendwise cards.pdf"),
                             [&](reports::ReportPrinter &printer) { printJob(printer, *job); });
    });
}

void FrmLabels::onCmdLabelsCloseClicked()
{
    close();
}

} // namespace lw
