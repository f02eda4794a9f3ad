<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>lw::FrmFind</name>
    <message numerus="yes">
        <source>%n found.</source>
        <translation>
            <numerusform>%n found.</numerusform>
            <numerusform>%n found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation>
            <numerusform>%1
holds %n row(s) of titles.</numerusform>
            <numerusform>%1
holds %n row(s) of titles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation>
            <numerusform>%1
holds %n row(s) of people.</numerusform>
            <numerusform>%1
holds %n row(s) of people.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation>
            <numerusform>%n of them the library already holds.</numerusform>
            <numerusform>%n of them the library already holds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation>
            <numerusform>&amp;Skip the %n row(s) already on file instead of refusing the whole file</numerusform>
            <numerusform>&amp;Skip the %n row(s) already on file instead of refusing the whole file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%n title</numerusform>
            <numerusform>%n titles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation>
            <numerusform>The file names %n category that is not on file: %1. Do you want them created with the titles? If not, their titles are refused.</numerusform>
            <numerusform>The file names %n categories that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation>
            <numerusform>Nothing was imported: %n row of the file was refused.

%1</numerusform>
            <numerusform>Nothing was imported: %n rows of the file were refused.

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation>
            <numerusform>%n title already on file were left out.</numerusform>
            <numerusform>%n titles already on file were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation>
            <numerusform>%n person already on file were left out.</numerusform>
            <numerusform>%n people already on file were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation>
            <numerusform>%n title, %1 out, %2 overdue</numerusform>
            <numerusform>%n titles, %1 out, %2 overdue</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation>
            <numerusform>%n reminder went by e-mail.</numerusform>
            <numerusform>%n reminders went by e-mail.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation>
            <numerusform>%n borrower has no e-mail address; the reminder can be printed with Reminders.</numerusform>
            <numerusform>%n borrowers have no e-mail address; their reminders can be printed with Reminders.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation>
            <numerusform>The following title is overdue. Please bring it back:</numerusform>
            <numerusform>The following titles are overdue. Please bring them back:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation>
            <numerusform>The following title is out to you. Please bring it back by its date:</numerusform>
            <numerusform>The following titles are out to you. Please bring them back by their dates:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%n title</numerusform>
            <numerusform>%n titles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation>
            <numerusform>Nothing was imported from %1: %n row was refused (--%2 makes the categories that are not on file: %3).</numerusform>
            <numerusform>Nothing was imported from %1: %n rows were refused (--%2 makes the categories that are not on file: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation>
            <numerusform>Nothing was imported from %1: %n row was refused.</numerusform>
            <numerusform>Nothing was imported from %1: %n rows were refused.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation>
            <numerusform>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category %5.</numerusform>
            <numerusform>Imported %1 from %2 into %3, leaving out %4 already on file, with the new categories %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation>
            <numerusform>Imported %1 from %2 into %3, with the new category %4.</numerusform>
            <numerusform>Imported %1 from %2 into %3, with the new categories %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation>
            <numerusform>The library %1 has %n problem, the first: %2.</numerusform>
            <numerusform>The library %1 has %n problems, the first: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation>
            <numerusform>This person has %n open reservation, which deleting them cancels.</numerusform>
            <numerusform>This person has %n open reservations, which deleting them cancels.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation>
            <numerusform>Warning! This person has %n title checked out. You cannot delete the person until you check in the titles checked out under this name.</numerusform>
            <numerusform>Warning! This person has  %n titles checked out. You cannot delete the person until you check in the titles checked out under this name.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation>
            <numerusform>%1: due in %n day</numerusform>
            <numerusform>%1: due in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation>
            <numerusform>%n row(s) of table %1 name a category that is not on file</numerusform>
            <numerusform>%n row(s) of table %1 name a category that is not on file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation>
            <numerusform>its look-up index %1 no longer matches the rows</numerusform>
            <numerusform>its look-up indexes %1 no longer match the rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation>
            <numerusform>%n title</numerusform>
            <numerusform>%n titles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation>
            <numerusform>%n settings row</numerusform>
            <numerusform>%n settings rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation>
            <numerusform>%n loan</numerusform>
            <numerusform>%n loans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation>
            <numerusform>%n renewal</numerusform>
            <numerusform>%n renewals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation>
            <numerusform>%n reservation</numerusform>
            <numerusform>%n reservations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation>
            <numerusform>%n reminder</numerusform>
            <numerusform>%n reminders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation>
            <numerusform>%n repaired loan</numerusform>
            <numerusform>%n repaired loans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation>
            <numerusform>%n row of %1</numerusform>
            <numerusform>%n rows of %1</numerusform>
        </translation>
    </message>
</context>
</TS>
