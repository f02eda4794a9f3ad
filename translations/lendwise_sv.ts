<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[alternativ]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Visa </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mapp</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skapa en ny mapp</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå bakåt</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå framåt</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå till överordnad mapp</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt till listvy</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt till detaljvy</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Senaste platser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidopanel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista över platser och bokmärken</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papper</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Sidlayout</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Omvänt stående</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Omvänt liggande</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>övre marginal</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>nedre marginal</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>vänster marginal</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>höger marginal</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Sidordning:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Sidor per ark:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkter (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Tum (in)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Skriv till fil (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokal fil</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Skriv PDF-fil</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Alternativ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Alternativ &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alla sidor</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Udda sidor</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Jämna sidor</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportera till PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Anpassa till bredden</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Visa en sida</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Visa uppslag</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Visa översikt över alla sidor</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Sista sidan</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Skrivaregenskaper</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Jobbalternativ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies:</source>
        <translation>Kopior:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuell sida</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd ordning</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dubbelsidig utskrift</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Bindning längs långsidan</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Bindning längs kortsidan</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Sidurval:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Utskriftsinställningar</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Egenskaper</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Utdata&amp;fil:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
</context>
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
        <translation>Den här rutan tar inte emot styrtecken (osynliga koder som NUL, radbrytning eller riktningsmarkering, som kan följa med när man klistrar in från ett annat program). Ingenting klistrades in, och rutan behåller det den innehöll.</translation>
    </message>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation>Den här rutan rymmer högst %1 tecken; med det inklistrade skulle den få %2. Ingenting klistrades in, och rutan behåller det den innehöll.</translation>
    </message>
</context>
<context>
    <name>lw::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Open the library in the file PATH instead of the usual one.</source>
        <translation>Öppna biblioteket i filen SÖKVÄG i stället för det vanliga.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>SÖKVÄG</translation>
    </message>
    <message>
        <source>Copy the library to the empty server database URI (postgresql://host/database) and exit.</source>
        <translation>Kopiera biblioteket till den tomma serverdatabasen URI (postgresql://värd/databas) och avsluta.</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Runs a small office lending library.</source>
        <translation>Sköter ett litet utlåningsbibliotek på kontoret.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>okänt alternativ &apos;%1%2&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2 (%1 --help lists the options).</source>
        <translation>%1: %2 (%1 --help visar alternativen).</translation>
    </message>
</context>
<context>
    <name>lw::DeskModel</name>
    <message>
        <source>Lent</source>
        <translation>Utlånad</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Återlämnad</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Förnyad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
</context>
<context>
    <name>lw::DesktopSecrets</name>
    <message>
        <source>The desktop&apos;s secret store holds no password for %1; type it in Setup.</source>
        <translation>Skrivbordets nyckelring har inget lösenord för %1; skriv in det under Inställningar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be read (%1).</source>
        <translation>Skrivbordets nyckelring kunde inte läsas (%1).</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store (%1).</source>
        <translation>Lösenordet kunde inte sparas i skrivbordets nyckelring (%1).</translation>
    </message>
</context>
<context>
    <name>lw::FrmCat</name>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another catetory.</source>
        <translation>Du lägger redan till eller ändrar en post. Du måste spara eller avbryta den aktuella posten innan du kan lägga till en ny kategori.</translation>
    </message>
    <message>
        <source>You are already adding or editing a category. You must save or cancel the current before you can use this command.</source>
        <translation>Du lägger redan till eller ändrar en kategori. Du måste spara eller avbryta den innan du kan använda det här kommandot.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no category records, you click ADD to create one.</source>
        <translation>Ingen post är vald. För att ändra en befintlig post klickar du först på den i listan för att välja den. Sedan kan du ändra den. Om det inte finns några kategorier klickar du på LÄGG TILL för att skapa en.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the categories table.</source>
        <translation>Det finns inget att spara. Du håller inte på att lägga till eller ändra i kategoritabellen.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current category record.</source>
        <translation>Du håller på att ändra. Du kan inte ta bort en post förrän du har sparat eller avbrutit ändringarna i den aktuella kategorin.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Ingen aktuell post</translation>
    </message>
    <message>
        <source>To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. </source>
        <translation>För att lägga till en kategori klickar du på LÄGG TILL, skriver beskrivningen och klickar på SPARA. För att ändra klickar du på kategorin i listan, klickar på ÄNDRA, gör ändringen och klickar på SPARA. Ändrad stavning m.m. förs automatiskt över till titeltabellen. Varning: om du tar bort en kategori tas alla titlar i den kategorin också bort automatiskt. </translation>
    </message>
    <message>
        <source>  Categories </source>
        <translation>  Kategorier </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Kategoribeskrivning</translation>
    </message>
    <message>
        <source> Loan days (blank: setup period)</source>
        <translation> Lånedagar (tomt: inställd period)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Lendwise categories.pdf</source>
        <translation>Lendwise kategorier.pdf</translation>
    </message>
    <message>
        <source>The rename was cancelled; the category and its titles are as they were.</source>
        <translation>Namnbytet avbröts; kategorin och dess titlar är som de var.</translation>
    </message>
    <message>
        <source>The deletion was cancelled; the category and its titles are as they were.</source>
        <translation>Borttagningen avbröts; kategorin och dess titlar är som de var.</translation>
    </message>
    <message>
        <source>Giving the titles the new description...</source>
        <translation>Titlarna får den nya beskrivningen...</translation>
    </message>
    <message>
        <source>Deleting the category and its titles...</source>
        <translation>Kategorin och dess titlar tas bort...</translation>
    </message>
    <message>
        <source>CatDesc</source>
        <extracomment>The heading of the list of categories: a category&apos;s name.</extracomment>
        <translation>Kategori</translation>
    </message>
</context>
<context>
    <name>lw::FrmDef</name>
    <message>
        <source>  Setup</source>
        <translation>  Inställningar</translation>
    </message>
    <message>
        <source> Field-%1</source>
        <translation> Fält-%1</translation>
    </message>
    <message>
        <source>People (User-Defined Fields)</source>
        <translation>Personer (egna fält)</translation>
    </message>
    <message>
        <source>People field %1</source>
        <translation>Personfält %1</translation>
    </message>
    <message>
        <source>People field %1 label</source>
        <translation>Etikett för personfält %1</translation>
    </message>
    <message>
        <source>Titles (User-Defined Fields)</source>
        <translation>Titlar (egna fält)</translation>
    </message>
    <message>
        <source>Title field %1</source>
        <translation>Titelfält %1</translation>
    </message>
    <message>
        <source>Title field %1 label</source>
        <translation>Etikett för titelfält %1</translation>
    </message>
    <message>
        <source># Days Till Due</source>
        <translation>Lånetid i dagar</translation>
    </message>
    <message>
        <source> # Days</source>
        <translation> Antal dagar</translation>
    </message>
    <message>
        <source>The default due date on titles will  be set for the date checked out + the above number of days. </source>
        <translation>Förfallodatum för titlar sätts till utlåningsdagen + antalet dagar ovan. </translation>
    </message>
    <message>
        <source> Titles a person may have out</source>
        <translation> Titlar en person får låna</translation>
    </message>
    <message>
        <source>Blank: no limit.</source>
        <translation>Tomt: ingen gräns.</translation>
    </message>
    <message>
        <source>Days a reserved title waits</source>
        <translation>Dagar en reserverad titel väntar</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Företagsuppgifter</translation>
    </message>
    <message>
        <source> Company Name</source>
        <translation> Företagsnamn</translation>
    </message>
    <message>
        <source> Address-1</source>
        <translation> Adress 1</translation>
    </message>
    <message>
        <source> Address-2</source>
        <translation> Adress 2</translation>
    </message>
    <message>
        <source> Address-3</source>
        <translation> Adress 3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You must click on EDIT to enter information on this screen and SAVE to make sure the information is saved in the database. Click on CANCEL/EXIT to drop what you typed, or, when you are not editing, to leave this screen.</source>
        <translation>Du måste klicka på ÄNDRA för att skriva in uppgifter i det här fönstret och på SPARA för att de ska sparas i databasen. Klicka på AVBRYT för att kasta det du skrivit eller, när du inte ändrar, för att lämna fönstret.</translation>
    </message>
    <message>
        <source>The database has no settings row, so the setup cannot be edited. Nothing was changed.</source>
        <translation>Databasen har ingen inställningsrad, så inställningarna kan inte ändras. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The number of days till due can be at most %1; this one is %2. Please type a smaller number of days.</source>
        <translation>Lånetiden kan vara högst %1 dagar; den här är %2. Skriv ett mindre antal dagar.</translation>
    </message>
    <message>
        <source>The settings were saved; the library that holds them is %1.</source>
        <translation>Inställningarna sparades; biblioteket som har dem är %1.</translation>
    </message>
    <message>
        <source>Reminders by E-mail</source>
        <translation>Påminnelser via e-post</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>kept in the desktop&apos;s secret store</source>
        <translation>i skrivbordets nyckelring</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>Field-%1</source>
        <translation>Fält-%1</translation>
    </message>
    <message>
        <source> Mail server</source>
        <translation> E-postserver</translation>
    </message>
    <message>
        <source> Port</source>
        <translation> Port</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Säkerhet</translation>
    </message>
    <message>
        <source> User</source>
        <translation> Användare</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Lösenord</translation>
    </message>
    <message>
        <source> Sender</source>
        <translation> Avsändare</translation>
    </message>
    <message>
        <source> Address in</source>
        <translation> Adress i</translation>
    </message>
    <message>
        <source> Days before due</source>
        <translation> Dagar före förfallodag</translation>
    </message>
    <message>
        <source>The mail server&apos;s port can be at most 65535; this one is %1.</source>
        <translation>E-postserverns port kan vara högst 65535; den här är %1.</translation>
    </message>
    <message>
        <source>The sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>Avsändaren &quot;%1&quot; är inte en e-postadress.</translation>
    </message>
    <message>
        <source>The language every desk&apos;s lists sort in. A library file sorts in each desk&apos;s own language instead.</source>
        <translation>Språket som alla diskars listor sorteras efter. En biblioteksfil sorterar i stället efter varje disks eget språk.</translation>
    </message>
    <message>
        <source> Lists sort in</source>
        <translation> Listor sorteras på</translation>
    </message>
</context>
<context>
    <name>lw::FrmDesk</name>
    <message>
        <source>Desk</source>
        <translation>Lånedisk</translation>
    </message>
    <message>
        <source> Scan</source>
        <translation> Skanna</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Scan or type a person&apos;s card or a title&apos;s code, then Enter.</source>
        <translation>Skanna eller skriv en persons lånekort eller en titels kod och tryck sedan Enter.</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Låna ut</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Återlämna</translation>
    </message>
    <message>
        <source>Re&amp;new</source>
        <translation>&amp;Förnya</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Låntagare</translation>
    </message>
    <message>
        <source>What the last scan did</source>
        <translation>Vad den senaste skanningen gjorde</translation>
    </message>
    <message>
        <source>This sitting&apos;s transactions</source>
        <translation>Transaktioner under det här passet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Nästa person</translation>
    </message>
    <message>
        <source>Ready for the next person.</source>
        <translation>Redo för nästa person.</translation>
    </message>
    <message>
        <source>No scan for two minutes, so the borrower was cleared.</source>
        <translation>Ingen skanning på två minuter, så låntagaren rensades.</translation>
    </message>
    <message>
        <source>No borrower: scan a person&apos;s card.</source>
        <translation>Ingen låntagare: skanna en persons lånekort.</translation>
    </message>
    <message>
        <source>Newest first; a click on a heading sorts by it.</source>
        <translation>Nyaste först; ett klick på en rubrik sorterar efter den.</translation>
    </message>
</context>
<context>
    <name>lw::FrmFind</name>
    <message>
        <source>  Find Titles</source>
        <translation>  Sök titlar</translation>
    </message>
    <message>
        <source>  Find People</source>
        <translation>  Sök personer</translation>
    </message>
    <message>
        <source>Find titles whose title, category, cost, user fields or borrower contain:</source>
        <translation>Sök titlar vars titel, kategori, kostnad, egna fält eller låntagare innehåller:</translation>
    </message>
    <message>
        <source>Find people whose names or user fields contain:</source>
        <translation>Sök personer vars namn eller egna fält innehåller:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Hittade</translation>
    </message>
    <message>
        <source>The first %1 found are shown; type more to narrow the list.</source>
        <translation>De första %L1 träffarna visas; skriv mer för att begränsa listan.</translation>
    </message>
    <message numerus="yes">
        <source>%n found.</source>
        <translation>
            <numerusform>%Ln träff.</numerusform>
            <numerusform>%Ln träffar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation>Sök på valfri del av texterna (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Click once on any of the topics in the topics list to read the corresponding help text. The print button prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.</source>
        <translation>Klicka en gång på ett av ämnena i ämneslistan för att läsa hjälptexten om det. Knappen Skriv ut skriver ut hjälptexten som visas. Klicka på Stäng för att lämna fönstret.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Hjälp</translation>
    </message>
    <message>
        <source>  Topics</source>
        <translation>  Ämnen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hjälptext</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Lendwise help.pdf</source>
        <translation>Lendwise hjälp.pdf</translation>
    </message>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
        <translation>Kategorier är de stora indelningarna av dina titlar: medietyper, som böcker, band och videor, eller ämnesområden, som ekonomi, marknadsföring och datorer. Varje titel hör till exakt en kategori. En kategori namnges med en beskrivning på upp till 25 tecken, och ingen beskrivning får förekomma två gånger. För att lägga till en kategori klickar du på Lägg till, skriver beskrivningen och klickar på Spara. För att rätta en beskrivning klickar du på kategorin i listan, klickar på Ändra, gör ändringen och klickar på Spara; alla titlar i kategorin får då den nya beskrivningen. För att ta bort en kategori klickar du på den i listan och klickar på Ta bort. När en kategori tas bort tas också alla titlar i den bort, så programmet varnar dig först och tar inte bort något om du inte bekräftar. Medan du lägger till eller ändrar kastar Avbryt den ändring du inte har sparat; annars stänger den fönstret. Skriv ut skriver ut listan över kategorier. Den särskilda kategorin &quot;All Categories&quot; låter dig bläddra bland titlarna i fönstret Titlar utan hänsyn till kategori. Den kan inte ändras. Du kan ta bort den efter en andra fråga, men då förlorar du det sättet att bläddra tills du lägger till kategorin igen med exakt den beskrivningen.</translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person. A person who has reservations is deleted only after a question that says how many; their reservations are cancelled and the next in each queue moves up.</source>
        <translation>Programmet har en lista över personer, låntagarna, så att det alltid vet vem som har lånat vilken titel. Varje person behöver ett förnamn och ett efternamn på upp till 15 tecken vardera. Fyra fält till är frivilliga och fria att använda, till exempel för avdelning, kontor eller telefonnummer; vart och ett rymmer upp till 50 tecken, och deras etiketter ställs in i fönstret Inställningar. För att lägga till en person klickar du på Lägg till, skriver namnen och eventuella andra uppgifter och klickar på Spara. För att ändra en person klickar du på namnet i listan, klickar på Ändra, gör ändringarna och klickar på Spara. Medan du lägger till eller ändrar kastar Avbryt det du inte har sparat; annars stänger den fönstret. För att ta bort en person klickar du på namnet i listan och klickar på Ta bort. En person som fortfarande har titlar utlånade kan inte tas bort: återlämna först de titlarna och ta sedan bort personen. En person som har reservationer tas bort först efter en fråga som säger hur många; reservationerna avbokas och nästa i varje kö flyttas fram.</translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out. To reserve a title that is out, select it, pick the person and click Reserve (see the topic Reservations).</source>
        <translation>Titlar är det som biblioteket lånar ut: böcker, band, utrustning eller vilken annan tillgång du vill hålla reda på. Varje titel har tre fasta fält, kategori, titel eller beskrivning och kostnad, och tre egna fält vars etiketter ställs in i fönstret Inställningar. Innan du lägger till en titel väljer du dess kategori i kategorilistan ovanför titellistan; Lägg till fyller i den kategorin. En kategori som skrivs in i kategorifältet kontrolleras mot de registrerade kategorierna och avvisas om den inte är en av dem. För att låna ut en titel väljer du den, väljer låntagaren i personlistan under fältet för förfallodatum och klickar på Låna ut: låntagarens namn fylls i, statusen blir Utlånad, utlåningsdatum blir i dag och förfallodatum blir i dag plus det antal dagar som är inställt i fönstret Inställningar. Båda datumen kan skrivas över medan du ändrar titeln, och Spara sparar dem. En utlånad titel kan lånas ut direkt till en annan person utan att först återlämnas. För att återlämna en titel väljer du den och klickar på Återlämna: låntagaren och båda datumen rensas och statusen blir Inne. Alternativen Alla, Inne och Utlånade begränsar titellistan till alla titlar, till titlarna som är inne eller till titlarna som är utlånade. För att reservera en utlånad titel väljer du den, väljer personen och klickar på Reservera (se ämnet Reservationer).</translation>
    </message>
    <message>
        <source>The Labels window, from Labels and Cards in the File menu, prints barcode labels for the titles and borrower cards for the people, for the scanner at the desk. Choose Title labels or Borrower cards, then which: the titles of one category, the titles added since the day typed beside it (that day included; titles added before the program kept that day have none), the numbers from one to another (leave To empty for every number from the first, such as the titles added since the last labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the place of its first free label in First free label, counted along the rows from 1 at the top left. A title&apos;s label shows the company name, the title (shortened where it is too long), its category, and a Code 128 barcode with the code under it; a card shows the company name, the person&apos;s name and the barcode. The code is the title&apos;s barcode or the person&apos;s card code, or, where there is none, T or P followed by the number. Preview shows the pages first; Print sends them to the printer, or offers a PDF file when there is none. Print at the printer&apos;s actual size, not fitted to the page, so that the labels meet the sheet.</source>
        <translation>Fönstret Etiketter, från Etiketter och lånekort i menyn Arkiv, skriver ut streckkodsetiketter för titlarna och lånekort för personerna, för skannern vid lånedisken. Välj Titeletiketter eller Lånekort och sedan vilka: titlarna i en kategori, titlarna som lagts till sedan dagen som skrivs bredvid (den dagen medräknad; titlar som lades till innan programmet sparade den dagen har ingen), numren från ett till ett annat (lämna Till tomt för alla nummer från det första, till exempel titlarna som lagts till sedan etiketter senast skrevs ut) eller alla. Välj ark: A4 med 3 gånger 8 etiketter på 70 gånger 37 mm, A4 med 3 gånger 7 etiketter på 70 gånger 42,3 mm, US Letter med 3 gånger 10 etiketter på 2,625 gånger 1 tum, eller en rulle med etiketter på 62 gånger 29 mm för en etikettskrivare. På ett ark som redan delvis har använts skriver du platsen för dess första lediga etikett i Första lediga etikett, räknat längs raderna från 1 uppe till vänster. En titels etikett visar företagsnamnet, titeln (förkortad där den är för lång), dess kategori och en Code 128-streckkod med koden under; ett lånekort visar företagsnamnet, personens namn och streckkoden. Koden är titelns streckkod eller personens kortkod, eller, där sådan saknas, T eller P följt av numret. Förhandsvy visar sidorna först; Skriv ut skickar dem till skrivaren, eller erbjuder en PDF-fil när det inte finns någon. Skriv ut i skrivarens verkliga storlek, inte anpassat till sidan, så att etiketterna hamnar rätt på arket.</translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days, and how many days a reserved title that came back waits for the person it is set aside for (left empty, a week). Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. Save ends with a notice that names the library the settings were saved in; the titles and people windows that are open show the new labels and number of days at once.</source>
        <translation>Fönstret Inställningar innehåller inställningarna för hela programmet. Där namnger du de egna fälten: fyra etiketter för personernas fält och tre etiketter för titlarnas fält, varje etikett upp till 9 tecken lång. Där ställer du också in standardantalet dagar mellan utlåningen av en titel och dess förfallodatum: vid varje utlåning sätts förfallodatum till utlåningsdagen plus detta antal dagar, och hur många dagar en reserverad titel som har kommit tillbaka väntar på personen den är undanlagd för (tomt betyder en vecka). Sist kommer företagsnamnet och företagets adress på tre rader. Klicka på Ändra, gör dina ändringar och klicka på Spara för att spara dem; Avbryt kastar ändringar du inte har sparat, eller stänger fönstret när du inte ändrar. Spara avslutas med ett meddelande som namnger biblioteket där inställningarna sparades; de fönster för titlar och personer som är öppna visar genast de nya etiketterna och antalet dagar.</translation>
    </message>
    <message>
        <source>Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program&apos;s own folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, people and categories leave behind. The tables of the database must not be changed in any way, neither their names nor their columns nor their rules: the program relies on them and could no longer work with a changed file. Close Lendwise before you open the file in the shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put the copy back if something goes wrong.</source>
        <translation>Allt som Lendwise sparar finns i en databasfil, lndw32.mdb, i programmets egen mapp. Det är en SQLite 3-databasfil, som standardskalet sqlite3 kan öppna direkt. I skalet kontrollerar kommandot PRAGMA integrity_check; filen och svarar ok när den är felfri, och kommandot VACUUM; packar filen och ger tillbaka utrymmet som borttagna titlar, personer och kategorier lämnar efter sig. Databasens tabeller får inte ändras på något sätt, varken deras namn, kolumner eller regler: programmet är beroende av dem och skulle inte längre kunna arbeta med en ändrad fil. Stäng Lendwise innan du öppnar filen i skalet, och gör alltid en säkerhetskopia av lndw32.mdb före ett sådant steg, så att du kan lägga tillbaka kopian om något går fel.</translation>
    </message>
    <message>
        <source>This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept its data in three random-access files, one for the people, one for the titles and one for the categories, and it grew slow once the library held many titles. This version keeps all of its data in one database file instead (see the topic Database). Data of the earlier version is not taken over: its titles, categories and people are entered again in this version.</source>
        <translation>Det här är 32-bitarsversionen av Lendwise, version 2.00. En tidigare version av programmet sparade sina data i tre filer med direktåtkomst, en för personerna, en för titlarna och en för kategorierna, och den blev långsam när biblioteket hade många titlar. Den här versionen sparar i stället alla sina data i en databasfil (se ämnet Databas). Data från den tidigare versionen tas inte över: dess titlar, kategorier och personer matas in på nytt i den här versionen.</translation>
    </message>
    <message>
        <source>The Overdue window, from the File menu or the Overdue button of the Titles window, lists who has what: by default every title that is out past its due date, or, as chosen in Show, the titles due within 7 days or every title that is out. Each row tells who has it, the title, its category, when it went out, when it is due and the days: how many it is late, or, negative, how many are left. A click on a heading sorts the list by that column. A double click on a row opens that title in the Titles window, where it can be checked in or renewed. Print and Preview print the list as shown, as a table with one line per loan; Reminders prints one page for each borrower of the list, with your company&apos;s name and address from the Setup window and each of that borrower&apos;s titles with its due date, ready to be handed or sent to them; under the borrower&apos;s name it carries each of the four people fields that has a label in the Setup window (a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.</source>
        <translation>Fönstret Försenade, från menyn Arkiv eller knappen Försenade i fönstret Titlar, visar vem som har vad: som standard varje titel som är utlånad efter sitt förfallodatum, eller, enligt valet under Visa, titlarna som förfaller inom 7 dagar eller varje utlånad titel. Varje rad visar vem som har titeln, titeln, dess kategori, när den lånades ut, när den förfaller och dagarna: hur många den är försenad eller, som negativt tal, hur många som är kvar. Ett klick på en rubrik sorterar listan efter den kolumnen. Ett dubbelklick på en rad öppnar titeln i fönstret Titlar, där den kan återlämnas eller förnyas. Skriv ut och Förhandsvy skriver ut listan som den visas, som en tabell med en rad per lån; Påminnelser skriver ut en sida för varje låntagare i listan, med företagets namn och adress från fönstret Inställningar och var och en av låntagarens titlar med förfallodatum, redo att lämnas eller skickas till dem; under låntagarens namn står vart och ett av de fyra personfälten som har en etikett i fönstret Inställningar (en avdelning, ett rum), så att en kollega kan dela ut den. Stäng stänger fönstret. Listan läses på nytt varje gång fönstret öppnas.</translation>
    </message>
    <message>
        <source>Every loan is kept after the title has come back, so the program can tell who had a title and when. The History button of the Titles window lists the loans of the current title: when it went out, when it was due, when it came back and who had it. The History button of the People window lists the loans of the current person in the same way, with the titles they borrowed. A loan of a title or a person deleted since keeps the names it was made with. The reservations stand among the loans: the day each was placed, the day the title was set aside with the last day it waited, and the day it was collected, cancelled or expired. Close closes the window.</source>
        <translation>Varje lån sparas efter att titeln har kommit tillbaka, så att programmet kan visa vem som hade en titel och när. Knappen Historik i fönstret Titlar visar lånen av den aktuella titeln: när den lånades ut, när den skulle tillbaka, när den kom tillbaka och vem som hade den. Knappen Historik i fönstret Personer visar på samma sätt lånen för den aktuella personen, med titlarna hon eller han lånade. Ett lån av en titel eller person som sedan tagits bort behåller de namn det gjordes med. Reservationerna står bland lånen: dagen varje reservation gjordes, dagen titeln lades undan med den sista dagen den väntade, och dagen den hämtades, avbokades eller gick ut. Stäng stänger fönstret.</translation>
    </message>
    <message>
        <source>A title that is out can be reserved: select it in the Titles window, pick the person in the people list and click Reserve, and the person joins the end of the title&apos;s queue. A title that is in with nobody waiting for it is simply checked out to the person instead, and the program says so. When a title with a queue is checked in, the program tells you whom to put it aside for; it waits for that person for the number of days set in the Setup window (a week when it is left empty), and then for the next in the queue. Checking it out to that person ends the reservation; checking it out to anyone else asks you first, naming the person and the day, and the person keeps the first place in the queue. Deleting a title cancels its reservations, and a person with reservations is deleted only after a question that says how many. The Reservations window, from the File menu or the Reservations button of the Titles window (then for that title only), lists the reservations waiting, those ready to collect, or all that are open, with each one&apos;s place in its queue. Cancel reservation cancels the one selected; Print and Preview print the list, followed by a ready-to-collect slip for each title set aside, with the person&apos;s name and the people fields set up in the Setup window.</source>
        <translation>En utlånad titel kan reserveras: välj den i fönstret Titlar, välj personen i personlistan och klicka på Reservera, så ställs personen sist i titelns kö. En titel som är inne och som ingen väntar på lånas i stället ut direkt till personen, och programmet säger det. När en titel med kö återlämnas säger programmet vem du ska lägga undan den för; den väntar på den personen det antal dagar som är inställt i fönstret Inställningar (en vecka när fältet är tomt), och därefter på nästa i kön. Att låna ut den till den personen avslutar reservationen; att låna ut den till någon annan frågar dig först, med personens namn och dagen, och personen behåller första platsen i kön. Att ta bort en titel avbokar dess reservationer, och en person med reservationer tas bort först efter en fråga som säger hur många. Fönstret Reservationer, från menyn Arkiv eller knappen Reservationer i fönstret Titlar (då bara för den titeln), visar reservationerna som väntar, de som kan hämtas, eller alla som är öppna, med varjes plats i sin kö. Avboka reservation avbokar den valda; Skriv ut och Förhandsvy skriver ut listan, följd av en avhämtningslapp för varje undanlagd titel, med personens namn och de personfält som är inställda i fönstret Inställningar.</translation>
    </message>
    <message>
        <source>The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a text. Type a few letters: the list shows at once every title whose title, category, cost, user fields or borrower holds them anywhere, or every person whose names or user fields hold them, without regard to letter case or accents. The Down key moves from the box into the list. A double click or Enter on a row makes that title or person the current one of its window. When very many rows match, the first of them are shown and the window says so: type more to narrow the list.</source>
        <translation>Knappen Sök i fönstren Titlar och Personer, eller Ctrl+F, öppnar en sökning på valfri del av en text. Skriv några bokstäver: listan visar genast varje titel vars titel, kategori, kostnad, egna fält eller låntagare innehåller dem var som helst, eller varje person vars namn eller egna fält innehåller dem, utan hänsyn till stora och små bokstäver eller accenter. Nedåtpilen flyttar från rutan till listan. Ett dubbelklick eller Enter på en rad gör den titeln eller personen till den aktuella i sitt fönster. När väldigt många rader matchar visas de första av dem och fönstret säger det: skriv mer för att begränsa listan.</translation>
    </message>
    <message>
        <source>The Statistics window, from the File menu, shows the library at a glance: a chart of the loans of each month with those that came back late, a chart of the titles of the largest categories split into those in, out and overdue, and the ten most lent titles and most active borrowers. The period chosen at the bottom (the last 12 months, this year, last year or everything) sets which loans are counted. Refresh reads the figures again, Print and Preview put them on paper, and Save writes the charts to a picture or a PDF file.</source>
        <translation>Fönstret Statistik, från menyn Arkiv, visar biblioteket i korthet: ett diagram över varje månads lån med dem som kom tillbaka för sent, ett diagram över titlarna i de största kategorierna uppdelade i inne, utlånade och försenade, och de tio mest utlånade titlarna och de mest aktiva låntagarna. Perioden som väljs längst ned (de senaste 12 månaderna, i år, förra året eller allt) avgör vilka lån som räknas. Uppdatera läser siffrorna på nytt, Skriv ut och Förhandsvy sätter dem på papper, och Spara skriver diagrammen till en bild eller en PDF-fil.</translation>
    </message>
    <message>
        <source>Export in the File menu writes the titles or the people to a comma-separated file that a spreadsheet program opens, with accents kept and dates written as year-month-day. Import reads such a file back: a preview shows the first rows and what each column becomes, and then every row is added or none is. A row that cannot be added is listed with its line and the reason, and nothing of the file is added until every row is right. Import the people before the titles, so that a title that is out finds its borrower.</source>
        <translation>Exportera i menyn Arkiv skriver titlarna eller personerna till en kommaseparerad fil som ett kalkylprogram kan öppna, med accenter bevarade och datum skrivna som år-månad-dag. Importera läser tillbaka en sådan fil: en förhandsvisning visar de första raderna och vad varje kolumn blir, och sedan läggs antingen varje rad till eller ingen. En rad som inte kan läggas till visas med sin rad och orsaken, och ingenting i filen läggs till förrän varje rad är rätt. Importera personerna före titlarna, så att en utlånad titel hittar sin låntagare.</translation>
    </message>
    <message>
        <source>Backup in the File menu writes a checked copy of the whole library to a file of your choice, while the program goes on working; keep such copies away from the computer. Restore puts a backup in the place of the open library after checking it, and keeps the replaced library beside it under a name that tells the date and time it was replaced, so that nothing is lost by restoring the wrong copy.</source>
        <translation>Säkerhetskopiera i menyn Arkiv skriver en kontrollerad kopia av hela biblioteket till en fil du väljer, medan programmet fortsätter att arbeta; förvara sådana kopior på annat håll än datorn. Återställ sätter en säkerhetskopia i stället för det öppna biblioteket efter att ha kontrollerat den, och behåller det ersatta biblioteket bredvid under ett namn som anger datum och tid då det ersattes, så att ingenting går förlorat om man återställer fel kopia.</translation>
    </message>
    <message>
        <source>The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; everything goes into the one Scan box, which keeps the focus. Scan a person&apos;s card first: they become the borrower, shown with the titles they have out and how many are overdue. Then each title scanned is lent to them at once with the usual loan period and listed in the grid, newest first, with its due date. Choose Return to take titles back, or Renew to make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is read in this order: a title&apos;s Barcode, a person&apos;s Card code (a code that is both is refused until one of them is changed), T and a title&apos;s number, P and a person&apos;s number; a number alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the newest transaction, as long as nothing changed the title since. Next person, Escape or two minutes without a scan clear the borrower, so nobody borrows on the last person&apos;s card.</source>
        <translation>Fönstret Lånedisk (menyn Arkiv, eller Ctrl+D i huvudfönstret) lånar ut och tar emot titlar genom att man skannar eller skriver deras koder. En skanner är ett tangentbord som skriver en kod och trycker Enter; allt hamnar i den enda rutan Skanna, som behåller fokus. Skanna först en persons lånekort: personen blir låntagare och visas med de titlar hon eller han har lånat och hur många som är försenade. Sedan lånas varje skannad titel genast ut med den vanliga lånetiden och visas i tabellen, nyaste först, med sitt förfallodatum. Välj Återlämna för att ta emot titlar, eller Förnya för att låta utlånade titlar förfalla på nytt räknat från i dag (Alt+Å, Alt+F, Alt+L för Låna ut). En kod läses i den här ordningen: en titels streckkod, en persons kortkod (en kod som är båda avvisas tills en av dem ändras), T och en titels nummer, P och en persons nummer; ett ensamt nummer är en person så länge ingen är vald och en titel när någon är det. Ingenting avbryter en följd av skanningar: ett avvisande (ingen låntagare ännu, en okänd kod, en titel utlånad till någon annan, låntagaren vid gränsen för titlar som är inställd under Inställningar) är en röd rad och ett pip. Ångra tar tillbaka den senaste transaktionen, så länge ingenting har ändrat titeln sedan dess. Nästa person, Escape eller två minuter utan skanning rensar låntagaren, så att ingen lånar på förra personens kort.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titlar</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioner</translation>
    </message>
    <message>
        <source>Overdue and reminders</source>
        <translation>Försenade lån</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation>Import och export</translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation>Säkerhetskopior</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Lånedisk</translation>
    </message>
</context>
<context>
    <name>lw::FrmHistory</name>
    <message>
        <source>  History </source>
        <translation>  Historik </translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Lån</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Loans of the title: %1</source>
        <translation>Lån av titeln: %1</translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation>Lån av %1</translation>
    </message>
</context>
<context>
    <name>lw::FrmHolds</name>
    <message>
        <source>  Reservations </source>
        <translation>  Reservationer </translation>
    </message>
    <message>
        <source>Reservations of every title</source>
        <translation>Reservationer av alla titlar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kan hämtas</translation>
    </message>
    <message>
        <source>All open</source>
        <translation>Alla öppna</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>Avboka reservation</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Reservations of the title: %1</source>
        <translation>Reservationer av titeln: %1</translation>
    </message>
    <message>
        <source>Please select a reservation to cancel first.</source>
        <translation>Välj först en reservation att avboka.</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 for %2?</source>
        <translation>Avboka reservationen av %1 för %2?</translation>
    </message>
    <message>
        <source>No reservations are listed, so there is nothing to print.</source>
        <translation>Inga reservationer visas, så det finns inget att skriva ut.</translation>
    </message>
    <message>
        <source>Lendwise reservations.pdf</source>
        <translation>Lendwise reservationer.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation>
            <numerusform>%1
innehåller %Ln rad med titlar.</numerusform>
            <numerusform>%1
innehåller %Ln rader med titlar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation>
            <numerusform>%1
innehåller %Ln rad med personer.</numerusform>
            <numerusform>%1
innehåller %Ln rader med personer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation>
            <numerusform>%Ln av dem finns redan i biblioteket.</numerusform>
            <numerusform>%Ln av dem finns redan i biblioteket.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation>
            <numerusform>&amp;Hoppa över den %Ln rad som redan finns i stället för att avvisa hela filen</numerusform>
            <numerusform>&amp;Hoppa över de %Ln rader som redan finns i stället för att avvisa hela filen</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Import titles</source>
        <translation>Importera titlar</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importera personer</translation>
    </message>
    <message>
        <source>Each column&apos;s heading says what it becomes; the rows below are the first of the file.</source>
        <translation>Varje kolumns rubrik visar vad den blir; raderna nedan är filens första rader.</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Filens första rader</translation>
    </message>
</context>
<context>
    <name>lw::FrmJob</name>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
</context>
<context>
    <name>lw::FrmLabels</name>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Title labels</source>
        <translation>&amp;Titeletiketter</translation>
    </message>
    <message>
        <source>Borrower &amp;cards</source>
        <translation>&amp;Lånekort</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Vilka</translation>
    </message>
    <message>
        <source>The titles of the cate&amp;gory</source>
        <translation>Titlarna i &amp;kategorin</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>The titles added &amp;since</source>
        <translation>Titlarna tillagda &amp;sedan</translation>
    </message>
    <message>
        <source>Added since</source>
        <translation>Tillagda sedan</translation>
    </message>
    <message>
        <source>The day the titles were added from, that day included.</source>
        <translation>Dagen från vilken titlarna lades till, den dagen medräknad.</translation>
    </message>
    <message>
        <source>The &amp;numbers</source>
        <translation>&amp;Numren</translation>
    </message>
    <message>
        <source> From</source>
        <translation> Från</translation>
    </message>
    <message>
        <source> To</source>
        <translation> Till</translation>
    </message>
    <message>
        <source>&amp;Every one</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source> Sheet</source>
        <translation> Ark</translation>
    </message>
    <message>
        <source> First free label</source>
        <translation> Första lediga etikett</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Första lediga etikett</translation>
    </message>
    <message>
        <source>On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left.</source>
        <translation>På ett ark som redan delvis har använts: platsen för dess första lediga etikett, räknat längs raderna från 1 uppe till vänster.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>There is no category to print the labels of.</source>
        <translation>Det finns ingen kategori att skriva ut etiketter för.</translation>
    </message>
    <message>
        <source>The first free label must be a number from 1 to %1, its place on this sheet.</source>
        <translation>Första lediga etikett måste vara ett tal från 1 till %1, dess plats på det här arket.</translation>
    </message>
    <message>
        <source>No title is of this choice, so there is no label to print.</source>
        <translation>Ingen titel motsvarar valet, så det finns ingen etikett att skriva ut.</translation>
    </message>
    <message>
        <source>No person is of this choice, so there is no card to print.</source>
        <translation>Ingen person motsvarar valet, så det finns inget lånekort att skriva ut.</translation>
    </message>
    <message>
        <source>Lendwise labels.pdf</source>
        <translation>Lendwise etiketter.pdf</translation>
    </message>
    <message>
        <source>Lendwise cards.pdf</source>
        <translation>Lendwise lånekort.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message>
        <source>Titles</source>
        <translation>Titlar</translation>
    </message>
    <message>
        <source>Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. </source>
        <translation>Klicka här för att hantera de tillgångar (eller titlar) du vill hålla reda på. Låna ut och återlämna dem. </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Click here to maintain the categories under which you want to organize your titles. </source>
        <translation>Klicka här för att sköta kategorierna som du vill ordna dina titlar i. </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Click here to maintain the list of people who check titles out and in. </source>
        <translation>Klicka här för att sköta listan över personer som lånar och återlämnar titlar. </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Click here to set up the program defaults: field labels, the loan period and your company&apos;s details. </source>
        <translation>Klicka här för att ställa in programmets standardvärden: fältetiketter, lånetid och företagets uppgifter. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Click here to review information provided by the programmer on various topics. </source>
        <translation>Klicka här för att läsa information från programmeraren om olika ämnen. </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source> Click here to exit the program. </source>
        <translation> Klicka här för att avsluta programmet. </translation>
    </message>
    <message>
        <source>  Lendwise Database - 32 Bit Version</source>
        <translation>  Lendwise-databas - 32-bitarsversion</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>O&amp;verdue</source>
        <translation>&amp;Försenade</translation>
    </message>
    <message>
        <source>&amp;Labels and Cards</source>
        <translation>Eti&amp;ketter och lånekort</translation>
    </message>
    <message>
        <source>&amp;Desk</source>
        <translation>&amp;Lånedisk</translation>
    </message>
    <message>
        <source>Reserv&amp;ations</source>
        <translation>Reser&amp;vationer</translation>
    </message>
    <message>
        <source>About Lendwise</source>
        <translation>Om Lendwise</translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.</source>
        <translation>Lendwise håller katalogen för ett utlåningsbibliotek på kontoret: titlarna, deras kategorier och personerna som lånar dem, vem som har vad och när det ska lämnas tillbaka.</translation>
    </message>
    <message>
        <source>Proprietary software, licensed to your office for its own use: it may not be copied, sold or passed on without the written permission of its makers. Copyright 2026 Lendwise.</source>
        <translation>Proprietär programvara, licensierad till ditt kontor för eget bruk: den får inte kopieras, säljas eller lämnas vidare utan skriftligt tillstånd från upphovsmännen. Copyright 2026 Lendwise.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>Kommaseparerade filer (*.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Lendwise backups (*.lwb);;All files (*)</source>
        <translation>Lendwise-säkerhetskopior (*.lwb);;Alla filer (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln titel</numerusform>
            <numerusform>%Ln titlar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln person</numerusform>
            <numerusform>%Ln personer</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importera</translation>
    </message>
    <message>
        <source>Titles...</source>
        <translation>Titlar...</translation>
    </message>
    <message>
        <source>People...</source>
        <translation>Personer...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>Säkerhetsk&amp;opiera...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>Åte&amp;rställ...</translation>
    </message>
    <message>
        <source>Lendwise titles.csv</source>
        <translation>Lendwise titlar.csv</translation>
    </message>
    <message>
        <source>Lendwise people.csv</source>
        <translation>Lendwise personer.csv</translation>
    </message>
    <message>
        <source>Exporting titles...</source>
        <translation>Exporterar titlar...</translation>
    </message>
    <message>
        <source>Exporting people...</source>
        <translation>Exporterar personer...</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>Exporten avbröts; ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Exporterade %1 till %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation>
            <numerusform>Filen nämner %Ln kategori som inte finns: %1. Vill du att den skapas tillsammans med titlarna? Om inte avvisas dess titlar.</numerusform>
            <numerusform>Filen nämner %Ln kategorier som inte finns: %1. Vill du att de skapas tillsammans med titlarna? Om inte avvisas deras titlar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importerar...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation>Importen avbröts; ingenting lades till.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation>
            <numerusform>Ingenting importerades: %Ln rad i filen avvisades.

%1</numerusform>
            <numerusform>Ingenting importerades: %Ln rader i filen avvisades.

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <translation>Importerade %1 från %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln titel som redan fanns utelämnades.</numerusform>
            <numerusform>%Ln titlar som redan fanns utelämnades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln person som redan fanns utelämnades.</numerusform>
            <numerusform>%Ln personer som redan fanns utelämnades.</numerusform>
        </translation>
    </message>
    <message>
        <source>New categories: %1.</source>
        <translation>Nya kategorier: %1.</translation>
    </message>
    <message>
        <source>Lendwise backup %1.lwb</source>
        <translation>Lendwise säkerhetskopia %1.lwb</translation>
    </message>
    <message>
        <source>The library was copied to %1, and the copy was checked and found sound.</source>
        <translation>Biblioteket kopierades till %1, och kopian kontrollerades och befanns felfri.</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you restore a backup.</source>
        <translation>Ett fönster håller på att lägga till eller ändra en post. Spara eller avbryt den innan du återställer en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The backup %1 was checked and can be restored. Replace the whole library with it? Every working window is closed first, and the library as it is now is kept beside it.</source>
        <translation>Säkerhetskopian %1 har kontrollerats och kan återställas. Ersätta hela biblioteket med den? Alla arbetsfönster stängs först, och biblioteket som det är nu sparas bredvid.</translation>
    </message>
    <message>
        <source>The library was restored from %1. The library as it was is kept as %2.</source>
        <translation>Biblioteket återställdes från %1. Biblioteket som det var sparas som %2.</translation>
    </message>
    <message>
        <source>&amp;Open Library...</source>
        <translation>&amp;Öppna bibliotek...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Libraries</source>
        <translation>Senaste &amp;bibliotek</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation>
            <numerusform>%Ln titel, %L1 utlånade, %L2 försenade</numerusform>
            <numerusform>%Ln titlar, %L1 utlånade, %L2 försenade</numerusform>
        </translation>
    </message>
    <message>
        <source>the figures cannot be read now</source>
        <translation>siffrorna kan inte läsas just nu</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you open another library.</source>
        <translation>Ett fönster håller på att lägga till eller ändra en post. Spara eller avbryt den innan du öppnar ett annat bibliotek.</translation>
    </message>
    <message>
        <source>The password in the server&apos;s address was used to open it but not remembered: Lendwise keeps no password. Put it in the file .pgpass in your home folder (readable only by you) or in the desktop&apos;s secret store, and give the address without it.</source>
        <translation>Lösenordet i serverns adress användes för att öppna den men sparades inte: Lendwise sparar inga lösenord. Lägg det i filen .pgpass i din hemmapp (läsbar bara för dig) eller i skrivbordets nyckelring, och ange adressen utan det.</translation>
    </message>
</context>
<context>
    <name>lw::FrmOpenLibrary</name>
    <message>
        <source>Open Library</source>
        <translation>Öppna bibliotek</translation>
    </message>
    <message>
        <source>A library &amp;file</source>
        <translation>En biblioteks&amp;fil</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bläddra...</translation>
    </message>
    <message>
        <source>A library on a &amp;server</source>
        <translation>Ett bibliotek på en &amp;server</translation>
    </message>
    <message>
        <source>from ~/.pgpass when left empty; never saved</source>
        <translation>från ~/.pgpass när det lämnas tomt; sparas aldrig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Värd:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Databas:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Användare:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>Lendwise libraries (*.mdb);;All files (*)</source>
        <translation>Lendwise-bibliotek (*.mdb);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Please give the library file to open.</source>
        <translation>Ange biblioteksfilen som ska öppnas.</translation>
    </message>
    <message>
        <source>Please give the name of the database on the server.</source>
        <translation>Ange namnet på databasen på servern.</translation>
    </message>
    <message>
        <source>Library file</source>
        <translation>Biblioteksfil</translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message>
        <source>  Overdue </source>
        <translation>  Försenade </translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Visa</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Försenade</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>Förfaller inom 7 dagar</translation>
    </message>
    <message>
        <source>All out</source>
        <translation>Alla utlånade</translation>
    </message>
    <message>
        <source>Titles out</source>
        <translation>Utlånade titlar</translation>
    </message>
    <message>
        <source>A click on a heading sorts by it; a double click opens the title in the titles window.</source>
        <translation>Ett klick på en rubrik sorterar efter den; ett dubbelklick öppnar titeln i fönstret Titlar.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No titles are overdue, so there is nothing to print.</source>
        <translation>Inga titlar är försenade, så det finns inget att skriva ut.</translation>
    </message>
    <message>
        <source>No titles are due within 7 days, so there is nothing to print.</source>
        <translation>Inga titlar förfaller inom 7 dagar, så det finns inget att skriva ut.</translation>
    </message>
    <message>
        <source>No titles are out, so there is nothing to print.</source>
        <translation>Inga titlar är utlånade, så det finns inget att skriva ut.</translation>
    </message>
    <message>
        <source>Lendwise overdue.pdf</source>
        <translation>Lendwise försenade.pdf</translation>
    </message>
    <message>
        <source>Lendwise reminders.pdf</source>
        <translation>Lendwise påminnelser.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation>
            <numerusform>%Ln påminnelse skickades via e-post.</numerusform>
            <numerusform>%Ln påminnelser skickades via e-post.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation>
            <numerusform>%Ln låntagare saknar e-postadress; påminnelsen kan skrivas ut med Påminnelser.</numerusform>
            <numerusform>%Ln låntagare saknar e-postadress; påminnelserna kan skrivas ut med Påminnelser.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>Skickades inte till %1: %2</translation>
    </message>
    <message>
        <source>Not known whether it reached %1: %2</source>
        <translation>Okänt om det nådde %1: %2</translation>
    </message>
    <message>
        <source>Sending the reminders by e-mail...</source>
        <translation>Skickar påminnelserna via e-post...</translation>
    </message>
    <message>
        <source>Preview reminders</source>
        <translation>Förhandsvy av påminnelserna</translation>
    </message>
</context>
<context>
    <name>lw::FrmPeo</name>
    <message>
        <source>You are already adding or editing a person. You must save or cancel the current before you can use this command.</source>
        <translation>Du lägger redan till eller ändrar en person. Du måste spara eller avbryta den innan du kan använda det här kommandot.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no personnel records, you click ADD to create one.</source>
        <translation>Ingen post är vald. För att ändra en befintlig post klickar du först på den i listan för att välja den. Sedan kan du ändra den. Om det inte finns några personer klickar du på LÄGG TILL för att skapa en.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the personnel table.</source>
        <translation>Det finns inget att spara. Du håller inte på att lägga till eller ändra i persontabellen.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current personnel record.</source>
        <translation>Du håller på att ändra. Du kan inte ta bort en post förrän du har sparat eller avbrutit ändringarna i den aktuella personen.</translation>
    </message>
    <message>
        <source>No Current Record ...</source>
        <translation>Ingen aktuell post ...</translation>
    </message>
    <message>
        <source>No Current Record .....</source>
        <translation>Ingen aktuell post .....</translation>
    </message>
    <message>
        <source>This person does not have any titles currently checked out. Are you sure you want to delete this person now ?</source>
        <translation>Den här personen har inga titlar utlånade just nu. Är du säker på att du vill ta bort personen nu?</translation>
    </message>
    <message>
        <source> First name</source>
        <translation> Förnamn</translation>
    </message>
    <message>
        <source> Lst Name</source>
        <translation> Efternamn</translation>
    </message>
    <message>
        <source>  People </source>
        <translation>  Personer </translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source> Card code</source>
        <translation> Kortkod</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Ingen person vald</translation>
    </message>
    <message>
        <source>You are adding or editing a person. Save or cancel it before you go to another person.</source>
        <translation>Du håller på att lägga till eller ändra en person. Spara eller avbryt innan du går till en annan person.</translation>
    </message>
    <message>
        <source>This person is no longer on file; they may have been deleted in the meantime.</source>
        <translation>Den här personen finns inte längre; hon eller han kan ha tagits bort under tiden.</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Namn </translation>
    </message>
    <message>
        <source>Lendwise people.pdf</source>
        <translation>Lendwise personer.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmStats</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Loans per month</source>
        <translation>Lån per månad</translation>
    </message>
    <message>
        <source>Titles per category</source>
        <translation>Titlar per kategori</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Lån</translation>
    </message>
    <message>
        <source>The most lent titles</source>
        <translation>De mest utlånade titlarna</translation>
    </message>
    <message>
        <source>Out now</source>
        <translation>Utlånade nu</translation>
    </message>
    <message>
        <source>The most active borrowers</source>
        <translation>De mest aktiva låntagarna</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Lendwise statistics.pdf</source>
        <translation>Lendwise statistik.pdf</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>PNG-bild (*.png);;PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved to %1: %2</source>
        <translation>Diagrammen kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <source>The charts were saved to %1.</source>
        <translation>Diagrammen sparades i %1.</translation>
    </message>
    <message>
        <source>Returned late</source>
        <translation>Återlämnade för sent</translation>
    </message>
    <message>
        <source>Loans per year</source>
        <translation>Lån per år</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Utlånade</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Försenade</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övriga</translation>
    </message>
    <message>
        <source>%1: %2 loans, %3 returned late</source>
        <translation>%1: %L2 lån, %L3 återlämnade för sent</translation>
    </message>
    <message>
        <source>%1: %2 in, %3 out, %4 overdue</source>
        <translation>%1: %L2 inne, %L3 utlånade, %L4 försenade</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Förra året</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Allt</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>De senaste 12 månaderna</translation>
    </message>
    <message>
        <source>Lendwise statistics</source>
        <translation>Lendwise statistik</translation>
    </message>
    <message>
        <source>%1, as of %2</source>
        <translation>%1, per %2</translation>
    </message>
    <message>
        <source>Most lent titles</source>
        <translation>Mest utlånade titlar</translation>
    </message>
    <message>
        <source>Most active borrowers</source>
        <translation>Mest aktiva låntagare</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
</context>
<context>
    <name>lw::FrmTit</name>
    <message>
        <source>  Lendwise :  32 Bit Version</source>
        <translation>  Lendwise :  32-bitarsversion</translation>
    </message>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another title.</source>
        <translation>Du lägger redan till eller ändrar en post. Du måste spara eller avbryta den aktuella posten innan du kan lägga till en ny titel.</translation>
    </message>
    <message>
        <source>You are already adding or editing a title. You must save or cancel the current before you can use this command.</source>
        <translation>Du lägger redan till eller ändrar en titel. Du måste spara eller avbryta den innan du kan använda det här kommandot.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no titles records, you click ADD to create one.</source>
        <translation>Ingen post är vald. För att ändra en befintlig post klickar du först på den i listan för att välja den. Sedan kan du ändra den. Om det inte finns några titlar klickar du på LÄGG TILL för att skapa en.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current title record.</source>
        <translation>Du håller på att ändra. Du kan inte ta bort en post förrän du har sparat eller avbrutit ändringarna i den aktuella titeln.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Ingen aktuell post</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this title?</source>
        <translation>Är du säker på att du vill ta bort den här titeln?</translation>
    </message>
    <message>
        <source>Invalid Date Format !</source>
        <translation>Ogiltigt datumformat!</translation>
    </message>
    <message>
        <source>Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one of the available categories in the categories drop-down list control.</source>
        <translation>Ogiltig kategori. Du kanske inte stavade kategorin rätt. Rätta antingen stavningen eller klicka på en av de tillgängliga kategorierna i kategorilistan.</translation>
    </message>
    <message>
        <source>Can&apos;t reserve a title while adding or editing one. First save or cancel your changes, then you can reserve the title.</source>
        <translation>Det går inte att reservera en titel medan du lägger till eller ändrar en. Spara eller avbryt först dina ändringar, sedan kan du reservera titeln.</translation>
    </message>
    <message>
        <source>No Title Selected</source>
        <translation>Ingen titel vald</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Kategori</translation>
    </message>
    <message>
        <source> Title/Desc</source>
        <translation> Titel/Beskr.</translation>
    </message>
    <message>
        <source> Cost</source>
        <translation> Kostnad</translation>
    </message>
    <message>
        <source> Date Due</source>
        <translation> Förfallodatum</translation>
    </message>
    <message>
        <source> Date Out</source>
        <translation> Utlånad den</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Namn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Utlånade</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titlar</translation>
    </message>
    <message>
        <source>Go to the first title beginning with %1</source>
        <translation>Gå till första titeln som börjar på %1</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Bokstaven %1</translation>
    </message>
    <message>
        <source> Barcode</source>
        <translation> Streckkod</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Låna ut</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reservera</translation>
    </message>
    <message>
        <source>To Check Out:  Select Person, Then Click Check-Out Button</source>
        <translation>Låna ut: välj person och klicka sedan på Låna ut</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation>Återlämna</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Förnya</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Försenade</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservationer</translation>
    </message>
    <message>
        <source>Change category to %1?</source>
        <translation>Byta kategori till %1?</translation>
    </message>
    <message>
        <source>Enter title &lt;or portion&gt; to search for in current category :</source>
        <translation>Skriv titeln &lt;eller en del av den&gt; att söka efter i aktuell kategori:</translation>
    </message>
    <message>
        <source>Please do not include the apostrophe or quote marks in your search string.</source>
        <translation>Ta inte med apostrofer eller citattecken i söktexten.</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Låntagare</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>You are adding or editing a title. Save or cancel it before you go to another title.</source>
        <translation>Du håller på att lägga till eller ändra en titel. Spara eller avbryt innan du går till en annan titel.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Den här titeln finns inte längre; den kan ha tagits bort under tiden.</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Ingen person vald</translation>
    </message>
    <message>
        <source>Can&apos;t perform this function while updating a title. First save or cancel your your changes, then you can check the title out.</source>
        <translation>Det går inte att göra detta medan en titel ändras. Spara eller avbryt först dina ändringar, sedan kan du låna ut titeln.</translation>
    </message>
    <message>
        <source>Title is Now Checked Out</source>
        <translation>Titeln är nu utlånad</translation>
    </message>
    <message>
        <source>No record selected.</source>
        <translation>Ingen post vald.</translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while in the update mode in the titles table. First save or cancel your changes to the title, then you can perform this function.</source>
        <translation>Det går inte att göra detta medan du ändrar i titeltabellen. Spara eller avbryt först dina ändringar av titeln, sedan kan du utföra den här funktionen.</translation>
    </message>
    <message>
        <source>Check in Title: %1 Are you sure ?</source>
        <translation>Återlämna titeln: %1 Är du säker?</translation>
    </message>
    <message>
        <source>Can&apos;t renew a title while adding or editing one. First save or cancel your changes, then you can renew the title.</source>
        <translation>Det går inte att förnya en titel medan du lägger till eller ändrar en. Spara eller avbryt först dina ändringar, sedan kan du förnya titeln.</translation>
    </message>
    <message>
        <source>The title is now due back on %1.</source>
        <translation>Titeln ska nu lämnas tillbaka senast %1.</translation>
    </message>
    <message>
        <source>Lendwise titles.pdf</source>
        <translation>Lendwise titlar.pdf</translation>
    </message>
</context>
<context>
    <name>lw::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>lw::HoldList</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Reserverad</translation>
    </message>
    <message>
        <source>Place in queue</source>
        <translation>Plats i kön</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Kan hämtas till</translation>
    </message>
</context>
<context>
    <name>lw::ImportPreviewList</name>
    <message>
        <source>(not imported)</source>
        <translation>(importeras inte)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>rad %1</translation>
    </message>
</context>
<context>
    <name>lw::JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>lw::Messages</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
</context>
<context>
    <name>lw::NoticeList</name>
    <message>
        <source>Reminded</source>
        <translation>Påmind</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How it went</source>
        <translation>Hur det gick</translation>
    </message>
</context>
<context>
    <name>lw::OutListModel</name>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Utlånad</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
</context>
<context>
    <name>lw::PrintOptionPanel</name>
    <message>
        <source>Fields to Include if Not Empty </source>
        <translation>Fält att ta med om de inte är tomma </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Include field %1, which has no label</source>
        <translation>Ta med fält %1, som saknar etikett</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>Ta med %1</translation>
    </message>
    <message>
        <source>Print with these fields</source>
        <translation>Skriv ut med de här fälten</translation>
    </message>
    <message>
        <source>Preview with these fields</source>
        <translation>Förhandsvy med de här fälten</translation>
    </message>
    <message>
        <source>Close the print options</source>
        <translation>Stäng utskriftsalternativen</translation>
    </message>
</context>
<context>
    <name>lw::PrintProgress</name>
    <message>
        <source>Printing...</source>
        <translation>Skriver ut...</translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message>
        <source>The code &quot;%1&quot; cannot be printed as a Code 128 barcode (%2).</source>
        <translation>Koden &quot;%1&quot; kan inte skrivas ut som en Code 128-streckkod (%2).</translation>
    </message>
    <message>
        <source>List of Reservations for Lendwise</source>
        <translation>Lista över reservationer för Lendwise</translation>
    </message>
    <message>
        <source>Page #: </source>
        <translation>Sida nr: </translation>
    </message>
    <message>
        <source>Reservations as of : %1</source>
        <translation>Reservationer per: %1</translation>
    </message>
    <message>
        <source>Ready to collect:</source>
        <translation>Kan hämtas:</translation>
    </message>
    <message>
        <source>It is set aside for you until %1. Please collect it at the desk.</source>
        <translation>Den är undanlagd för dig till och med %1. Hämta den vid lånedisken.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Reserverad</translation>
    </message>
    <message>
        <source>In queue</source>
        <translation>I kön</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Kan hämtas till</translation>
    </message>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 etiketter på 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 3 × 7 labels of 70 × 42.3 mm</source>
        <translation>A4, 3 × 7 etiketter på 70 × 42,3 mm</translation>
    </message>
    <message>
        <source>US Letter, 3 × 10 labels of 2.625 × 1 in</source>
        <translation>US Letter, 3 × 10 etiketter på 2,625 × 1 tum</translation>
    </message>
    <message>
        <source>Roll of 62 × 29 mm labels</source>
        <translation>Rulle med etiketter på 62 × 29 mm</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Utlånad</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Förfaller</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation>
            <numerusform>Följande titel är försenad. Lämna tillbaka den:</numerusform>
            <numerusform>Följande titlar är försenade. Lämna tillbaka dem:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation>
            <numerusform>Följande titel är utlånad till dig. Lämna tillbaka den senast på förfallodagen:</numerusform>
            <numerusform>Följande titlar är utlånade till dig. Lämna tillbaka dem senast på förfallodagarna:</numerusform>
        </translation>
    </message>
    <message>
        <source>  due back %1</source>
        <translation>  åter senast %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Tack.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source> Do you want to save the report as a PDF file instead?</source>
        <translation> Vill du spara rapporten som en PDF-fil i stället?</translation>
    </message>
    <message>
        <source>The report was not printed; it was saved as the PDF file %1.</source>
        <translation>Rapporten skrevs inte ut; den sparades som PDF-filen %1.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so nothing was printed.</source>
        <translation>Ingen standardskrivare är inställd på den här datorn, så ingenting skrevs ut.</translation>
    </message>
    <message>
        <source>The printer could not start the job, so nothing was printed.</source>
        <translation>Skrivaren kunde inte starta utskriften, så ingenting skrevs ut.</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written, so nothing was saved.</source>
        <translation>PDF-filen &quot;%1&quot; kunde inte skrivas, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The printer stopped in the middle of the job, so the printout is not complete.</source>
        <translation>Skrivaren stannade mitt i utskriften, så utskriften är inte fullständig.</translation>
    </message>
    <message>
        <source>List of Titles for Lendwise - 32 Bit</source>
        <translation>Lista över titlar för Lendwise - 32 bitar</translation>
    </message>
    <message>
        <source>Selected Category : %1</source>
        <translation>Vald kategori: %1</translation>
    </message>
    <message>
        <source>List of People for Lendwise</source>
        <translation>Lista över personer för Lendwise</translation>
    </message>
    <message>
        <source>List of Overdue Titles for Lendwise</source>
        <translation>Lista över försenade titlar för Lendwise</translation>
    </message>
    <message>
        <source>Overdue as of : %1</source>
        <translation>Försenade per: %1</translation>
    </message>
    <message>
        <source>Titles Due Within 7 Days for Lendwise</source>
        <translation>Titlar som förfaller inom 7 dagar för Lendwise</translation>
    </message>
    <message>
        <source>Due from : %1</source>
        <translation>Förfaller från: %1</translation>
    </message>
    <message>
        <source>List of Titles Out for Lendwise</source>
        <translation>Lista över utlånade titlar för Lendwise</translation>
    </message>
    <message>
        <source>Out as of : %1</source>
        <translation>Utlånade per: %1</translation>
    </message>
    <message>
        <source>List of Valid Categories in Lendwise  </source>
        <translation>Lista över giltiga kategorier i Lendwise  </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Sida: </translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgänglig</translation>
    </message>
    <message>
        <source>Out to %1 Due: %2</source>
        <translation>Utlånad till %1 Förfaller: %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation>Det finns inget Lendwise-bibliotek ännu. Skapa ett tomt bibliotek i %1?</translation>
    </message>
    <message>
        <source>Opening the library</source>
        <translation>Biblioteket öppnas</translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field %1 with no label</source>
        <translation>Fält %1 utan etikett</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>Write every title to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Skriv alla titlar till FIL (kommaseparerad, UTF-8) och avsluta.</translation>
    </message>
    <message>
        <source>Write every person to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Skriv alla personer till FIL (kommaseparerad, UTF-8) och avsluta.</translation>
    </message>
    <message>
        <source>Add the titles in FILE, all or none, and exit.</source>
        <translation>Lägg till titlarna i FIL, alla eller ingen, och avsluta.</translation>
    </message>
    <message>
        <source>Add the people in FILE, all or none, and exit.</source>
        <translation>Lägg till personerna i FIL, alla eller ingen, och avsluta.</translation>
    </message>
    <message>
        <source>Write a checked copy of the library to FILE and exit.</source>
        <translation>Skriv en kontrollerad kopia av biblioteket till FIL och avsluta.</translation>
    </message>
    <message>
        <source>Check the whole library and its links, print one line and exit.</source>
        <translation>Kontrollera hela biblioteket och dess länkar, skriv en rad och avsluta.</translation>
    </message>
    <message>
        <source>E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.</source>
        <translation>Skicka påminnelserna som är aktuella (förfaller snart, försenade, kan hämtas) via e-post, en rad per låntagare, och avsluta.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln titel</numerusform>
            <numerusform>%Ln titlar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln person</numerusform>
            <numerusform>%Ln personer</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 from %2 to %3.</source>
        <translation>Exporterade %1 från %2 till %3.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation>
            <numerusform>Ingenting importerades från %1: %Ln rad avvisades (--%2 skapar de kategorier som inte finns: %3).</numerusform>
            <numerusform>Ingenting importerades från %1: %Ln rader avvisades (--%2 skapar de kategorier som inte finns: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation>
            <numerusform>Ingenting importerades från %1: %Ln rad avvisades.</numerusform>
            <numerusform>Ingenting importerades från %1: %Ln rader avvisades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%Ln rad</numerusform>
            <numerusform>%Ln rader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation>
            <numerusform>Importerade %1 från %2 till %3, utan %4 som redan fanns, med den nya kategorin %5.</numerusform>
            <numerusform>Importerade %1 från %2 till %3, utan %4 som redan fanns, med de nya kategorierna %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3, leaving out %4 already on file.</source>
        <translation>Importerade %1 från %2 till %3, utan %4 som redan fanns.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation>
            <numerusform>Importerade %1 från %2 till %3, med den nya kategorin %4.</numerusform>
            <numerusform>Importerade %1 från %2 till %3, med de nya kategorierna %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3.</source>
        <translation>Importerade %1 från %2 till %3.</translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation>
            <numerusform>Biblioteket %1 har %Ln problem, det första: %2.</numerusform>
            <numerusform>Biblioteket %1 har %Ln problem, det första: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%Ln kategori</numerusform>
            <numerusform>%Ln kategorier</numerusform>
        </translation>
    </message>
    <message>
        <source>The library %1 is sound: %2, %3, %4.</source>
        <translation>Biblioteket %1 är felfritt: %2, %3, %4.</translation>
    </message>
    <message>
        <source>The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file with --%2.</source>
        <translation>E-postservern vill ha ett lösenord för %1: sätt LENDWISE_SMTP_PASSWORD eller ange en fil med --%2.</translation>
    </message>
    <message>
        <source>No reminders are due.</source>
        <translation>Inga påminnelser är aktuella.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FIL</translation>
    </message>
    <message>
        <source>With --import-titles: create the categories the file names that are not on file.</source>
        <translation>Med --import-titles: skapa de kategorier som filen nämner men som inte finns.</translation>
    </message>
    <message>
        <source>With an import: leave out the rows the library already holds instead of refusing the file.</source>
        <translation>Med en import: utelämna raderna som biblioteket redan har i stället för att avvisa filen.</translation>
    </message>
    <message>
        <source>With --send-reminders: send nothing, say what would go.</source>
        <translation>Med --send-reminders: skicka ingenting, visa vad som skulle skickas.</translation>
    </message>
    <message>
        <source>With --send-reminders: read the mail server&apos;s password from FILE, which only its owner may read.</source>
        <translation>Med --send-reminders: läs e-postserverns lösenord från FIL, som bara dess ägare får läsa.</translation>
    </message>
    <message>
        <source>lendwise: give one of the commands at a time, not --%1 with another.</source>
        <translation>lendwise: ange ett kommando i taget, inte --%1 tillsammans med ett annat.</translation>
    </message>
    <message>
        <source>lendwise: --%1 and --%2 go with --send-reminders only.</source>
        <translation>lendwise: --%1 och --%2 hör bara ihop med --send-reminders.</translation>
    </message>
    <message>
        <source>lendwise: the command needs a file name.</source>
        <translation>lendwise: kommandot behöver ett filnamn.</translation>
    </message>
    <message>
        <source>Wrote a checked backup of %1 to %2.</source>
        <translation>Skrev en kontrollerad säkerhetskopia av %1 till %2.</translation>
    </message>
</context>
<context>
    <name>lw::categories</name>
    <message>
        <source>Warning!  This is a special category description which lets you review all titles without regard to category. You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.</source>
        <translation>Varning!  Det här är en särskild kategoribeskrivning som låter dig se alla titlar utan hänsyn till kategori. Den här kategorin kan du inte ändra. Du kan ta bort den om du vill, men då förlorar du den funktionen.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Du kan inte spara en tom beskrivning. Om du inte vill lägga till posten nu klickar du på AVBRYT för att avbryta tillägget.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit you are now performing, relocate the record you want to delete, then click on DELETE.</source>
        <translation>Du kan inte spara en tom beskrivning. Om du vill ta bort posten klickar du först på AVBRYT för att avbryta ändringen du gör nu, letar upp posten du vill ta bort och klickar sedan på TA BORT.</translation>
    </message>
    <message>
        <source>Note. This is a special category which gives you the ability to view titles without regard to category. If you delete this category, you&apos;ll lose this feature (until you add the category back). Normally you would not want to do this, but it is your choice. Do you really want to delete this category ?</source>
        <translation>Obs! Det här är en särskild kategori som gör att du kan se titlar utan hänsyn till kategori. Om du tar bort kategorin förlorar du den funktionen (tills du lägger till kategorin igen). Normalt vill du inte göra det, men valet är ditt. Vill du verkligen ta bort den här kategorin?</translation>
    </message>
    <message>
        <source>Warning!  If you delete this category, you will automatically delete all titles under this category. Are you sure you want to delete this category and all related titles?</source>
        <translation>Varning!  Om du tar bort den här kategorin tar du automatiskt bort alla titlar i kategorin. Är du säker på att du vill ta bort kategorin och alla dess titlar?</translation>
    </message>
</context>
<context>
    <name>lw::csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet program as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>Filen är inte UTF-8-text. Spara den från kalkylprogrammet som &quot;CSV UTF-8&quot; och försök igen.</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB, more than Lendwise reads at once; split it into smaller files.</source>
        <translation>Filen är större än %1 MB, mer än Lendwise läser på en gång; dela upp den i mindre filer.</translation>
    </message>
    <message>
        <source>The quote opened on line %1 is never closed.</source>
        <translation>Citattecknet som öppnades på rad %1 stängs aldrig.</translation>
    </message>
    <message>
        <source>The record on line %1 holds more than %2 characters, far more than any row of a library.</source>
        <translation>Posten på rad %1 innehåller mer än %2 tecken, långt mer än någon rad i ett bibliotek.</translation>
    </message>
    <message>
        <source>Line %1 has a quote inside a field that is not quoted, or text after a closing quote.</source>
        <translation>Rad %1 har ett citattecken inne i ett fält som inte står inom citattecken, eller text efter ett avslutande citattecken.</translation>
    </message>
</context>
<context>
    <name>lw::desk</name>
    <message>
        <source>%1: %2 out, %3 overdue</source>
        <translation>%1: %L2 utlånade, %L3 försenade</translation>
    </message>
    <message>
        <source>Warning: %1 has overdue titles.</source>
        <translation>Varning: %1 har försenade titlar.</translation>
    </message>
    <message>
        <source>Warning: %1 has reached the limit of %2 titles out.</source>
        <translation>Varning: %1 har nått gränsen på %2 utlånade titlar.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is neither a title nor a person on file.</source>
        <translation>Koden &quot;%1&quot; är varken en titel eller en person i registret.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is both the barcode of the title &quot;%2&quot; and the card code of %3; change one of them.</source>
        <translation>Koden &quot;%1&quot; är både streckkoden för titeln &quot;%2&quot; och kortkoden för %3; ändra en av dem.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the barcode of both &quot;%2&quot; and &quot;%3&quot;; change one of them.</source>
        <translation>Koden &quot;%1&quot; är streckkoden för både &quot;%2&quot; och &quot;%3&quot;; ändra en av dem.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the card code of both %2 and %3; change one of them.</source>
        <translation>Koden &quot;%1&quot; är kortkoden för både %2 och %3; ändra en av dem.</translation>
    </message>
    <message>
        <source>%1 is the borrower.</source>
        <translation>%1 är låntagare.</translation>
    </message>
    <message>
        <source>Scan the borrower&apos;s card first: no borrower is chosen for &quot;%1&quot;.</source>
        <translation>Skanna låntagarens lånekort först: ingen låntagare är vald för &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is no longer on file.</source>
        <translation>Titeln &quot;%1&quot; finns inte längre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already out to %2, due %3.</source>
        <translation>&quot;%1&quot; är redan utlånad till %2, förfaller %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out to %2, due %3; choose Return to take it back.</source>
        <translation>&quot;%1&quot; är utlånad till %2, förfaller %3; välj Återlämna för att ta emot den.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not lent; the titles window lends it past them after asking.</source>
        <translation>&quot;%1&quot; lånades inte ut; fönstret Titlar lånar ut den förbi dem som väntar, efter en fråga.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is lent to %2, due %3.</source>
        <translation>&quot;%1&quot; är utlånad till %2, förfaller %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in already; there is nothing to take back.</source>
        <translation>&quot;%1&quot; är redan inne; det finns inget att ta emot.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back from %2.</source>
        <translation>&quot;%1&quot; är återlämnad av %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in; only a title that is out can be renewed.</source>
        <translation>&quot;%1&quot; är inne; bara en utlånad titel kan förnyas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is renewed for %2, now due %3.</source>
        <translation>&quot;%1&quot; är förnyad för %2, förfaller nu %3.</translation>
    </message>
    <message>
        <source>There is nothing to undo at this desk yet.</source>
        <translation>Det finns inget att ångra vid den här disken ännu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed at another desk or in another window since, so it was left as it is now.</source>
        <translation>&quot;%1&quot; har ändrats vid en annan disk eller i ett annat fönster sedan dess, så den lämnades som den är nu.</translation>
    </message>
    <message>
        <source>Undone: &quot;%1&quot; is as it was before.</source>
        <translation>Ångrat: &quot;%1&quot; är som den var innan.</translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message>
        <source>%1 is now first in the queue for this title.</source>
        <translation>%1 är nu först i kön för den här titeln.</translation>
    </message>
    <message>
        <source>%1 is now number %2 in the queue for this title.</source>
        <translation>%1 är nu nummer %2 i kön för den här titeln.</translation>
    </message>
    <message>
        <source>This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.</source>
        <translation>Den här titeln var inne och ingen väntade på den, så den lånades i stället ut till %1, åter senast %2.</translation>
    </message>
    <message>
        <source>%1 is already number %2 in the queue for this title; nothing was changed.</source>
        <translation>%1 är redan nummer %2 i kön för den här titeln; ingenting ändrades.</translation>
    </message>
    <message>
        <source>%1 has this title out already; nothing was changed.</source>
        <translation>%1 har redan lånat den här titeln; ingenting ändrades.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Den här titeln finns inte längre; den kan ha tagits bort under tiden.</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Personen kan inte hittas. Hon eller han kan ha tagits bort.</translation>
    </message>
    <message>
        <source>This title was changed at another desk since it was shown, so nothing was written. Please try again.</source>
        <translation>Den här titeln har ändrats vid en annan disk sedan den visades, så ingenting skrevs. Försök igen.</translation>
    </message>
    <message>
        <source>This reservation had already ended at another desk; nothing was changed.</source>
        <translation>Den här reservationen hade redan avslutats vid en annan disk; ingenting ändrades.</translation>
    </message>
    <message>
        <source>The reservation was cancelled.</source>
        <translation>Reservationen avbokades.</translation>
    </message>
    <message>
        <source>This title is set aside for %1 until %2.</source>
        <translation>Den här titeln är undanlagd för %1 till och med %2.</translation>
    </message>
    <message>
        <source>%1 has reserved this title since %2 and is first in the queue.</source>
        <translation>%1 har reserverat den här titeln sedan %2 och står först i kön.</translation>
    </message>
    <message>
        <source>Lend it to someone else all the same?</source>
        <translation>Låna ut den till någon annan ändå?</translation>
    </message>
    <message>
        <source>Reserved for %1: put it aside.</source>
        <translation>Reserverad för %1: lägg undan den.</translation>
    </message>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation>
            <numerusform>Den här personen har %Ln öppen reservation, som avbokas om personen tas bort.</numerusform>
            <numerusform>Den här personen har %Ln öppna reservationer, som avbokas om personen tas bort.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this person now?</source>
        <translation>Är du säker på att du vill ta bort den här personen nu?</translation>
    </message>
</context>
<context>
    <name>lw::labels</name>
    <message>
        <source>The From box needs the first number of the range, a whole number from 1 to %1.</source>
        <translation>Rutan Från behöver intervallets första nummer, ett heltal från 1 till %1.</translation>
    </message>
    <message>
        <source>The To box must hold a whole number from 1 to %1, or nothing for every number from the first.</source>
        <translation>Rutan Till måste innehålla ett heltal från 1 till %1, eller ingenting för alla nummer från det första.</translation>
    </message>
    <message>
        <source>The To number (%1) is below the From number (%2).</source>
        <translation>Numret i Till (%1) är lägre än numret i Från (%2).</translation>
    </message>
    <message>
        <source>The day the titles were added since must be a date, such as %1.</source>
        <translation>Dagen sedan vilken titlarna lades till måste vara ett datum, till exempel %1.</translation>
    </message>
</context>
<context>
    <name>lw::loans</name>
    <message>
        <source>Lent</source>
        <translation>Utlånad</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Förnyad</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Återlämnad</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserverad</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Undanlagd</translation>
    </message>
    <message>
        <source>Reservation collected</source>
        <translation>Reservation hämtad</translation>
    </message>
    <message>
        <source>Reservation cancelled</source>
        <translation>Reservation avbokad</translation>
    </message>
    <message>
        <source>Reservation expired</source>
        <translation>Reservation utgången</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Personen kan inte hittas. Hon eller han kan ha tagits bort.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or in another window since it was shown, so nothing was written. It now shows as it is on file.</source>
        <translation>Den här titeln har ändrats vid en annan disk eller i ett annat fönster sedan den visades, så ingenting skrevs. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>Only a title that is out can be renewed; this one is in.</source>
        <translation>Bara en utlånad titel kan förnyas; den här är inne.</translation>
    </message>
    <message>
        <source>%1 has reached the limit of titles a person may have out (%2); take one back before lending another.</source>
        <translation>%1 har nått gränsen för hur många titlar en person får låna (%2); ta emot en innan du lånar ut en till.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>%1: out %2, due %3 (its loan said out %4, due %5)</source>
        <translation>%1: utlånad %2, förfaller %3 (lånet angav utlånad %4, förfaller %5)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>och %1 till.</translation>
    </message>
    <message>
        <source>These titles that are out had other dates in their loan than on the title; the loan now has the title&apos;s dates, which the overdue list and the history both show:

</source>
        <translation>De här utlånade titlarna hade andra datum i sitt lån än på titeln; lånet har nu titelns datum, som både listan över försenade och historiken visar:

</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation>%1: %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>date out</source>
        <translation>utlåningsdatum</translation>
    </message>
    <message>
        <source>date due</source>
        <translation>förfallodatum</translation>
    </message>
    <message>
        <source>These dates could not be read for certain when the database was brought up to date, so they were left as they were. Please correct them in the titles window:

</source>
        <translation>De här datumen kunde inte läsas säkert när databasen uppdaterades, så de lämnades som de var. Rätta dem i fönstret Titlar:

</translation>
    </message>
</context>
<context>
    <name>lw::mail</name>
    <message>
        <source>The mail server %1 could not be reached (%2).</source>
        <translation>E-postservern %1 gick inte att nå (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2 (%3).</source>
        <translation>E-postservern %1 avvisade inloggningen för %2 (%3).</translation>
    </message>
    <message>
        <source>The mail server %1 did not show a certificate that is valid for that name and signed by a trusted authority, so nothing was sent to it.</source>
        <translation>E-postservern %1 visade inte ett certifikat som är giltigt för det namnet och signerat av en betrodd utfärdare, så ingenting skickades till den.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer STARTTLS, so nothing was sent to it.</source>
        <translation>E-postservern %1 erbjuder inte STARTTLS, så ingenting skickades till den.</translation>
    </message>
    <message>
        <source>The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.</source>
        <translation>E-postservern %1 tog emot meddelandet men svarade inte inom %2 sekunder; det kan ha kommit fram.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>E-postservern %1 svarade inte inom %2 sekunder.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it for now (%2); it can be sent again later.</source>
        <translation>E-postservern %1 avvisade det tills vidare (%2); det kan skickas igen senare.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it (%2).</source>
        <translation>E-postservern %1 avvisade det (%2).</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.</source>
        <translation>Anslutningen till e-postservern %1 bröts efter att meddelandet lämnats över (%2); det kan ha kommit fram.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 failed (%2).</source>
        <translation>Anslutningen till e-postservern %1 misslyckades (%2).</translation>
    </message>
    <message>
        <source>The mail could not be prepared (libcurl could not start).</source>
        <translation>E-postmeddelandet kunde inte förberedas (libcurl kunde inte starta).</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no mail server.</source>
        <translation>Inga påminnelser skickades: Inställningar anger ingen e-postserver.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no sender address for the mails.</source>
        <translation>Inga påminnelser skickades: Inställningar anger ingen avsändaradress för e-postmeddelandena.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup&apos;s sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>Inga påminnelser skickades: avsändaren &quot;%1&quot; i Inställningar är inte en e-postadress.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup does not say which people field holds the e-mail address.</source>
        <translation>Inga påminnelser skickades: Inställningar anger inte vilket personfält som innehåller e-postadressen.</translation>
    </message>
    <message>
        <source>The password file %1 could not be opened.</source>
        <translation>Lösenordsfilen %1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The password file %1 is not a plain file.</source>
        <translation>Lösenordsfilen %1 är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The password file %1 belongs to another user; it must be the user&apos;s own.</source>
        <translation>Lösenordsfilen %1 tillhör en annan användare; den måste vara användarens egen.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by others (mode %2); only its owner may, as after chmod 600.</source>
        <translation>Lösenordsfilen %1 kan läsas eller ändras av andra (läge %2); bara dess ägare får göra det, som efter chmod 600.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Lösenordsfilen %1 innehåller inget lösenord.</translation>
    </message>
</context>
<context>
    <name>lw::notices</name>
    <message>
        <source>due soon</source>
        <translation>förfaller snart</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>försenad</translation>
    </message>
    <message>
        <source>ready to collect</source>
        <translation>kan hämtas</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>skickad</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation>inte skickad: %1</translation>
    </message>
    <message>
        <source>not known whether it arrived: the run was cut off while it was under way</source>
        <translation>okänt om den kom fram: körningen avbröts medan den pågick</translation>
    </message>
    <message>
        <source>not known whether it arrived: %1</source>
        <translation>okänt om den kom fram: %1</translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message>
        <source>You can&apos;t save a blank ID code. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Du kan inte spara en tom ID-kod. Om du inte vill lägga till posten nu klickar du på AVBRYT för att avbryta tillägget.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank last name. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Du kan inte spara ett tomt efternamn. Om du inte vill lägga till posten nu klickar du på AVBRYT för att avbryta tillägget.</translation>
    </message>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation>
            <numerusform>Varning! Den här personen har %Ln titel utlånad. Du kan inte ta bort personen förrän du har återlämnat titeln som är utlånad i det här namnet.</numerusform>
            <numerusform>Varning! Den här personen har %Ln titlar utlånade. Du kan inte ta bort personen förrän du har återlämnat titlarna som är utlånade i det här namnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::permissions</name>
    <message>
        <source>This desk&apos;s login has the role %1, which may look up, find and print titles but not lend, take back, renew or reserve them or send reminders; nothing was written.</source>
        <translation>Den här diskens inloggning har rollen %1, som får slå upp, söka och skriva ut titlar men inte låna ut, ta emot, förnya eller reservera dem eller skicka påminnelser; ingenting skrevs.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role %1, which may not add, change or delete titles, people or categories, change the setup, import or restore; nothing was written.</source>
        <translation>Den här diskens inloggning har rollen %1, som inte får lägga till, ändra eller ta bort titlar, personer eller kategorier, ändra inställningarna, importera eller återställa; ingenting skrevs.</translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message>
        <source>due-soon reminder</source>
        <translation>påminnelse om snar förfallodag</translation>
    </message>
    <message>
        <source>overdue reminder</source>
        <translation>påminnelse om försenat lån</translation>
    </message>
    <message>
        <source>ready-to-collect notice</source>
        <translation>avhämtningsavisering</translation>
    </message>
    <message>
        <source>%1: due back today</source>
        <translation>%1: ska lämnas tillbaka i dag</translation>
    </message>
    <message>
        <source>%1: due back tomorrow</source>
        <translation>%1: ska lämnas tillbaka i morgon</translation>
    </message>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation>
            <numerusform>%1: förfaller om %Ln dag</numerusform>
            <numerusform>%1: förfaller om %Ln dagar</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a reminder that what you borrowed is due back soon:</source>
        <translation>Det här är en påminnelse om att det du har lånat snart ska lämnas tillbaka:</translation>
    </message>
    <message>
        <source>%1: overdue, please bring it back</source>
        <translation>%1: försenad, lämna tillbaka den</translation>
    </message>
    <message>
        <source>What you borrowed is past its due date; please bring it back:</source>
        <translation>Det du har lånat har passerat förfallodatum; lämna tillbaka det:</translation>
    </message>
    <message>
        <source>%1: ready to collect</source>
        <translation>%1: kan hämtas</translation>
    </message>
    <message>
        <source>What you reserved is back and is kept for you:</source>
        <translation>Det du har reserverat har kommit tillbaka och är undanlagt för dig:</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Hej %1,</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>till och med %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>förfaller %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Tack.</translation>
    </message>
    <message>
        <source>Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.</source>
        <translation>Skickas inte igen: det är okänt om den tidigare %1 nådde %2; se historiken för %2.</translation>
    </message>
    <message>
        <source>%1 has no e-mail address on file.</source>
        <translation>%1 har ingen e-postadress i registret.</translation>
    </message>
    <message>
        <source>The e-mail address of %1, &quot;%2&quot;, is not an address.</source>
        <translation>E-postadressen för %1, &quot;%2&quot;, är inte en adress.</translation>
    </message>
    <message>
        <source>The run was stopped before this one.</source>
        <translation>Körningen stoppades före den här.</translation>
    </message>
    <message>
        <source>Another run sent it meanwhile.</source>
        <translation>En annan körning skickade den under tiden.</translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation>Inte försökt: %1</translation>
    </message>
    <message>
        <source>%1 to %2 &lt;%3&gt; (%4)</source>
        <translation>%1 till %2 &lt;%3&gt; (%4)</translation>
    </message>
    <message>
        <source>Sent the %1.</source>
        <translation>Skickade %1.</translation>
    </message>
    <message>
        <source>Would send the %1.</source>
        <translation>Skulle skicka %1.</translation>
    </message>
    <message>
        <source>Did not send the %1: %2</source>
        <translation>Skickade inte %1: %2</translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message>
        <source>The backup %1 cannot be written: %2.</source>
        <translation>Säkerhetskopian %1 kan inte skrivas: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation>
            <numerusform>%Ln rad i tabellen %1 nämner en kategori som inte finns</numerusform>
            <numerusform>%Ln rader i tabellen %1 nämner en kategori som inte finns</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup %1 did not pass its check (%2); it was not kept.</source>
        <translation>Säkerhetskopian %1 klarade inte sin kontroll (%2); den sparades inte.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Säkerhetskopian %1 kunde inte skrivas: %2</translation>
    </message>
    <message>
        <source>A backup cannot be written over the library %1 itself; choose another file.</source>
        <translation>En säkerhetskopia kan inte skrivas över själva biblioteket %1; välj en annan fil.</translation>
    </message>
    <message>
        <source>The library %1 could not be kept as %2, so the backup was not restored.</source>
        <translation>Biblioteket %1 kunde inte sparas som %2, så säkerhetskopian återställdes inte.</translation>
    </message>
    <message>
        <source>The file %1 is the library itself, not a backup of it.</source>
        <translation>Filen %1 är själva biblioteket, inte en säkerhetskopia av det.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>Säkerhetskopian %1 hittades inte.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Säkerhetskopian %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The library was not changed.</source>
        <translation>Biblioteket ändrades inte.</translation>
    </message>
    <message>
        <source>The backup %1 is damaged (%2). The library was not changed.</source>
        <translation>Säkerhetskopian %1 är skadad (%2). Biblioteket ändrades inte.</translation>
    </message>
    <message>
        <source>the database server (%1)</source>
        <translation>databasservern (%1)</translation>
    </message>
    <message>
        <source>The program is missing its built-in %1.</source>
        <translation>Programmet saknar sin inbyggda %1.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. Lendwise keeps its data in lndw32.mdb in the program&apos;s folder.</source>
        <translation>Databasfilen %1 hittades inte. Lendwise sparar sina data i lndw32.mdb i programmets mapp.</translation>
    </message>
    <message>
        <source>The database path %1 is a folder, not a database file.</source>
        <translation>Databassökvägen %1 är en mapp, inte en databasfil.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: permission denied.</source>
        <translation>Databasfilen %1 kan inte läsas: åtkomst nekad.</translation>
    </message>
    <message>
        <source>The file %1 is empty; it is not a Lendwise database.</source>
        <translation>Filen %1 är tom; den är inte en Lendwise-databas.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of the kind Lendwise uses.</source>
        <translation>Filen %1 är inte en databas av det slag som Lendwise använder.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged (%2).</source>
        <translation>Databasfilen %1 är skadad (%2).</translation>
    </message>
    <message>
        <source>The database file %1 is held by another program. Close that program and start Lendwise again.</source>
        <translation>Databasfilen %1 hålls av ett annat program. Stäng det programmet och starta Lendwise igen.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Databasfilen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The file %1 is a database, but not a Lendwise database: it has no table %2.</source>
        <translation>Filen %1 är en databas, men inte en Lendwise-databas: den har ingen tabell %2.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Lendwise needs to write to the file and its folder.</source>
        <translation>Databasfilen %1 är skrivskyddad. Lendwise behöver kunna skriva till filen och dess mapp.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only (its folder cannot be written). Lendwise needs to write to the file and its folder.</source>
        <translation>Databasfilen %1 är skrivskyddad (dess mapp kan inte skrivas). Lendwise behöver kunna skriva till filen och dess mapp.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: %2</source>
        <translation>Databasfilen %1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The database file %1 cannot be created: %2</source>
        <translation>Databasfilen %1 kan inte skapas: %2</translation>
    </message>
    <message>
        <source>The database has no table named %1.</source>
        <translation>Databasen har ingen tabell som heter %1.</translation>
    </message>
    <message>
        <source>The table %1 in the database has no key column, so its rows cannot be shown or changed here; the file may have been changed by another program.</source>
        <translation>Tabellen %1 i databasen har ingen nyckelkolumn, så dess rader kan inte visas eller ändras här; filen kan ha ändrats av ett annat program.</translation>
    </message>
    <message>
        <source>There is no current record to edit.</source>
        <translation>Det finns ingen aktuell post att ändra.</translation>
    </message>
    <message>
        <source>There is no addition or edit to save.</source>
        <translation>Det finns inget tillägg eller ändring att spara.</translation>
    </message>
    <message>
        <source>%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.</source>
        <translation>%1 kan inte sparas: tabellen %2 i databasen har ingen kolumn %3. Ingenting sparades.</translation>
    </message>
    <message>
        <source>There is no current record to delete.</source>
        <translation>Det finns ingen aktuell post att ta bort.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_reader, which may look up, find and print but not change the library, so nothing was saved.</source>
        <translation>Den här diskens inloggning har rollen lendwise_reader, som får slå upp, söka och skriva ut men inte ändra biblioteket, så ingenting sparades.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.</source>
        <translation>Den här diskens inloggning har rollen lendwise_desk, som får låna ut, ta emot, förnya och reservera titlar men inte lägga till, ändra eller ta bort titlar, personer eller kategorier, ändra inställningarna, importera eller återställa, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The database server (%1) does not allow this desk&apos;s login to do this: %2. Nothing was saved.</source>
        <translation>Databasservern (%1) tillåter inte den här diskens inloggning att göra detta: %2. Ingenting sparades.</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Kategoribeskrivning</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>The first user-defined title field</source>
        <translation>Det första egna titelfältet</translation>
    </message>
    <message>
        <source>The second user-defined title field</source>
        <translation>Det andra egna titelfältet</translation>
    </message>
    <message>
        <source>The third user-defined title field</source>
        <translation>Det tredje egna titelfältet</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>The first user-defined person field</source>
        <translation>Det första egna personfältet</translation>
    </message>
    <message>
        <source>The second user-defined person field</source>
        <translation>Det andra egna personfältet</translation>
    </message>
    <message>
        <source>The third user-defined person field</source>
        <translation>Det tredje egna personfältet</translation>
    </message>
    <message>
        <source>The fourth user-defined person field</source>
        <translation>Det fjärde egna personfältet</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Kortkod</translation>
    </message>
    <message>
        <source>People field label 1</source>
        <translation>Etikett för personfält 1</translation>
    </message>
    <message>
        <source>People field label 2</source>
        <translation>Etikett för personfält 2</translation>
    </message>
    <message>
        <source>People field label 3</source>
        <translation>Etikett för personfält 3</translation>
    </message>
    <message>
        <source>People field label 4</source>
        <translation>Etikett för personfält 4</translation>
    </message>
    <message>
        <source>Titles field label 1</source>
        <translation>Etikett för titelfält 1</translation>
    </message>
    <message>
        <source>Titles field label 2</source>
        <translation>Etikett för titelfält 2</translation>
    </message>
    <message>
        <source>Titles field label 3</source>
        <translation>Etikett för titelfält 3</translation>
    </message>
    <message>
        <source>The number of days till due</source>
        <translation>Lånetiden i dagar</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adressrad 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adressrad 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adressrad 3</translation>
    </message>
    <message>
        <source>The number of titles a person may have out</source>
        <translation>Antalet titlar en person får låna</translation>
    </message>
    <message>
        <source>The number of days a reserved title waits</source>
        <translation>Antalet dagar en reserverad titel väntar</translation>
    </message>
    <message>
        <source>Another desk holds this title at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller den här titeln just nu (den lånas ut, återlämnas eller ändras där), så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk holds this person at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller den här personen just nu (personen lånar, lämnar tillbaka eller ändras där), så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk holds this category at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller den här kategorin just nu (den ändras där), så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk holds this setup record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller inställningsposten just nu (den ändras där), så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk holds this record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller den här posten just nu (den lånas ut, återlämnas eller ändras där), så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>This record is no longer on file; it may have been deleted in another window. Nothing was saved.</source>
        <translation>Den här posten finns inte längre; den kan ha tagits bort i ett annat fönster. Ingenting sparades.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Den här titeln har ändrats vid en annan disk eller i ett annat fönster efter att den visades här, så ingenting sparades. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>This person was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Den här personen har ändrats vid en annan disk eller i ett annat fönster efter att den visades här, så ingenting sparades. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>This category was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Den här kategorin har ändrats vid en annan disk eller i ett annat fönster efter att den visades här, så ingenting sparades. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>This setup record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Inställningsposten har ändrats vid en annan disk eller i ett annat fönster efter att den visades här, så ingenting sparades. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>This record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Den här posten har ändrats vid en annan disk eller i ett annat fönster efter att den visades här, så ingenting sparades. Den visas nu som den är i registret.</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit</source>
        <translation>i tabellen %1 raden med %2 %3: %4 har %5 tecken, högst %6 får plats</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 is empty, which it may not be</source>
        <translation>i tabellen %1 raden med %2 %3: %4 är tomt, vilket det inte får vara</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: its %4 is not in the table %5</source>
        <translation>i tabellen %1 raden med %2 %3: dess %4 finns inte i tabellen %5</translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation>
            <numerusform>dess uppslagsindex %1 stämmer inte längre med raderna</numerusform>
            <numerusform>dess uppslagsindex %1 stämmer inte längre med raderna</numerusform>
        </translation>
    </message>
    <message>
        <source>parts of it can no longer be read as they were written</source>
        <translation>delar av den kan inte längre läsas som de skrevs</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing to a damaged file, so that no change is built on the damage: restore the file from a backup, then start Lendwise again.</source>
        <translation>Databasfilen %1 är skadad: %2. Ingenting skrevs till den, och Lendwise skriver ingenting till en skadad fil, så att ingen ändring byggs på skadan: återställ filen från en säkerhetskopia och starta sedan Lendwise igen.</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>med flera</translation>
    </message>
    <message>
        <source>The database file %1 holds rows that break the store&apos;s rules: %2. They are shown as they are and can be put right by editing them; the rest of the library can be used as usual.</source>
        <translation>Databasfilen %1 innehåller rader som bryter mot lagringens regler: %2. De visas som de är och kan rättas genom att ändra dem; resten av biblioteket kan användas som vanligt.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%Ln kategori</numerusform>
            <numerusform>%Ln kategorier</numerusform>
        </translation>
    </message>
    <message>
        <source>The category with %1 %2</source>
        <translation>Kategorin med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation>
            <numerusform>%Ln titel</numerusform>
            <numerusform>%Ln titlar</numerusform>
        </translation>
    </message>
    <message>
        <source>The title with %1 %2</source>
        <translation>Titeln med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%Ln person</numerusform>
            <numerusform>%Ln personer</numerusform>
        </translation>
    </message>
    <message>
        <source>The person with %1 %2</source>
        <translation>Personen med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation>
            <numerusform>%Ln inställningsrad</numerusform>
            <numerusform>%Ln inställningsrader</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings row with %1 %2</source>
        <translation>Inställningsraden med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation>
            <numerusform>%Ln lån</numerusform>
            <numerusform>%Ln lån</numerusform>
        </translation>
    </message>
    <message>
        <source>The loan with %1 %2</source>
        <translation>Lånet med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation>
            <numerusform>%Ln förnyelse</numerusform>
            <numerusform>%Ln förnyelser</numerusform>
        </translation>
    </message>
    <message>
        <source>The renewal with %1 %2</source>
        <translation>Förnyelsen med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation>
            <numerusform>%Ln reservation</numerusform>
            <numerusform>%Ln reservationer</numerusform>
        </translation>
    </message>
    <message>
        <source>The reservation with %1 %2</source>
        <translation>Reservationen med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation>
            <numerusform>%Ln påminnelse</numerusform>
            <numerusform>%Ln påminnelser</numerusform>
        </translation>
    </message>
    <message>
        <source>The reminder with %1 %2</source>
        <translation>Påminnelsen med %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation>
            <numerusform>%Ln reparerat lån</numerusform>
            <numerusform>%Ln reparerade lån</numerusform>
        </translation>
    </message>
    <message>
        <source>The repaired loan with %1 %2</source>
        <translation>Det reparerade lånet med %1 %2</translation>
    </message>
    <message>
        <source>The row of %1 with %2 %3</source>
        <translation>Raden i %1 med %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation>
            <numerusform>%Ln rad i %1</numerusform>
            <numerusform>%Ln rader i %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s table %1 has a column %2 that the server&apos;s tables do not have, so it cannot be copied without losing it. Nothing was copied.</source>
        <translation>Filens tabell %1 har en kolumn %2 som serverns tabeller inte har, så den kan inte kopieras utan att den går förlorad. Ingenting kopierades.</translation>
    </message>
    <message>
        <source>A row of %1</source>
        <translation>En rad i %1</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ingenting sparades.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2 Nothing was copied.</source>
        <translation>%1 kunde inte kopieras: %2 Ingenting kopierades.</translation>
    </message>
    <message>
        <source>Copied %1 and %2 to %3; every table on the server has as many rows as in the file.</source>
        <translation>Kopierade %1 och %2 till %3; varje tabell på servern har lika många rader som i filen.</translation>
    </message>
    <message>
        <source>The table %1 has %2 rows in the file but %3 on the server after copying. Nothing was copied.</source>
        <translation>Tabellen %1 har %L2 rader i filen men %L3 på servern efter kopieringen. Ingenting kopierades.</translation>
    </message>
    <message>
        <source>The file %1 holds tables of version %2, but this Lendwise copies files of version %3 to a server. Nothing was copied.</source>
        <translation>Filen %1 har tabeller av version %2, men den här Lendwise kopierar filer av version %3 till en server. Ingenting kopierades.</translation>
    </message>
    <message>
        <source>The server database (%1) already holds tables; Lendwise copies a library only into an empty database. Nothing was copied.</source>
        <translation>Serverdatabasen (%1) innehåller redan tabeller; Lendwise kopierar bara ett bibliotek till en tom databas. Ingenting kopierades.</translation>
    </message>
    <message>
        <source>The database file %1 needs an upgrade, but its copy %2 could not be written (%3); nothing was changed.</source>
        <translation>Databasfilen %1 behöver uppgraderas, men dess kopia %2 kunde inte skrivas (%3); ingenting ändrades.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4); it was left as it was.</source>
        <translation>Databasfilen %1 kunde inte uppgraderas från dataversion %2 till %3 (%4); den lämnades som den var.</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4), and the engine could not yet undo what it had begun to write: the file %1-journal beside it holds what undoes it. Keep the two files together (never copy, send or delete one without the other), free some space on the disk and start Lendwise again, which finishes undoing it.</source>
        <translation>Databasfilen %1 kunde inte uppgraderas från dataversion %2 till %3 (%4), och databasmotorn kunde ännu inte ångra det den hade börjat skriva: filen %1-journal bredvid innehåller det som ångrar det. Håll ihop de två filerna (kopiera, skicka eller ta aldrig bort den ena utan den andra), frigör utrymme på disken och starta Lendwise igen, så slutför den ångrandet.</translation>
    </message>
    <message>
        <source>The database file %1 was written by a newer Lendwise (data version %2); this program reads data versions up to %3. Nothing was changed.</source>
        <translation>Databasfilen %1 skrevs av en nyare Lendwise (dataversion %2); det här programmet läser dataversioner upp till %3. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again on the next action.</source>
        <translation>Anslutningen till databasservern (%1) bröts, så ingenting sparades; Lendwise ansluter igen vid nästa åtgärd.</translation>
    </message>
    <message>
        <source>There was not enough memory to connect to the database server.</source>
        <translation>Det fanns inte tillräckligt med minne för att ansluta till databasservern.</translation>
    </message>
    <message>
        <source>The database server (%1) asks for a password and none was found; put it in the file .pgpass of this desk&apos;s user. Nothing was opened.</source>
        <translation>Databasservern (%1) begär ett lösenord och inget hittades; lägg det i filen .pgpass för den här diskens användare. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the connection: %2. Nothing was opened.</source>
        <translation>Databasservern (%1) avvisade anslutningen: %2. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was opened.</source>
        <translation>Databasservern (%1) går inte att nå; kontrollera att servern är igång och att den här disken får ansluta till den. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2</source>
        <translation>databas %1 i socketmappen %2</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2 port %3</source>
        <translation>databas %1 i socketmappen %2 port %3</translation>
    </message>
    <message>
        <source>database %1 on host %2</source>
        <translation>databas %1 på värden %2</translation>
    </message>
    <message>
        <source>database %1 on host %2 port %3</source>
        <translation>databas %1 på värden %2 port %3</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was saved.</source>
        <translation>Databasservern (%1) går inte att nå; kontrollera att servern är igång och att den här disken får ansluta till den. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.</source>
        <translation>Databasservern (%1) tog för lång tid på sig att svara, så ingenting sparades. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk holds the records this needs at the moment, so nothing was saved; try again in a moment.</source>
        <translation>En annan disk håller posterna som det här behöver just nu, så ingenting sparades; försök igen om en stund.</translation>
    </message>
    <message>
        <source>Another desk was changing the same records at the same moment, so nothing was saved. Try again.</source>
        <translation>En annan disk ändrade samma poster i samma ögonblick, så ingenting sparades. Försök igen.</translation>
    </message>
    <message>
        <source>The database server (%1) has run out of room or resources, so nothing was saved: %2.</source>
        <translation>Databasservern (%1) har slut på utrymme eller resurser, så ingenting sparades: %2.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the statement: %2.</source>
        <translation>Databasservern (%1) avvisade satsen: %2.</translation>
    </message>
    <message>
        <source>A text holds a NUL character, which the database server (%1) cannot keep. Nothing was saved.</source>
        <translation>En text innehåller ett NUL-tecken, som databasservern (%1) inte kan spara. Ingenting sparades.</translation>
    </message>
    <message>
        <source>An earlier step failed, so nothing was saved.</source>
        <translation>Ett tidigare steg misslyckades, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost while saving, so whether the save reached it is not known; look at the record again before saving it.</source>
        <translation>Anslutningen till databasservern (%1) bröts medan det sparades, så det är okänt om sparandet nådde fram; titta på posten igen innan du sparar den.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told apart. Restore the file from a backup.</source>
        <translation>Tabellen %1 i databasfilen %2 har förlorat sin nyckelkolumn %3, så dess rader kan inte skiljas åt. Återställ filen från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file from a backup.</source>
        <translation>Tabellen %1 i databasfilen %2 håller inte längre varje %3 unik. Återställ filen från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost the link of its %3 to the table %4 that carries a new description and a deletion on to the rows. Restore the file from a backup.</source>
        <translation>Tabellen %1 i databasfilen %2 har förlorat länken från sin %3 till tabellen %4, som för en ny beskrivning och en borttagning vidare till raderna. Återställ filen från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has a column %3 that must always be filled in; this Lendwise does not know that column and could not add a row. Open the file with the program that added the column, or restore a backup.</source>
        <translation>Tabellen %1 i databasfilen %2 har en kolumn %3 som alltid måste fyllas i; den här Lendwise känner inte till den kolumnen och kunde inte lägga till en rad. Öppna filen med programmet som lade till kolumnen, eller återställ en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The database file %1 holds the %2 &quot;%3&quot;, which Lendwise did not make; Lendwise opens no file with triggers, views or indexes of another program&apos;s, which could change rows behind its saves. Remove the %2 with the program that added it, or restore a backup.</source>
        <translation>Databasfilen %1 innehåller %2 &quot;%3&quot;, som Lendwise inte har gjort; Lendwise öppnar ingen fil med triggrar, vyer eller index från ett annat program, som skulle kunna ändra rader bakom programmets sparanden. Ta bort %2 med programmet som lade till det, eller återställ en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; in the database file %3 is not as Lendwise made it: its text was changed, so it could change rows behind the program&apos;s saves. Restore the file from a backup.</source>
        <translation>%1 &quot;%2&quot; i databasfilen %3 är inte som Lendwise gjorde den: dess text har ändrats, så den skulle kunna ändra rader bakom programmets sparanden. Återställ filen från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made again: %4 Restore the file from a backup.</source>
        <translation>Databasfilen %1 saknar %2 %3 som den här Lendwise behöver, och det kunde inte göras igen: %4 Återställ filen från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>The database file %1 has no table %2, which this Lendwise needs.</source>
        <translation>Databasfilen %1 har ingen tabell %2, som den här Lendwise behöver.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language the lists can sort by; give one such as de-DE or sv-SE. Nothing was changed.</source>
        <translation>&quot;%1&quot; är inte ett språk som listorna kan sorteras efter; ange ett som de-DE eller sv-SE. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>A library file sorts its lists in the language of each desk; it records none. Nothing was changed.</source>
        <translation>En biblioteksfil sorterar sina listor på varje disks språk; den sparar inget. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The database server (%1) holds no library yet; copy one there with lendwise --copy-to. Nothing was opened.</source>
        <translation>Databasservern (%1) har inget bibliotek ännu; kopiera dit ett med lendwise --copy-to. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The database server (%1) holds tables that are not a Lendwise library. Nothing was opened.</source>
        <translation>Databasservern (%1) innehåller tabeller som inte är ett Lendwise-bibliotek. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) was made by a newer Lendwise (version %2); this program reads up to version %3. Nothing was opened.</source>
        <translation>Biblioteket på databasservern (%1) gjordes av en nyare Lendwise (version %2); det här programmet läser upp till version %3. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) needs an upgrade that only the login owning its tables may make; open it once with that login. Nothing was opened.</source>
        <translation>Biblioteket på databasservern (%1) behöver en uppgradering som bara inloggningen som äger dess tabeller får göra; öppna det en gång med den inloggningen. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The program is missing its built-in server tables.</source>
        <translation>Programmet saknar sina inbyggda servertabeller.</translation>
    </message>
    <message>
        <source>The database engine on this computer cannot keep the titles of a category in step with it. Nothing was opened.</source>
        <translation>Databasmotorn på den här datorn kan inte hålla titlarna i en kategori i takt med den. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The database file %1 could not be switched to a rollback journal. Nothing was opened.</source>
        <translation>Databasfilen %1 kunde inte ställas om till en återställningsjournal. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>%1 cannot hold control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.</source>
        <translation>%1 kan inte innehålla styrtecken (osynliga koder som NUL, radbrytning eller riktningsmarkering, som kan följa med när man klistrar in från ett annat program); den här innehåller %2. Ingenting sparades.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters. Nothing was saved.</source>
        <translation>%1 kan innehålla högst %2 tecken. Ingenting sparades.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3. Nothing was saved.</source>
        <translation>%1 kan innehålla högst %2 tecken; den här har %3. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is already on file. Each category description can be used only once, whatever its letter case. Nothing was saved.</source>
        <translation>Kategorin &quot;%1&quot; finns redan. Varje kategoribeskrivning kan bara användas en gång, oavsett stora och små bokstäver. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file; it may have been deleted in the Categories window. Choose a category from the list. Nothing was saved.</source>
        <translation>Kategorin &quot;%1&quot; finns inte; den kan ha tagits bort i fönstret Kategorier. Välj en kategori ur listan. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The barcode &quot;%1&quot; is already on another title; each barcode can be on one title only. Nothing was saved.</source>
        <translation>Streckkoden &quot;%1&quot; finns redan på en annan titel; varje streckkod kan bara finnas på en titel. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The card code &quot;%1&quot; is already on another person; each card code can be on one person only. Nothing was saved.</source>
        <translation>Kortkoden &quot;%1&quot; finns redan på en annan person; varje kortkod kan bara finnas på en person. Ingenting sparades.</translation>
    </message>
    <message>
        <source>%1 must be filled in: the table %2 in the database does not take a row without it, and this window does not fill it in. Nothing was saved.</source>
        <translation>%1 måste fyllas i: tabellen %2 i databasen tar inte emot en rad utan det, och det här fönstret fyller inte i det. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The database has no table %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>Databasen har ingen tabell %1, som det här fönstret behöver; filen kan ha ändrats av ett annat program. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The database has no column %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>Databasen har ingen kolumn %1, som det här fönstret behöver; filen kan ha ändrats av ett annat program. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another file while Lendwise was running, so nothing was saved. Close Lendwise and start it again to work with the file now there.</source>
        <translation>Databasfilen %1 ersattes av en annan fil medan Lendwise var igång, så ingenting sparades. Stäng Lendwise och starta det igen för att arbeta med filen som finns där nu.</translation>
    </message>
    <message>
        <source>The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. Put the file back in its place (or restore it from a backup), then start Lendwise again.</source>
        <translation>Databasfilen %1 flyttades eller togs bort medan Lendwise var igång, så ingenting sparades. Lägg tillbaka filen på sin plats (eller återställ den från en säkerhetskopia) och starta sedan Lendwise igen.</translation>
    </message>
    <message>
        <source>The database file could not be read or written. Nothing was saved.</source>
        <translation>Databasfilen kunde inte läsas eller skrivas. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The database file could not be read or written: %1. Nothing was saved.</source>
        <translation>Databasfilen kunde inte läsas eller skrivas: %1. Ingenting sparades.</translation>
    </message>
    <message>
        <source>A rule in the database file that Lendwise did not make refused the change, so nothing was saved; another program has changed the file. Restore it from a backup.</source>
        <translation>En regel i databasfilen som Lendwise inte har gjort avvisade ändringen, så ingenting sparades; ett annat program har ändrat filen. Återställ den från en säkerhetskopia.</translation>
    </message>
    <message>
        <source>This title is already checked out; it may have been lent at another desk. Nothing was saved.</source>
        <translation>Den här titeln är redan utlånad; den kan ha lånats ut vid en annan disk. Ingenting sparades.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved. Free some space on the disk and save again.</source>
        <translation>Disken är full, så ingenting sparades. Frigör utrymme på disken och spara igen.</translation>
    </message>
    <message>
        <source>The database is in use by another program, so nothing was saved. Try again when that program has finished with it.</source>
        <translation>Databasen används av ett annat program, så ingenting sparades. Försök igen när det programmet är klart med den.</translation>
    </message>
    <message>
        <source>The database file is read-only, so nothing was saved. Ask for write permission on the file and its folder, then save again.</source>
        <translation>Databasfilen är skrivskyddad, så ingenting sparades. Be om skrivbehörighet till filen och dess mapp och spara sedan igen.</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a Lendwise database (%1).</source>
        <translation>Databasfilen är skadad eller är inte en Lendwise-databas (%1).</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it did not connect; connect by the name the certificate gives. Nothing was opened.</source>
        <translation>Databasservern (%1) visade ett certifikat för %2, inte för namnet %3 som den här disken anslöt med, så den anslöt inte; anslut med namnet som certifikatet anger. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>another name</source>
        <translation>ett annat namn</translation>
    </message>
    <message>
        <source>This desk cannot check the certificate of the database server (%1): the file of the authorities it trusts, %2, cannot be read; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Den här disken kan inte kontrollera databasserverns (%1) certifikat: filen med utfärdarna den litar på, %2, kan inte läsas; ange kontorets utfärdare med sslrootcert i adressen eller med PGSSLROOTCERT. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>named by sslrootcert</source>
        <translation>angiven med sslrootcert</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate that no authority this desk trusts has signed, or one that is out of date, so it did not connect; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Databasservern (%1) visade ett certifikat som ingen utfärdare som den här disken litar på har signerat, eller ett som har gått ut, så den anslöt inte; ange kontorets utfärdare med sslrootcert i adressen eller med PGSSLROOTCERT. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>The database server (%1) offers no encrypted connection, which this desk&apos;s address asks for (sslmode), so it did not connect. Nothing was opened.</source>
        <translation>Databasservern (%1) erbjuder ingen krypterad anslutning, vilket den här diskens adress begär (sslmode), så den anslöt inte. Ingenting öppnades.</translation>
    </message>
    <message>
        <source>Checking the whole library before it is changed</source>
        <translation>Hela biblioteket kontrolleras innan det ändras</translation>
    </message>
    <message>
        <source>Reading the dates of the titles</source>
        <translation>Titlarnas datum läses</translation>
    </message>
    <message>
        <source>Writing a loan for every title that is out</source>
        <translation>Ett lån skrivs för varje utlånad titel</translation>
    </message>
    <message>
        <source>Bringing the library to data version %1</source>
        <translation>Biblioteket uppgraderas till dataversion %1</translation>
    </message>
    <message>
        <source>Keeping a copy of the library as it was</source>
        <translation>En kopia av biblioteket som det var sparas</translation>
    </message>
    <message>
        <source>Sorting the titles for this language</source>
        <translation>Titlarna sorteras för det här språket</translation>
    </message>
    <message>
        <source>Sorting the people for this language</source>
        <translation>Låntagarna sorteras för det här språket</translation>
    </message>
    <message>
        <source>Sorting the categories for this language</source>
        <translation>Kategorierna sorteras för det här språket</translation>
    </message>
    <message>
        <source>The database server (%1) stopped taking the rows, so nothing was saved.</source>
        <translation>Databasservern (%1) slutade ta emot raderna, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>Filen %1 kunde inte skrivas (%2).</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another copy of Lendwise while this one opened it. Start Lendwise again to work with the file now there.</source>
        <translation>Databasfilen %1 ersattes av en annan instans av Lendwise medan den här öppnade den. Starta Lendwise igen för att arbeta med filen som finns där nu.</translation>
    </message>
</context>
<context>
    <name>lw::store::ChangeFeed</name>
    <message>
        <source>The server cannot be reached; trying again in %1 s.</source>
        <translation>Servern går inte att nå; försöker igen om %1 s.</translation>
    </message>
</context>
<context>
    <name>lw::titles</name>
    <message>
        <source>You don&apos;t have any categories on file. Before you add any titles, you must have at least one category on file. Each title must be assigned to a category.</source>
        <translation>Du har inga kategorier registrerade. Innan du lägger till titlar måste du ha minst en kategori. Varje titel måste höra till en kategori.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first</source>
        <translation>Välj först en kategori för den nya titeln</translation>
    </message>
    <message>
        <source>You can&apos;t save a title under blank category. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Du kan inte spara en titel utan kategori. Om du inte vill lägga till posten nu klickar du på AVBRYT för att avbryta tillägget.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank title. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Du kan inte spara en tom titel. Om du inte vill lägga till posten nu klickar du på AVBRYT för att avbryta tillägget.</translation>
    </message>
    <message>
        <source>In</source>
        <extracomment>A title&apos;s status: on the shelf.</extracomment>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>A title&apos;s status: lent to someone.</extracomment>
        <translation>Utlånad</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Alla kategorier</translation>
    </message>
</context>
<context>
    <name>lw::transfer</name>
    <message>
        <source>the title&apos;s category</source>
        <translation>titelns kategori</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>titeln</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>kostnaden</translation>
    </message>
    <message>
        <source>the first title field</source>
        <translation>det första titelfältet</translation>
    </message>
    <message>
        <source>the second title field</source>
        <translation>det andra titelfältet</translation>
    </message>
    <message>
        <source>the third title field</source>
        <translation>det tredje titelfältet</translation>
    </message>
    <message>
        <source>the status, In or Out</source>
        <translation>statusen, In eller Out</translation>
    </message>
    <message>
        <source>the borrower&apos;s name</source>
        <translation>låntagarens namn</translation>
    </message>
    <message>
        <source>the borrower&apos;s number</source>
        <translation>låntagarens nummer</translation>
    </message>
    <message>
        <source>the date out</source>
        <translation>utlåningsdatum</translation>
    </message>
    <message>
        <source>the date due</source>
        <translation>förfallodatum</translation>
    </message>
    <message>
        <source>the title&apos;s barcode</source>
        <translation>titelns streckkod</translation>
    </message>
    <message>
        <source>the person&apos;s number, when it is free</source>
        <translation>personens nummer, när det är ledigt</translation>
    </message>
    <message>
        <source>the first name</source>
        <translation>förnamnet</translation>
    </message>
    <message>
        <source>the last name</source>
        <translation>efternamnet</translation>
    </message>
    <message>
        <source>the first person field</source>
        <translation>det första personfältet</translation>
    </message>
    <message>
        <source>the second person field</source>
        <translation>det andra personfältet</translation>
    </message>
    <message>
        <source>the third person field</source>
        <translation>det tredje personfältet</translation>
    </message>
    <message>
        <source>the fourth person field</source>
        <translation>det fjärde personfältet</translation>
    </message>
    <message>
        <source>the person&apos;s card code</source>
        <translation>personens kortkod</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Filen %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe; only a file can be imported.</source>
        <translation>%1 är inte en fil utan en mapp, en enhet eller ett rör; bara en fil kan importeras.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into smaller files and import each.</source>
        <translation>Filen %1 är %2 MB; Lendwise importerar filer på upp till %3 MB, så dela upp den i mindre filer och importera var och en.</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Filen %1 kan inte importeras. %2</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields, but the heading line has %3.</source>
        <translation>Rad %1 har %2 fält, men rubrikraden har %3.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first: &quot;%1&quot; stands for every category and holds no title.</source>
        <translation>Välj först en kategori för den nya titeln: &quot;%1&quot; står för alla kategorier och innehåller ingen titel.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file.</source>
        <translation>Kategorin &quot;%1&quot; finns inte.</translation>
    </message>
    <message>
        <source>The status &quot;%1&quot; is neither In nor Out.</source>
        <translation>Statusen &quot;%1&quot; är varken In eller Out.</translation>
    </message>
    <message>
        <source>A title that is out needs the name of its borrower.</source>
        <translation>En utlånad titel behöver namnet på sin låntagare.</translation>
    </message>
    <message>
        <source>A title that is in has no borrower; leave the borrower empty or make the status Out.</source>
        <translation>En titel som är inne har ingen låntagare; lämna låntagaren tom eller sätt statusen till Out.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date out &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Ogiltigt datumformat! Utlåningsdatumet &quot;%1&quot; är inte ett datum; skriv datum som åååå-mm-dd.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date due &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Ogiltigt datumformat! Förfallodatumet &quot;%1&quot; är inte ett datum; skriv datum som åååå-mm-dd.</translation>
    </message>
    <message>
        <source>The borrower &quot;%1&quot; is not on file; import the people first.</source>
        <translation>Låntagaren &quot;%1&quot; finns inte; importera personerna först.</translation>
    </message>
    <message>
        <source>More than one person named &quot;%1&quot; is on file; give the borrower&apos;s number.</source>
        <translation>Mer än en person med namnet &quot;%1&quot; finns; ange låntagarens nummer.</translation>
    </message>
    <message>
        <source>The file %1 changed after its preview was shown, so nothing was imported; import it again.</source>
        <translation>Filen %1 ändrades efter att förhandsvisningen visades, så ingenting importerades; importera den igen.</translation>
    </message>
    <message>
        <source>The same title is already on file.</source>
        <translation>Samma titel finns redan.</translation>
    </message>
    <message>
        <source>The same person is already on file.</source>
        <translation>Samma person finns redan.</translation>
    </message>
    <message>
        <source>The same title is on line %1 already.</source>
        <translation>Samma titel finns redan på rad %1.</translation>
    </message>
    <message>
        <source>The same person is on line %1 already.</source>
        <translation>Samma person finns redan på rad %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The file %1 has no column &quot;%2&quot;. Its first line must name the columns: %3.</source>
        <translation>Filen %1 har ingen kolumn &quot;%2&quot;. Dess första rad måste namnge kolumnerna: %3.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Filen %1 kan inte skrivas: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was exported.</source>
        <translation>Filen %1 kunde inte skrivas: %2. Ingenting exporterades.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it has not even a heading line.</source>
        <translation>Filen %1 är tom: den har inte ens en rubrikrad.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... och %1 till.</translation>
    </message>
</context>
</TS>
