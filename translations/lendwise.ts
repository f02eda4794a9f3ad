<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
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
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::DeskModel</name>
    <message>
        <source>Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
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
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::DesktopSecrets</name>
    <message>
        <source>The desktop&apos;s secret store holds no password for %1; type it in Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store (%1).</source>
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
    <message>
        <source>Lendwise categories.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rename was cancelled; the category and its titles are as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deletion was cancelled; the category and its titles are as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giving the titles the new description...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the category and its titles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CatDesc</source>
        <extracomment>The heading of the list of categories: a category&apos;s name.</extracomment>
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
    <message>
        <source>People field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People field %1 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title field %1 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Titles a person may have out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank: no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days a reserved title waits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were saved; the library that holds them is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders by E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept in the desktop&apos;s secret store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mail server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Address in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Days before due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s port can be at most 65535; this one is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender &quot;%1&quot; is not an e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language every desk&apos;s lists sort in. A library file sorts in each desk&apos;s own language instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lists sort in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmDesk</name>
    <message>
        <source>Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan or type a person&apos;s card or a title&apos;s code, then Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last scan did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sitting&apos;s transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for the next person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scan for two minutes, so the borrower was cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No borrower: scan a person&apos;s card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest first; a click on a heading sorts by it.</source>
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
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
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
    <message>
        <source>Lendwise help.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person. A person who has reservations is deleted only after a question that says how many; their reservations are cancelled and the next in each queue moves up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out. To reserve a title that is out, select it, pick the person and click Reserve (see the topic Reservations).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days, and how many days a reserved title that came back waits for the person it is set aside for (left empty, a week). Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. Save ends with a notice that names the library the settings were saved in; the titles and people windows that are open show the new labels and number of days at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Overdue window, from the File menu or the Overdue button of the Titles window, lists who has what: by default every title that is out past its due date, or, as chosen in Show, the titles due within 7 days or every title that is out. Each row tells who has it, the title, its category, when it went out, when it is due and the days: how many it is late, or, negative, how many are left. A click on a heading sorts the list by that column. A double click on a row opens that title in the Titles window, where it can be checked in or renewed. Print and Preview print the list as shown, as a table with one line per loan; Reminders prints one page for each borrower of the list, with your company&apos;s name and address from the Setup window and each of that borrower&apos;s titles with its due date, ready to be handed or sent to them; under the borrower&apos;s name it carries each of the four people fields that has a label in the Setup window (a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every loan is kept after the title has come back, so the program can tell who had a title and when. The History button of the Titles window lists the loans of the current title: when it went out, when it was due, when it came back and who had it. The History button of the People window lists the loans of the current person in the same way, with the titles they borrowed. A loan of a title or a person deleted since keeps the names it was made with. The reservations stand among the loans: the day each was placed, the day the title was set aside with the last day it waited, and the day it was collected, cancelled or expired. Close closes the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title that is out can be reserved: select it in the Titles window, pick the person in the people list and click Reserve, and the person joins the end of the title&apos;s queue. A title that is in with nobody waiting for it is simply checked out to the person instead, and the program says so. When a title with a queue is checked in, the program tells you whom to put it aside for; it waits for that person for the number of days set in the Setup window (a week when it is left empty), and then for the next in the queue. Checking it out to that person ends the reservation; checking it out to anyone else asks you first, naming the person and the day, and the person keeps the first place in the queue. Deleting a title cancels its reservations, and a person with reservations is deleted only after a question that says how many. The Reservations window, from the File menu or the Reservations button of the Titles window (then for that title only), lists the reservations waiting, those ready to collect, or all that are open, with each one&apos;s place in its queue. Cancel reservation cancels the one selected; Print and Preview print the list, followed by a ready-to-collect slip for each title set aside, with the person&apos;s name and the people fields set up in the Setup window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a text. Type a few letters: the list shows at once every title whose title, category, cost, user fields or borrower holds them anywhere, or every person whose names or user fields hold them, without regard to letter case or accents. The Down key moves from the box into the list. A double click or Enter on a row makes that title or person the current one of its window. When very many rows match, the first of them are shown and the window says so: type more to narrow the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Statistics window, from the File menu, shows the library at a glance: a chart of the loans of each month with those that came back late, a chart of the titles of the largest categories split into those in, out and overdue, and the ten most lent titles and most active borrowers. The period chosen at the bottom (the last 12 months, this year, last year or everything) sets which loans are counted. Refresh reads the figures again, Print and Preview put them on paper, and Save writes the charts to a picture or a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in the File menu writes the titles or the people to a comma-separated file that a spreadsheet program opens, with accents kept and dates written as year-month-day. Import reads such a file back: a preview shows the first rows and what each column becomes, and then every row is added or none is. A row that cannot be added is listed with its line and the reason, and nothing of the file is added until every row is right. Import the people before the titles, so that a title that is out finds its borrower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup in the File menu writes a checked copy of the whole library to a file of your choice, while the program goes on working; keep such copies away from the computer. Restore puts a backup in the place of the open library after checking it, and keeps the replaced library beside it under a name that tells the date and time it was replaced, so that nothing is lost by restoring the wrong copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; everything goes into the one Scan box, which keeps the focus. Scan a person&apos;s card first: they become the borrower, shown with the titles they have out and how many are overdue. Then each title scanned is lent to them at once with the usual loan period and listed in the grid, newest first, with its due date. Choose Return to take titles back, or Renew to make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is read in this order: a title&apos;s Barcode, a person&apos;s Card code (a code that is both is refused until one of them is changed), T and a title&apos;s number, P and a person&apos;s number; a number alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the newest transaction, as long as nothing changed the title since. Next person, Escape or two minutes without a scan clear the borrower, so nobody borrows on the last person&apos;s card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue and reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Labels window, from Labels and Cards in the File menu, prints barcode labels for the titles and borrower cards for the people, for the scanner at the desk. Choose Title labels or Borrower cards, then which: the titles of one category, the titles added since the day typed beside it (that day included; titles added before the program kept that day have none), the numbers from one to another (leave To empty for every number from the first, such as the titles added since the last labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the place of its first free label in First free label, counted along the rows from 1 at the top left. A title&apos;s label shows the company name, the title (shortened where it is too long), its category, and a Code 128 barcode with the code under it; a card shows the company name, the person&apos;s name and the barcode. The code is the title&apos;s barcode or the person&apos;s card code, or, where there is none, T or P followed by the number. Preview shows the pages first; Print sends them to the printer, or offers a PDF file when there is none. Print at the printer&apos;s actual size, not fitted to the page, so that the labels meet the sheet.</source>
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
        <source>Loans of the title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmHolds</name>
    <message>
        <source>  Reservations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations of every title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reservation</source>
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
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations of the title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a reservation to cancel first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 for %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reservations are listed, so there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise reservations.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column&apos;s heading says what it becomes; the rows below are the first of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmJob</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmLabels</name>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrower &amp;cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titles of the cate&amp;gory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First free label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First free label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no category to print the labels of.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first free label must be a number from 1 to %1, its place on this sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No title is of this choice, so there is no label to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is of this choice, so there is no card to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise labels.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise cards.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titles added &amp;since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day the titles were added from, that day included.</source>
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
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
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
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;verdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labels and Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserv&amp;ations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proprietary software, licensed to your office for its own use: it may not be copied, sold or passed on without the written permission of its makers. Copyright 2026 Lendwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise titles.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise people.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New categories: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise backup %1.lwb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rece&amp;nt Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the figures cannot be read now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you open another library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password in the server&apos;s address was used to open it but not remembered: Lendwise keeps no password. Put it in the file .pgpass in your home folder (readable only by you) or in the desktop&apos;s secret store, and give the address without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::FrmOpenLibrary</name>
    <message>
        <source>Open Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library on a &amp;server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from ~/.pgpass when left empty; never saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise libraries (*.mdb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give the library file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give the name of the database on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library file</source>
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
    <message>
        <source> Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a heading sorts by it; a double click opens the title in the titles window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No titles are due within 7 days, so there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No titles are out, so there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise overdue.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise reminders.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not known whether it reached %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the reminders by e-mail...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview reminders</source>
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
    <message>
        <source> Card code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise people.pdf</source>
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
        <source>The most lent titles</source>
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
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise statistics.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts were saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in, %3 out, %4 overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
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
    <message>
        <source>Can&apos;t reserve a title while adding or editing one. First save or cancel your changes, then you can reserve the title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the first title beginning with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change category to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in Title: %1 Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title is now due back on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendwise titles.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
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
</context>
<context>
    <name>lw::HoldList</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::ImportPreviewList</name>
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
    <name>lw::NoticeList</name>
    <message>
        <source>Reminded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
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
        <source>How it went</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::OutListModel</name>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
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
        <source>Days</source>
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
    <message>
        <source>Include field %1, which has no label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print with these fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview with these fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the print options</source>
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
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; cannot be printed as a Code 128 barcode (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Reservations for Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservations as of : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to collect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is set aside for you until %1. Please collect it at the desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, 3 × 7 labels of 70 × 42.3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter, 3 × 10 labels of 2.625 × 1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll of 62 × 29 mm labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>  due back %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not printed; it was saved as the PDF file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Category : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue as of : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles Due Within 7 Days for Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due from : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Titles Out for Lendwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out as of : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out to %1 Due: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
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
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field %1 with no label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>Write every title to FILE (comma-separated, UTF-8) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every person to FILE (comma-separated, UTF-8) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the titles in FILE, all or none, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the people in FILE, all or none, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a checked copy of the library to FILE and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the whole library and its links, print one line and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3, leaving out %4 already on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The library %1 is sound: %2, %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file with --%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders are due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import-titles: create the categories the file names that are not on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With an import: leave out the rows the library already holds instead of refusing the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --send-reminders: send nothing, say what would go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --send-reminders: read the mail server&apos;s password from FILE, which only its owner may read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lendwise: give one of the commands at a time, not --%1 with another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lendwise: --%1 and --%2 go with --send-reminders only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lendwise: the command needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote a checked backup of %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::categories</name>
    <message>
        <source>Warning!  This is a special category description which lets you review all titles without regard to category. You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit you are now performing, relocate the record you want to delete, then click on DELETE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note. This is a special category which gives you the ability to view titles without regard to category. If you delete this category, you&apos;ll lose this feature (until you add the category back). Normally you would not want to do this, but it is your choice. Do you really want to delete this category ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!  If you delete this category, you will automatically delete all titles under this category. Are you sure you want to delete this category and all related titles?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet program as &quot;CSV UTF-8&quot; and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 MB, more than Lendwise reads at once; split it into smaller files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quote opened on line %1 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record on line %1 holds more than %2 characters, far more than any row of a library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has a quote inside a field that is not quoted, or text after a closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::desk</name>
    <message>
        <source>%1: %2 out, %3 overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 has overdue titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 has reached the limit of %2 titles out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is neither a title nor a person on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is both the barcode of the title &quot;%2&quot; and the card code of %3; change one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the borrower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the borrower&apos;s card first: no borrower is chosen for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is no longer on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already out to %2, due %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out to %2, due %3; choose Return to take it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not lent; the titles window lends it past them after asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is lent to %2, due %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in already; there is nothing to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in; only a title that is out can be renewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is renewed for %2, now due %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to undo at this desk yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed at another desk or in another window since, so it was left as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: &quot;%1&quot; is as it was before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the barcode of both &quot;%2&quot; and &quot;%3&quot;; change one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the card code of both %2 and %3; change one of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message>
        <source>%1 is now first in the queue for this title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now number %2 in the queue for this title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already number %2 in the queue for this title; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has this title out already; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title was changed at another desk since it was shown, so nothing was written. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reservation had already ended at another desk; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reservation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title is set aside for %1 until %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has reserved this title since %2 and is first in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lend it to someone else all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved for %1: put it aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this person now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::labels</name>
    <message>
        <source>The From box needs the first number of the range, a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The To box must hold a whole number from 1 to %1, or nothing for every number from the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The To number (%1) is below the From number (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day the titles were added since must be a date, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::loans</name>
    <message>
        <source>Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation collected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservation expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title was changed at another desk or in another window since it was shown, so nothing was written. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a title that is out can be renewed; this one is in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has reached the limit of titles a person may have out (%2); take one back before lending another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: out %2, due %3 (its loan said out %4, due %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These titles that are out had other dates in their loan than on the title; the loan now has the title&apos;s dates, which the overdue list and the history both show:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These dates could not be read for certain when the database was brought up to date, so they were left as they were. Please correct them in the titles window:

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::mail</name>
    <message>
        <source>The mail server %1 could not be reached (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 did not show a certificate that is valid for that name and signed by a trusted authority, so nothing was sent to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 does not offer STARTTLS, so nothing was sent to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 refused it for now (%2); it can be sent again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server %1 refused it (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the mail server %1 failed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail could not be prepared (libcurl could not start).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no mail server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no sender address for the mails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders were sent: Setup&apos;s sender &quot;%1&quot; is not an e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders were sent: Setup does not say which people field holds the e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 belongs to another user; it must be the user&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by others (mode %2); only its owner may, as after chmod 600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::notices</name>
    <message>
        <source>due soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ready to collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known whether it arrived: the run was cut off while it was under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known whether it arrived: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message>
        <source>You can&apos;t save a blank ID code. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t save a blank last name. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::permissions</name>
    <message>
        <source>This desk&apos;s login has the role %1, which may look up, find and print titles but not lend, take back, renew or reserve them or send reminders; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role %1, which may not add, change or delete titles, people or categories, change the setup, import or restore; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message>
        <source>due-soon reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ready-to-collect notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: due back today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: due back tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This is a reminder that what you borrowed is due back soon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: overdue, please bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you borrowed is past its due date; please bring it back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ready to collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you reserved is back and is kept for you:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no e-mail address on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address of %1, &quot;%2&quot;, is not an address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was stopped before this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another run sent it meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 &lt;%3&gt; (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would send the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not send the %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message>
        <source>The backup %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The backup %1 did not pass its check (%2); it was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup cannot be written over the library %1 itself; choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 could not be kept as %2, so the backup was not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is the library itself, not a backup of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 is damaged (%2). The library was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database server (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is missing its built-in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 was not found. Lendwise keeps its data in lndw32.mdb in the program&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database path %1 is a folder, not a database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is empty; it is not a Lendwise database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a database of the kind Lendwise uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is damaged (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is held by another program. Close that program and start Lendwise again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is a database, but not a Lendwise database: it has no table %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Lendwise needs to write to the file and its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is read-only (its folder cannot be written). Lendwise needs to write to the file and its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no table named %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 in the database has no key column, so its rows cannot be shown or changed here; the file may have been changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no current record to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no addition or edit to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no current record to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first user-defined title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second user-defined title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third user-defined title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first user-defined person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second user-defined person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third user-defined person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth user-defined person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People field label 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People field label 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People field label 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People field label 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles field label 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles field label 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titles field label 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of days till due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of titles a person may have out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of days a reserved title waits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds this title at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds this person at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds this category at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds this setup record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds this record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record is no longer on file; it may have been deleted in another window. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This person was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setup record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 is empty, which it may not be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: its %4 is not in the table %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>parts of it can no longer be read as they were written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing to a damaged file, so that no change is built on the damage: restore the file from a backup, then start Lendwise again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 holds rows that break the store&apos;s rules: %2. They are shown as they are and can be put right by editing them; the rest of the library can be used as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The category with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The title with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The person with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The settings row with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The loan with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The renewal with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The reservation with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The reminder with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The repaired loan with %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row of %1 with %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s table %1 has a column %2 that the server&apos;s tables do not have, so it cannot be copied without losing it. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be copied: %2 Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 and %2 to %3; every table on the server has as many rows as in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 has %2 rows in the file but %3 on the server after copying. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds tables of version %2, but this Lendwise copies files of version %3 to a server. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server database (%1) already holds tables; Lendwise copies a library only into an empty database. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 needs an upgrade, but its copy %2 could not be written (%3); nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4); it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4), and the engine could not yet undo what it had begun to write: the file %1-journal beside it holds what undoes it. Keep the two files together (never copy, send or delete one without the other), free some space on the disk and start Lendwise again, which finishes undoing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 was written by a newer Lendwise (data version %2); this program reads data versions up to %3. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again on the next action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to connect to the database server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) asks for a password and none was found; put it in the file .pgpass of this desk&apos;s user. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) refused the connection: %2. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2 port %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database %1 on host %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database %1 on host %2 port %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk holds the records this needs at the moment, so nothing was saved; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another desk was changing the same records at the same moment, so nothing was saved. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) has run out of room or resources, so nothing was saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) refused the statement: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text holds a NUL character, which the database server (%1) cannot keep. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier step failed, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost while saving, so whether the save reached it is not known; look at the record again before saving it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told apart. Restore the file from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost the link of its %3 to the table %4 that carries a new description and a deletion on to the rows. Restore the file from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has a column %3 that must always be filled in; this Lendwise does not know that column and could not add a row. Open the file with the program that added the column, or restore a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 holds the %2 &quot;%3&quot;, which Lendwise did not make; Lendwise opens no file with triggers, views or indexes of another program&apos;s, which could change rows behind its saves. Remove the %2 with the program that added it, or restore a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; in the database file %3 is not as Lendwise made it: its text was changed, so it could change rows behind the program&apos;s saves. Restore the file from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made again: %4 Restore the file from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 has no table %2, which this Lendwise needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language the lists can sort by; give one such as de-DE or sv-SE. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) holds no library yet; copy one there with lendwise --copy-to. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) holds tables that are not a Lendwise library. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library on the database server (%1) was made by a newer Lendwise (version %2); this program reads up to version %3. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is missing its built-in server tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine on this computer cannot keep the titles of a category in step with it. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 could not be switched to a rollback journal. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot hold control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is already on file. Each category description can be used only once, whatever its letter case. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file; it may have been deleted in the Categories window. Choose a category from the list. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode &quot;%1&quot; is already on another title; each barcode can be on one title only. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card code &quot;%1&quot; is already on another person; each card code can be on one person only. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be filled in: the table %2 in the database does not take a row without it, and this window does not fill it in. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no table %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no column %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another file while Lendwise was running, so nothing was saved. Close Lendwise and start it again to work with the file now there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. Put the file back in its place (or restore it from a backup), then start Lendwise again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be read or written. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be read or written: %1. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule in the database file that Lendwise did not make refused the change, so nothing was saved; another program has changed the file. Restore it from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This title is already checked out; it may have been lent at another desk. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved. Free some space on the disk and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is in use by another program, so nothing was saved. Try again when that program has finished with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is read-only, so nothing was saved. Ask for write permission on the file and its folder, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is damaged or is not a Lendwise database (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_reader, which may look up, find and print but not change the library, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) does not allow this desk&apos;s login to do this: %2. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library file sorts its lists in the language of each desk; it records none. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library on the database server (%1) needs an upgrade that only the login owning its tables may make; open it once with that login. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it did not connect; connect by the name the certificate gives. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desk cannot check the certificate of the database server (%1): the file of the authorities it trusts, %2, cannot be read; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named by sslrootcert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate that no authority this desk trusts has signed, or one that is out of date, so it did not connect; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) offers no encrypted connection, which this desk&apos;s address asks for (sslmode), so it did not connect. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the whole library before it is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the dates of the titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing a loan for every title that is out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing the library to data version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping a copy of the library as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting the titles for this language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting the people for this language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting the categories for this language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server (%1) stopped taking the rows, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another copy of Lendwise while this one opened it. Start Lendwise again to work with the file now there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::store::ChangeFeed</name>
    <message>
        <source>The server cannot be reached; trying again in %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::titles</name>
    <message>
        <source>You don&apos;t have any categories on file. Before you add any titles, you must have at least one category on file. Each title must be assigned to a category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a category for the new title first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t save a title under blank category. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t save a blank title. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <extracomment>A title&apos;s status: on the shelf.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>A title&apos;s status: lent to someone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::transfer</name>
    <message>
        <source>the title&apos;s category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third title field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the status, In or Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the borrower&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the borrower&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title&apos;s barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the person&apos;s number, when it is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fourth person field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the person&apos;s card code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe; only a file can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into smaller files and import each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has %2 fields, but the heading line has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a category for the new title first: &quot;%1&quot; stands for every category and holds no title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status &quot;%1&quot; is neither In nor Out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title that is out needs the name of its borrower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title that is in has no borrower; leave the borrower empty or make the status Out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date out &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date due &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The borrower &quot;%1&quot; is not on file; import the people first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one person named &quot;%1&quot; is on file; give the borrower&apos;s number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 changed after its preview was shown, so nothing was imported; import it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same title is already on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same person is already on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same title is on line %1 already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same person is on line %1 already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has no column &quot;%2&quot;. Its first line must name the columns: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is empty: it has not even a heading line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
