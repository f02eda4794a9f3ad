<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL or a line break, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the library in the file PATH instead of the usual one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the library to the empty server database URI (postgresql://host/database) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs a small office lending library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%1 --help lists the options).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmCat</name>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another catetory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already adding or editing a category. You must save or cancel the current before you can use this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no category records, you click ADD to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the categories table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current category record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Categories </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loan days (blank: setup period)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmDef</name>
    <message>
        <source>  Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Field-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People (User-Defined Fields)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles (User-Defined Fields)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Days Till Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> # Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default due date on titles will  be set for the date checked out + the above number of days. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Address-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Address-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Address-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must click on EDIT to enter information on this screen and SAVE to make sure the information is saved in the database. Click on CANCEL/EXIT to drop what you typed, or, when you are not editing, to leave this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no settings row, so the setup cannot be edited. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of days till due can be at most %1; this one is %2. Please type a smaller number of days.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmFind</name>
    <message>
        <source>  Find Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Find People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find titles whose title, category, cost, user fields or borrower contain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find people whose names or user fields contain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first %1 found are shown; type more to narrow the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days. Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. A window that is already open shows new labels and a new number of days when it is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program&apos;s own folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, people and categories leave behind. The tables of the database must not be changed in any way, neither their names nor their columns nor their rules: the program relies on them and could no longer work with a changed file. Close Lendwise before you open the file in the shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put the copy back if something goes wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept its data in three random-access files, one for the people, one for the titles and one for the categories, and it grew slow once the library held many titles. This version keeps all of its data in one database file instead (see the topic Database). Data of the earlier version is not taken over: its titles, categories and people are entered again in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click once on any of the topics in the topics list to read the corresponding help text. The print button prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmHistory</name>
    <message>
        <source>  History </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans of the title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message>
        <source>titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
holds %2 row(s) of %3. The first row below says what each column becomes; the rows under it are the first of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>becomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message>
        <source>Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to maintain the categories under which you want to organize your titles. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to maintain the list of people who check titles out and in. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set up the program defaults: field labels, the loan period and your company&apos;s details. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to review information provided by the programmer on various topics. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here to exit the program. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Lendwise Database - 32 Bit Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.

Version 2.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise backups (*.lwb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting titles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting people...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names %1 that %2 not on file: %3. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: %1 of the file %2 refused.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New categories: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A window that is open shows them once it is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library was copied to %1, and the copy was checked and found sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you restore a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 was checked and can be restored. Replace the whole library with it? Every working window is closed first, and the library as it is now is kept beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library was restored from %1. The library as it was is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message>
        <source>  Overdue </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double click opens the title in the titles window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No titles are overdue, so there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmPeo</name>
    <message>
        <source>You are already adding or editing a person. You must save or cancel the current before you can use this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no personnel records, you click ADD to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the personnel table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current personnel record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record .....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This person does not have any titles currently checked out. Are you sure you want to delete this person now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lst Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  People </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are adding or editing a person. Save or cancel it before you go to another person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This person is no longer on file; they may have been deleted in the meantime.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmStats</name>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles per category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 loans, %3 returned late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most lent titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most active borrowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise statistics, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most lent titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most active borrowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmTit</name>
    <message>
        <source>  Lendwise :  32 Bit Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Title/Desc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Date Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Date Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Check Out:  Select Person, Then Click Check-Out Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change category to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter title &lt;or portion&gt; to search for in current category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not include the apostrophe or quote marks in your search string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already adding or editing a title. You must save or cancel the current before you can use this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no titles records, you click ADD to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current title record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this title?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Format !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one of the available categories in the categories drop-down list control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Title Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t perform this function while updating a title. First save or cancel your your changes, then you can check the title out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title is Now Checked Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while in the update mode in the titles table. First save or cancel your changes to the title, then you can perform this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t renew a title while adding or editing one. First save or cancel your changes, then you can renew the title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title is now due back on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are adding or editing a title. Save or cancel it before you go to another title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::Messages</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::PrintOptionPanel</name>
    <message>
        <source>Fields to Include if Not Empty </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::PrintProgress</name>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message>
        <source>No default printer is set up on this computer, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start the job, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer stopped in the middle of the job, so the printout is not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Titles for Lendwise - 32 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page #: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Category : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of People for Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Valid Categories in Lendwise  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Due: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Do you want to save the report as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Overdue Titles for Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue as of : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following title is overdue. Please bring it back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following titles are overdue. Please bring them back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  due back </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field with no label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
