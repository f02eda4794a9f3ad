/*
 * Shows the help topics and prints or previews the one on display. The constructor builds the
 * controls, connects them and only then loads the list, because selecting the first row there is
 * what fills the right-hand side. The list row is the one index that ties a topic together: it
 * picks the text from the shared globals and the picture from the hidden labels. Printing reads
 * back what the window shows and not the topic table, so paper and screen agree.
 */
#include "gui/help/FrmHelp.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/reports/HelpPrintout.h"
#include "gui/reports/PrintJob.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace lw {

// The loading loop and the click handler index both shared arrays up to HelpTopicCount, so a new
// topic that does not also enlarge them must stop the build.
static_assert(std::tuple_size_v<decltype(ModuleGlobals::HelpTopics)> == HelpTopicCount);
static_assert(std::tuple_size_v<decltype(ModuleGlobals::HelpTexts)> == HelpTopicCount);

namespace {

constexpr QSize TopicPictureSize(32, 32);

// Only marked for translation here; the lookup happens in FrmHelp::tr() when the window is built.
// The context named here has to be the class's own, or tr() would not find the translation.
const char *const Instructions = QT_TRANSLATE_NOOP("lw::FrmHelp", "Click once on any of the topics in the topics list to read the corresponding help text. The print button "
    "prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.");

// The font is taken by value, so the caller's widget keeps its own until setFont() is called with
// the result.
QFont withoutBold(QFont font)
{
    font.setBold(false);
    return font;
}

} // namespace

FrmHelp::FrmHelp(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmHelpNames::Window, FrmHelp::tr("  Help"));
    buildControls();
    // This has to stand between the two other calls: it needs the controls, and the first
    // selection made while loading would go unseen if it came later.
    connectHandlers();
    onFrmHelpLoad();
}

FrmHelp::~FrmHelp()
{
    // The focus handler captures this, and the text box outlives this destructor body, as QWidget
    // deletes its children afterwards. Ending the relay here keeps a late focus event from
    // reaching a half-destroyed window.
    stopRelayingControlEvents(this);
}

void FrmHelp::buildControls()
{
    // The controls stand where they were placed, as on a form of fixed places: a larger frame
    // shows more of the background, a smaller one hides what it no longer covers.
    auto *controls = new QWidget(this);
    auto *layout = new QGridLayout(controls);
    // Holds the block at the size its contents ask for, whatever the size of the window around it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(8);
    // The panels are created with the window as parent; adding them to the layout hands them over
    // to the controls widget, which then owns them.
    layout->addWidget(buildTopicsPanel(), 0, 0);
    layout->addWidget(buildTopicPanel(), 0, 1);
    layout->addWidget(buildButtons(), 1, 0, Qt::AlignTop);

    Label1 = new QLabel(FrmHelp::tr(Instructions), this);
    Label1->setObjectName(FrmHelpNames::Label1);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setMargin(4);
    Label1->setFont(withoutBold(Label1->font()));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackColour(Label1, NormalColour);
    layout->addWidget(Label1, 1, 1);

    buildPictureHolders();
}

