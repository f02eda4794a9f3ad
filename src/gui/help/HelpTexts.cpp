/*
 * Supplies the topics of the help window: for each a name, the name of its picture and one long
 * paragraph. The paragraphs stand here as English literals that are merely marked for translation;
 * helpTopics() looks them up in the current language. The lookup goes by the context and the whole
 * English text, so changing one letter of a paragraph leaves its translation unmatched, and the
 * English shows until it is translated again. The limits, button names and times quoted in the
 * texts are plain words, so a change in the window they describe has to be carried over by hand.
 */
#include "gui/help/HelpTexts.h"

#include <QCoreApplication>

namespace lw {

namespace {

// Each text is one paragraph: the window wraps it to its width and the printout breaks it at
// blanks, so no text may hold a line break or a long stretch without a blank.

const char CategoriesText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Categories are the major subdivisions of your titles: kinds of media, such as books, tapes "
    "and videos, or subject areas, such as finance, marketing and computers. Every title belongs "
    "to exactly one category. A category is named by a description of up to 25 characters, and "
    "no description may be given twice. To add a category, click Add, type the description and "
    "click Save. To correct a description, click the category in the list, click Edit, make the "
    "change and click Save; every title of that category then carries the new description. To "
    "delete a category, click it in the list and click Delete. Deleting a category also deletes "
    "every title filed under it, so the program warns you first and deletes nothing unless you "
    "confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; "
    "otherwise it closes the window. Print prints the list of categories. The special category "
    "\"All Categories\" lets you browse the titles in the Titles window without regard to their "
    "category. It cannot be edited. You may delete it after a second question, but you then lose "
    "that way of browsing until you add the category again with exactly that description.");

// The limits of 15 characters for a name and 50 for an optional field are typed into the sentence
// and fed by no constant. The four optional fields are those whose labels SetupText describes, and
// the last sentence, on deleting a person with reservations, says the same as ReservationsText;
// each pair has to be changed together.
const char PeopleText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The program keeps a list of people, the borrowers, so that it always knows who has which "
    "title checked out. Every person needs a first name and a last name of up to 15 characters "
    "each. Four more fields are optional and free for your own use, for example for a department, "
    "an office or a telephone number; each holds up to 50 characters, and their labels are set in "
    "the Setup window. To add a person, click Add, type the names and any other details and click "
    "Save. To change a person, click the name in the list, click Edit, make the changes and click "
    "Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise "
    "it closes the window. To delete a person, click the name in the list and click Delete. A "
    "person who still has titles checked out cannot be deleted: check those titles in first, then "
    "delete the person. A person who has reservations is deleted only after a question that says "
    "how many; their reservations are cancelled and the next in each queue moves up.");

// The rule for the due date, in numbers: with 14 days in the Setup window, a title checked out on
// 1 March is due on 15 March. SetupText states the same rule from the side of the setting. The
// closing reference sends the reader to a topic by name, so it has to match the name that
// helpTopics() gives that topic, in a translation as well.
const char TitlesText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Titles are the things the library lends: books, tapes, pieces of equipment or any other asset "
    "you want to keep track of. Every title has three fixed fields, its category, its title or "
    "description and its cost, and three user-defined fields whose labels are set in the Setup "
    "window. Before you add a title, choose its category in the category list above the title "
    "list; Add fills in that category. A category typed into the category field is checked "
    "against the categories on file and refused when it is not one of them. To check a title out, "
    "select it, pick the borrower in the people list below the date due field and click "
    "Check-Out: the borrower's name is filled in, the status becomes Out, the date out is today "
    "and the date due is today plus the number of days set in the Setup window. Both dates can be "
    "typed over while you edit the title, and Save stores them. A title that is out can be checked "
    "out to another person directly, without checking it in first. To check a title in, select it "
    "and click Check-In: the borrower and both dates are cleared and the status becomes In. The "
    "options All, In and Out limit the title list to all titles, to the titles that are in or to "
    "the titles that are out. To reserve a title that is out, select it, pick the person and click "
    "Reserve (see the topic Reservations).");

