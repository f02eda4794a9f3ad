<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Anzeigen </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gehe zum übergeordneten Verzeichnis</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wechsle zu Listenansicht</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wechsle zu Detailansicht</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sind Sie sicher, dass Sie &apos;%1&apos; löschen möchten?</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Seitenaufbau</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Umgekehrtes Hochformat</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Umgekehrtes Querformat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Reihenfolge der Seiten:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Seiten pro Blatt:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkte (pt)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Zoll (in)</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Einstellungen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Einstellungen &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ungerade Seiten</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Gerade Seiten</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Seite anpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Einzelne Seite anzeigen</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Gegenüberliegende Seiten anzeigen</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Übersicht aller Seiten</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Einstellungen zum Druckauftrag</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies:</source>
        <translation>Anzahl Exemplare:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kurze Seite</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Seiten-Satz:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Ausgabe&amp;datei:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
        <translation>Dieses Feld nimmt keine Steuerzeichen an (unsichtbare Codes wie ein NUL, ein Zeilenumbruch oder eine Richtungsmarke, die das Einfügen aus einem anderen Programm mitbringen kann). Es wurde nichts eingefügt, und das Feld behält seinen Inhalt.</translation>
    </message>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation>Dieses Feld fasst höchstens %1 Zeichen; mit dem Eingefügten wären es %2. Es wurde nichts eingefügt, und das Feld behält seinen Inhalt.</translation>
    </message>