QWidget *FrmHelp::buildTopicsPanel()
{
    // The panel's own caption heads the list, so the list sits below the caption's line.
    Panel3D1 = new Panel3D(FrmHelpNames::Panel3D1, FrmHelp::tr("  Topics"), this);
    Panel3D1->setWordWrap(false);
    Panel3D1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Panel3D1->setMargin(3);
    // Growing in height lets the panel match the taller topic panel beside it in the same grid
    // row.
    Panel3D1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    LstHelp = new QListWidget(Panel3D1);
    LstHelp->setObjectName(FrmHelpNames::LstHelp);
    // The row number is used as the topic's index, so sorting the names would pair them with the
    // wrong texts and pictures.
    LstHelp->setSortingEnabled(false);
    LstHelp->setSelectionMode(QAbstractItemView::SingleSelection);
    LstHelp->setFixedWidth(150);
    describeControl(LstHelp, Panel3D1->text(), FrmHelp::tr(Instructions));

    // A label measures itself by its caption, so the list it holds has to set its least size.
    auto *layout = new QVBoxLayout(Panel3D1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The top margin is the height of one caption line plus 8: with a font 16 pixels high, the
    // list starts 24 pixels down.
    layout->setContentsMargins(6, Panel3D1->fontMetrics().height() + 8, 6, 6);
    layout->addWidget(LstHelp);
    return Panel3D1;
}

QWidget *FrmHelp::buildTopicPanel()
{
    QFrame *panel = makeGroupingPanel(this);
    panel->setObjectName(FrmHelpNames::Panel3D2);

    ImgHelp = new QLabel(panel);
    ImgHelp->setObjectName(FrmHelpNames::ImgHelp);
    // The fixed size keeps the heading from shifting between topics and holds the place free when
    // there is no picture.
    ImgHelp->setFixedSize(TopicPictureSize);

    LabTopic = new QLabel(panel);
    LabTopic->setObjectName(FrmHelpNames::LabTopic);
    QFont topicFont = LabTopic->font();
    topicFont.setPointSize(12);
    topicFont.setBold(true);
    topicFont.setItalic(true);
    LabTopic->setFont(topicFont);

    TxtDiscuss = new QPlainTextEdit(panel);
    TxtDiscuss->setObjectName(FrmHelpNames::TxtDiscuss);
    TxtDiscuss->setReadOnly(true);
    describeControl(TxtDiscuss, FrmHelp::tr("Help text"));
    // A bar that is always there keeps the wrapping width the same for short and long texts. The
    // sideways bar is not needed, since the text wraps.
    TxtDiscuss->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtDiscuss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtDiscuss->setFrameShape(QFrame::NoFrame);
    TxtDiscuss->setFont(withoutBold(TxtDiscuss->font()));
    TxtDiscuss->setMinimumSize(QSize(460, 300));
    QPalette colours = TxtDiscuss->palette();
    colours.setColor(QPalette::Base, NormalColour);
    // The background is set to a fixed colour, so the text colour is fixed with it; a desktop
    // theme with light text would otherwise be hard to read on it.
    colours.setColor(QPalette::Text, Qt::black);
    TxtDiscuss->setPalette(colours);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(ImgHelp);
    heading->addWidget(LabTopic, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(heading);
    layout->addWidget(TxtDiscuss, 1);
    return panel;
}

QWidget *FrmHelp::buildButtons()
{
    auto *row = new QWidget(this);
    // Each call gives a block, which goes into the row with its caption, and the button inside it,
    // which is kept for connecting the click.
    const CaptionedButton exit = makeCaptionedButton(FrmHelpNames::CmdHelpExit, FrmHelpNames::PnlCatCancel,
                                                     FrmHelp::tr("Exit"), QStringLiteral("cancel"), row);
    const CaptionedButton print = makeCaptionedButton(FrmHelpNames::CmdHelpPrint, FrmHelpNames::PnlHelpPrint,
                                                      FrmHelp::tr("Print"), QStringLiteral("print"), row);
    const CaptionedButton preview = makeCaptionedButton(FrmHelpNames::CmdHelpPreview, FrmHelpNames::PnlHelpPreview,
                                                        FrmHelp::tr("Preview"), QStringLiteral("preview"), row);
    CmdHelpExit = exit.button;
    CmdHelpPrint = print.button;
    CmdHelpPreview = preview.button;

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(exit.block);
    layout->addWidget(print.block);
    layout->addWidget(preview.block);
    return row;
}

// The pictures are drawn once, at the screen's pixel density, so they stay sharp on dense screens.
void FrmHelp::buildPictureHolders()
{
    // At a density of 2 the pixmap holds 64 by 64 pixels and still takes up 32 by 32 on the
    // window.
    const qreal density = devicePixelRatioF();
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        ImgHold[i] = new QLabel(this);
        ImgHold[i]->setObjectName(FrmHelpNames::ImgHold(int(i)));
        ImgHold[i]->setPixmap(picture(helpTopics()[i].picture).pixmap(TopicPictureSize, density));
        // These labels are never seen; they only store the pixmaps that onLstHelpClick() copies to
        // ImgHelp.
        ImgHold[i]->hide();
    }
}

void FrmHelp::connectHandlers()
{
    // The change of selection is used instead of a click, so moving through the list with the
    // arrow keys shows the topics too.
    connect(LstHelp, &QListWidget::itemSelectionChanged, this, &FrmHelp::onLstHelpClick);
    connect(CmdHelpExit, &QToolButton::clicked, this, &FrmHelp::onCmdHelpExitClicked);
    connect(CmdHelpPrint, &QToolButton::clicked, this, &FrmHelp::onCmdHelpPrintClicked);
    connect(CmdHelpPreview, &QToolButton::clicked, this, &FrmHelp::onCmdHelpPreviewClicked);
    relayControlEvents(TxtDiscuss, {[this] { onTxtDiscussGotFocus(); }, {}, {}});
}

void FrmHelp::onFrmHelpLoad()
{
    ModuleGlobals &shared = globals();
    // Each call of helpTopics() builds and translates the whole table, so one copy serves the
    // loop.
    const auto topics = helpTopics();
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        shared.HelpTopics[i] = topics[i].name;
        shared.HelpTexts[i] = topics[i].text;
    }

    LstHelp->clear();
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        // Giving the list as parent appends the item, so row i is topic i.
        auto *item = new QListWidgetItem(shared.HelpTopics[i], LstHelp);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    // Selecting the first row runs onLstHelpClick(), so the window opens with a topic already
    // shown. It needs the texts copied above and the pictures made in buildControls().
    LstHelp->setCurrentRow(0);
    LstHelp->setFocus(Qt::OtherFocusReason);
    centreOnScreen(this);
}