// The sheet sizes can be checked by adding up: 3 labels of 70 mm fill the 210 mm width of A4, 8 of
// 37 mm take 296 of its 297 mm, and 7 of 42.3 mm take 296.1. On US Letter, 3 of 2.625 inches take
// 7.875 of 8.5 and 10 of 1 inch take 10 of 11. The first number is thus the count across, and on
// the 3 by 8 sheet a first free label of 5 means the second label of the second row. The codes T
// and P with a number are the ones DeskText says the desk reads.
const char LabelsText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Labels window, from Labels and Cards in the File menu, prints barcode labels for the "
    "titles and borrower cards for the people, for the scanner at the desk. Choose Title labels "
    "or Borrower cards, then which: the titles of one category, the titles added since the day "
    "typed beside it (that day included; titles added before the program kept that day have "
    "none), the numbers from one to another "
    "(leave To empty for every number from the first, such as the titles added since the last "
    "labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, "
    "A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or "
    "a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the "
    "place of its first free label in First free label, counted along the rows from 1 at the top "
    "left. A title's label shows the company name, the title (shortened where it is too long), its "
    "category, and a Code 128 barcode with the code under it; a card shows the company name, the "
    "person's name and the barcode. The code is the title's barcode or the person's card code, or, "
    "where there is none, T or P followed by the number. Preview shows the pages first; Print "
    "sends them to the printer, or offers a PDF file when there is none. Print at the printer's "
    "actual size, not fitted to the page, so that the labels meet the sheet.");

// Other texts lean on the settings explained here: the loan period returns in TitlesText, and the
// days a title is set aside, a week when left empty, in ReservationsText. The counts of four
// labels for people and three for titles also match what PeopleText and TitlesText say about those
// fields. A change to one of these settings therefore touches more than this paragraph.
const char SetupText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Setup window holds the settings of the whole program. There you name the user-defined "
    "fields: four labels for the fields of the people and three labels for the fields of the "
    "titles, each label up to 9 characters long. There, too, you set the default number of days "
    "between the check-out of a title and its due date: at every check-out the date due is set to "
    "the day of the check-out plus this number of days, and how many days a reserved title that "
    "came back waits for the person it is set aside for (left empty, a week). Last come the "
    "company name and the "
    "company's address in three lines. Click Edit, make your changes and click Save to store "
    "them; Cancel/Exit drops changes you have not saved, or closes the window when you are not "
    "editing. Save ends with a notice that names the library the settings were saved in; the "
    "titles and people windows that are open show the new labels and number of days at once.");

// The semicolons after the two commands belong to them: the sqlite3 shell waits for one before it
// runs a statement. Commands and file name are typed by the user as they stand, so a translation
// has to leave them alone. The file name is written out twice and not taken from the code that
// opens the file. VACUUM rewrites the whole database and cannot do so while another connection
// holds a lock on it, one reason to close the program first.
const char DatabaseText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program's own "
    "folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. "
    "In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is "
    "sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, "
    "people and categories leave behind. The tables of the database must not be changed in any "
    "way, neither their names nor their columns nor their rules: the program relies on them and "
    "could no longer work with a changed file. Close Lendwise before you open the file in the "
    "shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put "
    "the copy back if something goes wrong.");

// The version number is part of the sentence, so it does not follow a number set elsewhere in the
// program. The reference to the topic Database has to keep matching that topic's name in
// helpTopics().
const char VersionsText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept "
    "its data in three random-access files, one for the people, one for the titles and one for "
    "the categories, and it grew slow once the library held many titles. This version keeps all "
    "of its data in one database file instead (see the topic Database). Data of the earlier "
    "version is not taken over: its titles, categories and people are entered again in this "
    "version.");

// The sign of the days is the point most easily turned round when this text is edited: a title due
// three days ago shows 3, one due in two days shows -2. The 7 days of the second choice are
// written into the sentence. The fields printed under a borrower's name are the four optional ones
// of PeopleText, and one without a label in the Setup window is left out.
const char OverdueText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Overdue window, from the File menu or the Overdue button of the Titles window, lists who "
    "has what: by default every title that is out past its due date, or, as chosen in Show, the "
    "titles due within 7 days or every title that is out. Each row tells who has it, the title, its "
    "category, when it went out, when it is due and the days: how many it is late, or, negative, "
    "how many are left. A click on a heading sorts the list by that column. A double click on a "
    "row opens that title in the Titles window, where it can be checked in or renewed. Print and "
    "Preview print the list as shown, as a table with one line per loan; Reminders prints one page "
    "for each borrower of the list, with your company's name and address from the Setup window and "
    "each of that borrower's titles with its due date, ready to be handed or sent to them; under the "
    "borrower's name it carries each of the four people fields that has a label in the Setup window "
    "(a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.");