</context>
<context>
    <name>lw::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the library in the file PATH instead of the usual one.</source>
        <translation>Die Bibliothek in der Datei PFAD statt der üblichen öffnen.</translation>
    </message>
    <message>
        <source>Copy the library to the empty server database URI (postgresql://host/database) and exit.</source>
        <translation>Die Bibliothek in die leere Serverdatenbank URI (postgresql://host/datenbank) kopieren und beenden.</translation>
    </message>
    <message>
        <source>Runs a small office lending library.</source>
        <translation>Führt eine kleine Ausleihbibliothek im Büro.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>unbekannte Option „%1%2“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1: %2 (%1 --help lists the options).</source>
        <translation>%1: %2 (%1 --help zeigt die Optionen).</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
</context>
<context>
    <name>lw::DeskModel</name>
    <message>
        <source>Lent</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Verlängert</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
</context>
<context>
    <name>lw::DesktopSecrets</name>
    <message>
        <source>The desktop&apos;s secret store holds no password for %1; type it in Setup.</source>
        <translation>Der Schlüsselbund des Desktops enthält kein Passwort für %1; geben Sie es in der Einrichtung ein.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be read (%1).</source>
        <translation>Der Schlüsselbund des Desktops konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store (%1).</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund des Desktops abgelegt werden (%1).</translation>
    </message>
</context>
<context>
    <name>lw::FrmCat</name>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another catetory.</source>
        <translation>Sie bearbeiten bereits einen Eintrag. Speichern oder verwerfen Sie ihn, bevor Sie eine weitere Kategorie hinzufügen.</translation>
    </message>
    <message>
        <source>You are already adding or editing a category. You must save or cancel the current before you can use this command.</source>
        <translation>Sie fügen bereits eine Kategorie hinzu oder bearbeiten eine. Speichern oder verwerfen Sie sie, bevor Sie diesen Befehl verwenden.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no category records, you click ADD to create one.</source>
        <translation>Kein Eintrag ausgewählt. Um einen vorhandenen Eintrag zu bearbeiten, klicken Sie ihn zuerst in der Liste an. Danach können Sie ihn bearbeiten. Gibt es noch keine Kategorien, klicken Sie auf HINZUFÜGEN, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the categories table.</source>
        <translation>Nichts zu speichern. Sie sind in der Kategorientabelle weder beim Hinzufügen noch beim Bearbeiten.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current category record.</source>
        <translation>Sie bearbeiten gerade einen Eintrag. Sie können erst löschen, wenn Sie die Änderungen an der aktuellen Kategorie gespeichert oder verworfen haben.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Kein aktueller Eintrag</translation>
    </message>
    <message>
        <source>To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. </source>
        <translation>Um eine Kategorie hinzuzufügen, klicken Sie auf HINZUFÜGEN, geben die Bezeichnung ein und klicken auf SPEICHERN. Zum Bearbeiten klicken Sie die Kategorie in der Liste an, dann BEARBEITEN, ändern sie und klicken auf SPEICHERN. Änderungen der Schreibweise usw. werden automatisch in die Titel übernommen. Achtung: Wenn Sie eine Kategorie löschen, werden alle Titel dieser Kategorie ebenfalls automatisch gelöscht. </translation>
    </message>
    <message>
        <source>  Categories </source>
        <translation>  Kategorien </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Kategoriebezeichnung</translation>
    </message>
    <message>
        <source> Loan days (blank: setup period)</source>
        <translation> Leihfrist (leer: Standard)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Lendwise categories.pdf</source>
        <translation>Lendwise Kategorien.pdf</translation>
    </message>
    <message>
        <source>The rename was cancelled; the category and its titles are as they were.</source>
        <translation>Das Umbenennen wurde abgebrochen; die Kategorie und ihre Titel sind unverändert.</translation>
    </message>
    <message>
        <source>The deletion was cancelled; the category and its titles are as they were.</source>
        <translation>Das Löschen wurde abgebrochen; die Kategorie und ihre Titel sind unverändert.</translation>
    </message>
    <message>
        <source>Giving the titles the new description...</source>
        <translation>Die Titel erhalten die neue Bezeichnung...</translation>
    </message>
    <message>
        <source>Deleting the category and its titles...</source>
        <translation>Die Kategorie und ihre Titel werden gelöscht...</translation>
    </message>
    <message>
        <source>CatDesc</source>
        <extracomment>The heading of the list of categories: a category&apos;s name.</extracomment>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>lw::FrmDef</name>
    <message>
        <source>  Setup</source>
        <translation>  Einrichtung</translation>
    </message>
    <message>
        <source> Field-%1</source>
        <translation> Feld-%1</translation>
    </message>
    <message>
        <source>People (User-Defined Fields)</source>
        <translation>Leser (eigene Felder)</translation>
    </message>
    <message>
        <source>People field %1</source>
        <translation>Leserfeld %1</translation>
    </message>
    <message>
        <source>People field %1 label</source>
        <translation>Bezeichnung des Leserfelds %1</translation>
    </message>
    <message>
        <source>Titles (User-Defined Fields)</source>
        <translation>Titel (eigene Felder)</translation>
    </message>
    <message>
        <source>Title field %1</source>
        <translation>Titelfeld %1</translation>
    </message>
    <message>
        <source>Title field %1 label</source>
        <translation>Bezeichnung des Titelfelds %1</translation>
    </message>
    <message>
        <source># Days Till Due</source>
        <translation>Leihfrist in Tagen</translation>
    </message>
    <message>
        <source> # Days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>The default due date on titles will  be set for the date checked out + the above number of days. </source>
        <translation>Fällig am = Ausleihdatum plus die obige Anzahl Tage. </translation>
    </message>
    <message>
        <source> Titles a person may have out</source>
        <translation> Höchstzahl Ausleihen je Leser</translation>
    </message>
    <message>
        <source>Blank: no limit.</source>
        <translation>Leer: keine Grenze.</translation>
    </message>
    <message>
        <source>Days a reserved title waits</source>
        <translation>Tage, die eine Vormerkung wartet</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Angaben zur Firma</translation>
    </message>
    <message>
        <source> Company Name</source>
        <translation> Firmenname</translation>
    </message>
    <message>
        <source> Address-1</source>
        <translation> Adresse 1</translation>
    </message>
    <message>
        <source> Address-2</source>
        <translation> Adresse 2</translation>
    </message>
    <message>
        <source> Address-3</source>
        <translation> Adresse 3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must click on EDIT to enter information on this screen and SAVE to make sure the information is saved in the database. Click on CANCEL/EXIT to drop what you typed, or, when you are not editing, to leave this screen.</source>
        <translation>Klicken Sie auf BEARBEITEN, um in diesem Fenster Angaben einzugeben, und auf SPEICHERN, damit sie in der Datenbank gespeichert werden. Mit ABBRECHEN verwerfen Sie das Eingegebene oder verlassen, wenn Sie nicht bearbeiten, dieses Fenster.</translation>
    </message>
    <message>
        <source>The database has no settings row, so the setup cannot be edited. Nothing was changed.</source>
        <translation>Die Datenbank hat keine Zeile mit Einstellungen, daher kann die Einrichtung nicht bearbeitet werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The number of days till due can be at most %1; this one is %2. Please type a smaller number of days.</source>
        <translation>Die Leihfrist kann höchstens %1 Tage betragen; diese beträgt %2. Bitte geben Sie eine kleinere Anzahl Tage ein.</translation>
    </message>
    <message>
        <source>The settings were saved; the library that holds them is %1.</source>
        <translation>Die Einstellungen wurden gespeichert; die Bibliothek, die sie enthält, ist %1.</translation>
    </message>
    <message>
        <source>Reminders by E-mail</source>
        <translation>Erinnerungen per E-Mail</translation>
    </message>
    <message>
        <source>kept in the desktop&apos;s secret store</source>
        <translation>im Schlüsselbund des Desktops abgelegt</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Field-%1</source>
        <translation>Feld-%1</translation>
    </message>
    <message>
        <source> Mail server</source>
        <translation> Mailserver</translation>
    </message>
    <message>
        <source> Port</source>
        <translation> Port</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sicherheit</translation>
    </message>
    <message>
        <source> User</source>
        <translation> Benutzer</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Passwort</translation>
    </message>
    <message>
        <source> Sender</source>
        <translation> Absender</translation>
    </message>
    <message>
        <source> Address in</source>
        <translation> Adresse in</translation>
    </message>
    <message>
        <source> Days before due</source>
        <translation> Tage vor Fälligkeit</translation>
    </message>
    <message>
        <source>The mail server&apos;s port can be at most 65535; this one is %1.</source>
        <translation>Der Port des Mailservers kann höchstens 65535 sein; dieser ist %1.</translation>
    </message>
    <message>
        <source>The sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>Der Absender „%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The language every desk&apos;s lists sort in. A library file sorts in each desk&apos;s own language instead.</source>
        <translation>Die Sprache, in der die Listen aller Theken sortieren. Eine Bibliotheksdatei sortiert stattdessen in der Sprache der jeweiligen Theke.</translation>
    </message>
    <message>
        <source> Lists sort in</source>
        <translation> Listen sortiert nach</translation>
    </message>
</context>
<context>
    <name>lw::FrmDesk</name>
    <message>
        <source>Desk</source>
        <translation>Theke</translation>
    </message>
    <message>
        <source> Scan</source>
        <translation> Scan</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Scan or type a person&apos;s card or a title&apos;s code, then Enter.</source>
        <translation>Scannen oder tippen Sie den Ausweis eines Lesers oder den Code eines Titels, dann Enter.</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Ausleihe</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Rückgabe</translation>
    </message>
    <message>
        <source>Re&amp;new</source>
        <translation>&amp;Verlängern</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>What the last scan did</source>
        <translation>Was der letzte Scan bewirkt hat</translation>
    </message>
    <message>
        <source>This sitting&apos;s transactions</source>
        <translation>Die Vorgänge dieser Sitzung</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Ready for the next person.</source>
        <translation>Bereit für den nächsten Leser.</translation>
    </message>
    <message>
        <source>No scan for two minutes, so the borrower was cleared.</source>
        <translation>Zwei Minuten ohne Scan, daher wurde der Leser abgewählt.</translation>
    </message>
    <message>
        <source>No borrower: scan a person&apos;s card.</source>
        <translation>Kein Leser: Scannen Sie einen Leserausweis.</translation>
    </message>
    <message>
        <source>Newest first; a click on a heading sorts by it.</source>
        <translation>Neueste zuerst; ein Klick auf eine Spaltenüberschrift sortiert danach.</translation>
    </message>
</context>
<context>
    <name>lw::FrmFind</name>
    <message>
        <source>  Find Titles</source>
        <translation>  Titel suchen</translation>
    </message>
    <message>
        <source>  Find People</source>
        <translation>  Leser suchen</translation>
    </message>
    <message>
        <source>Find titles whose title, category, cost, user fields or borrower contain:</source>
        <translation>Titel suchen, deren Titel, Kategorie, Kosten, eigene Felder oder Entleiher enthalten:</translation>
    </message>
    <message>
        <source>Find people whose names or user fields contain:</source>
        <translation>Leser suchen, deren Namen oder eigene Felder enthalten:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>The first %1 found are shown; type more to narrow the list.</source>
        <translation>Die ersten %L1 Treffer werden gezeigt; tippen Sie weiter, um die Liste einzugrenzen.</translation>
    </message>
    <message numerus="yes">
        <source>%n found.</source>
        <translation>
            <numerusform>%Ln gefunden.</numerusform>
            <numerusform>%Ln gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation>Nach einem beliebigen Teil der Texte suchen (Strg+F)</translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Click once on any of the topics in the topics list to read the corresponding help text. The print button prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.</source>
        <translation>Klicken Sie einmal auf ein Thema in der Themenliste, um den zugehörigen Hilfetext zu lesen. Die Schaltfläche Drucken druckt den gerade gezeigten Hilfetext aus. Mit Abbrechen verlassen Sie dieses Fenster.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Hilfe</translation>
    </message>
    <message>
        <source>  Topics</source>
        <translation>  Themen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Lendwise help.pdf</source>
        <translation>Lendwise Hilfe.pdf</translation>
    </message>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
        <translation>Kategorien sind die großen Gruppen Ihrer Titel: Medienarten wie Bücher, Kassetten und Videos oder Sachgebiete wie Finanzen, Marketing und Computer. Jeder Titel gehört zu genau einer Kategorie. Eine Kategorie wird durch eine Bezeichnung von bis zu 25 Zeichen benannt, und keine Bezeichnung darf zweimal vorkommen. Um eine Kategorie hinzuzufügen, klicken Sie auf Hinzufügen, geben die Bezeichnung ein und klicken auf Speichern. Um eine Bezeichnung zu berichtigen, klicken Sie die Kategorie in der Liste an, klicken auf Bearbeiten, ändern sie und klicken auf Speichern; jeder Titel dieser Kategorie trägt dann die neue Bezeichnung. Um eine Kategorie zu löschen, klicken Sie sie in der Liste an und klicken auf Löschen. Das Löschen einer Kategorie löscht auch jeden Titel, der unter ihr geführt wird; deshalb warnt das Programm zuerst und löscht nichts, solange Sie nicht bestätigen. Während Sie hinzufügen oder bearbeiten, verwirft Abbrechen die noch nicht gespeicherte Änderung; sonst schließt es das Fenster. Drucken druckt die Liste der Kategorien. Die besondere Kategorie „All Categories“ lässt Sie im Titelfenster die Titel ohne Rücksicht auf ihre Kategorie durchblättern. Sie kann nicht bearbeitet werden. Sie können sie nach einer zweiten Rückfrage löschen, verlieren dann aber diese Art des Blätterns, bis Sie die Kategorie mit genau dieser Bezeichnung wieder anlegen.</translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person. A person who has reservations is deleted only after a question that says how many; their reservations are cancelled and the next in each queue moves up.</source>
        <translation>Das Programm führt eine Liste der Leser, der Entleiher, damit es stets weiß, wer welchen Titel ausgeliehen hat. Jeder Leser braucht einen Vornamen und einen Nachnamen von je bis zu 15 Zeichen. Vier weitere Felder sind freiwillig und frei für Ihre eigene Verwendung, etwa für eine Abteilung, ein Büro oder eine Telefonnummer; jedes fasst bis zu 50 Zeichen, und ihre Bezeichnungen werden im Fenster Einrichtung festgelegt. Um einen Leser hinzuzufügen, klicken Sie auf Hinzufügen, geben die Namen und weitere Angaben ein und klicken auf Speichern. Um einen Leser zu ändern, klicken Sie den Namen in der Liste an, klicken auf Bearbeiten, ändern die Angaben und klicken auf Speichern. Während Sie hinzufügen oder bearbeiten, verwirft Abbrechen, was Sie noch nicht gespeichert haben; sonst schließt es das Fenster. Um einen Leser zu löschen, klicken Sie den Namen in der Liste an und klicken auf Löschen. Ein Leser, der noch Titel ausgeliehen hat, kann nicht gelöscht werden: Nehmen Sie diese Titel zuerst zurück und löschen Sie dann den Leser. Ein Leser mit Vormerkungen wird erst nach einer Rückfrage gelöscht, die sagt, wie viele es sind; seine Vormerkungen werden aufgehoben, und der Nächste in jeder Warteschlange rückt auf.</translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out. To reserve a title that is out, select it, pick the person and click Reserve (see the topic Reservations).</source>
        <translation>Titel sind das, was die Bibliothek verleiht: Bücher, Kassetten, Geräte oder jedes andere Gut, über das Sie den Überblick behalten wollen. Jeder Titel hat drei feste Felder, seine Kategorie, seinen Titel oder seine Beschreibung und seine Kosten, sowie drei eigene Felder, deren Bezeichnungen im Fenster Einrichtung festgelegt werden. Bevor Sie einen Titel hinzufügen, wählen Sie seine Kategorie in der Kategorienliste über der Titelliste; Hinzufügen trägt diese Kategorie ein. Eine in das Kategoriefeld getippte Kategorie wird mit den vorhandenen Kategorien verglichen und abgelehnt, wenn sie keine davon ist. Um einen Titel auszuleihen, wählen Sie ihn aus, wählen den Entleiher in der Leserliste unter dem Feld Fällig am und klicken auf Ausleihe: Der Name des Entleihers wird eingetragen, der Status wird Out, das Ausleihdatum ist heute und das Fälligkeitsdatum heute plus die im Fenster Einrichtung festgelegte Anzahl Tage. Beide Daten können beim Bearbeiten des Titels überschrieben werden, und Speichern legt sie ab. Ein ausgeliehener Titel kann direkt an einen anderen Leser ausgeliehen werden, ohne ihn zuerst zurückzunehmen. Um einen Titel zurückzunehmen, wählen Sie ihn aus und klicken auf Rückgabe: Entleiher und beide Daten werden geleert, und der Status wird In. Die Optionen Alle, Da und Verliehen beschränken die Titelliste auf alle Titel, auf die vorhandenen oder auf die verliehenen Titel. Um einen verliehenen Titel vorzumerken, wählen Sie ihn aus, wählen den Leser und klicken auf Vormerken (siehe das Thema Vormerkungen).</translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days, and how many days a reserved title that came back waits for the person it is set aside for (left empty, a week). Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. Save ends with a notice that names the library the settings were saved in; the titles and people windows that are open show the new labels and number of days at once.</source>
        <translation>Das Fenster Einrichtung enthält die Einstellungen des ganzen Programms. Dort benennen Sie die eigenen Felder: vier Bezeichnungen für die Felder der Leser und drei für die Felder der Titel, jede bis zu 9 Zeichen lang. Dort legen Sie auch die übliche Anzahl Tage zwischen der Ausleihe eines Titels und seinem Fälligkeitsdatum fest: Bei jeder Ausleihe wird das Fälligkeitsdatum auf den Tag der Ausleihe plus diese Anzahl Tage gesetzt; außerdem, wie viele Tage ein zurückgekommener vorgemerkter Titel auf den Leser wartet, für den er zurückgelegt ist (leer gelassen eine Woche). Zuletzt kommen der Firmenname und die Adresse der Firma in drei Zeilen. Klicken Sie auf Bearbeiten, nehmen Sie Ihre Änderungen vor und klicken Sie auf Speichern, um sie abzulegen; Abbrechen verwirft nicht gespeicherte Änderungen oder schließt das Fenster, wenn Sie nicht bearbeiten. Speichern endet mit einer Meldung, die die Bibliothek nennt, in der die Einstellungen gespeichert wurden; geöffnete Titel- und Leserfenster zeigen die neuen Bezeichnungen und die neue Anzahl Tage sofort.</translation>
    </message>
    <message>
        <source>Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program&apos;s own folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, people and categories leave behind. The tables of the database must not be changed in any way, neither their names nor their columns nor their rules: the program relies on them and could no longer work with a changed file. Close Lendwise before you open the file in the shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put the copy back if something goes wrong.</source>
        <translation>Alles, was Lendwise verwaltet, steht in einer Datenbankdatei, lndw32.mdb, im Ordner des Programms. Es ist eine SQLite-3-Datenbankdatei, die die übliche sqlite3-Shell direkt öffnen kann. In der Shell prüft der Befehl PRAGMA integrity_check; die Datei und antwortet mit ok, wenn sie in Ordnung ist, und der Befehl VACUUM; verdichtet die Datei und gibt den Platz frei, den gelöschte Titel, Leser und Kategorien hinterlassen. Die Tabellen der Datenbank dürfen in keiner Weise geändert werden, weder ihre Namen noch ihre Spalten noch ihre Regeln: Das Programm verlässt sich auf sie und könnte mit einer geänderten Datei nicht mehr arbeiten. Schließen Sie Lendwise, bevor Sie die Datei in der Shell öffnen, und legen Sie vor jedem solchen Schritt immer eine Sicherungskopie von lndw32.mdb an, damit Sie die Kopie zurücklegen können, falls etwas schiefgeht.</translation>
    </message>
    <message>
        <source>This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept its data in three random-access files, one for the people, one for the titles and one for the categories, and it grew slow once the library held many titles. This version keeps all of its data in one database file instead (see the topic Database). Data of the earlier version is not taken over: its titles, categories and people are entered again in this version.</source>
        <translation>Dies ist die 32-Bit-Ausgabe von Lendwise, Version 2.00. Eine frühere Version des Programms hielt ihre Daten in drei Dateien mit wahlfreiem Zugriff, je einer für die Leser, die Titel und die Kategorien, und wurde langsam, sobald die Bibliothek viele Titel hatte. Diese Version hält stattdessen alle Daten in einer Datenbankdatei (siehe das Thema Datenbank). Daten der früheren Version werden nicht übernommen: Ihre Titel, Kategorien und Leser werden in dieser Version neu erfasst.</translation>
    </message>
    <message>
        <source>The Overdue window, from the File menu or the Overdue button of the Titles window, lists who has what: by default every title that is out past its due date, or, as chosen in Show, the titles due within 7 days or every title that is out. Each row tells who has it, the title, its category, when it went out, when it is due and the days: how many it is late, or, negative, how many are left. A click on a heading sorts the list by that column. A double click on a row opens that title in the Titles window, where it can be checked in or renewed. Print and Preview print the list as shown, as a table with one line per loan; Reminders prints one page for each borrower of the list, with your company&apos;s name and address from the Setup window and each of that borrower&apos;s titles with its due date, ready to be handed or sent to them; under the borrower&apos;s name it carries each of the four people fields that has a label in the Setup window (a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.</source>
        <translation>Das Fenster Überfällig, aus dem Menü Datei oder über die Schaltfläche Überfällig im Titelfenster, zeigt, wer was hat: standardmäßig jeden Titel, der über sein Fälligkeitsdatum hinaus verliehen ist, oder, je nach Wahl unter Zeigen, die innerhalb von 7 Tagen fälligen Titel oder jeden verliehenen Titel. Jede Zeile nennt den Entleiher, den Titel, seine Kategorie, wann er ausgeliehen wurde, wann er fällig ist und die Tage: wie viele er überfällig ist oder, negativ, wie viele noch bleiben. Ein Klick auf eine Spaltenüberschrift sortiert die Liste nach dieser Spalte. Ein Doppelklick auf eine Zeile öffnet diesen Titel im Titelfenster, wo er zurückgenommen oder verlängert werden kann. Drucken und Vorschau drucken die Liste wie gezeigt als Tabelle mit einer Zeile je Ausleihe; Mahnungen druckt eine Seite für jeden Entleiher der Liste, mit Name und Adresse Ihrer Firma aus dem Fenster Einrichtung und jedem seiner Titel mit Fälligkeitsdatum, bereit zum Übergeben oder Zusenden; unter dem Namen des Entleihers steht jedes der vier Leserfelder, das im Fenster Einrichtung eine Bezeichnung hat (eine Abteilung, ein Raum), damit ein Kollege sie zustellen kann. Schließen schließt das Fenster. Die Liste wird bei jedem Öffnen des Fensters neu gelesen.</translation>
    </message>
    <message>
        <source>Every loan is kept after the title has come back, so the program can tell who had a title and when. The History button of the Titles window lists the loans of the current title: when it went out, when it was due, when it came back and who had it. The History button of the People window lists the loans of the current person in the same way, with the titles they borrowed. A loan of a title or a person deleted since keeps the names it was made with. The reservations stand among the loans: the day each was placed, the day the title was set aside with the last day it waited, and the day it was collected, cancelled or expired. Close closes the window.</source>
        <translation>Jede Ausleihe bleibt erhalten, nachdem der Titel zurückgekommen ist, damit das Programm sagen kann, wer einen Titel wann hatte. Die Schaltfläche Verlauf im Titelfenster zeigt die Ausleihen des aktuellen Titels: wann er ausgeliehen wurde, wann er fällig war, wann er zurückkam und wer ihn hatte. Die Schaltfläche Verlauf im Leserfenster zeigt die Ausleihen des aktuellen Lesers auf die gleiche Weise, mit den Titeln, die er entliehen hat. Eine Ausleihe eines inzwischen gelöschten Titels oder Lesers behält die Namen, mit denen sie angelegt wurde. Die Vormerkungen stehen zwischen den Ausleihen: der Tag, an dem jede angelegt wurde, der Tag, an dem der Titel zurückgelegt wurde, mit dem letzten Tag, an dem er wartete, und der Tag, an dem er abgeholt, die Vormerkung aufgehoben wurde oder verfiel. Schließen schließt das Fenster.</translation>
    </message>
    <message>
        <source>A title that is out can be reserved: select it in the Titles window, pick the person in the people list and click Reserve, and the person joins the end of the title&apos;s queue. A title that is in with nobody waiting for it is simply checked out to the person instead, and the program says so. When a title with a queue is checked in, the program tells you whom to put it aside for; it waits for that person for the number of days set in the Setup window (a week when it is left empty), and then for the next in the queue. Checking it out to that person ends the reservation; checking it out to anyone else asks you first, naming the person and the day, and the person keeps the first place in the queue. Deleting a title cancels its reservations, and a person with reservations is deleted only after a question that says how many. The Reservations window, from the File menu or the Reservations button of the Titles window (then for that title only), lists the reservations waiting, those ready to collect, or all that are open, with each one&apos;s place in its queue. Cancel reservation cancels the one selected; Print and Preview print the list, followed by a ready-to-collect slip for each title set aside, with the person&apos;s name and the people fields set up in the Setup window.</source>
        <translation>Ein verliehener Titel kann vorgemerkt werden: Wählen Sie ihn im Titelfenster aus, wählen Sie den Leser in der Leserliste und klicken Sie auf Vormerken; der Leser reiht sich am Ende der Warteschlange des Titels ein. Ein vorhandener Titel, auf den niemand wartet, wird dem Leser stattdessen einfach ausgeliehen, und das Programm sagt es. Wird ein Titel mit Warteschlange zurückgegeben, sagt Ihnen das Programm, für wen Sie ihn zurücklegen sollen; er wartet auf diesen Leser so viele Tage, wie im Fenster Einrichtung festgelegt (eine Woche, wenn das Feld leer ist), und dann auf den Nächsten der Warteschlange. Die Ausleihe an diesen Leser beendet die Vormerkung; die Ausleihe an jemand anderen fragt zuerst nach, mit dem Namen des Lesers und dem Tag, und der Leser behält den ersten Platz in der Warteschlange. Das Löschen eines Titels hebt seine Vormerkungen auf, und ein Leser mit Vormerkungen wird erst nach einer Rückfrage gelöscht, die sagt, wie viele es sind. Das Fenster Vormerkungen, aus dem Menü Datei oder über die Schaltfläche Vormerkungen im Titelfenster (dann nur für diesen Titel), zeigt die wartenden Vormerkungen, die abholbereiten oder alle offenen, jede mit ihrem Platz in der Warteschlange. Vormerkung aufheben hebt die ausgewählte auf; Drucken und Vorschau drucken die Liste, gefolgt von einem Abholzettel für jeden zurückgelegten Titel, mit dem Namen des Lesers und den im Fenster Einrichtung eingerichteten Leserfeldern.</translation>
    </message>
    <message>
        <source>The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a text. Type a few letters: the list shows at once every title whose title, category, cost, user fields or borrower holds them anywhere, or every person whose names or user fields hold them, without regard to letter case or accents. The Down key moves from the box into the list. A double click or Enter on a row makes that title or person the current one of its window. When very many rows match, the first of them are shown and the window says so: type more to narrow the list.</source>
        <translation>Die Schaltfläche Suchen im Titel- und im Leserfenster, oder Strg+F, öffnet eine Suche nach einem beliebigen Teil eines Textes. Tippen Sie ein paar Buchstaben: Die Liste zeigt sofort jeden Titel, dessen Titel, Kategorie, Kosten, eigene Felder oder Entleiher sie irgendwo enthalten, oder jeden Leser, dessen Namen oder eigene Felder sie enthalten, ohne Rücksicht auf Groß- und Kleinschreibung oder Akzente. Die Pfeiltaste nach unten führt vom Feld in die Liste. Ein Doppelklick oder Enter auf einer Zeile macht diesen Titel oder Leser zum aktuellen seines Fensters. Passen sehr viele Zeilen, werden die ersten davon gezeigt, und das Fenster sagt es: Tippen Sie weiter, um die Liste einzugrenzen.</translation>
    </message>
    <message>
        <source>The Statistics window, from the File menu, shows the library at a glance: a chart of the loans of each month with those that came back late, a chart of the titles of the largest categories split into those in, out and overdue, and the ten most lent titles and most active borrowers. The period chosen at the bottom (the last 12 months, this year, last year or everything) sets which loans are counted. Refresh reads the figures again, Print and Preview put them on paper, and Save writes the charts to a picture or a PDF file.</source>
        <translation>Das Fenster Statistik, aus dem Menü Datei, zeigt die Bibliothek auf einen Blick: ein Diagramm der Ausleihen jedes Monats mit den verspätet zurückgekommenen, ein Diagramm der Titel der größten Kategorien, aufgeteilt in vorhandene, verliehene und überfällige, sowie die zehn meistverliehenen Titel und die aktivsten Entleiher. Der unten gewählte Zeitraum (die letzten 12 Monate, dieses Jahr, letztes Jahr oder alles) bestimmt, welche Ausleihen gezählt werden. Neu laden liest die Zahlen neu, Drucken und Vorschau bringen sie zu Papier, und Speichern schreibt die Diagramme in ein Bild oder eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Export in the File menu writes the titles or the people to a comma-separated file that a spreadsheet program opens, with accents kept and dates written as year-month-day. Import reads such a file back: a preview shows the first rows and what each column becomes, and then every row is added or none is. A row that cannot be added is listed with its line and the reason, and nothing of the file is added until every row is right. Import the people before the titles, so that a title that is out finds its borrower.</source>
        <translation>Exportieren im Menü Datei schreibt die Titel oder die Leser in eine kommagetrennte Datei, die ein Tabellenprogramm öffnet, mit erhaltenen Akzenten und Daten in der Form Jahr-Monat-Tag. Importieren liest eine solche Datei zurück: Eine Vorschau zeigt die ersten Zeilen und was aus jeder Spalte wird, und dann wird jede Zeile hinzugefügt oder keine. Eine Zeile, die nicht hinzugefügt werden kann, wird mit ihrer Zeilennummer und dem Grund aufgeführt, und nichts aus der Datei wird hinzugefügt, bevor nicht jede Zeile stimmt. Importieren Sie die Leser vor den Titeln, damit ein verliehener Titel seinen Entleiher findet.</translation>
    </message>
    <message>
        <source>Backup in the File menu writes a checked copy of the whole library to a file of your choice, while the program goes on working; keep such copies away from the computer. Restore puts a backup in the place of the open library after checking it, and keeps the replaced library beside it under a name that tells the date and time it was replaced, so that nothing is lost by restoring the wrong copy.</source>
        <translation>Sichern im Menü Datei schreibt eine geprüfte Kopie der ganzen Bibliothek in eine Datei Ihrer Wahl, während das Programm weiterarbeitet; bewahren Sie solche Kopien nicht am Computer auf. Wiederherstellen setzt eine Sicherung nach ihrer Prüfung an die Stelle der geöffneten Bibliothek und behält die ersetzte Bibliothek daneben unter einem Namen, der Datum und Uhrzeit des Ersetzens nennt, sodass durch das Wiederherstellen der falschen Kopie nichts verloren geht.</translation>
    </message>
    <message>
        <source>The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; everything goes into the one Scan box, which keeps the focus. Scan a person&apos;s card first: they become the borrower, shown with the titles they have out and how many are overdue. Then each title scanned is lent to them at once with the usual loan period and listed in the grid, newest first, with its due date. Choose Return to take titles back, or Renew to make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is read in this order: a title&apos;s Barcode, a person&apos;s Card code (a code that is both is refused until one of them is changed), T and a title&apos;s number, P and a person&apos;s number; a number alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the newest transaction, as long as nothing changed the title since. Next person, Escape or two minutes without a scan clear the borrower, so nobody borrows on the last person&apos;s card.</source>
        <translation>Das Fenster Theke (Menü Datei oder Strg+D im Hauptfenster) leiht Titel aus und nimmt sie zurück, indem ihre Codes gescannt oder getippt werden. Ein Scanner ist eine Tastatur, die einen Code tippt und Enter drückt; alles geht in das eine Feld Scan, das den Fokus behält. Scannen Sie zuerst den Ausweis eines Lesers: Er wird der Entleiher und erscheint mit den Titeln, die er ausgeliehen hat, und wie viele davon überfällig sind. Danach wird jeder gescannte Titel ihm sofort mit der üblichen Leihfrist ausgeliehen und im Raster mit seinem Fälligkeitsdatum aufgeführt, der neueste zuerst. Wählen Sie Rückgabe, um Titel zurückzunehmen, oder Verlängern, um verliehene Titel ab heute neu fällig zu machen (Alt+R, Alt+V, Alt+A für Ausleihe). Ein Code wird in dieser Reihenfolge gelesen: der Barcode eines Titels, der Ausweiscode eines Lesers (ein Code, der beides ist, wird abgelehnt, bis einer davon geändert ist), T und die Nummer eines Titels, P und die Nummer eines Lesers; eine Nummer allein ist ein Leser, solange niemand gewählt ist, und ein Titel, sobald jemand gewählt ist. Nichts unterbricht eine Folge von Scans: Eine Ablehnung (noch kein Entleiher, ein unbekannter Code, ein an jemand anderen verliehener Titel, der Entleiher an der in der Einrichtung festgelegten Höchstzahl) ist eine rote Zeile und ein Piepton. Rückgängig nimmt den neuesten Vorgang zurück, solange sich der Titel seitdem nicht geändert hat. Nächster Leser, Escape oder zwei Minuten ohne Scan wählen den Entleiher ab, damit niemand auf den Ausweis des vorigen Lesers ausleiht.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Overdue and reminders</source>
        <translation>Überfällige und Mahnungen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Vormerkungen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation>Import und Export</translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation>Sichern und Wiederherstellen</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Theke</translation>
    </message>
    <message>
        <source>The Labels window, from Labels and Cards in the File menu, prints barcode labels for the titles and borrower cards for the people, for the scanner at the desk. Choose Title labels or Borrower cards, then which: the titles of one category, the titles added since the day typed beside it (that day included; titles added before the program kept that day have none), the numbers from one to another (leave To empty for every number from the first, such as the titles added since the last labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the place of its first free label in First free label, counted along the rows from 1 at the top left. A title&apos;s label shows the company name, the title (shortened where it is too long), its category, and a Code 128 barcode with the code under it; a card shows the company name, the person&apos;s name and the barcode. The code is the title&apos;s barcode or the person&apos;s card code, or, where there is none, T or P followed by the number. Preview shows the pages first; Print sends them to the printer, or offers a PDF file when there is none. Print at the printer&apos;s actual size, not fitted to the page, so that the labels meet the sheet.</source>
        <translation>Das Fenster Etiketten, aus Etiketten und Ausweise im Menü Datei, druckt Barcode-Etiketten für die Titel und Leserausweise für die Leser, für den Scanner an der Theke. Wählen Sie Titeletiketten oder Leserausweise und dann welche: die Titel einer Kategorie, die Titel, die seit dem daneben eingetragenen Tag hinzugekommen sind (dieser Tag eingeschlossen; Titel, die hinzukamen, bevor das Programm diesen Tag festhielt, haben keinen), die Nummern von einer bis zu einer anderen (lassen Sie Bis leer für jede Nummer ab der ersten, etwa für die Titel, die seit den letzten gedruckten Etiketten hinzugekommen sind) oder alle. Wählen Sie den Bogen: A4 mit 3 mal 8 Etiketten von 70 mal 37 mm, A4 mit 3 mal 7 Etiketten von 70 mal 42,3 mm, US Letter mit 3 mal 10 Etiketten von 2,625 mal 1 Zoll oder eine Rolle mit Etiketten von 62 mal 29 mm für einen Etikettendrucker. Auf einem schon teilweise benutzten Bogen geben Sie die Stelle seines ersten freien Etiketts unter Erstes freies Etikett ein, gezählt entlang der Reihen ab 1 oben links. Das Etikett eines Titels zeigt den Firmennamen, den Titel (gekürzt, wo er zu lang ist), seine Kategorie und einen Code-128-Barcode mit dem Code darunter; ein Ausweis zeigt den Firmennamen, den Namen des Lesers und den Barcode. Der Code ist der Barcode des Titels oder der Ausweiscode des Lesers oder, wo es keinen gibt, T oder P gefolgt von der Nummer. Vorschau zeigt die Seiten zuerst; Drucken schickt sie an den Drucker oder bietet eine PDF-Datei an, wenn es keinen gibt. Drucken Sie in der tatsächlichen Größe, nicht an die Seite angepasst, damit die Etiketten auf den Bogen passen.</translation>
    </message>
</context>
<context>
    <name>lw::FrmHistory</name>
    <message>
        <source>  History </source>
        <translation>  Verlauf </translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Ausleihen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loans of the title: %1</source>
        <translation>Ausleihen des Titels: %1</translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation>Ausleihen von %1</translation>
    </message>
</context>
<context>
    <name>lw::FrmHolds</name>
    <message>
        <source>  Reservations </source>
        <translation>  Vormerkungen </translation>
    </message>
    <message>
        <source>Reservations of every title</source>
        <translation>Vormerkungen aller Titel</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Abholbereit</translation>
    </message>
    <message>
        <source>All open</source>
        <translation>Alle offenen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Vormerkungen</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>Vormerkung aufheben</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reservations of the title: %1</source>
        <translation>Vormerkungen des Titels: %1</translation>
    </message>
    <message>
        <source>Please select a reservation to cancel first.</source>
        <translation>Bitte wählen Sie zuerst eine Vormerkung aus, die aufgehoben werden soll.</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 for %2?</source>
        <translation>Die Vormerkung von %1 für %2 aufheben?</translation>
    </message>
    <message>
        <source>No reservations are listed, so there is nothing to print.</source>
        <translation>Es sind keine Vormerkungen aufgeführt, daher gibt es nichts zu drucken.</translation>
    </message>
    <message>
        <source>Lendwise reservations.pdf</source>
        <translation>Lendwise Vormerkungen.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation>
            <numerusform>%1
enthält %Ln Zeile mit Titeln.</numerusform>
            <numerusform>%1
enthält %Ln Zeilen mit Titeln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation>
            <numerusform>%1
enthält %Ln Zeile mit Lesern.</numerusform>
            <numerusform>%1
enthält %Ln Zeilen mit Lesern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation>
            <numerusform>%Ln davon hat die Bibliothek schon.</numerusform>
            <numerusform>%Ln davon hat die Bibliothek schon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation>
            <numerusform>Die %Ln schon vorhandene Zeile über&amp;springen, statt die ganze Datei abzulehnen</numerusform>
            <numerusform>Die %Ln schon vorhandenen Zeilen über&amp;springen, statt die ganze Datei abzulehnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Import titles</source>
        <translation>Titel importieren</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Leser importieren</translation>
    </message>
    <message>
        <source>Each column&apos;s heading says what it becomes; the rows below are the first of the file.</source>
        <translation>Die Überschrift jeder Spalte sagt, was aus ihr wird; die Zeilen darunter sind die ersten der Datei.</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Die ersten Zeilen der Datei</translation>
    </message>
</context>
<context>
    <name>lw::FrmJob</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>lw::FrmLabels</name>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Title labels</source>
        <translation>&amp;Titeletiketten</translation>
    </message>
    <message>
        <source>Borrower &amp;cards</source>
        <translation>Leser&amp;ausweise</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welche</translation>
    </message>
    <message>
        <source>The titles of the cate&amp;gory</source>
        <translation>Die Titel der Kate&amp;gorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The &amp;numbers</source>
        <translation>Die &amp;Nummern</translation>
    </message>
    <message>
        <source> From</source>
        <translation> Von</translation>
    </message>
    <message>
        <source> To</source>
        <translation> Bis</translation>
    </message>
    <message>
        <source>&amp;Every one</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source> Sheet</source>
        <translation> Bogen</translation>
    </message>
    <message>
        <source> First free label</source>
        <translation> Erstes freies Etikett</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Erstes freies Etikett</translation>
    </message>
    <message>
        <source>On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left.</source>
        <translation>Auf einem schon teilweise benutzten Bogen: die Stelle seines ersten freien Etiketts, gezählt entlang der Reihen ab 1 oben links.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There is no category to print the labels of.</source>
        <translation>Es gibt keine Kategorie, deren Etiketten gedruckt werden könnten.</translation>
    </message>
    <message>
        <source>The first free label must be a number from 1 to %1, its place on this sheet.</source>
        <translation>Das erste freie Etikett muss eine Zahl von 1 bis %1 sein, seine Stelle auf diesem Bogen.</translation>
    </message>
    <message>
        <source>No title is of this choice, so there is no label to print.</source>
        <translation>Kein Titel entspricht dieser Auswahl, daher gibt es kein Etikett zu drucken.</translation>
    </message>
    <message>
        <source>No person is of this choice, so there is no card to print.</source>
        <translation>Kein Leser entspricht dieser Auswahl, daher gibt es keinen Ausweis zu drucken.</translation>
    </message>
    <message>
        <source>Lendwise labels.pdf</source>
        <translation>Lendwise Etiketten.pdf</translation>
    </message>
    <message>
        <source>Lendwise cards.pdf</source>
        <translation>Lendwise Ausweise.pdf</translation>
    </message>
    <message>
        <source>The titles added &amp;since</source>
        <translation>Die Titel hinzugekommen &amp;seit</translation>
    </message>
    <message>
        <source>Added since</source>
        <translation>Hinzugekommen seit</translation>
    </message>
    <message>
        <source>The day the titles were added from, that day included.</source>
        <translation>Der Tag, ab dem die Titel hinzugekommen sind, dieser Tag eingeschlossen.</translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. </source>
        <translation>Klicken Sie hier, um die Bestände (oder Titel) zu verwalten, über die Sie den Überblick behalten wollen. Leihen Sie sie aus und nehmen Sie sie zurück. </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Click here to maintain the categories under which you want to organize your titles. </source>
        <translation>Klicken Sie hier, um die Kategorien zu pflegen, nach denen Sie Ihre Titel ordnen. </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Click here to maintain the list of people who check titles out and in. </source>
        <translation>Klicken Sie hier, um die Liste der Leser zu pflegen, die Titel ausleihen und zurückgeben. </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Click here to set up the program defaults: field labels, the loan period and your company&apos;s details. </source>
        <translation>Klicken Sie hier, um die Vorgaben des Programms festzulegen: Feldbezeichnungen, Leihfrist und die Angaben Ihrer Firma. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click here to review information provided by the programmer on various topics. </source>
        <translation>Klicken Sie hier, um Hinweise des Programmierers zu verschiedenen Themen zu lesen. </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source> Click here to exit the program. </source>
        <translation> Klicken Sie hier, um das Programm zu beenden. </translation>
    </message>
    <message>
        <source>  Lendwise Database - 32 Bit Version</source>
        <translation>  Lendwise-Datenbank - 32-Bit-Version</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>O&amp;verdue</source>
        <translation>Über&amp;fällig</translation>
    </message>
    <message>
        <source>&amp;Labels and Cards</source>
        <translation>&amp;Etiketten und Ausweise</translation>
    </message>
    <message>
        <source>&amp;Desk</source>
        <translation>&amp;Theke</translation>
    </message>
    <message>
        <source>Reserv&amp;ations</source>
        <translation>&amp;Vormerkungen</translation>
    </message>
    <message>
        <source>About Lendwise</source>
        <translation>Über Lendwise</translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.</source>
        <translation>Lendwise führt den Katalog einer Ausleihbibliothek im Büro: die Titel, ihre Kategorien und die Leser, die sie ausleihen, wer was hat und wann es zurückkommen muss.</translation>
    </message>
    <message>
        <source>Proprietary software, licensed to your office for its own use: it may not be copied, sold or passed on without the written permission of its makers. Copyright 2026 Lendwise.</source>
        <translation>Proprietäre Software, für Ihr Büro zur eigenen Nutzung lizenziert: Sie darf ohne schriftliche Erlaubnis ihrer Hersteller weder kopiert noch verkauft noch weitergegeben werden. Copyright 2026 Lendwise.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>Kommagetrennte Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lendwise backups (*.lwb);;All files (*)</source>
        <translation>Lendwise-Sicherungen (*.lwb);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln Titel</numerusform>
            <numerusform>%Ln Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln Leser</numerusform>
            <numerusform>%Ln Leser</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Titles...</source>
        <translation>Titel...</translation>
    </message>
    <message>
        <source>People...</source>
        <translation>Leser...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>Lendwise titles.csv</source>
        <translation>Lendwise Titel.csv</translation>
    </message>
    <message>
        <source>Lendwise people.csv</source>
        <translation>Lendwise Leser.csv</translation>
    </message>
    <message>
        <source>Exporting titles...</source>
        <translation>Titel werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting people...</source>
        <translation>Leser werden exportiert...</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>%1 nach %2 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation>
            <numerusform>Die Datei nennt %Ln Kategorie, die es nicht gibt: %1. Soll sie mit den Titeln angelegt werden? Wenn nicht, werden ihre Titel abgelehnt.</numerusform>
            <numerusform>Die Datei nennt %Ln Kategorien, die es nicht gibt: %1. Sollen sie mit den Titeln angelegt werden? Wenn nicht, werden ihre Titel abgelehnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation>Der Import wurde abgebrochen; es wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation>
            <numerusform>Es wurde nichts importiert: %Ln Zeile der Datei wurde abgelehnt.

%1</numerusform>
            <numerusform>Es wurde nichts importiert: %Ln Zeilen der Datei wurden abgelehnt.

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <translation>%1 aus %2 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln schon vorhandener Titel wurde ausgelassen.</numerusform>
            <numerusform>%Ln schon vorhandene Titel wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln schon vorhandener Leser wurde ausgelassen.</numerusform>
            <numerusform>%Ln schon vorhandene Leser wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>New categories: %1.</source>
        <translation>Neue Kategorien: %1.</translation>
    </message>
    <message>
        <source>Lendwise backup %1.lwb</source>
        <translation>Lendwise Sicherung %1.lwb</translation>
    </message>
    <message>
        <source>The library was copied to %1, and the copy was checked and found sound.</source>
        <translation>Die Bibliothek wurde nach %1 kopiert, und die Kopie wurde geprüft und für einwandfrei befunden.</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you restore a backup.</source>
        <translation>Ein Fenster fügt gerade einen Eintrag hinzu oder bearbeitet ihn. Speichern oder verwerfen Sie ihn, bevor Sie eine Sicherung wiederherstellen.</translation>
    </message>
    <message>
        <source>The backup %1 was checked and can be restored. Replace the whole library with it? Every working window is closed first, and the library as it is now is kept beside it.</source>
        <translation>Die Sicherung %1 wurde geprüft und kann wiederhergestellt werden. Die ganze Bibliothek durch sie ersetzen? Alle Arbeitsfenster werden zuerst geschlossen, und die Bibliothek, wie sie jetzt ist, wird daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>The library was restored from %1. The library as it was is kept as %2.</source>
        <translation>Die Bibliothek wurde aus %1 wiederhergestellt. Die Bibliothek, wie sie war, ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>&amp;Open Library...</source>
        <translation>Bibliothek ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Libraries</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation>
            <numerusform>%Ln Titel, %L1 verliehen, %L2 überfällig</numerusform>
            <numerusform>%Ln Titel, %L1 verliehen, %L2 überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>the figures cannot be read now</source>
        <translation>die Zahlen können gerade nicht gelesen werden</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you open another library.</source>
        <translation>Ein Fenster fügt gerade einen Eintrag hinzu oder bearbeitet ihn. Speichern oder verwerfen Sie ihn, bevor Sie eine andere Bibliothek öffnen.</translation>
    </message>
    <message>
        <source>The password in the server&apos;s address was used to open it but not remembered: Lendwise keeps no password. Put it in the file .pgpass in your home folder (readable only by you) or in the desktop&apos;s secret store, and give the address without it.</source>
        <translation>Das Passwort in der Adresse des Servers wurde zum Öffnen benutzt, aber nicht gemerkt: Lendwise speichert keine Passwörter. Legen Sie es in die Datei .pgpass in Ihrem Benutzerordner (nur für Sie lesbar) oder in den Schlüsselbund des Desktops, und geben Sie die Adresse ohne Passwort an.</translation>
    </message>
</context>
<context>
    <name>lw::FrmOpenLibrary</name>
    <message>
        <source>Open Library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>A library &amp;file</source>
        <translation>Eine Bibliotheks&amp;datei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>A library on a &amp;server</source>
        <translation>Eine Bibliothek auf einem &amp;Server</translation>
    </message>
    <message>
        <source>from ~/.pgpass when left empty; never saved</source>
        <translation>aus ~/.pgpass, wenn leer; wird nie gespeichert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Daten&amp;bank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Lendwise libraries (*.mdb);;All files (*)</source>
        <translation>Lendwise-Bibliotheken (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please give the library file to open.</source>
        <translation>Bitte geben Sie die zu öffnende Bibliotheksdatei an.</translation>
    </message>
    <message>
        <source>Please give the name of the database on the server.</source>
        <translation>Bitte geben Sie den Namen der Datenbank auf dem Server an.</translation>
    </message>
    <message>
        <source>Library file</source>
        <translation>Bibliotheksdatei</translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message>
        <source>  Overdue </source>
        <translation>  Überfällig </translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Zeigen</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>In 7 Tagen fällig</translation>
    </message>
    <message>
        <source>All out</source>
        <translation>Alle verliehenen</translation>
    </message>
    <message>
        <source>Titles out</source>
        <translation>Verliehene Titel</translation>
    </message>
    <message>
        <source>A click on a heading sorts by it; a double click opens the title in the titles window.</source>
        <translation>Ein Klick auf eine Spaltenüberschrift sortiert danach; ein Doppelklick öffnet den Titel im Titelfenster.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Mahnungen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No titles are overdue, so there is nothing to print.</source>
        <translation>Es sind keine Titel überfällig, daher gibt es nichts zu drucken.</translation>
    </message>
    <message>
        <source>No titles are due within 7 days, so there is nothing to print.</source>
        <translation>Es sind keine Titel innerhalb von 7 Tagen fällig, daher gibt es nichts zu drucken.</translation>
    </message>
    <message>
        <source>No titles are out, so there is nothing to print.</source>
        <translation>Es sind keine Titel verliehen, daher gibt es nichts zu drucken.</translation>
    </message>
    <message>
        <source>Lendwise overdue.pdf</source>
        <translation>Lendwise Überfällige.pdf</translation>
    </message>
    <message>
        <source>Lendwise reminders.pdf</source>
        <translation>Lendwise Mahnungen.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation>
            <numerusform>%Ln Erinnerung ging per E-Mail hinaus.</numerusform>
            <numerusform>%Ln Erinnerungen gingen per E-Mail hinaus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation>
            <numerusform>%Ln Entleiher hat keine E-Mail-Adresse; die Erinnerung kann mit Mahnungen gedruckt werden.</numerusform>
            <numerusform>%Ln Entleiher haben keine E-Mail-Adresse; ihre Erinnerungen können mit Mahnungen gedruckt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>Nicht an %1 gesendet: %2</translation>
    </message>
    <message>
        <source>Not known whether it reached %1: %2</source>
        <translation>Nicht bekannt, ob es %1 erreicht hat: %2</translation>
    </message>
    <message>
        <source>Sending the reminders by e-mail...</source>
        <translation>Die Erinnerungen werden per E-Mail gesendet...</translation>
    </message>
    <message>
        <source>Preview reminders</source>
        <translation>Vorschau der Mahnungen</translation>
    </message>
</context>
<context>
    <name>lw::FrmPeo</name>
    <message>
        <source>You are already adding or editing a person. You must save or cancel the current before you can use this command.</source>
        <translation>Sie fügen bereits einen Leser hinzu oder bearbeiten einen. Speichern oder verwerfen Sie ihn, bevor Sie diesen Befehl verwenden.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no personnel records, you click ADD to create one.</source>
        <translation>Kein Eintrag ausgewählt. Um einen vorhandenen Eintrag zu bearbeiten, klicken Sie ihn zuerst in der Liste an. Danach können Sie ihn bearbeiten. Gibt es noch keine Leser, klicken Sie auf HINZUFÜGEN, um einen anzulegen.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the personnel table.</source>
        <translation>Nichts zu speichern. Sie sind in der Lesertabelle weder beim Hinzufügen noch beim Bearbeiten.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current personnel record.</source>
        <translation>Sie bearbeiten gerade einen Eintrag. Sie können erst löschen, wenn Sie die Änderungen am aktuellen Leser gespeichert oder verworfen haben.</translation>
    </message>
    <message>
        <source>No Current Record ...</source>
        <translation>Kein aktueller Eintrag ...</translation>
    </message>
    <message>
        <source>No Current Record .....</source>
        <translation>Kein aktueller Eintrag .....</translation>
    </message>
    <message>
        <source>This person does not have any titles currently checked out. Are you sure you want to delete this person now ?</source>
        <translation>Dieser Leser hat zurzeit keine Titel ausgeliehen. Wollen Sie diesen Leser jetzt wirklich löschen?</translation>
    </message>
    <message>
        <source> First name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Lst Name</source>
        <translation> Nachname</translation>
    </message>
    <message>
        <source>  People </source>
        <translation>  Leser </translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source> Card code</source>
        <translation> Ausweiscode</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Kein Leser ausgewählt</translation>
    </message>
    <message>
        <source>You are adding or editing a person. Save or cancel it before you go to another person.</source>
        <translation>Sie fügen gerade einen Leser hinzu oder bearbeiten ihn. Speichern oder verwerfen Sie ihn, bevor Sie zu einem anderen Leser gehen.</translation>
    </message>
    <message>
        <source>This person is no longer on file; they may have been deleted in the meantime.</source>
        <translation>Dieser Leser ist nicht mehr vorhanden; er wurde vielleicht inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Lendwise people.pdf</source>
        <translation>Lendwise Leser.pdf</translation>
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
        <translation>Ausleihen je Monat</translation>
    </message>
    <message>
        <source>Titles per category</source>
        <translation>Titel je Kategorie</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Ausleihen</translation>
    </message>
    <message>
        <source>The most lent titles</source>
        <translation>Die meistverliehenen Titel</translation>
    </message>
    <message>
        <source>Out now</source>
        <translation>Jetzt verliehen</translation>
    </message>
    <message>
        <source>The most active borrowers</source>
        <translation>Die aktivsten Entleiher</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Lendwise statistics.pdf</source>
        <translation>Lendwise Statistik.pdf</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved to %1: %2</source>
        <translation>Die Diagramme konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The charts were saved to %1.</source>
        <translation>Die Diagramme wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Returned late</source>
        <translation>Verspätet zurück</translation>
    </message>
    <message>
        <source>Loans per year</source>
        <translation>Ausleihen je Jahr</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Verliehen</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>%1: %2 loans, %3 returned late</source>
        <translation>%1: %L2 Ausleihen, %L3 verspätet zurück</translation>
    </message>
    <message>
        <source>%1: %2 in, %3 out, %4 overdue</source>
        <translation>%1: %L2 da, %L3 verliehen, %L4 überfällig</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Die letzten 12 Monate</translation>
    </message>
    <message>
        <source>Lendwise statistics</source>
        <translation>Lendwise-Statistik</translation>
    </message>
    <message>
        <source>%1, as of %2</source>
        <translation>%1, Stand %2</translation>
    </message>
    <message>
        <source>Most lent titles</source>
        <translation>Meistverliehene Titel</translation>
    </message>
    <message>
        <source>Most active borrowers</source>
        <translation>Aktivste Entleiher</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
    </message>
</context>
<context>
    <name>lw::FrmTit</name>
    <message>
        <source>  Lendwise :  32 Bit Version</source>
        <translation>  Lendwise :  32-Bit-Version</translation>
    </message>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another title.</source>
        <translation>Sie bearbeiten bereits einen Eintrag. Speichern oder verwerfen Sie ihn, bevor Sie einen weiteren Titel hinzufügen.</translation>
    </message>
    <message>
        <source>You are already adding or editing a title. You must save or cancel the current before you can use this command.</source>
        <translation>Sie fügen bereits einen Titel hinzu oder bearbeiten einen. Speichern oder verwerfen Sie ihn, bevor Sie diesen Befehl verwenden.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no titles records, you click ADD to create one.</source>
        <translation>Kein Eintrag ausgewählt. Um einen vorhandenen Eintrag zu bearbeiten, klicken Sie ihn zuerst in der Liste an. Danach können Sie ihn bearbeiten. Gibt es noch keine Titel, klicken Sie auf HINZUFÜGEN, um einen anzulegen.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current title record.</source>
        <translation>Sie bearbeiten gerade einen Eintrag. Sie können erst löschen, wenn Sie die Änderungen am aktuellen Titel gespeichert oder verworfen haben.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Kein aktueller Eintrag</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this title?</source>
        <translation>Wollen Sie diesen Titel wirklich löschen?</translation>
    </message>
    <message>
        <source>Invalid Date Format !</source>
        <translation>Ungültiges Datumsformat!</translation>
    </message>
    <message>
        <source>Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one of the available categories in the categories drop-down list control.</source>
        <translation>Ungültige Kategorie. Vielleicht haben Sie die Kategorie nicht richtig geschrieben. Berichtigen Sie die Schreibweise oder klicken Sie auf eine der vorhandenen Kategorien in der Kategorienliste.</translation>
    </message>
    <message>
        <source>Can&apos;t reserve a title while adding or editing one. First save or cancel your changes, then you can reserve the title.</source>
        <translation>Ein Titel kann nicht vorgemerkt werden, während einer hinzugefügt oder bearbeitet wird. Speichern oder verwerfen Sie zuerst Ihre Änderungen, dann können Sie den Titel vormerken.</translation>
    </message>
    <message>
        <source>No Title Selected</source>
        <translation>Kein Titel ausgewählt</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Kategorie</translation>
    </message>
    <message>
        <source> Title/Desc</source>
        <translation> Titel/Beschr.</translation>
    </message>
    <message>
        <source> Cost</source>
        <translation> Kosten</translation>
    </message>
    <message>
        <source> Date Due</source>
        <translation> Fällig am</translation>
    </message>
    <message>
        <source> Date Out</source>
        <translation> Ausgeliehen</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Verliehen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Go to the first title beginning with %1</source>
        <translation>Zum ersten Titel, der mit %1 beginnt</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source> Barcode</source>
        <translation> Barcode</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Ausleihe</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Vormerken</translation>
    </message>
    <message>
        <source>To Check Out:  Select Person, Then Click Check-Out Button</source>
        <translation>Zum Ausleihen: Leser wählen, dann auf Ausleihe klicken</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Verlängern</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Vormerkungen</translation>
    </message>
    <message>
        <source>Change category to %1?</source>
        <translation>Kategorie in %1 ändern?</translation>
    </message>
    <message>
        <source>Enter title &lt;or portion&gt; to search for in current category :</source>
        <translation>Titel &lt;oder Teil davon&gt;, der in der aktuellen Kategorie gesucht werden soll:</translation>
    </message>
    <message>
        <source>Please do not include the apostrophe or quote marks in your search string.</source>
        <translation>Bitte verwenden Sie im Suchtext keine Apostrophe oder Anführungszeichen.</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Entleiher</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>You are adding or editing a title. Save or cancel it before you go to another title.</source>
        <translation>Sie fügen gerade einen Titel hinzu oder bearbeiten ihn. Speichern oder verwerfen Sie ihn, bevor Sie zu einem anderen Titel gehen.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Dieser Titel ist nicht mehr vorhanden; er wurde vielleicht inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Kein Leser ausgewählt</translation>
    </message>
    <message>
        <source>Can&apos;t perform this function while updating a title. First save or cancel your your changes, then you can check the title out.</source>
        <translation>Das geht nicht, während ein Titel bearbeitet wird. Speichern oder verwerfen Sie zuerst Ihre Änderungen, dann können Sie den Titel ausleihen.</translation>
    </message>
    <message>
        <source>Title is Now Checked Out</source>
        <translation>Der Titel ist jetzt ausgeliehen</translation>
    </message>
    <message>
        <source>No record selected.</source>
        <translation>Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while in the update mode in the titles table. First save or cancel your changes to the title, then you can perform this function.</source>
        <translation>Das geht nicht, während die Titeltabelle bearbeitet wird. Speichern oder verwerfen Sie zuerst Ihre Änderungen am Titel, dann können Sie diesen Befehl ausführen.</translation>
    </message>
    <message>
        <source>Check in Title: %1 Are you sure ?</source>
        <translation>Titel zurücknehmen: %1 Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Can&apos;t renew a title while adding or editing one. First save or cancel your changes, then you can renew the title.</source>
        <translation>Ein Titel kann nicht verlängert werden, während einer hinzugefügt oder bearbeitet wird. Speichern oder verwerfen Sie zuerst Ihre Änderungen, dann können Sie den Titel verlängern.</translation>
    </message>
    <message>
        <source>The title is now due back on %1.</source>
        <translation>Der Titel ist jetzt am %1 fällig.</translation>
    </message>
    <message>
        <source>Lendwise titles.pdf</source>
        <translation>Lendwise Titel.pdf</translation>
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
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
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
        <translation>Leser</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Vorgemerkt am</translation>
    </message>
    <message>
        <source>Place in queue</source>
        <translation>Platz in der Warteschlange</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Abholbereit bis</translation>
    </message>
</context>
<context>
    <name>lw::ImportPreviewList</name>
    <message>
        <source>(not imported)</source>
        <translation>(nicht importiert)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>lw::JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lw::Messages</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>lw::NoticeList</name>
    <message>
        <source>Reminded</source>
        <translation>Erinnert am</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>How it went</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>lw::OutListModel</name>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>lw::PrintOptionPanel</name>
    <message>
        <source>Fields to Include if Not Empty </source>
        <translation>Felder, die gedruckt werden, wenn nicht leer </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Include field %1, which has no label</source>
        <translation>Feld %1 ohne Bezeichnung einschließen</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>%1 einschließen</translation>
    </message>
    <message>
        <source>Print with these fields</source>
        <translation>Mit diesen Feldern drucken</translation>
    </message>
    <message>
        <source>Preview with these fields</source>
        <translation>Mit diesen Feldern in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Close the print options</source>
        <translation>Die Druckoptionen schließen</translation>
    </message>
</context>
<context>
    <name>lw::PrintProgress</name>
    <message>
        <source>Printing...</source>
        <translation>Drucken läuft...</translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message>
        <source>The code &quot;%1&quot; cannot be printed as a Code 128 barcode (%2).</source>
        <translation>Der Code „%1“ kann nicht als Code-128-Barcode gedruckt werden (%2).</translation>
    </message>
    <message>
        <source>List of Reservations for Lendwise</source>
        <translation>Liste der Vormerkungen für Lendwise</translation>
    </message>
    <message>
        <source>Page #: </source>
        <translation>Seite Nr.: </translation>
    </message>
    <message>
        <source>Reservations as of : %1</source>
        <translation>Vormerkungen, Stand : %1</translation>
    </message>
    <message>
        <source>Ready to collect:</source>
        <translation>Abholbereit:</translation>
    </message>
    <message>
        <source>It is set aside for you until %1. Please collect it at the desk.</source>
        <translation>Er ist für Sie bis %1 zurückgelegt. Bitte holen Sie ihn an der Theke ab.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Vorgemerkt</translation>
    </message>
    <message>
        <source>In queue</source>
        <translation>In der Schlange</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>Abholbereit bis</translation>
    </message>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 Etiketten zu 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 3 × 7 labels of 70 × 42.3 mm</source>
        <translation>A4, 3 × 7 Etiketten zu 70 × 42,3 mm</translation>
    </message>
    <message>
        <source>US Letter, 3 × 10 labels of 2.625 × 1 in</source>
        <translation>US Letter, 3 × 10 Etiketten zu 2,625 × 1 Zoll</translation>
    </message>
    <message>
        <source>Roll of 62 × 29 mm labels</source>
        <translation>Rolle mit Etiketten zu 62 × 29 mm</translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation>
            <numerusform>Der folgende Titel ist überfällig. Bitte bringen Sie ihn zurück:</numerusform>
            <numerusform>Die folgenden Titel sind überfällig. Bitte bringen Sie sie zurück:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation>
            <numerusform>Der folgende Titel ist an Sie verliehen. Bitte bringen Sie ihn bis zu seinem Datum zurück:</numerusform>
            <numerusform>Die folgenden Titel sind an Sie verliehen. Bitte bringen Sie sie bis zu ihrem Datum zurück:</numerusform>
        </translation>
    </message>
    <message>
        <source>  due back %1</source>
        <translation>  fällig am %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Vielen Dank.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Do you want to save the report as a PDF file instead?</source>
        <translation> Wollen Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The report was not printed; it was saved as the PDF file %1.</source>
        <translation>Der Bericht wurde nicht gedruckt; er wurde als PDF-Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so nothing was printed.</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer could not start the job, so nothing was printed.</source>
        <translation>Der Drucker konnte den Auftrag nicht beginnen, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written, so nothing was saved.</source>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The printer stopped in the middle of the job, so the printout is not complete.</source>
        <translation>Der Drucker hat mitten im Auftrag angehalten, daher ist der Ausdruck nicht vollständig.</translation>
    </message>
    <message>
        <source>List of Titles for Lendwise - 32 Bit</source>
        <translation>Titelliste für Lendwise - 32 Bit</translation>
    </message>
    <message>
        <source>Selected Category : %1</source>
        <translation>Gewählte Kategorie : %1</translation>
    </message>
    <message>
        <source>List of People for Lendwise</source>
        <translation>Leserliste für Lendwise</translation>
    </message>
    <message>
        <source>List of Overdue Titles for Lendwise</source>
        <translation>Liste der überfälligen Titel für Lendwise</translation>
    </message>
    <message>
        <source>Overdue as of : %1</source>
        <translation>Überfällig, Stand : %1</translation>
    </message>
    <message>
        <source>Titles Due Within 7 Days for Lendwise</source>
        <translation>In 7 Tagen fällige Titel für Lendwise</translation>
    </message>
    <message>
        <source>Due from : %1</source>
        <translation>Fällig ab : %1</translation>
    </message>
    <message>
        <source>List of Titles Out for Lendwise</source>
        <translation>Liste der verliehenen Titel für Lendwise</translation>
    </message>
    <message>
        <source>Out as of : %1</source>
        <translation>Verliehen, Stand : %1</translation>
    </message>
    <message>
        <source>List of Valid Categories in Lendwise  </source>
        <translation>Liste der gültigen Kategorien in Lendwise  </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Seite: </translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Out to %1 Due: %2</source>
        <translation>Verliehen an %1 Fällig: %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ausleihe</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation>Es gibt noch keine Lendwise-Bibliothek. Eine leere Bibliothek in %1 anlegen?</translation>
    </message>
    <message>
        <source>Opening the library</source>
        <translation>Die Bibliothek wird geöffnet</translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field %1 with no label</source>
        <translation>Feld %1 ohne Bezeichnung</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>Write every title to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Jeden Titel in DATEI schreiben (kommagetrennt, UTF-8) und beenden.</translation>
    </message>
    <message>
        <source>Write every person to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Jeden Leser in DATEI schreiben (kommagetrennt, UTF-8) und beenden.</translation>
    </message>
    <message>
        <source>Add the titles in FILE, all or none, and exit.</source>
        <translation>Die Titel aus DATEI hinzufügen, alle oder keinen, und beenden.</translation>
    </message>
    <message>
        <source>Add the people in FILE, all or none, and exit.</source>
        <translation>Die Leser aus DATEI hinzufügen, alle oder keinen, und beenden.</translation>
    </message>
    <message>
        <source>Write a checked copy of the library to FILE and exit.</source>
        <translation>Eine geprüfte Kopie der Bibliothek in DATEI schreiben und beenden.</translation>
    </message>
    <message>
        <source>Check the whole library and its links, print one line and exit.</source>
        <translation>Die ganze Bibliothek und ihre Verknüpfungen prüfen, eine Zeile ausgeben und beenden.</translation>
    </message>
    <message>
        <source>E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.</source>
        <translation>Die fälligen Erinnerungen per E-Mail senden (bald fällig, überfällig, abholbereit), eine Zeile je Entleiher, und beenden.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln Titel</numerusform>
            <numerusform>%Ln Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln Leser</numerusform>
            <numerusform>%Ln Leser</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 from %2 to %3.</source>
        <translation>%1 aus %2 nach %3 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation>
            <numerusform>Aus %1 wurde nichts importiert: %Ln Zeile wurde abgelehnt (--%2 legt die Kategorien an, die es nicht gibt: %3).</numerusform>
            <numerusform>Aus %1 wurde nichts importiert: %Ln Zeilen wurden abgelehnt (--%2 legt die Kategorien an, die es nicht gibt: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation>
            <numerusform>Aus %1 wurde nichts importiert: %Ln Zeile wurde abgelehnt.</numerusform>
            <numerusform>Aus %1 wurde nichts importiert: %Ln Zeilen wurden abgelehnt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation>
            <numerusform>%1 aus %2 in %3 importiert, ohne %4, die schon vorhanden waren, mit der neuen Kategorie %5.</numerusform>
            <numerusform>%1 aus %2 in %3 importiert, ohne %4, die schon vorhanden waren, mit den neuen Kategorien %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3, leaving out %4 already on file.</source>
        <translation>%1 aus %2 in %3 importiert, ohne %4, die schon vorhanden waren.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation>
            <numerusform>%1 aus %2 in %3 importiert, mit der neuen Kategorie %4.</numerusform>
            <numerusform>%1 aus %2 in %3 importiert, mit den neuen Kategorien %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3.</source>
        <translation>%1 aus %2 in %3 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation>
            <numerusform>Die Bibliothek %1 hat %Ln Problem, das erste: %2.</numerusform>
            <numerusform>Die Bibliothek %1 hat %Ln Probleme, das erste: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%Ln Kategorie</numerusform>
            <numerusform>%Ln Kategorien</numerusform>
        </translation>
    </message>
    <message>
        <source>The library %1 is sound: %2, %3, %4.</source>
        <translation>Die Bibliothek %1 ist in Ordnung: %2, %3, %4.</translation>
    </message>
    <message>
        <source>The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file with --%2.</source>
        <translation>Der Mailserver verlangt ein Passwort für %1: Setzen Sie LENDWISE_SMTP_PASSWORD oder nennen Sie eine Datei mit --%2.</translation>
    </message>
    <message>
        <source>No reminders are due.</source>
        <translation>Es sind keine Erinnerungen fällig.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>With --import-titles: create the categories the file names that are not on file.</source>
        <translation>Mit --import-titles: die Kategorien anlegen, die die Datei nennt und die es nicht gibt.</translation>
    </message>
    <message>
        <source>With an import: leave out the rows the library already holds instead of refusing the file.</source>
        <translation>Bei einem Import: die Zeilen auslassen, die die Bibliothek schon hat, statt die Datei abzulehnen.</translation>
    </message>
    <message>
        <source>With --send-reminders: send nothing, say what would go.</source>
        <translation>Mit --send-reminders: nichts senden, nur sagen, was hinausginge.</translation>
    </message>
    <message>
        <source>With --send-reminders: read the mail server&apos;s password from FILE, which only its owner may read.</source>
        <translation>Mit --send-reminders: das Passwort des Mailservers aus DATEI lesen, die nur ihr Besitzer lesen darf.</translation>
    </message>
    <message>
        <source>lendwise: give one of the commands at a time, not --%1 with another.</source>
        <translation>lendwise: Geben Sie einen Befehl nach dem anderen an, nicht --%1 mit einem anderen.</translation>
    </message>
    <message>
        <source>lendwise: --%1 and --%2 go with --send-reminders only.</source>
        <translation>lendwise: --%1 und --%2 gehören nur zu --send-reminders.</translation>
    </message>
    <message>
        <source>lendwise: the command needs a file name.</source>
        <translation>lendwise: Der Befehl braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Wrote a checked backup of %1 to %2.</source>
        <translation>Eine geprüfte Sicherung von %1 nach %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>lw::categories</name>
    <message>
        <source>Warning!  This is a special category description which lets you review all titles without regard to category. You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.</source>
        <translation>Achtung!  Dies ist eine besondere Kategoriebezeichnung, mit der Sie alle Titel ohne Rücksicht auf ihre Kategorie durchsehen können. Diese Kategorie können Sie nicht bearbeiten. Sie können sie löschen, wenn Sie wollen, verlieren dann aber diese Möglichkeit.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Eine leere Bezeichnung kann nicht gespeichert werden. Wenn Sie diesen Eintrag jetzt nicht hinzufügen wollen, klicken Sie auf ABBRECHEN, um das Hinzufügen abzubrechen.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit you are now performing, relocate the record you want to delete, then click on DELETE.</source>
        <translation>Eine leere Bezeichnung kann nicht gespeichert werden. Wenn Sie diesen Eintrag löschen wollen, klicken Sie zuerst auf ABBRECHEN, um das Bearbeiten abzubrechen, wählen Sie den zu löschenden Eintrag erneut aus und klicken Sie dann auf LÖSCHEN.</translation>
    </message>
    <message>
        <source>Note. This is a special category which gives you the ability to view titles without regard to category. If you delete this category, you&apos;ll lose this feature (until you add the category back). Normally you would not want to do this, but it is your choice. Do you really want to delete this category ?</source>
        <translation>Hinweis: Dies ist eine besondere Kategorie, mit der Sie Titel ohne Rücksicht auf ihre Kategorie ansehen können. Wenn Sie diese Kategorie löschen, verlieren Sie diese Möglichkeit (bis Sie die Kategorie wieder anlegen). Normalerweise werden Sie das nicht wollen, aber Sie haben die Wahl. Wollen Sie diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>Warning!  If you delete this category, you will automatically delete all titles under this category. Are you sure you want to delete this category and all related titles?</source>
        <translation>Achtung!  Wenn Sie diese Kategorie löschen, löschen Sie automatisch alle Titel dieser Kategorie. Wollen Sie diese Kategorie und alle zugehörigen Titel wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>lw::csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet program as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>Die Datei ist kein UTF-8-Text. Speichern Sie sie aus dem Tabellenprogramm als „CSV UTF-8“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB, more than Lendwise reads at once; split it into smaller files.</source>
        <translation>Die Datei enthält mehr als %1 MB, mehr als Lendwise auf einmal liest; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>The quote opened on line %1 is never closed.</source>
        <translation>Das in Zeile %1 geöffnete Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>The record on line %1 holds more than %2 characters, far more than any row of a library.</source>
        <translation>Der Datensatz in Zeile %1 enthält mehr als %2 Zeichen, weit mehr als jede Zeile einer Bibliothek.</translation>
    </message>
    <message>
        <source>Line %1 has a quote inside a field that is not quoted, or text after a closing quote.</source>
        <translation>Zeile %1 hat ein Anführungszeichen in einem Feld ohne Anführungszeichen oder Text nach einem schließenden Anführungszeichen.</translation>
    </message>
</context>
<context>
    <name>lw::desk</name>
    <message>
        <source>%1: %2 out, %3 overdue</source>
        <translation>%1: %L2 verliehen, %L3 überfällig</translation>
    </message>
    <message>
        <source>Warning: %1 has overdue titles.</source>
        <translation>Achtung: %1 hat überfällige Titel.</translation>
    </message>
    <message>
        <source>Warning: %1 has reached the limit of %2 titles out.</source>
        <translation>Achtung: %1 hat die Höchstzahl von %2 ausgeliehenen Titeln erreicht.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is neither a title nor a person on file.</source>
        <translation>Der Code „%1“ ist weder ein Titel noch ein Leser.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is both the barcode of the title &quot;%2&quot; and the card code of %3; change one of them.</source>
        <translation>Der Code „%1“ ist zugleich der Barcode des Titels „%2“ und der Ausweiscode von %3; ändern Sie einen davon.</translation>
    </message>
    <message>
        <source>%1 is the borrower.</source>
        <translation>%1 ist der Entleiher.</translation>
    </message>
    <message>
        <source>Scan the borrower&apos;s card first: no borrower is chosen for &quot;%1&quot;.</source>
        <translation>Scannen Sie zuerst den Ausweis des Entleihers: Für „%1“ ist kein Entleiher gewählt.</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is no longer on file.</source>
        <translation>Der Titel „%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already out to %2, due %3.</source>
        <translation>„%1“ ist bereits an %2 verliehen, fällig am %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out to %2, due %3; choose Return to take it back.</source>
        <translation>„%1“ ist an %2 verliehen, fällig am %3; wählen Sie Rückgabe, um ihn zurückzunehmen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not lent; the titles window lends it past them after asking.</source>
        <translation>„%1“ wurde nicht ausgeliehen; das Titelfenster leiht ihn nach einer Rückfrage trotzdem aus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is lent to %2, due %3.</source>
        <translation>„%1“ ist an %2 ausgeliehen, fällig am %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in already; there is nothing to take back.</source>
        <translation>„%1“ ist bereits da; es gibt nichts zurückzunehmen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back from %2.</source>
        <translation>„%1“ ist von %2 zurück.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in; only a title that is out can be renewed.</source>
        <translation>„%1“ ist da; nur ein verliehener Titel kann verlängert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is renewed for %2, now due %3.</source>
        <translation>„%1“ ist für %2 verlängert, jetzt fällig am %3.</translation>
    </message>
    <message>
        <source>There is nothing to undo at this desk yet.</source>
        <translation>An dieser Theke gibt es noch nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed at another desk or in another window since, so it was left as it is now.</source>
        <translation>„%1“ wurde seitdem an einer anderen Theke oder in einem anderen Fenster geändert und bleibt daher, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>Undone: &quot;%1&quot; is as it was before.</source>
        <translation>Rückgängig gemacht: „%1“ ist wieder wie vorher.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the barcode of both &quot;%2&quot; and &quot;%3&quot;; change one of them.</source>
        <translation>Der Code „%1“ ist der Barcode sowohl von „%2“ als auch von „%3“; ändern Sie einen davon.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the card code of both %2 and %3; change one of them.</source>
        <translation>Der Code „%1“ ist der Ausweiscode sowohl von %2 als auch von %3; ändern Sie einen davon.</translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message>
        <source>%1 is now first in the queue for this title.</source>
        <translation>%1 ist jetzt der Erste in der Warteschlange für diesen Titel.</translation>
    </message>
    <message>
        <source>%1 is now number %2 in the queue for this title.</source>
        <translation>%1 ist jetzt Nummer %2 in der Warteschlange für diesen Titel.</translation>
    </message>
    <message>
        <source>This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.</source>
        <translation>Dieser Titel war da und niemand wartete auf ihn, daher wurde er stattdessen an %1 ausgeliehen, fällig am %2.</translation>
    </message>
    <message>
        <source>%1 is already number %2 in the queue for this title; nothing was changed.</source>
        <translation>%1 ist bereits Nummer %2 in der Warteschlange für diesen Titel; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 has this title out already; nothing was changed.</source>
        <translation>%1 hat diesen Titel bereits ausgeliehen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Dieser Titel ist nicht mehr vorhanden; er wurde vielleicht inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Dieser Leser ist nicht zu finden. Er wurde vielleicht gelöscht.</translation>
    </message>
    <message>
        <source>This title was changed at another desk since it was shown, so nothing was written. Please try again.</source>
        <translation>Dieser Titel wurde an einer anderen Theke geändert, seit er gezeigt wurde, daher wurde nichts geschrieben. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This reservation had already ended at another desk; nothing was changed.</source>
        <translation>Diese Vormerkung war an einer anderen Theke bereits beendet; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The reservation was cancelled.</source>
        <translation>Die Vormerkung wurde aufgehoben.</translation>
    </message>
    <message>
        <source>This title is set aside for %1 until %2.</source>
        <translation>Dieser Titel ist für %1 bis %2 zurückgelegt.</translation>
    </message>
    <message>
        <source>%1 has reserved this title since %2 and is first in the queue.</source>
        <translation>%1 hat diesen Titel seit %2 vorgemerkt und ist der Erste in der Warteschlange.</translation>
    </message>
    <message>
        <source>Lend it to someone else all the same?</source>
        <translation>Trotzdem an jemand anderen ausleihen?</translation>
    </message>
    <message>
        <source>Reserved for %1: put it aside.</source>
        <translation>Vorgemerkt für %1: zurücklegen.</translation>
    </message>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation>
            <numerusform>Dieser Leser hat %Ln offene Vormerkung, die das Löschen aufhebt.</numerusform>
            <numerusform>Dieser Leser hat %Ln offene Vormerkungen, die das Löschen aufhebt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this person now?</source>
        <translation>Wollen Sie diesen Leser jetzt wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>lw::labels</name>
    <message>
        <source>The From box needs the first number of the range, a whole number from 1 to %1.</source>
        <translation>Das Feld Von braucht die erste Nummer des Bereichs, eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <source>The To box must hold a whole number from 1 to %1, or nothing for every number from the first.</source>
        <translation>Das Feld Bis muss eine ganze Zahl von 1 bis %1 enthalten oder leer sein für jede Nummer ab der ersten.</translation>
    </message>
    <message>
        <source>The To number (%1) is below the From number (%2).</source>
        <translation>Die Bis-Nummer (%1) ist kleiner als die Von-Nummer (%2).</translation>
    </message>
    <message>
        <source>The day the titles were added since must be a date, such as %1.</source>
        <translation>Der Tag, seit dem die Titel hinzugekommen sind, muss ein Datum sein, etwa %1.</translation>
    </message>
</context>
<context>
    <name>lw::loans</name>
    <message>
        <source>Lent</source>
        <translation>Ausgeliehen</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Verlängert</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Vorgemerkt</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>Reservation collected</source>
        <translation>Vormerkung abgeholt</translation>
    </message>
    <message>
        <source>Reservation cancelled</source>
        <translation>Vormerkung aufgehoben</translation>
    </message>
    <message>
        <source>Reservation expired</source>
        <translation>Vormerkung verfallen</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Dieser Leser ist nicht zu finden. Er wurde vielleicht gelöscht.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or in another window since it was shown, so nothing was written. It now shows as it is on file.</source>
        <translation>Dieser Titel wurde an einer anderen Theke oder in einem anderen Fenster geändert, seit er gezeigt wurde, daher wurde nichts geschrieben. Er zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>Only a title that is out can be renewed; this one is in.</source>
        <translation>Nur ein verliehener Titel kann verlängert werden; dieser ist da.</translation>
    </message>
    <message>
        <source>%1 has reached the limit of titles a person may have out (%2); take one back before lending another.</source>
        <translation>%1 hat die Höchstzahl an Titeln erreicht, die ein Leser ausgeliehen haben darf (%2); nehmen Sie einen zurück, bevor Sie einen weiteren ausleihen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: out %2, due %3 (its loan said out %4, due %5)</source>
        <translation>%1: ausgeliehen %2, fällig %3 (seine Ausleihe sagte ausgeliehen %4, fällig %5)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>These titles that are out had other dates in their loan than on the title; the loan now has the title&apos;s dates, which the overdue list and the history both show:

</source>
        <translation>Diese verliehenen Titel hatten in ihrer Ausleihe andere Daten als am Titel; die Ausleihe hat jetzt die Daten des Titels, die die Überfällig-Liste und der Verlauf beide zeigen:

</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation>%1: %2 „%3“</translation>
    </message>
    <message>
        <source>date out</source>
        <translation>Ausleihdatum</translation>
    </message>
    <message>
        <source>date due</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>These dates could not be read for certain when the database was brought up to date, so they were left as they were. Please correct them in the titles window:

</source>
        <translation>Diese Daten konnten beim Aktualisieren der Datenbank nicht sicher gelesen werden und blieben daher, wie sie waren. Bitte berichtigen Sie sie im Titelfenster:

</translation>
    </message>
</context>
<context>
    <name>lw::mail</name>
    <message>
        <source>The mail server %1 could not be reached (%2).</source>
        <translation>Der Mailserver %1 war nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2 (%3).</source>
        <translation>Der Mailserver %1 hat die Anmeldung von %2 abgelehnt (%3).</translation>
    </message>
    <message>
        <source>The mail server %1 did not show a certificate that is valid for that name and signed by a trusted authority, so nothing was sent to it.</source>
        <translation>Der Mailserver %1 zeigte kein Zertifikat, das für diesen Namen gilt und von einer vertrauenswürdigen Stelle signiert ist, daher wurde nichts an ihn gesendet.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer STARTTLS, so nothing was sent to it.</source>
        <translation>Der Mailserver %1 bietet kein STARTTLS an, daher wurde nichts an ihn gesendet.</translation>
    </message>
    <message>
        <source>The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.</source>
        <translation>Der Mailserver %1 hat die Nachricht angenommen, aber nicht innerhalb von %2 Sekunden geantwortet; sie ist vielleicht angekommen.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Der Mailserver %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it for now (%2); it can be sent again later.</source>
        <translation>Der Mailserver %1 hat sie vorerst abgelehnt (%2); sie kann später erneut gesendet werden.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it (%2).</source>
        <translation>Der Mailserver %1 hat sie abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.</source>
        <translation>Die Verbindung zum Mailserver %1 endete, nachdem die Nachricht übergeben war (%2); sie ist vielleicht angekommen.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 failed (%2).</source>
        <translation>Die Verbindung zum Mailserver %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>The mail could not be prepared (libcurl could not start).</source>
        <translation>Die E-Mail konnte nicht vorbereitet werden (libcurl konnte nicht starten).</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no mail server.</source>
        <translation>Es wurden keine Erinnerungen gesendet: Die Einrichtung nennt keinen Mailserver.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no sender address for the mails.</source>
        <translation>Es wurden keine Erinnerungen gesendet: Die Einrichtung nennt keine Absenderadresse für die E-Mails.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup&apos;s sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>Es wurden keine Erinnerungen gesendet: Der Absender „%1“ der Einrichtung ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup does not say which people field holds the e-mail address.</source>
        <translation>Es wurden keine Erinnerungen gesendet: Die Einrichtung sagt nicht, welches Leserfeld die E-Mail-Adresse enthält.</translation>
    </message>
    <message>
        <source>The password file %1 could not be opened.</source>
        <translation>Die Passwortdatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The password file %1 is not a plain file.</source>
        <translation>Die Passwortdatei %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The password file %1 belongs to another user; it must be the user&apos;s own.</source>
        <translation>Die Passwortdatei %1 gehört einem anderen Benutzer; sie muss dem Benutzer selbst gehören.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by others (mode %2); only its owner may, as after chmod 600.</source>
        <translation>Die Passwortdatei %1 kann von anderen gelesen oder geändert werden (Modus %2); das darf nur ihr Besitzer, wie nach chmod 600.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Die Passwortdatei %1 enthält kein Passwort.</translation>
    </message>
</context>
<context>
    <name>lw::notices</name>
    <message>
        <source>due soon</source>
        <translation>bald fällig</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>überfällig</translation>
    </message>
    <message>
        <source>ready to collect</source>
        <translation>abholbereit</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation>nicht gesendet: %1</translation>
    </message>
    <message>
        <source>not known whether it arrived: the run was cut off while it was under way</source>
        <translation>nicht bekannt, ob sie angekommen ist: Der Lauf wurde währenddessen abgebrochen</translation>
    </message>
    <message>
        <source>not known whether it arrived: %1</source>
        <translation>nicht bekannt, ob sie angekommen ist: %1</translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message>
        <source>You can&apos;t save a blank ID code. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Ein leerer Ausweiscode kann nicht gespeichert werden. Wenn Sie diesen Eintrag jetzt nicht hinzufügen wollen, klicken Sie auf ABBRECHEN, um das Hinzufügen abzubrechen.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank last name. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Ein leerer Nachname kann nicht gespeichert werden. Wenn Sie diesen Eintrag jetzt nicht hinzufügen wollen, klicken Sie auf ABBRECHEN, um das Hinzufügen abzubrechen.</translation>
    </message>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation>
            <numerusform>Achtung! Dieser Leser hat %Ln Titel ausgeliehen. Sie können den Leser erst löschen, wenn Sie die unter seinem Namen ausgeliehenen Titel zurückgenommen haben.</numerusform>
            <numerusform>Achtung! Dieser Leser hat %Ln Titel ausgeliehen. Sie können den Leser erst löschen, wenn Sie die unter seinem Namen ausgeliehenen Titel zurückgenommen haben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::permissions</name>
    <message>
        <source>This desk&apos;s login has the role %1, which may look up, find and print titles but not lend, take back, renew or reserve them or send reminders; nothing was written.</source>
        <translation>Die Anmeldung dieser Theke hat die Rolle %1, die Titel nachschlagen, suchen und drucken, aber nicht ausleihen, zurücknehmen, verlängern oder vormerken und keine Erinnerungen senden darf; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role %1, which may not add, change or delete titles, people or categories, change the setup, import or restore; nothing was written.</source>
        <translation>Die Anmeldung dieser Theke hat die Rolle %1, die keine Titel, Leser oder Kategorien hinzufügen, ändern oder löschen, die Einrichtung nicht ändern, nicht importieren und nicht wiederherstellen darf; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message>
        <source>due-soon reminder</source>
        <translation>Erinnerung vor Fälligkeit</translation>
    </message>
    <message>
        <source>overdue reminder</source>
        <translation>Mahnung</translation>
    </message>
    <message>
        <source>ready-to-collect notice</source>
        <translation>Abholbenachrichtigung</translation>
    </message>
    <message>
        <source>%1: due back today</source>
        <translation>%1: heute fällig</translation>
    </message>
    <message>
        <source>%1: due back tomorrow</source>
        <translation>%1: morgen fällig</translation>
    </message>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation>
            <numerusform>%1: fällig in %Ln Tag</numerusform>
            <numerusform>%1: fällig in %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a reminder that what you borrowed is due back soon:</source>
        <translation>Wir erinnern Sie daran, dass das Entliehene bald zurückgegeben werden muss:</translation>
    </message>
    <message>
        <source>%1: overdue, please bring it back</source>
        <translation>%1: überfällig, bitte zurückbringen</translation>
    </message>
    <message>
        <source>What you borrowed is past its due date; please bring it back:</source>
        <translation>Das Entliehene ist über sein Fälligkeitsdatum hinaus; bitte bringen Sie es zurück:</translation>
    </message>
    <message>
        <source>%1: ready to collect</source>
        <translation>%1: abholbereit</translation>
    </message>
    <message>
        <source>What you reserved is back and is kept for you:</source>
        <translation>Das Vorgemerkte ist zurück und wird für Sie bereitgehalten:</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Guten Tag %1,</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>fällig %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Vielen Dank.</translation>
    </message>
    <message>
        <source>Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.</source>
        <translation>Nicht erneut gesendet: Ob die frühere %1 %2 erreicht hat, ist nicht bekannt; siehe den Verlauf von %2.</translation>
    </message>
    <message>
        <source>%1 has no e-mail address on file.</source>
        <translation>Für %1 ist keine E-Mail-Adresse hinterlegt.</translation>
    </message>
    <message>
        <source>The e-mail address of %1, &quot;%2&quot;, is not an address.</source>
        <translation>Die E-Mail-Adresse von %1, „%2“, ist keine Adresse.</translation>
    </message>
    <message>
        <source>The run was stopped before this one.</source>
        <translation>Der Lauf wurde vor dieser angehalten.</translation>
    </message>
    <message>
        <source>Another run sent it meanwhile.</source>
        <translation>Ein anderer Lauf hat sie inzwischen gesendet.</translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation>Nicht versucht: %1</translation>
    </message>
    <message>
        <source>%1 to %2 &lt;%3&gt; (%4)</source>
        <translation>%1 an %2 &lt;%3&gt; (%4)</translation>
    </message>
    <message>
        <source>Sent the %1.</source>
        <translation>Die %1 wurde gesendet.</translation>
    </message>
    <message>
        <source>Would send the %1.</source>
        <translation>Die %1 würde gesendet werden.</translation>
    </message>
    <message>
        <source>Did not send the %1: %2</source>
        <translation>Die %1 wurde nicht gesendet: %2</translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message>
        <source>The backup %1 cannot be written: %2.</source>
        <translation>Die Sicherung %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation>
            <numerusform>%Ln Zeile der Tabelle %1 nennt eine Kategorie, die es nicht gibt</numerusform>
            <numerusform>%Ln Zeilen der Tabelle %1 nennen eine Kategorie, die es nicht gibt</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup %1 did not pass its check (%2); it was not kept.</source>
        <translation>Die Sicherung %1 hat ihre Prüfung nicht bestanden (%2); sie wurde nicht behalten.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Die Sicherung %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>A backup cannot be written over the library %1 itself; choose another file.</source>
        <translation>Eine Sicherung kann nicht über die Bibliothek %1 selbst geschrieben werden; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The library %1 could not be kept as %2, so the backup was not restored.</source>
        <translation>Die Bibliothek %1 konnte nicht als %2 aufbewahrt werden, daher wurde die Sicherung nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The file %1 is the library itself, not a backup of it.</source>
        <translation>Die Datei %1 ist die Bibliothek selbst, keine Sicherung davon.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>Die Sicherung %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The library was not changed.</source>
        <translation>Die Bibliothek wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The backup %1 is damaged (%2). The library was not changed.</source>
        <translation>Die Sicherung %1 ist beschädigt (%2). Die Bibliothek wurde nicht verändert.</translation>
    </message>
    <message>
        <source>the database server (%1)</source>
        <translation>der Datenbankserver (%1)</translation>
    </message>
    <message>
        <source>The program is missing its built-in %1.</source>
        <translation>Dem Programm fehlt seine eingebaute Datei %1.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. Lendwise keeps its data in lndw32.mdb in the program&apos;s folder.</source>
        <translation>Die Datenbankdatei %1 wurde nicht gefunden. Lendwise hält seine Daten in lndw32.mdb im Ordner des Programms.</translation>
    </message>
    <message>
        <source>The database path %1 is a folder, not a database file.</source>
        <translation>Der Datenbankpfad %1 ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: permission denied.</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file %1 is empty; it is not a Lendwise database.</source>
        <translation>Die Datei %1 ist leer; sie ist keine Lendwise-Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of the kind Lendwise uses.</source>
        <translation>Die Datei %1 ist keine Datenbank der Art, die Lendwise verwendet.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged (%2).</source>
        <translation>Die Datenbankdatei %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>The database file %1 is held by another program. Close that program and start Lendwise again.</source>
        <translation>Die Datenbankdatei %1 wird von einem anderen Programm belegt. Schließen Sie dieses Programm und starten Sie Lendwise erneut.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is a database, but not a Lendwise database: it has no table %2.</source>
        <translation>Die Datei %1 ist eine Datenbank, aber keine Lendwise-Datenbank: Ihr fehlt die Tabelle %2.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Lendwise needs to write to the file and its folder.</source>
        <translation>Die Datenbankdatei %1 ist schreibgeschützt. Lendwise muss in die Datei und ihren Ordner schreiben können.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only (its folder cannot be written). Lendwise needs to write to the file and its folder.</source>
        <translation>Die Datenbankdatei %1 ist schreibgeschützt (ihr Ordner ist nicht beschreibbar). Lendwise muss in die Datei und ihren Ordner schreiben können.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: %2</source>
        <translation>Die Datenbankdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The database file %1 cannot be created: %2</source>
        <translation>Die Datenbankdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The database has no table named %1.</source>
        <translation>Die Datenbank hat keine Tabelle namens %1.</translation>
    </message>
    <message>
        <source>The table %1 in the database has no key column, so its rows cannot be shown or changed here; the file may have been changed by another program.</source>
        <translation>Die Tabelle %1 der Datenbank hat keine Schlüsselspalte, daher können ihre Zeilen hier nicht gezeigt oder geändert werden; die Datei wurde vielleicht von einem anderen Programm verändert.</translation>
    </message>
    <message>
        <source>There is no current record to edit.</source>
        <translation>Es gibt keinen aktuellen Eintrag zum Bearbeiten.</translation>
    </message>
    <message>
        <source>There is no addition or edit to save.</source>
        <translation>Es gibt kein Hinzufügen oder Bearbeiten zum Speichern.</translation>
    </message>
    <message>
        <source>%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.</source>
        <translation>%1 kann nicht gespeichert werden: Die Tabelle %2 der Datenbank hat keine Spalte %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>There is no current record to delete.</source>
        <translation>Es gibt keinen aktuellen Eintrag zum Löschen.</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Kategoriebezeichnung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>The first user-defined title field</source>
        <translation>Das erste eigene Titelfeld</translation>
    </message>
    <message>
        <source>The second user-defined title field</source>
        <translation>Das zweite eigene Titelfeld</translation>
    </message>
    <message>
        <source>The third user-defined title field</source>
        <translation>Das dritte eigene Titelfeld</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>The first user-defined person field</source>
        <translation>Das erste eigene Leserfeld</translation>
    </message>
    <message>
        <source>The second user-defined person field</source>
        <translation>Das zweite eigene Leserfeld</translation>
    </message>
    <message>
        <source>The third user-defined person field</source>
        <translation>Das dritte eigene Leserfeld</translation>
    </message>
    <message>
        <source>The fourth user-defined person field</source>
        <translation>Das vierte eigene Leserfeld</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Ausweiscode</translation>
    </message>
    <message>
        <source>People field label 1</source>
        <translation>Bezeichnung des Leserfelds 1</translation>
    </message>
    <message>
        <source>People field label 2</source>
        <translation>Bezeichnung des Leserfelds 2</translation>
    </message>
    <message>
        <source>People field label 3</source>
        <translation>Bezeichnung des Leserfelds 3</translation>
    </message>
    <message>
        <source>People field label 4</source>
        <translation>Bezeichnung des Leserfelds 4</translation>
    </message>
    <message>
        <source>Titles field label 1</source>
        <translation>Bezeichnung des Titelfelds 1</translation>
    </message>
    <message>
        <source>Titles field label 2</source>
        <translation>Bezeichnung des Titelfelds 2</translation>
    </message>
    <message>
        <source>Titles field label 3</source>
        <translation>Bezeichnung des Titelfelds 3</translation>
    </message>
    <message>
        <source>The number of days till due</source>
        <translation>Die Leihfrist in Tagen</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adresszeile 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Adresszeile 3</translation>
    </message>
    <message>
        <source>The number of titles a person may have out</source>
        <translation>Die Höchstzahl der Titel, die ein Leser ausgeliehen haben darf</translation>
    </message>
    <message>
        <source>The number of days a reserved title waits</source>
        <translation>Die Anzahl Tage, die ein vorgemerkter Titel wartet</translation>
    </message>
    <message>
        <source>Another desk holds this title at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält diesen Titel gerade (er wird dort ausgeliehen, zurückgenommen oder bearbeitet), daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk holds this person at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält diesen Leser gerade (er wird dort bedient oder bearbeitet), daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk holds this category at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält diese Kategorie gerade (sie wird dort bearbeitet), daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk holds this setup record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält die Einrichtung gerade (sie wird dort bearbeitet), daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk holds this record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält diesen Eintrag gerade (er wird dort bearbeitet), daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>This record is no longer on file; it may have been deleted in another window. Nothing was saved.</source>
        <translation>Dieser Eintrag ist nicht mehr vorhanden; er wurde vielleicht in einem anderen Fenster gelöscht. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Dieser Titel wurde an einer anderen Theke oder in einem anderen Fenster geändert, nachdem er hier gezeigt wurde, daher wurde nichts gespeichert. Er zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>This person was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Dieser Leser wurde an einer anderen Theke oder in einem anderen Fenster geändert, nachdem er hier gezeigt wurde, daher wurde nichts gespeichert. Er zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>This category was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Diese Kategorie wurde an einer anderen Theke oder in einem anderen Fenster geändert, nachdem sie hier gezeigt wurde, daher wurde nichts gespeichert. Sie zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>This setup record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Die Einrichtung wurde an einer anderen Theke oder in einem anderen Fenster geändert, nachdem sie hier gezeigt wurde, daher wurde nichts gespeichert. Sie zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>This record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Dieser Eintrag wurde an einer anderen Theke oder in einem anderen Fenster geändert, nachdem er hier gezeigt wurde, daher wurde nichts gespeichert. Er zeigt jetzt den gespeicherten Stand.</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit</source>
        <translation>in der Tabelle %1 die Zeile mit %2 %3: %4 enthält %5 Zeichen, höchstens %6 passen</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 is empty, which it may not be</source>
        <translation>in der Tabelle %1 die Zeile mit %2 %3: %4 ist leer, was es nicht sein darf</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: its %4 is not in the table %5</source>
        <translation>in der Tabelle %1 die Zeile mit %2 %3: Ihr Wert für %4 steht nicht in der Tabelle %5</translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation>
            <numerusform>ihr Suchindex %1 passt nicht mehr zu den Zeilen</numerusform>
            <numerusform>ihre Suchindizes %1 passen nicht mehr zu den Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>parts of it can no longer be read as they were written</source>
        <translation>Teile davon können nicht mehr so gelesen werden, wie sie geschrieben wurden</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing to a damaged file, so that no change is built on the damage: restore the file from a backup, then start Lendwise again.</source>
        <translation>Die Datenbankdatei %1 ist beschädigt: %2. Es wurde nichts in sie geschrieben, und Lendwise schreibt nichts in eine beschädigte Datei, damit keine Änderung auf dem Schaden aufbaut: Stellen Sie die Datei aus einer Sicherung wieder her und starten Sie Lendwise dann erneut.</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>und weitere</translation>
    </message>
    <message>
        <source>The database file %1 holds rows that break the store&apos;s rules: %2. They are shown as they are and can be put right by editing them; the rest of the library can be used as usual.</source>
        <translation>Die Datenbankdatei %1 enthält Zeilen, die gegen die Regeln des Speichers verstoßen: %2. Sie werden gezeigt, wie sie sind, und können durch Bearbeiten berichtigt werden; der Rest der Bibliothek kann wie gewohnt benutzt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%Ln Kategorie</numerusform>
            <numerusform>%Ln Kategorien</numerusform>
        </translation>
    </message>
    <message>
        <source>The category with %1 %2</source>
        <translation>Die Kategorie mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation>
            <numerusform>%Ln Titel</numerusform>
            <numerusform>%Ln Titel</numerusform>
        </translation>
    </message>
    <message>
        <source>The title with %1 %2</source>
        <translation>Der Titel mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%Ln Leser</numerusform>
            <numerusform>%Ln Leser</numerusform>
        </translation>
    </message>
    <message>
        <source>The person with %1 %2</source>
        <translation>Der Leser mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation>
            <numerusform>%Ln Einstellungszeile</numerusform>
            <numerusform>%Ln Einstellungszeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings row with %1 %2</source>
        <translation>Die Einstellungszeile mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation>
            <numerusform>%Ln Ausleihe</numerusform>
            <numerusform>%Ln Ausleihen</numerusform>
        </translation>
    </message>
    <message>
        <source>The loan with %1 %2</source>
        <translation>Die Ausleihe mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation>
            <numerusform>%Ln Verlängerung</numerusform>
            <numerusform>%Ln Verlängerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>The renewal with %1 %2</source>
        <translation>Die Verlängerung mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation>
            <numerusform>%Ln Vormerkung</numerusform>
            <numerusform>%Ln Vormerkungen</numerusform>
        </translation>
    </message>
    <message>
        <source>The reservation with %1 %2</source>
        <translation>Die Vormerkung mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation>
            <numerusform>%Ln Erinnerung</numerusform>
            <numerusform>%Ln Erinnerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>The reminder with %1 %2</source>
        <translation>Die Erinnerung mit %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation>
            <numerusform>%Ln berichtigte Ausleihe</numerusform>
            <numerusform>%Ln berichtigte Ausleihen</numerusform>
        </translation>
    </message>
    <message>
        <source>The repaired loan with %1 %2</source>
        <translation>Die berichtigte Ausleihe mit %1 %2</translation>
    </message>
    <message>
        <source>The row of %1 with %2 %3</source>
        <translation>Die Zeile von %1 mit %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation>
            <numerusform>%Ln Zeile von %1</numerusform>
            <numerusform>%Ln Zeilen von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s table %1 has a column %2 that the server&apos;s tables do not have, so it cannot be copied without losing it. Nothing was copied.</source>
        <translation>Die Tabelle %1 der Datei hat eine Spalte %2, die die Tabellen des Servers nicht haben, daher kann sie nicht ohne Verlust kopiert werden. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>A row of %1</source>
        <translation>Eine Zeile von %1</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2 Nothing was copied.</source>
        <translation>%1 konnte nicht kopiert werden: %2 Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 and %2 to %3; every table on the server has as many rows as in the file.</source>
        <translation>%1 und %2 nach %3 kopiert; jede Tabelle auf dem Server hat so viele Zeilen wie in der Datei.</translation>
    </message>
    <message>
        <source>The table %1 has %2 rows in the file but %3 on the server after copying. Nothing was copied.</source>
        <translation>Die Tabelle %1 hat nach dem Kopieren %L2 Zeilen in der Datei, aber %L3 auf dem Server. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The file %1 holds tables of version %2, but this Lendwise copies files of version %3 to a server. Nothing was copied.</source>
        <translation>Die Datei %1 enthält Tabellen der Version %2, aber dieses Lendwise kopiert Dateien der Version %3 auf einen Server. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The server database (%1) already holds tables; Lendwise copies a library only into an empty database. Nothing was copied.</source>
        <translation>Die Serverdatenbank (%1) enthält bereits Tabellen; Lendwise kopiert eine Bibliothek nur in eine leere Datenbank. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The database file %1 needs an upgrade, but its copy %2 could not be written (%3); nothing was changed.</source>
        <translation>Die Datenbankdatei %1 muss aktualisiert werden, aber ihre Kopie %2 konnte nicht geschrieben werden (%3); es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4); it was left as it was.</source>
        <translation>Die Datenbankdatei %1 konnte nicht von Datenversion %2 auf %3 aktualisiert werden (%4); sie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4), and the engine could not yet undo what it had begun to write: the file %1-journal beside it holds what undoes it. Keep the two files together (never copy, send or delete one without the other), free some space on the disk and start Lendwise again, which finishes undoing it.</source>
        <translation>Die Datenbankdatei %1 konnte nicht von Datenversion %2 auf %3 aktualisiert werden (%4), und die Datenbank konnte noch nicht rückgängig machen, was sie zu schreiben begonnen hatte: Die Datei %1-journal daneben enthält, was es rückgängig macht. Halten Sie die beiden Dateien zusammen (kopieren, senden oder löschen Sie nie die eine ohne die andere), schaffen Sie Platz auf dem Datenträger und starten Sie Lendwise erneut; es macht das Begonnene dann rückgängig.</translation>
    </message>
    <message>
        <source>The database file %1 was written by a newer Lendwise (data version %2); this program reads data versions up to %3. Nothing was changed.</source>
        <translation>Die Datenbankdatei %1 wurde von einem neueren Lendwise geschrieben (Datenversion %2); dieses Programm liest Datenversionen bis %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again on the next action.</source>
        <translation>Die Verbindung zum Datenbankserver (%1) ist abgerissen, daher wurde nichts gespeichert; Lendwise verbindet sich bei der nächsten Aktion neu.</translation>
    </message>
    <message>
        <source>There was not enough memory to connect to the database server.</source>
        <translation>Es war nicht genug Speicher vorhanden, um sich mit dem Datenbankserver zu verbinden.</translation>
    </message>
    <message>
        <source>The database server (%1) asks for a password and none was found; put it in the file .pgpass of this desk&apos;s user. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) verlangt ein Passwort, und es wurde keines gefunden; legen Sie es in die Datei .pgpass des Benutzers dieser Theke. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the connection: %2. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) hat die Verbindung abgelehnt: %2. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) ist nicht erreichbar; prüfen Sie, ob der Server läuft und ob diese Theke sich mit ihm verbinden darf. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2</source>
        <translation>Datenbank %1 im Socket-Ordner %2</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2 port %3</source>
        <translation>Datenbank %1 im Socket-Ordner %2 Port %3</translation>
    </message>
    <message>
        <source>database %1 on host %2</source>
        <translation>Datenbank %1 auf Host %2</translation>
    </message>
    <message>
        <source>database %1 on host %2 port %3</source>
        <translation>Datenbank %1 auf Host %2 Port %3</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was saved.</source>
        <translation>Der Datenbankserver (%1) ist nicht erreichbar; prüfen Sie, ob der Server läuft und ob diese Theke sich mit ihm verbinden darf. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.</source>
        <translation>Der Datenbankserver (%1) hat zu lange nicht geantwortet, daher wurde nichts gespeichert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk holds the records this needs at the moment, so nothing was saved; try again in a moment.</source>
        <translation>Eine andere Theke hält gerade die Einträge, die dies braucht, daher wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another desk was changing the same records at the same moment, so nothing was saved. Try again.</source>
        <translation>Eine andere Theke hat im selben Augenblick dieselben Einträge geändert, daher wurde nichts gespeichert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database server (%1) has run out of room or resources, so nothing was saved: %2.</source>
        <translation>Dem Datenbankserver (%1) sind Platz oder Mittel ausgegangen, daher wurde nichts gespeichert: %2.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the statement: %2.</source>
        <translation>Der Datenbankserver (%1) hat die Anweisung abgelehnt: %2.</translation>
    </message>
    <message>
        <source>A text holds a NUL character, which the database server (%1) cannot keep. Nothing was saved.</source>
        <translation>Ein Text enthält ein NUL-Zeichen, das der Datenbankserver (%1) nicht speichern kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>An earlier step failed, so nothing was saved.</source>
        <translation>Ein früherer Schritt ist fehlgeschlagen, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost while saving, so whether the save reached it is not known; look at the record again before saving it.</source>
        <translation>Die Verbindung zum Datenbankserver (%1) ist beim Speichern abgerissen, daher ist nicht bekannt, ob das Gespeicherte angekommen ist; sehen Sie sich den Eintrag noch einmal an, bevor Sie ihn speichern.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told apart. Restore the file from a backup.</source>
        <translation>Die Tabelle %1 der Datenbankdatei %2 hat ihre Schlüsselspalte %3 verloren, daher lassen sich ihre Zeilen nicht mehr unterscheiden. Stellen Sie die Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file from a backup.</source>
        <translation>Die Tabelle %1 der Datenbankdatei %2 hält %3 nicht mehr eindeutig. Stellen Sie die Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost the link of its %3 to the table %4 that carries a new description and a deletion on to the rows. Restore the file from a backup.</source>
        <translation>Die Tabelle %1 der Datenbankdatei %2 hat die Verknüpfung ihrer Spalte %3 mit der Tabelle %4 verloren, die eine neue Bezeichnung und ein Löschen an die Zeilen weitergibt. Stellen Sie die Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has a column %3 that must always be filled in; this Lendwise does not know that column and could not add a row. Open the file with the program that added the column, or restore a backup.</source>
        <translation>Die Tabelle %1 der Datenbankdatei %2 hat eine Spalte %3, die immer gefüllt sein muss; dieses Lendwise kennt diese Spalte nicht und konnte keine Zeile hinzufügen. Öffnen Sie die Datei mit dem Programm, das die Spalte hinzugefügt hat, oder stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The database file %1 holds the %2 &quot;%3&quot;, which Lendwise did not make; Lendwise opens no file with triggers, views or indexes of another program&apos;s, which could change rows behind its saves. Remove the %2 with the program that added it, or restore a backup.</source>
        <translation>Die Datenbankdatei %1 enthält das Objekt %2 „%3“, das Lendwise nicht angelegt hat; Lendwise öffnet keine Datei mit Triggern, Sichten oder Indizes eines anderen Programms, die hinter seinem Speichern Zeilen ändern könnten. Entfernen Sie das Objekt %2 mit dem Programm, das es hinzugefügt hat, oder stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; in the database file %3 is not as Lendwise made it: its text was changed, so it could change rows behind the program&apos;s saves. Restore the file from a backup.</source>
        <translation>Das Objekt %1 „%2“ in der Datenbankdatei %3 ist nicht so, wie Lendwise es angelegt hat: Sein Text wurde geändert, sodass es hinter dem Speichern des Programms Zeilen ändern könnte. Stellen Sie die Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made again: %4 Restore the file from a backup.</source>
        <translation>Der Datenbankdatei %1 fehlt das Objekt %2 %3, das dieses Lendwise braucht, und es konnte nicht neu angelegt werden: %4 Stellen Sie die Datei aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The database file %1 has no table %2, which this Lendwise needs.</source>
        <translation>Die Datenbankdatei %1 hat keine Tabelle %2, die dieses Lendwise braucht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language the lists can sort by; give one such as de-DE or sv-SE. Nothing was changed.</source>
        <translation>„%1“ ist keine Sprache, nach der die Listen sortieren können; geben Sie eine wie de-DE oder sv-SE an. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database server (%1) holds no library yet; copy one there with lendwise --copy-to. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) enthält noch keine Bibliothek; kopieren Sie eine mit lendwise --copy-to dorthin. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database server (%1) holds tables that are not a Lendwise library. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) enthält Tabellen, die keine Lendwise-Bibliothek sind. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) was made by a newer Lendwise (version %2); this program reads up to version %3. Nothing was opened.</source>
        <translation>Die Bibliothek auf dem Datenbankserver (%1) wurde von einem neueren Lendwise angelegt (Version %2); dieses Programm liest bis Version %3. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The program is missing its built-in server tables.</source>
        <translation>Dem Programm fehlen seine eingebauten Servertabellen.</translation>
    </message>
    <message>
        <source>The database engine on this computer cannot keep the titles of a category in step with it. Nothing was opened.</source>
        <translation>Die Datenbank-Engine auf diesem Computer kann die Titel einer Kategorie nicht mit ihr im Gleichschritt halten. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database file %1 could not be switched to a rollback journal. Nothing was opened.</source>
        <translation>Die Datenbankdatei %1 konnte nicht auf ein Rollback-Journal umgestellt werden. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>%1 cannot hold control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.</source>
        <translation>%1 darf keine Steuerzeichen enthalten (unsichtbare Codes wie ein NUL, ein Zeilenumbruch oder eine Richtungsmarke, die das Einfügen aus einem anderen Programm mitbringen kann); dieser Wert enthält %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters. Nothing was saved.</source>
        <translation>%1 fasst höchstens %2 Zeichen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3. Nothing was saved.</source>
        <translation>%1 fasst höchstens %2 Zeichen; dieser Wert hat %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is already on file. Each category description can be used only once, whatever its letter case. Nothing was saved.</source>
        <translation>Die Kategorie „%1“ gibt es bereits. Jede Kategoriebezeichnung kann nur einmal verwendet werden, gleich in welcher Schreibweise. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file; it may have been deleted in the Categories window. Choose a category from the list. Nothing was saved.</source>
        <translation>Die Kategorie „%1“ gibt es nicht; sie wurde vielleicht im Fenster Kategorien gelöscht. Wählen Sie eine Kategorie aus der Liste. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The barcode &quot;%1&quot; is already on another title; each barcode can be on one title only. Nothing was saved.</source>
        <translation>Der Barcode „%1“ steht bereits auf einem anderen Titel; jeder Barcode kann nur auf einem Titel stehen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The card code &quot;%1&quot; is already on another person; each card code can be on one person only. Nothing was saved.</source>
        <translation>Der Ausweiscode „%1“ gehört bereits einem anderen Leser; jeder Ausweiscode kann nur einem Leser gehören. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 must be filled in: the table %2 in the database does not take a row without it, and this window does not fill it in. Nothing was saved.</source>
        <translation>%1 muss ausgefüllt sein: Die Tabelle %2 der Datenbank nimmt keine Zeile ohne diesen Wert an, und dieses Fenster füllt ihn nicht aus. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database has no table %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>Der Datenbank fehlt die Tabelle %1, die dieses Fenster braucht; die Datei wurde vielleicht von einem anderen Programm verändert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database has no column %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>Der Datenbank fehlt die Spalte %1, die dieses Fenster braucht; die Datei wurde vielleicht von einem anderen Programm verändert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another file while Lendwise was running, so nothing was saved. Close Lendwise and start it again to work with the file now there.</source>
        <translation>Die Datenbankdatei %1 wurde während des Laufs von Lendwise durch eine andere Datei ersetzt, daher wurde nichts gespeichert. Schließen Sie Lendwise und starten Sie es neu, um mit der jetzt vorhandenen Datei zu arbeiten.</translation>
    </message>
    <message>
        <source>The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. Put the file back in its place (or restore it from a backup), then start Lendwise again.</source>
        <translation>Die Datenbankdatei %1 wurde während des Laufs von Lendwise verschoben oder gelöscht, daher wurde nichts gespeichert. Legen Sie die Datei an ihren Platz zurück (oder stellen Sie sie aus einer Sicherung wieder her) und starten Sie Lendwise dann erneut.</translation>
    </message>
    <message>
        <source>The database file could not be read or written. Nothing was saved.</source>
        <translation>Die Datenbankdatei konnte nicht gelesen oder geschrieben werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database file could not be read or written: %1. Nothing was saved.</source>
        <translation>Die Datenbankdatei konnte nicht gelesen oder geschrieben werden: %1. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>A rule in the database file that Lendwise did not make refused the change, so nothing was saved; another program has changed the file. Restore it from a backup.</source>
        <translation>Eine Regel in der Datenbankdatei, die Lendwise nicht angelegt hat, hat die Änderung abgelehnt, daher wurde nichts gespeichert; ein anderes Programm hat die Datei verändert. Stellen Sie sie aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>This title is already checked out; it may have been lent at another desk. Nothing was saved.</source>
        <translation>Dieser Titel ist bereits ausgeliehen; vielleicht wurde er an einer anderen Theke verliehen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved. Free some space on the disk and save again.</source>
        <translation>Der Datenträger ist voll, daher wurde nichts gespeichert. Schaffen Sie Platz auf dem Datenträger und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The database is in use by another program, so nothing was saved. Try again when that program has finished with it.</source>
        <translation>Die Datenbank wird von einem anderen Programm benutzt, daher wurde nichts gespeichert. Versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>The database file is read-only, so nothing was saved. Ask for write permission on the file and its folder, then save again.</source>
        <translation>Die Datenbankdatei ist schreibgeschützt, daher wurde nichts gespeichert. Bitten Sie um Schreibrecht für die Datei und ihren Ordner und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a Lendwise database (%1).</source>
        <translation>Die Datenbankdatei ist beschädigt oder keine Lendwise-Datenbank (%1).</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_reader, which may look up, find and print but not change the library, so nothing was saved.</source>
        <translation>Die Anmeldung dieser Theke hat die Rolle lendwise_reader, die nachschlagen, suchen und drucken, aber die Bibliothek nicht ändern darf, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.</source>
        <translation>Die Anmeldung dieser Theke hat die Rolle lendwise_desk, die Titel ausleihen, zurücknehmen, verlängern und vormerken, aber keine Titel, Leser oder Kategorien hinzufügen, ändern oder löschen, die Einrichtung nicht ändern, nicht importieren und nicht wiederherstellen darf, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The database server (%1) does not allow this desk&apos;s login to do this: %2. Nothing was saved.</source>
        <translation>Der Datenbankserver (%1) erlaubt der Anmeldung dieser Theke das nicht: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>A library file sorts its lists in the language of each desk; it records none. Nothing was changed.</source>
        <translation>Eine Bibliotheksdatei sortiert ihre Listen in der Sprache der jeweiligen Theke; sie hält keine fest. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) needs an upgrade that only the login owning its tables may make; open it once with that login. Nothing was opened.</source>
        <translation>Die Bibliothek auf dem Datenbankserver (%1) braucht eine Aktualisierung, die nur die Anmeldung vornehmen darf, der ihre Tabellen gehören; öffnen Sie sie einmal mit dieser Anmeldung. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it did not connect; connect by the name the certificate gives. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) zeigte ein Zertifikat für %2, nicht für den Namen %3, unter dem diese Theke verbunden hat, daher wurde keine Verbindung hergestellt; verbinden Sie über den Namen, den das Zertifikat nennt. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>another name</source>
        <translation>einen anderen Namen</translation>
    </message>
    <message>
        <source>This desk cannot check the certificate of the database server (%1): the file of the authorities it trusts, %2, cannot be read; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Diese Theke kann das Zertifikat des Datenbankservers (%1) nicht prüfen: Die Datei der vertrauenswürdigen Stellen, %2, kann nicht gelesen werden; nennen Sie die Zertifizierungsstelle des Büros mit sslrootcert in der Adresse oder mit PGSSLROOTCERT. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>named by sslrootcert</source>
        <translation>die mit sslrootcert genannte</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate that no authority this desk trusts has signed, or one that is out of date, so it did not connect; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) zeigte ein Zertifikat, das keine Stelle signiert hat, der diese Theke vertraut, oder eines, das abgelaufen ist, daher wurde keine Verbindung hergestellt; nennen Sie die Zertifizierungsstelle des Büros mit sslrootcert in der Adresse oder mit PGSSLROOTCERT. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The database server (%1) offers no encrypted connection, which this desk&apos;s address asks for (sslmode), so it did not connect. Nothing was opened.</source>
        <translation>Der Datenbankserver (%1) bietet keine verschlüsselte Verbindung an, die die Adresse dieser Theke verlangt (sslmode), daher wurde keine Verbindung hergestellt. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>Checking the whole library before it is changed</source>
        <translation>Die ganze Bibliothek wird vor der Änderung geprüft</translation>
    </message>
    <message>
        <source>Reading the dates of the titles</source>
        <translation>Die Daten der Titel werden gelesen</translation>
    </message>
    <message>
        <source>Writing a loan for every title that is out</source>
        <translation>Für jeden ausgeliehenen Titel wird eine Ausleihe geschrieben</translation>
    </message>
    <message>
        <source>Bringing the library to data version %1</source>
        <translation>Die Bibliothek wird auf Datenversion %1 gebracht</translation>
    </message>
    <message>
        <source>Keeping a copy of the library as it was</source>
        <translation>Eine Kopie der Bibliothek im alten Zustand wird aufbewahrt</translation>
    </message>
    <message>
        <source>Sorting the titles for this language</source>
        <translation>Die Titel werden für diese Sprache sortiert</translation>
    </message>
    <message>
        <source>Sorting the people for this language</source>
        <translation>Die Leser werden für diese Sprache sortiert</translation>
    </message>
    <message>
        <source>Sorting the categories for this language</source>
        <translation>Die Kategorien werden für diese Sprache sortiert</translation>
    </message>
    <message>
        <source>The database server (%1) stopped taking the rows, so nothing was saved.</source>
        <translation>Der Datenbankserver (%1) hat keine Zeilen mehr angenommen, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another copy of Lendwise while this one opened it. Start Lendwise again to work with the file now there.</source>
        <translation>Die Datenbankdatei %1 wurde von einer anderen Lendwise-Instanz ersetzt, während diese sie öffnete. Starten Sie Lendwise erneut, um mit der jetzt vorhandenen Datei zu arbeiten.</translation>
    </message>