// Text, picture and name are each shown on their own, so a topic that lacks one still shows
// the others; a topic without a picture leaves the previous one in place.
void FrmHelp::onLstHelpClick()
{
    const QList<QListWidgetItem *> selected = LstHelp->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = LstHelp->row(selected.first());
    // The sign is tested before the cast, since a negative row would turn into a huge unsigned
    // number.
    const bool known = row >= 0 && static_cast<std::size_t>(row) < HelpTopicCount;

    if (known)
        TxtDiscuss->setPlainText(globals().HelpTexts[static_cast<std::size_t>(row)]);
    if (known && !ImgHold[static_cast<std::size_t>(row)]->pixmap().isNull())
        ImgHelp->setPixmap(ImgHold[static_cast<std::size_t>(row)]->pixmap());
    LabTopic->setText(selected.first()->text());
}

// The text is only read: the focus goes back to the list, where the arrow keys move from topic
// to topic. It is handed back once the text box has finished taking it, so the box does not
// go on believing it has the focus.
void FrmHelp::onTxtDiscussGotFocus()
{
    // The delay of 0 runs the call at the next turn of the event loop. With the list as context
    // object, the call is dropped if the list is destroyed first.
    QTimer::singleShot(0, LstHelp, [this] { LstHelp->setFocus(Qt::OtherFocusReason); });
}

void FrmHelp::onCmdHelpExitClicked()
{
    close();
}

void FrmHelp::onCmdHelpPrintClicked()
{
    trapErrors([&] {
        // Lives until the end of the lambda, so the pointer is restored even when printing throws.
        BusyPointer busy;
        const QString topicName = LabTopic->text();
        const QString topicText = TxtDiscuss->toPlainText();
        reports::printReport(FrmHelp::tr("Lendwise help.pdf"), [&](reports::ReportPrinter &printer) {
            reports::printHelpTopic(printer, topicName, topicText);
        });
    });
}

void FrmHelp::onCmdHelpPreviewClicked()
{
    trapErrors([&] {
        // The report callback refers to these two locals, so it is valid only until
        // previewReport() returns.
        const QString topicName = LabTopic->text();
        const QString topicText = TxtDiscuss->toPlainText();
        reports::previewReport([&](reports::ReportPrinter &printer) { reports::printHelpTopic(printer, topicName, topicText); });
    });
}

} // namespace lw