// One paragraph serves two buttons, that of the Titles window and that of the People window, so it
// has to stay true for both. The ends of a reservation named here, collected, cancelled and
// expired, follow from the steps that ReservationsText explains; a new way for one to end belongs
// in both texts.
const char HistoryText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Every loan is kept after the title has come back, so the program can tell who had a title "
    "and when. The History button of the Titles window lists the loans of the current title: when "
    "it went out, when it was due, when it came back and who had it. The History button of the "
    "People window lists the loans of the current person in the same way, with the titles they "
    "borrowed. A loan of a title or a person deleted since keeps the names it was made with. The "
    "reservations stand among the loans: the day each was placed, the day the title was set aside "
    "with the last day it waited, and the day it was collected, cancelled or expired. Close closes "
    "the window.");

// The rules are easiest to check with two people waiting for one title. Its check-in sets it aside
// for the first; if the days from the Setup window pass, the second is next. If it is lent to a
// third person instead, the program asks before it does so, and the first keeps the front place
// for the next check-in. The week used when the setting is empty is stated in SetupText as well,
// and both have to give the same length.
const char ReservationsText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "A title that is out can be reserved: select it in the Titles window, pick the person in the "
    "people list and click Reserve, and the person joins the end of the title's queue. A title that "
    "is in with nobody waiting for it is simply checked out to the person instead, and the program "
    "says so. When a title with a queue is checked in, the program tells you whom to put it aside "
    "for; it waits for that person for the number of days set in the Setup window (a week when it "
    "is left empty), and then for the next in the queue. Checking it out to that person ends the "
    "reservation; checking it out to anyone else asks you first, naming the person and the day, "
    "and the person keeps the first place in the queue. Deleting a title cancels its reservations, "
    "and a person with reservations is deleted only after a question that says how many. The "
    "Reservations window, from the File menu or the Reservations button of the Titles window (then "
    "for that title only), lists the reservations waiting, those ready to collect, or all that are "
    "open, with each one's place in its queue. Cancel reservation cancels the one selected; Print "
    "and Preview print the list, followed by a ready-to-collect slip for each title set aside, with "
    "the person's name and the people fields set up in the Setup window.");

// This follows the code of FrmFind closely: the fields listed repeat its two prompts, the Down key
// is handled in onTxtFindKeyPress(), and a double click or Enter ends in onDbgFindActivated(). A
// field added to the search therefore needs a change in the prompt and here. No figure is given
// for the most rows shown, so find::ShownAtMost can change without a new text; the window's own
// message fills in the number.
const char FindText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a "
    "text. Type a few letters: the list shows at once every title whose title, category, cost, "
    "user fields or borrower holds them anywhere, or every person whose names or user fields hold "
    "them, without regard to letter case or accents. The Down key moves from the box into the list. "
    "A double click or Enter on a row makes that title or person the current one of its window. "
    "When very many rows match, the first of them are shown and the window says so: type more to "
    "narrow the list.");

// The ten entries of the two lists and the 12 months of the first period are words in the
// sentence, so another count in that window has to be changed here and in the translations. The
// period is said to govern the loans that are counted; the chart of titles in, out and overdue is
// described without one.
const char StatisticsText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Statistics window, from the File menu, shows the library at a glance: a chart of the "
    "loans of each month with those that came back late, a chart of the titles of the largest "
    "categories split into those in, out and overdue, and the ten most lent titles and most active "
    "borrowers. The period chosen at the bottom (the last 12 months, this year, last year or "
    "everything) sets which loans are counted. Refresh reads the figures again, Print and Preview "
    "put them on paper, and Save writes the charts to a picture or a PDF file.");

// All or nothing, in numbers: a file of 200 rows with one bad row adds none, and once that row is
// corrected it adds all 200. Dates as year-month-day, such as 2024-03-09, read the same in any
// locale, unlike the short dates shown in the grids. People come first because a title that is out
// names a borrower who must already be on file.
const char TransferText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Export in the File menu writes the titles or the people to a comma-separated file that a "
    "spreadsheet program opens, with accents kept and dates written as year-month-day. Import "
    "reads such a file back: a preview shows the first rows and what each column becomes, and then "
    "every row is added or none is. A row that cannot be added is listed with its line and the "
    "reason, and nothing of the file is added until every row is right. Import the people before "
    "the titles, so that a title that is out finds its borrower.");

// This advice and that of DatabaseText are for different moments and should stay apart: Backup
// copies the library while the program is working, whereas the copy made by hand there belongs to
// a closed program. Since the replaced library is kept beside the new one, a wrong restore can be
// undone from it, and the text has to go on telling the user how to recognise that file.
const char BackupText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "Backup in the File menu writes a checked copy of the whole library to a file of your choice, "
    "while the program goes on working; keep such copies away from the computer. Restore puts a "
    "backup in the place of the open library after checking it, and keeps the replaced library "
    "beside it under a name that tells the date and time it was replaced, so that nothing is lost "
    "by restoring the wrong copy.");