</context>
<context>
    <name>lw::store::ChangeFeed</name>
    <message>
        <source>The server cannot be reached; trying again in %1 s.</source>
        <translation>Der Server ist nicht erreichbar; neuer Versuch in %1 s.</translation>
    </message>
</context>
<context>
    <name>lw::titles</name>
    <message>
        <source>You don&apos;t have any categories on file. Before you add any titles, you must have at least one category on file. Each title must be assigned to a category.</source>
        <translation>Es gibt noch keine Kategorien. Bevor Sie Titel hinzufügen, muss mindestens eine Kategorie angelegt sein. Jeder Titel muss einer Kategorie zugeordnet werden.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie für den neuen Titel</translation>
    </message>
    <message>
        <source>You can&apos;t save a title under blank category. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Ein Titel ohne Kategorie kann nicht gespeichert werden. Wenn Sie diesen Eintrag jetzt nicht hinzufügen wollen, klicken Sie auf ABBRECHEN, um das Hinzufügen abzubrechen.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank title. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Ein leerer Titel kann nicht gespeichert werden. Wenn Sie diesen Eintrag jetzt nicht hinzufügen wollen, klicken Sie auf ABBRECHEN, um das Hinzufügen abzubrechen.</translation>
    </message>
    <message>
        <source>In</source>
        <extracomment>A title&apos;s status: on the shelf.</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>A title&apos;s status: lent to someone.</extracomment>
        <translation>Verliehen</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
</context>
<context>
    <name>lw::transfer</name>
    <message>
        <source>the title&apos;s category</source>
        <translation>die Kategorie des Titels</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>die Kosten</translation>
    </message>
    <message>
        <source>the first title field</source>
        <translation>das erste Titelfeld</translation>
    </message>
    <message>
        <source>the second title field</source>
        <translation>das zweite Titelfeld</translation>
    </message>
    <message>
        <source>the third title field</source>
        <translation>das dritte Titelfeld</translation>
    </message>
    <message>
        <source>the status, In or Out</source>
        <translation>der Status, In oder Out</translation>
    </message>
    <message>
        <source>the borrower&apos;s name</source>
        <translation>der Name des Entleihers</translation>
    </message>
    <message>
        <source>the borrower&apos;s number</source>
        <translation>die Nummer des Entleihers</translation>
    </message>
    <message>
        <source>the date out</source>
        <translation>das Ausleihdatum</translation>
    </message>
    <message>
        <source>the date due</source>
        <translation>das Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>the title&apos;s barcode</source>
        <translation>der Barcode des Titels</translation>
    </message>
    <message>
        <source>the person&apos;s number, when it is free</source>
        <translation>die Nummer des Lesers, wenn sie frei ist</translation>
    </message>
    <message>
        <source>the first name</source>
        <translation>der Vorname</translation>
    </message>
    <message>
        <source>the last name</source>
        <translation>der Nachname</translation>
    </message>
    <message>
        <source>the first person field</source>
        <translation>das erste Leserfeld</translation>
    </message>
    <message>
        <source>the second person field</source>
        <translation>das zweite Leserfeld</translation>
    </message>
    <message>
        <source>the third person field</source>
        <translation>das dritte Leserfeld</translation>
    </message>
    <message>
        <source>the fourth person field</source>
        <translation>das vierte Leserfeld</translation>
    </message>
    <message>
        <source>the person&apos;s card code</source>
        <translation>der Ausweiscode des Lesers</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe; only a file can be imported.</source>
        <translation>%1 ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe; nur eine Datei kann importiert werden.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into smaller files and import each.</source>
        <translation>Die Datei %1 enthält %2 MB; Lendwise importiert Dateien bis %3 MB, teilen Sie sie daher in kleinere Dateien auf und importieren Sie jede.</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Die Datei %1 kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields, but the heading line has %3.</source>
        <translation>Zeile %1 hat %2 Felder, die Kopfzeile aber %3.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first: &quot;%1&quot; stands for every category and holds no title.</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie für den neuen Titel: „%1“ steht für alle Kategorien und enthält keinen Titel.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file.</source>
        <translation>Die Kategorie „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The status &quot;%1&quot; is neither In nor Out.</source>
        <translation>Der Status „%1“ ist weder In noch Out.</translation>
    </message>
    <message>
        <source>A title that is out needs the name of its borrower.</source>
        <translation>Ein verliehener Titel braucht den Namen seines Entleihers.</translation>
    </message>
    <message>
        <source>A title that is in has no borrower; leave the borrower empty or make the status Out.</source>
        <translation>Ein vorhandener Titel hat keinen Entleiher; lassen Sie den Entleiher leer oder setzen Sie den Status auf Out.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date out &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Ungültiges Datumsformat! Das Ausleihdatum „%1“ ist kein Datum; schreiben Sie Daten als jjjj-mm-tt.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date due &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Ungültiges Datumsformat! Das Fälligkeitsdatum „%1“ ist kein Datum; schreiben Sie Daten als jjjj-mm-tt.</translation>
    </message>
    <message>
        <source>The borrower &quot;%1&quot; is not on file; import the people first.</source>
        <translation>Der Entleiher „%1“ ist nicht vorhanden; importieren Sie zuerst die Leser.</translation>
    </message>
    <message>
        <source>More than one person named &quot;%1&quot; is on file; give the borrower&apos;s number.</source>
        <translation>Es gibt mehr als einen Leser namens „%1“; geben Sie die Nummer des Entleihers an.</translation>
    </message>
    <message>
        <source>The file %1 changed after its preview was shown, so nothing was imported; import it again.</source>
        <translation>Die Datei %1 hat sich geändert, nachdem ihre Vorschau gezeigt wurde, daher wurde nichts importiert; importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The same title is already on file.</source>
        <translation>Derselbe Titel ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The same person is already on file.</source>
        <translation>Derselbe Leser ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The same title is on line %1 already.</source>
        <translation>Derselbe Titel steht bereits in Zeile %1.</translation>
    </message>
    <message>
        <source>The same person is on line %1 already.</source>
        <translation>Derselbe Leser steht bereits in Zeile %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The file %1 has no column &quot;%2&quot;. Its first line must name the columns: %3.</source>
        <translation>Die Datei %1 hat keine Spalte „%2“. Ihre erste Zeile muss die Spalten benennen: %3.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was exported.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it has not even a heading line.</source>
        <translation>Die Datei %1 ist leer: Sie hat nicht einmal eine Kopfzeile.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
</context>
</TS>