// The two minutes are FrmDesk::IdleSeconds, 120, written out in words, so the two have to change
// together. The reading order matters for the examples a user will try: 17 alone is person 17
// while nobody is chosen and title 17 once someone is, while T17 and P17 do not depend on that.
// Barcodes and card codes come before both forms, so a title whose Barcode is P17 is found ahead
// of person 17. The T and P forms are also what LabelsText says is printed where there is no other
// code.
const char DeskText[] = QT_TRANSLATE_NOOP(
    "lw::FrmHelp",
    "The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by "
    "scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; "
    "everything goes into the one Scan box, which keeps the focus. Scan a person's card first: "
    "they become the borrower, shown with the titles they have out and how many are overdue. "
    "Then each title scanned is lent to them at once with the usual loan period and listed in "
    "the grid, newest first, with its due date. Choose Return to take titles back, or Renew to "
    "make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is "
    "read in this order: a title's Barcode, a person's Card code (a code that is both is refused "
    "until one of them is changed), T and a title's number, P and a person's number; a number "
    "alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a "
    "run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the "
    "borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the "
    "newest transaction, as long as nothing changed the title since. Next person, Escape or two "
    "minutes without a scan clear the borrower, so nobody borrows on the last person's card.");

} // namespace

// The order of the entries, not that of the literals above, is the order of the list in the
// window. FrmHelp uses the position for name, text and picture alike, so an entry can be moved as
// a whole without touching anything else. A new topic needs its literal, its entry here and a
// HelpTopicCount one higher: with more entries than the count the array does not compile, while
// with fewer the remaining topics are empty and show as blank lines in the list. Picture names are
// keys for picture() and stay untranslated. The double braces are for the std::array and the plain
// array inside it.
std::array<HelpTopic, HelpTopicCount> helpTopics()
{
    // Made at each call, since the translation may change during the run.
    return {{
        {QCoreApplication::translate("lw::FrmHelp", "Categories"), QStringLiteral("topic-categories"), QCoreApplication::translate("lw::FrmHelp", CategoriesText)},
        {QCoreApplication::translate("lw::FrmHelp", "People"), QStringLiteral("topic-people"), QCoreApplication::translate("lw::FrmHelp", PeopleText)},
        {QCoreApplication::translate("lw::FrmHelp", "Titles"), QStringLiteral("topic-titles"), QCoreApplication::translate("lw::FrmHelp", TitlesText)},
        {QCoreApplication::translate("lw::FrmHelp", "Setup"), QStringLiteral("topic-setup"), QCoreApplication::translate("lw::FrmHelp", SetupText)},
        {QCoreApplication::translate("lw::FrmHelp", "Database"), QStringLiteral("topic-database"), QCoreApplication::translate("lw::FrmHelp", DatabaseText)},
        {QCoreApplication::translate("lw::FrmHelp", "Versions"), QStringLiteral("topic-versions"), QCoreApplication::translate("lw::FrmHelp", VersionsText)},
        {QCoreApplication::translate("lw::FrmHelp", "Overdue and reminders"), QStringLiteral("overdue"), QCoreApplication::translate("lw::FrmHelp", OverdueText)},
        {QCoreApplication::translate("lw::FrmHelp", "History"), QStringLiteral("history"), QCoreApplication::translate("lw::FrmHelp", HistoryText)},
        {QCoreApplication::translate("lw::FrmHelp", "Reservations"), QStringLiteral("holds"), QCoreApplication::translate("lw::FrmHelp", ReservationsText)},
        {QCoreApplication::translate("lw::FrmHelp", "Find"), QStringLiteral("search"), QCoreApplication::translate("lw::FrmHelp", FindText)},
        {QCoreApplication::translate("lw::FrmHelp", "Statistics"), QStringLiteral("topic-statistics"), QCoreApplication::translate("lw::FrmHelp", StatisticsText)},
        {QCoreApplication::translate("lw::FrmHelp", "Labels"), QStringLiteral("topic-labels"), QCoreApplication::translate("lw::FrmHelp", LabelsText)},
        {QCoreApplication::translate("lw::FrmHelp", "Import and export"), QStringLiteral("topic-transfer"), QCoreApplication::translate("lw::FrmHelp", TransferText)},
        {QCoreApplication::translate("lw::FrmHelp", "Backup and restore"), QStringLiteral("save"), QCoreApplication::translate("lw::FrmHelp", BackupText)},
        {QCoreApplication::translate("lw::FrmHelp", "Desk"), QStringLiteral("checkout"), QCoreApplication::translate("lw::FrmHelp", DeskText)},
    }};
}

} // namespace lw
