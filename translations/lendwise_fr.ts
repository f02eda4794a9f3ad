<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher </translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crée un nouveau dossier</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Aller à l&apos;élément précédent</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Va à l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Va au dossier parent</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Affiche la vue sous forme de liste</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Affichage la vue sous forme détaillée</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Êtes-vous sûr de vouloir supprimer &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des favoris</translation>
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
        <translation>Marges</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Portrait inversé</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Paysage inversé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>marge haute</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>marge basse</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>marge gauche</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>marge droite</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ordre des pages :</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pages par feuille :</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimètres (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Points (pts)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pouces (in)</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Imprime dans un fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pages impaires</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pages paires</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter vers PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajuster la page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Afficher une seule page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Afficher deux pages</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Afficher un aperçu de toutes les pages</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Options de la tâche</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page courante</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Dégradé de gris</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure sur le bord long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure sur le bord court</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Configuration de la page :</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichier de sortie :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>lw::CharacterLimit</name>
    <message>
        <source>This box does not take control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry). Nothing was pasted, and the box keeps what it held.</source>
        <translation>Cette zone n&apos;accepte pas les caractères de contrôle (codes invisibles tels qu&apos;un NUL, un saut de ligne ou une marque de direction, qu&apos;un collage depuis un autre programme peut apporter). Rien n&apos;a été collé, et la zone garde son contenu.</translation>
    </message>
    <message>
        <source>This box can hold at most %1 characters; with what was pasted it would have %2. Nothing was pasted, and the box keeps what it held.</source>
        <translation>Cette zone peut contenir au plus %1 caractères&#xa0;; avec le texte collé, elle en aurait %2. Rien n&apos;a été collé, et la zone garde son contenu.</translation>
    </message>
</context>
<context>
    <name>lw::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Open the library in the file PATH instead of the usual one.</source>
        <translation>Ouvrir la bibliothèque du fichier CHEMIN au lieu de la bibliothèque habituelle.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>Copy the library to the empty server database URI (postgresql://host/database) and exit.</source>
        <translation>Copier la bibliothèque dans la base de données vide du serveur URI (postgresql://hôte/base) et quitter.</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Runs a small office lending library.</source>
        <translation>Gère une petite bibliothèque de prêt d&apos;entreprise.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>option inconnue «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 (%1 --help lists the options).</source>
        <translation>%1&#xa0;: %2 (%1 --help liste les options).</translation>
    </message>
</context>
<context>
    <name>lw::DeskModel</name>
    <message>
        <source>Lent</source>
        <translation>Prêté</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Prolongé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À rendre</translation>
    </message>
</context>
<context>
    <name>lw::DesktopSecrets</name>
    <message>
        <source>The desktop&apos;s secret store holds no password for %1; type it in Setup.</source>
        <translation>Le trousseau de secrets du bureau ne contient aucun mot de passe pour %1&#xa0;; saisissez-le dans la configuration.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be read (%1).</source>
        <translation>Le trousseau de secrets du bureau n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store (%1).</source>
        <translation>Le mot de passe n&apos;a pas pu être conservé dans le trousseau de secrets du bureau (%1).</translation>
    </message>
</context>
<context>
    <name>lw::FrmCat</name>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another catetory.</source>
        <translation>Vous êtes déjà en mode modification. Enregistrez ou annulez la saisie en cours avant d&apos;ajouter une autre catégorie.</translation>
    </message>
    <message>
        <source>You are already adding or editing a category. You must save or cancel the current before you can use this command.</source>
        <translation>Vous êtes déjà en train d&apos;ajouter ou de modifier une catégorie. Enregistrez ou annulez la saisie en cours avant d&apos;utiliser cette commande.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no category records, you click ADD to create one.</source>
        <translation>Aucun enregistrement sélectionné. Pour modifier un enregistrement existant, cliquez d&apos;abord dessus dans la liste pour le sélectionner, puis modifiez-le. S&apos;il n&apos;existe aucune catégorie, cliquez sur AJOUTER pour en créer une.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the categories table.</source>
        <translation>Rien à enregistrer. Vous n&apos;êtes pas en mode ajout ou modification dans la table des catégories.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current category record.</source>
        <translation>Vous êtes en mode modification. Vous ne pouvez pas supprimer un enregistrement avant d&apos;avoir enregistré ou annulé les modifications en cours sur la catégorie actuelle.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Aucun enregistrement courant</translation>
    </message>
    <message>
        <source>To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. </source>
        <translation>Pour ajouter une catégorie, cliquez sur AJOUTER, saisissez le libellé et cliquez sur ENREGISTRER. Pour la modifier, cliquez sur la catégorie dans la liste, cliquez sur MODIFIER, faites la correction et cliquez sur ENREGISTRER. Les corrections d&apos;orthographe, etc. sont reportées automatiquement dans la table des titres. Attention&#xa0;: si vous supprimez une catégorie, tous les titres de cette catégorie sont supprimés automatiquement eux aussi. </translation>
    </message>
    <message>
        <source>  Categories </source>
        <translation>  Catégories </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Libellé de la catégorie</translation>
    </message>
    <message>
        <source> Loan days (blank: setup period)</source>
        <translation> Jours de prêt (vide&#xa0;: durée de la configuration)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Lendwise categories.pdf</source>
        <translation>Lendwise catégories.pdf</translation>
    </message>
    <message>
        <source>The rename was cancelled; the category and its titles are as they were.</source>
        <translation>Le renommage a été annulé&#xa0;; la catégorie et ses titres sont restés tels quels.</translation>
    </message>
    <message>
        <source>The deletion was cancelled; the category and its titles are as they were.</source>
        <translation>La suppression a été annulée&#xa0;; la catégorie et ses titres sont restés tels quels.</translation>
    </message>
    <message>
        <source>Giving the titles the new description...</source>
        <translation>Attribution de la nouvelle description aux titres...</translation>
    </message>
    <message>
        <source>Deleting the category and its titles...</source>
        <translation>Suppression de la catégorie et de ses titres...</translation>
    </message>
    <message>
        <source>CatDesc</source>
        <extracomment>The heading of the list of categories: a category&apos;s name.</extracomment>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>lw::FrmDef</name>
    <message>
        <source>  Setup</source>
        <translation>  Configuration</translation>
    </message>
    <message>
        <source> Field-%1</source>
        <translation> Champ-%1</translation>
    </message>
    <message>
        <source>People (User-Defined Fields)</source>
        <translation>Personnes (champs personnalisés)</translation>
    </message>
    <message>
        <source>People field %1</source>
        <translation>Champ de personne %1</translation>
    </message>
    <message>
        <source>People field %1 label</source>
        <translation>Libellé du champ de personne %1</translation>
    </message>
    <message>
        <source>Titles (User-Defined Fields)</source>
        <translation>Titres (champs personnalisés)</translation>
    </message>
    <message>
        <source>Title field %1</source>
        <translation>Champ de titre %1</translation>
    </message>
    <message>
        <source>Title field %1 label</source>
        <translation>Libellé du champ de titre %1</translation>
    </message>
    <message>
        <source># Days Till Due</source>
        <translation>Nb de jours de prêt</translation>
    </message>
    <message>
        <source> # Days</source>
        <translation> Nb de jours</translation>
    </message>
    <message>
        <source>The default due date on titles will  be set for the date checked out + the above number of days. </source>
        <translation>La date de retour par défaut des titres est la date du prêt + le nombre de jours ci-dessus. </translation>
    </message>
    <message>
        <source> Titles a person may have out</source>
        <translation> Titres qu&apos;une personne peut emprunter</translation>
    </message>
    <message>
        <source>Blank: no limit.</source>
        <translation>Vide&#xa0;: sans limite.</translation>
    </message>
    <message>
        <source>Days a reserved title waits</source>
        <translation>Jours d&apos;attente d&apos;un titre réservé</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informations sur l&apos;entreprise</translation>
    </message>
    <message>
        <source> Company Name</source>
        <translation> Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source> Address-1</source>
        <translation> Adresse-1</translation>
    </message>
    <message>
        <source> Address-2</source>
        <translation> Adresse-2</translation>
    </message>
    <message>
        <source> Address-3</source>
        <translation> Adresse-3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You must click on EDIT to enter information on this screen and SAVE to make sure the information is saved in the database. Click on CANCEL/EXIT to drop what you typed, or, when you are not editing, to leave this screen.</source>
        <translation>Cliquez sur MODIFIER pour saisir des informations dans cet écran et sur ENREGISTRER pour qu&apos;elles soient bien enregistrées dans la base de données. Cliquez sur ANNULER pour abandonner votre saisie ou, hors modification, pour quitter cet écran.</translation>
    </message>
    <message>
        <source>The database has no settings row, so the setup cannot be edited. Nothing was changed.</source>
        <translation>La base de données n&apos;a pas de ligne de paramètres&#xa0;; la configuration ne peut donc pas être modifiée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The number of days till due can be at most %1; this one is %2. Please type a smaller number of days.</source>
        <translation>Le nombre de jours de prêt ne peut dépasser %1&#xa0;; celui-ci vaut %2. Veuillez saisir un nombre de jours plus petit.</translation>
    </message>
    <message>
        <source>The settings were saved; the library that holds them is %1.</source>
        <translation>Les paramètres ont été enregistrés&#xa0;; la bibliothèque qui les contient est %1.</translation>
    </message>
    <message>
        <source>Reminders by E-mail</source>
        <translation>Rappels par e-mail</translation>
    </message>
    <message>
        <source>kept in the desktop&apos;s secret store</source>
        <translation>dans le trousseau</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Field-%1</source>
        <translation>Champ-%1</translation>
    </message>
    <message>
        <source> Mail server</source>
        <translation> Serveur de messagerie</translation>
    </message>
    <message>
        <source> Port</source>
        <translation> Port</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sécurité</translation>
    </message>
    <message>
        <source> User</source>
        <translation> Utilisateur</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Mot de passe</translation>
    </message>
    <message>
        <source> Sender</source>
        <translation> Expéditeur</translation>
    </message>
    <message>
        <source> Address in</source>
        <translation> Adresse dans</translation>
    </message>
    <message>
        <source> Days before due</source>
        <translation> Jours avant l&apos;échéance</translation>
    </message>
    <message>
        <source>The mail server&apos;s port can be at most 65535; this one is %1.</source>
        <translation>Le port du serveur de messagerie ne peut dépasser 65535&#xa0;; celui-ci vaut %1.</translation>
    </message>
    <message>
        <source>The sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>L&apos;expéditeur «&#xa0;%1&#xa0;» n&apos;est pas une adresse e-mail.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>The language every desk&apos;s lists sort in. A library file sorts in each desk&apos;s own language instead.</source>
        <translation>La langue selon laquelle les listes de tous les postes sont triées. Un fichier de bibliothèque trie plutôt dans la langue propre à chaque poste.</translation>
    </message>
    <message>
        <source> Lists sort in</source>
        <translation> Langue de tri</translation>
    </message>
</context>
<context>
    <name>lw::FrmDesk</name>
    <message>
        <source>Desk</source>
        <translation>Banque de prêt</translation>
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
        <translation>Scannez ou saisissez la carte d&apos;une personne ou le code d&apos;un titre, puis Entrée.</translation>
    </message>
    <message>
        <source>&amp;Lend</source>
        <translation>&amp;Prêt</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Re&amp;new</source>
        <translation>Prolo&amp;ngation</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Emprunteur</translation>
    </message>
    <message>
        <source>What the last scan did</source>
        <translation>Résultat du dernier scan</translation>
    </message>
    <message>
        <source>This sitting&apos;s transactions</source>
        <translation>Opérations de cette session</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Personne suivante</translation>
    </message>
    <message>
        <source>Ready for the next person.</source>
        <translation>En attente de la personne suivante.</translation>
    </message>
    <message>
        <source>No scan for two minutes, so the borrower was cleared.</source>
        <translation>Aucun scan depuis deux minutes&#xa0;: l&apos;emprunteur a été effacé.</translation>
    </message>
    <message>
        <source>No borrower: scan a person&apos;s card.</source>
        <translation>Aucun emprunteur&#xa0;: scannez la carte d&apos;une personne.</translation>
    </message>
    <message>
        <source>Newest first; a click on a heading sorts by it.</source>
        <translation>Les plus récentes en premier&#xa0;; un clic sur un en-tête trie selon cette colonne.</translation>
    </message>
</context>
<context>
    <name>lw::FrmFind</name>
    <message>
        <source>  Find Titles</source>
        <translation>  Rechercher des titres</translation>
    </message>
    <message>
        <source>  Find People</source>
        <translation>  Rechercher des personnes</translation>
    </message>
    <message>
        <source>Find titles whose title, category, cost, user fields or borrower contain:</source>
        <translation>Rechercher les titres dont le titre, la catégorie, le coût, les champs personnalisés ou l&apos;emprunteur contiennent&#xa0;:</translation>
    </message>
    <message>
        <source>Find people whose names or user fields contain:</source>
        <translation>Rechercher les personnes dont les noms ou les champs personnalisés contiennent&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvés</translation>
    </message>
    <message>
        <source>The first %1 found are shown; type more to narrow the list.</source>
        <translation>Seuls les %L1 premiers résultats sont affichés&#xa0;; tapez davantage pour affiner la liste.</translation>
    </message>
    <message numerus="yes">
        <source>%n found.</source>
        <translation>
            <numerusform>%Ln résultat.</numerusform>
            <numerusform>%Ln résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find by any part of the texts (Ctrl+F)</source>
        <translation>Rechercher sur n&apos;importe quelle partie des textes (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>lw::FrmHelp</name>
    <message>
        <source>Click once on any of the topics in the topics list to read the corresponding help text. The print button prints a hardcopy of the help text currently displayed. Click on Cancel/Exit to exit this screen.</source>
        <translation>Cliquez une fois sur l&apos;un des sujets de la liste pour lire le texte d&apos;aide correspondant. Le bouton Imprimer imprime le texte d&apos;aide affiché. Cliquez sur Quitter pour quitter cet écran.</translation>
    </message>
    <message>
        <source>  Help</source>
        <translation>  Aide</translation>
    </message>
    <message>
        <source>  Topics</source>
        <translation>  Sujets</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Lendwise help.pdf</source>
        <translation>Lendwise aide.pdf</translation>
    </message>
    <message>
        <source>Categories are the major subdivisions of your titles: kinds of media, such as books, tapes and videos, or subject areas, such as finance, marketing and computers. Every title belongs to exactly one category. A category is named by a description of up to 25 characters, and no description may be given twice. To add a category, click Add, type the description and click Save. To correct a description, click the category in the list, click Edit, make the change and click Save; every title of that category then carries the new description. To delete a category, click it in the list and click Delete. Deleting a category also deletes every title filed under it, so the program warns you first and deletes nothing unless you confirm. While you are adding or editing, Cancel/Exit drops the change you have not saved; otherwise it closes the window. Print prints the list of categories. The special category &quot;All Categories&quot; lets you browse the titles in the Titles window without regard to their category. It cannot be edited. You may delete it after a second question, but you then lose that way of browsing until you add the category again with exactly that description.</source>
        <translation>Les catégories sont les grandes subdivisions de vos titres&#xa0;: types de supports, comme les livres, les cassettes et les vidéos, ou domaines, comme la finance, le marketing et l&apos;informatique. Chaque titre appartient à une seule catégorie. Une catégorie est désignée par un libellé de 25 caractères au plus, et un même libellé ne peut pas être donné deux fois. Pour ajouter une catégorie, cliquez sur Ajouter, saisissez le libellé et cliquez sur Enregistrer. Pour corriger un libellé, cliquez sur la catégorie dans la liste, cliquez sur Modifier, faites la correction et cliquez sur Enregistrer&#xa0;; tous les titres de cette catégorie portent alors le nouveau libellé. Pour supprimer une catégorie, cliquez dessus dans la liste puis sur Supprimer. Supprimer une catégorie supprime aussi tous les titres qui y sont classés&#xa0;: le programme vous avertit donc d&apos;abord et ne supprime rien sans votre confirmation. Pendant un ajout ou une modification, Annuler abandonne ce qui n&apos;a pas été enregistré&#xa0;; sinon, il ferme la fenêtre. Imprimer imprime la liste des catégories. La catégorie spéciale «&#xa0;All Categories&#xa0;» (toutes les catégories) permet de parcourir les titres dans la fenêtre Titres sans tenir compte de leur catégorie. Elle ne peut pas être modifiée. Vous pouvez la supprimer après une seconde question, mais vous perdez alors cette façon de parcourir les titres jusqu&apos;à ce que vous ajoutiez de nouveau la catégorie avec exactement ce libellé.</translation>
    </message>
    <message>
        <source>The program keeps a list of people, the borrowers, so that it always knows who has which title checked out. Every person needs a first name and a last name of up to 15 characters each. Four more fields are optional and free for your own use, for example for a department, an office or a telephone number; each holds up to 50 characters, and their labels are set in the Setup window. To add a person, click Add, type the names and any other details and click Save. To change a person, click the name in the list, click Edit, make the changes and click Save. While you are adding or editing, Cancel/Exit drops what you have not saved; otherwise it closes the window. To delete a person, click the name in the list and click Delete. A person who still has titles checked out cannot be deleted: check those titles in first, then delete the person. A person who has reservations is deleted only after a question that says how many; their reservations are cancelled and the next in each queue moves up.</source>
        <translation>Le programme tient une liste des personnes, les emprunteurs, afin de toujours savoir qui a emprunté quel titre. Chaque personne a besoin d&apos;un prénom et d&apos;un nom de 15 caractères au plus chacun. Quatre autres champs sont facultatifs et libres pour votre propre usage, par exemple pour un service, un bureau ou un numéro de téléphone&#xa0;; chacun contient au plus 50 caractères, et leurs libellés se définissent dans la fenêtre Configuration. Pour ajouter une personne, cliquez sur Ajouter, saisissez les noms et les autres informations et cliquez sur Enregistrer. Pour modifier une personne, cliquez sur son nom dans la liste, cliquez sur Modifier, faites les modifications et cliquez sur Enregistrer. Pendant un ajout ou une modification, Annuler abandonne ce qui n&apos;a pas été enregistré&#xa0;; sinon, il ferme la fenêtre. Pour supprimer une personne, cliquez sur son nom dans la liste puis sur Supprimer. Une personne qui a encore des titres en prêt ne peut pas être supprimée&#xa0;: enregistrez d&apos;abord le retour de ces titres, puis supprimez la personne. Une personne qui a des réservations n&apos;est supprimée qu&apos;après une question qui en indique le nombre&#xa0;; ses réservations sont annulées et la personne suivante de chaque file d&apos;attente avance d&apos;une place.</translation>
    </message>
    <message>
        <source>Titles are the things the library lends: books, tapes, pieces of equipment or any other asset you want to keep track of. Every title has three fixed fields, its category, its title or description and its cost, and three user-defined fields whose labels are set in the Setup window. Before you add a title, choose its category in the category list above the title list; Add fills in that category. A category typed into the category field is checked against the categories on file and refused when it is not one of them. To check a title out, select it, pick the borrower in the people list below the date due field and click Check-Out: the borrower&apos;s name is filled in, the status becomes Out, the date out is today and the date due is today plus the number of days set in the Setup window. Both dates can be typed over while you edit the title, and Save stores them. A title that is out can be checked out to another person directly, without checking it in first. To check a title in, select it and click Check-In: the borrower and both dates are cleared and the status becomes In. The options All, In and Out limit the title list to all titles, to the titles that are in or to the titles that are out. To reserve a title that is out, select it, pick the person and click Reserve (see the topic Reservations).</source>
        <translation>Les titres sont ce que la bibliothèque prête&#xa0;: livres, cassettes, matériel ou tout autre bien que vous voulez suivre. Chaque titre a trois champs fixes, sa catégorie, son titre ou sa description et son coût, ainsi que trois champs personnalisés dont les libellés se définissent dans la fenêtre Configuration. Avant d&apos;ajouter un titre, choisissez sa catégorie dans la liste des catégories au-dessus de la liste des titres&#xa0;; Ajouter reprend cette catégorie. Une catégorie saisie dans le champ Catégorie est comparée aux catégories enregistrées et refusée si elle n&apos;en fait pas partie. Pour prêter un titre, sélectionnez-le, choisissez l&apos;emprunteur dans la liste des personnes sous le champ de la date de retour et cliquez sur Prêter&#xa0;: le nom de l&apos;emprunteur est rempli, le statut passe à En prêt, la date de prêt est celle du jour et la date de retour est celle du jour plus le nombre de jours défini dans la fenêtre Configuration. Les deux dates peuvent être corrigées pendant la modification du titre, et Enregistrer les conserve. Un titre en prêt peut être prêté directement à une autre personne, sans enregistrer d&apos;abord son retour. Pour enregistrer le retour d&apos;un titre, sélectionnez-le et cliquez sur Retour&#xa0;: l&apos;emprunteur et les deux dates sont effacés et le statut passe à En rayon. Les options Tous, En rayon et En prêt limitent la liste à tous les titres, aux titres en rayon ou aux titres en prêt. Pour réserver un titre en prêt, sélectionnez-le, choisissez la personne et cliquez sur Réserver (voir le sujet Réservations).</translation>
    </message>
    <message>
        <source>The Setup window holds the settings of the whole program. There you name the user-defined fields: four labels for the fields of the people and three labels for the fields of the titles, each label up to 9 characters long. There, too, you set the default number of days between the check-out of a title and its due date: at every check-out the date due is set to the day of the check-out plus this number of days, and how many days a reserved title that came back waits for the person it is set aside for (left empty, a week). Last come the company name and the company&apos;s address in three lines. Click Edit, make your changes and click Save to store them; Cancel/Exit drops changes you have not saved, or closes the window when you are not editing. Save ends with a notice that names the library the settings were saved in; the titles and people windows that are open show the new labels and number of days at once.</source>
        <translation>La fenêtre Configuration contient les paramètres de tout le programme. Vous y nommez les champs personnalisés&#xa0;: quatre libellés pour les champs des personnes et trois pour les champs des titres, chacun de 9 caractères au plus. Vous y définissez aussi le nombre de jours par défaut entre le prêt d&apos;un titre et sa date de retour&#xa0;: à chaque prêt, la date de retour est fixée au jour du prêt plus ce nombre de jours&#xa0;; ainsi que le nombre de jours pendant lesquels un titre réservé revenu attend la personne à qui il est réservé (une semaine si le champ est vide). Viennent enfin le nom de l&apos;entreprise et son adresse sur trois lignes. Cliquez sur Modifier, faites vos modifications et cliquez sur Enregistrer pour les conserver&#xa0;; Annuler abandonne les modifications non enregistrées, ou ferme la fenêtre hors modification. Enregistrer se termine par un message qui nomme la bibliothèque où les paramètres ont été enregistrés&#xa0;; les fenêtres Titres et Personnes ouvertes affichent aussitôt les nouveaux libellés et le nouveau nombre de jours.</translation>
    </message>
    <message>
        <source>Everything Lendwise keeps is stored in one database file, lndw32.mdb, in the program&apos;s own folder. It is an SQLite 3 database file, which the standard sqlite3 shell can open directly. In the shell the command PRAGMA integrity_check; checks the file and answers ok when it is sound, and the command VACUUM; compacts the file, giving back the space that deleted titles, people and categories leave behind. The tables of the database must not be changed in any way, neither their names nor their columns nor their rules: the program relies on them and could no longer work with a changed file. Close Lendwise before you open the file in the shell, and always take a backup copy of lndw32.mdb before any such step, so that you can put the copy back if something goes wrong.</source>
        <translation>Tout ce que Lendwise conserve est enregistré dans un seul fichier de base de données, lndw32.mdb, dans le dossier du programme. C&apos;est un fichier de base de données SQLite 3, que le shell standard sqlite3 peut ouvrir directement. Dans le shell, la commande PRAGMA integrity_check; vérifie le fichier et répond ok s&apos;il est intact, et la commande VACUUM; compacte le fichier en rendant la place laissée par les titres, personnes et catégories supprimés. Les tables de la base de données ne doivent être modifiées d&apos;aucune façon, ni leurs noms, ni leurs colonnes, ni leurs règles&#xa0;: le programme en dépend et ne pourrait plus fonctionner avec un fichier modifié. Fermez Lendwise avant d&apos;ouvrir le fichier dans le shell, et faites toujours une copie de sauvegarde de lndw32.mdb avant une telle opération, afin de pouvoir remettre la copie en place en cas de problème.</translation>
    </message>
    <message>
        <source>This is the 32-bit version of Lendwise, Version 2.00. An earlier version of the program kept its data in three random-access files, one for the people, one for the titles and one for the categories, and it grew slow once the library held many titles. This version keeps all of its data in one database file instead (see the topic Database). Data of the earlier version is not taken over: its titles, categories and people are entered again in this version.</source>
        <translation>Ceci est la version 32 bits de Lendwise, version 2.00. Une version antérieure du programme conservait ses données dans trois fichiers à accès direct, un pour les personnes, un pour les titres et un pour les catégories, et devenait lente dès que la bibliothèque contenait beaucoup de titres. Cette version conserve toutes ses données dans un seul fichier de base de données (voir le sujet Base de données). Les données de la version antérieure ne sont pas reprises&#xa0;: ses titres, catégories et personnes sont saisis de nouveau dans cette version.</translation>
    </message>
    <message>
        <source>The Overdue window, from the File menu or the Overdue button of the Titles window, lists who has what: by default every title that is out past its due date, or, as chosen in Show, the titles due within 7 days or every title that is out. Each row tells who has it, the title, its category, when it went out, when it is due and the days: how many it is late, or, negative, how many are left. A click on a heading sorts the list by that column. A double click on a row opens that title in the Titles window, where it can be checked in or renewed. Print and Preview print the list as shown, as a table with one line per loan; Reminders prints one page for each borrower of the list, with your company&apos;s name and address from the Setup window and each of that borrower&apos;s titles with its due date, ready to be handed or sent to them; under the borrower&apos;s name it carries each of the four people fields that has a label in the Setup window (a department, a room), so that a colleague can deliver it. Close closes the window. The list is read again whenever the window is opened.</source>
        <translation>La fenêtre Retards, ouverte depuis le menu Fichier ou le bouton Retards de la fenêtre Titres, indique qui a quoi&#xa0;: par défaut chaque titre en prêt dont la date de retour est dépassée, ou, selon le choix fait dans Afficher, les titres à rendre dans les 7 jours ou tous les titres en prêt. Chaque ligne indique qui a le titre, le titre, sa catégorie, sa date de prêt, sa date de retour et les jours&#xa0;: le nombre de jours de retard ou, en négatif, le nombre de jours restants. Un clic sur un en-tête trie la liste selon cette colonne. Un double clic sur une ligne ouvre ce titre dans la fenêtre Titres, où son retour peut être enregistré ou son prêt prolongé. Imprimer et Aperçu impriment la liste telle qu&apos;elle est affichée, sous forme de tableau avec une ligne par prêt&#xa0;; Rappels imprime une page pour chaque emprunteur de la liste, avec le nom et l&apos;adresse de votre entreprise tirés de la fenêtre Configuration et chacun des titres de cet emprunteur avec sa date de retour, prête à lui être remise ou envoyée&#xa0;; sous le nom de l&apos;emprunteur figure chacun des quatre champs de personne qui a un libellé dans la fenêtre Configuration (un service, un bureau), pour qu&apos;un collègue puisse la lui porter. Fermer ferme la fenêtre. La liste est relue à chaque ouverture de la fenêtre.</translation>
    </message>
    <message>
        <source>Every loan is kept after the title has come back, so the program can tell who had a title and when. The History button of the Titles window lists the loans of the current title: when it went out, when it was due, when it came back and who had it. The History button of the People window lists the loans of the current person in the same way, with the titles they borrowed. A loan of a title or a person deleted since keeps the names it was made with. The reservations stand among the loans: the day each was placed, the day the title was set aside with the last day it waited, and the day it was collected, cancelled or expired. Close closes the window.</source>
        <translation>Chaque prêt est conservé après le retour du titre, afin que le programme puisse dire qui a eu un titre et quand. Le bouton Historique de la fenêtre Titres liste les prêts du titre courant&#xa0;: quand il est sorti, quand il devait revenir, quand il est revenu et qui l&apos;a eu. Le bouton Historique de la fenêtre Personnes liste de la même façon les prêts de la personne courante, avec les titres empruntés. Un prêt d&apos;un titre ou d&apos;une personne supprimés depuis garde les noms avec lesquels il a été fait. Les réservations figurent parmi les prêts&#xa0;: le jour où chacune a été faite, le jour où le titre a été mis de côté avec le dernier jour d&apos;attente, et le jour où il a été retiré, où la réservation a été annulée ou a expiré. Fermer ferme la fenêtre.</translation>
    </message>
    <message>
        <source>A title that is out can be reserved: select it in the Titles window, pick the person in the people list and click Reserve, and the person joins the end of the title&apos;s queue. A title that is in with nobody waiting for it is simply checked out to the person instead, and the program says so. When a title with a queue is checked in, the program tells you whom to put it aside for; it waits for that person for the number of days set in the Setup window (a week when it is left empty), and then for the next in the queue. Checking it out to that person ends the reservation; checking it out to anyone else asks you first, naming the person and the day, and the person keeps the first place in the queue. Deleting a title cancels its reservations, and a person with reservations is deleted only after a question that says how many. The Reservations window, from the File menu or the Reservations button of the Titles window (then for that title only), lists the reservations waiting, those ready to collect, or all that are open, with each one&apos;s place in its queue. Cancel reservation cancels the one selected; Print and Preview print the list, followed by a ready-to-collect slip for each title set aside, with the person&apos;s name and the people fields set up in the Setup window.</source>
        <translation>Un titre en prêt peut être réservé&#xa0;: sélectionnez-le dans la fenêtre Titres, choisissez la personne dans la liste des personnes et cliquez sur Réserver&#xa0;; la personne prend place à la fin de la file d&apos;attente du titre. Un titre en rayon que personne n&apos;attend est simplement prêté à la personne, et le programme le signale. Quand le retour d&apos;un titre qui a une file d&apos;attente est enregistré, le programme vous dit pour qui le mettre de côté&#xa0;; il attend cette personne pendant le nombre de jours défini dans la fenêtre Configuration (une semaine si le champ est vide), puis la suivante dans la file. Le prêt à cette personne met fin à la réservation&#xa0;; un prêt à quelqu&apos;un d&apos;autre demande d&apos;abord confirmation, en nommant la personne et le jour, et la personne garde la première place dans la file. La suppression d&apos;un titre annule ses réservations, et une personne qui a des réservations n&apos;est supprimée qu&apos;après une question qui en indique le nombre. La fenêtre Réservations, ouverte depuis le menu Fichier ou le bouton Réservations de la fenêtre Titres (alors pour ce seul titre), liste les réservations en attente, celles à retirer, ou toutes celles en cours, avec la place de chacune dans sa file. Annuler la réservation annule celle qui est sélectionnée&#xa0;; Imprimer et Aperçu impriment la liste, suivie d&apos;un avis de mise à disposition pour chaque titre mis de côté, avec le nom de la personne et les champs de personne définis dans la fenêtre Configuration.</translation>
    </message>
    <message>
        <source>The Find button of the Titles and People windows, or Ctrl+F, opens a search by any part of a text. Type a few letters: the list shows at once every title whose title, category, cost, user fields or borrower holds them anywhere, or every person whose names or user fields hold them, without regard to letter case or accents. The Down key moves from the box into the list. A double click or Enter on a row makes that title or person the current one of its window. When very many rows match, the first of them are shown and the window says so: type more to narrow the list.</source>
        <translation>Le bouton Rechercher des fenêtres Titres et Personnes, ou Ctrl+F, ouvre une recherche sur n&apos;importe quelle partie d&apos;un texte. Tapez quelques lettres&#xa0;: la liste affiche aussitôt chaque titre dont le titre, la catégorie, le coût, les champs personnalisés ou l&apos;emprunteur les contiennent, ou chaque personne dont les noms ou les champs personnalisés les contiennent, sans tenir compte des majuscules ni des accents. La touche Bas passe de la zone à la liste. Un double clic ou Entrée sur une ligne fait de ce titre ou de cette personne l&apos;élément courant de sa fenêtre. Quand de très nombreuses lignes correspondent, seules les premières sont affichées et la fenêtre le signale&#xa0;: tapez davantage pour affiner la liste.</translation>
    </message>
    <message>
        <source>The Statistics window, from the File menu, shows the library at a glance: a chart of the loans of each month with those that came back late, a chart of the titles of the largest categories split into those in, out and overdue, and the ten most lent titles and most active borrowers. The period chosen at the bottom (the last 12 months, this year, last year or everything) sets which loans are counted. Refresh reads the figures again, Print and Preview put them on paper, and Save writes the charts to a picture or a PDF file.</source>
        <translation>La fenêtre Statistiques, ouverte depuis le menu Fichier, montre la bibliothèque d&apos;un coup d&apos;œil&#xa0;: un graphique des prêts de chaque mois avec ceux rendus en retard, un graphique des titres des plus grandes catégories répartis entre en rayon, en prêt et en retard, ainsi que les dix titres les plus prêtés et les emprunteurs les plus actifs. La période choisie en bas (les 12 derniers mois, cette année, l&apos;année dernière ou tout) détermine les prêts comptés. Actualiser relit les chiffres, Imprimer et Aperçu les mettent sur papier, et Enregistrer écrit les graphiques dans une image ou un fichier PDF.</translation>
    </message>
    <message>
        <source>Export in the File menu writes the titles or the people to a comma-separated file that a spreadsheet program opens, with accents kept and dates written as year-month-day. Import reads such a file back: a preview shows the first rows and what each column becomes, and then every row is added or none is. A row that cannot be added is listed with its line and the reason, and nothing of the file is added until every row is right. Import the people before the titles, so that a title that is out finds its borrower.</source>
        <translation>Exporter, dans le menu Fichier, écrit les titres ou les personnes dans un fichier à valeurs séparées par des virgules qu&apos;un tableur peut ouvrir, avec les accents conservés et les dates écrites sous la forme année-mois-jour. Importer relit un tel fichier&#xa0;: un aperçu montre les premières lignes et ce que devient chaque colonne, puis toutes les lignes sont ajoutées, ou aucune. Une ligne qui ne peut pas être ajoutée est listée avec son numéro et la raison, et rien du fichier n&apos;est ajouté tant que toutes les lignes ne sont pas correctes. Importez les personnes avant les titres, afin qu&apos;un titre en prêt retrouve son emprunteur.</translation>
    </message>
    <message>
        <source>Backup in the File menu writes a checked copy of the whole library to a file of your choice, while the program goes on working; keep such copies away from the computer. Restore puts a backup in the place of the open library after checking it, and keeps the replaced library beside it under a name that tells the date and time it was replaced, so that nothing is lost by restoring the wrong copy.</source>
        <translation>Sauvegarder, dans le menu Fichier, écrit une copie vérifiée de toute la bibliothèque dans le fichier de votre choix, pendant que le programme continue de fonctionner&#xa0;; conservez ces copies loin de l&apos;ordinateur. Restaurer met une sauvegarde à la place de la bibliothèque ouverte après l&apos;avoir vérifiée, et garde la bibliothèque remplacée à côté, sous un nom qui indique la date et l&apos;heure de son remplacement, pour que rien ne soit perdu si vous restaurez la mauvaise copie.</translation>
    </message>
    <message>
        <source>The Desk window (File menu, or Ctrl+D in the main window) lends and takes back titles by scanning or typing their codes. A scanner is a keyboard that types a code and presses Enter; everything goes into the one Scan box, which keeps the focus. Scan a person&apos;s card first: they become the borrower, shown with the titles they have out and how many are overdue. Then each title scanned is lent to them at once with the usual loan period and listed in the grid, newest first, with its due date. Choose Return to take titles back, or Renew to make titles that are out due again from today (Alt+R, Alt+N, Alt+L for Lend). A code is read in this order: a title&apos;s Barcode, a person&apos;s Card code (a code that is both is refused until one of them is changed), T and a title&apos;s number, P and a person&apos;s number; a number alone is a person while nobody is chosen and a title once someone is. Nothing interrupts a run of scans: a refusal (no borrower yet, an unknown code, a title out to someone else, the borrower at the limit of titles set in Setup) is a red line and a beep. Undo takes back the newest transaction, as long as nothing changed the title since. Next person, Escape or two minutes without a scan clear the borrower, so nobody borrows on the last person&apos;s card.</source>
        <translation>La fenêtre Banque de prêt (menu Fichier, ou Ctrl+D dans la fenêtre principale) prête et reprend des titres en scannant ou en saisissant leurs codes. Un lecteur de codes-barres est un clavier qui tape un code puis appuie sur Entrée&#xa0;; tout va dans l&apos;unique zone Scan, qui garde le focus. Scannez d&apos;abord la carte d&apos;une personne&#xa0;: elle devient l&apos;emprunteur, affiché avec les titres qu&apos;il a en prêt et le nombre de ceux en retard. Ensuite, chaque titre scanné lui est aussitôt prêté pour la durée de prêt habituelle et listé dans la grille, le plus récent en premier, avec sa date de retour. Choisissez Retour pour reprendre des titres, ou Prolongation pour prolonger à partir d&apos;aujourd&apos;hui des titres en prêt (Alt+R, Alt+N, Alt+P pour le prêt). Un code est lu dans cet ordre&#xa0;: le code-barres d&apos;un titre, le code de carte d&apos;une personne (un code qui est les deux est refusé jusqu&apos;à ce que l&apos;un d&apos;eux soit changé), T suivi du numéro d&apos;un titre, P suivi du numéro d&apos;une personne&#xa0;; un numéro seul désigne une personne tant que personne n&apos;est choisi, et un titre dès que quelqu&apos;un l&apos;est. Rien n&apos;interrompt une série de scans&#xa0;: un refus (pas encore d&apos;emprunteur, un code inconnu, un titre prêté à quelqu&apos;un d&apos;autre, l&apos;emprunteur à la limite de titres fixée dans la configuration) donne une ligne rouge et un bip. Annuler reprend l&apos;opération la plus récente, tant que rien n&apos;a changé le titre depuis. Personne suivante, Échap ou deux minutes sans scan effacent l&apos;emprunteur, pour que personne n&apos;emprunte sur la carte de la personne précédente.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Overdue and reminders</source>
        <translation>Retards et rappels</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation>Import et export</translation>
    </message>
    <message>
        <source>Backup and restore</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Banque de prêt</translation>
    </message>
    <message>
        <source>The Labels window, from Labels and Cards in the File menu, prints barcode labels for the titles and borrower cards for the people, for the scanner at the desk. Choose Title labels or Borrower cards, then which: the titles of one category, the titles added since the day typed beside it (that day included; titles added before the program kept that day have none), the numbers from one to another (leave To empty for every number from the first, such as the titles added since the last labels were printed) or every one. Choose the sheet: A4 with 3 by 8 labels of 70 by 37 mm, A4 with 3 by 7 labels of 70 by 42.3 mm, US Letter with 3 by 10 labels of 2.625 by 1 inch, or a roll of 62 by 29 mm labels for a label printer. On a sheet already partly used, type the place of its first free label in First free label, counted along the rows from 1 at the top left. A title&apos;s label shows the company name, the title (shortened where it is too long), its category, and a Code 128 barcode with the code under it; a card shows the company name, the person&apos;s name and the barcode. The code is the title&apos;s barcode or the person&apos;s card code, or, where there is none, T or P followed by the number. Preview shows the pages first; Print sends them to the printer, or offers a PDF file when there is none. Print at the printer&apos;s actual size, not fitted to the page, so that the labels meet the sheet.</source>
        <translation>La fenêtre Étiquettes, ouverte par Étiquettes et cartes dans le menu Fichier, imprime des étiquettes à code-barres pour les titres et des cartes de lecteur pour les personnes, destinées au lecteur de codes-barres de la banque de prêt. Choisissez Étiquettes de titres ou Cartes de lecteur, puis lesquelles&#xa0;: les titres d&apos;une catégorie, les titres ajoutés depuis le jour saisi à côté (ce jour compris&#xa0;; les titres ajoutés avant que le programme ne conserve ce jour n&apos;en ont pas), les numéros de l&apos;un à l&apos;autre (laissez À vide pour tous les numéros à partir du premier, par exemple pour les titres ajoutés depuis la dernière impression d&apos;étiquettes) ou toutes. Choisissez la planche&#xa0;: A4 de 3 × 8 étiquettes de 70 × 37 mm, A4 de 3 × 7 étiquettes de 70 × 42,3 mm, US Letter de 3 × 10 étiquettes de 2,625 × 1 pouce, ou un rouleau d&apos;étiquettes de 62 × 29 mm pour imprimante d&apos;étiquettes. Sur une planche déjà entamée, indiquez dans Première étiquette libre la place de sa première étiquette libre, comptée le long des rangées à partir de 1 en haut à gauche. L&apos;étiquette d&apos;un titre porte le nom de l&apos;entreprise, le titre (raccourci s&apos;il est trop long), sa catégorie et un code-barres Code 128 avec le code en dessous&#xa0;; une carte porte le nom de l&apos;entreprise, le nom de la personne et le code-barres. Le code est le code-barres du titre ou le code de carte de la personne ou, à défaut, T ou P suivi du numéro. Aperçu affiche d&apos;abord les pages&#xa0;; Imprimer les envoie à l&apos;imprimante, ou propose un fichier PDF s&apos;il n&apos;y en a pas. Imprimez à la taille réelle, sans ajustement à la page, pour que les étiquettes tombent juste sur la planche.</translation>
    </message>
</context>
<context>
    <name>lw::FrmHistory</name>
    <message>
        <source>  History </source>
        <translation>  Historique </translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loans of the title: %1</source>
        <translation>Prêts du titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loans of %1</source>
        <translation>Prêts de %1</translation>
    </message>
</context>
<context>
    <name>lw::FrmHolds</name>
    <message>
        <source>  Reservations </source>
        <translation>  Réservations </translation>
    </message>
    <message>
        <source>Reservations of every title</source>
        <translation>Réservations de tous les titres</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>À retirer</translation>
    </message>
    <message>
        <source>All open</source>
        <translation>Toutes en cours</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Cancel reservation</source>
        <translation>Annuler la réservation</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reservations of the title: %1</source>
        <translation>Réservations du titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please select a reservation to cancel first.</source>
        <translation>Veuillez d&apos;abord sélectionner la réservation à annuler.</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 for %2?</source>
        <translation>Annuler la réservation de %1 pour %2&#xa0;?</translation>
    </message>
    <message>
        <source>No reservations are listed, so there is nothing to print.</source>
        <translation>Aucune réservation n&apos;est listée&#xa0;; il n&apos;y a donc rien à imprimer.</translation>
    </message>
    <message>
        <source>Lendwise reservations.pdf</source>
        <translation>Lendwise réservations.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmImport</name>
    <message numerus="yes">
        <source>%1
holds %n row(s) of titles.</source>
        <translation>
            <numerusform>%1
contient %Ln ligne de titres.</numerusform>
            <numerusform>%1
contient %Ln lignes de titres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
holds %n row(s) of people.</source>
        <translation>
            <numerusform>%1
contient %Ln ligne de personnes.</numerusform>
            <numerusform>%1
contient %Ln lignes de personnes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them the library already holds.</source>
        <translation>
            <numerusform>La bibliothèque en contient déjà %Ln.</numerusform>
            <numerusform>La bibliothèque en contient déjà %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip the %n row(s) already on file instead of refusing the whole file</source>
        <translation>
            <numerusform>&amp;Ignorer %Ln ligne déjà présente au lieu de refuser tout le fichier</numerusform>
            <numerusform>&amp;Ignorer les %Ln lignes déjà présentes au lieu de refuser tout le fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import titles</source>
        <translation>Importer des titres</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importer des personnes</translation>
    </message>
    <message>
        <source>Each column&apos;s heading says what it becomes; the rows below are the first of the file.</source>
        <translation>L&apos;en-tête de chaque colonne indique ce qu&apos;elle devient&#xa0;; les lignes en dessous sont les premières du fichier.</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Les premières lignes du fichier</translation>
    </message>
</context>
<context>
    <name>lw::FrmJob</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>lw::FrmLabels</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Title labels</source>
        <translation>Étiquettes de &amp;titres</translation>
    </message>
    <message>
        <source>Borrower &amp;cards</source>
        <translation>Cartes de &amp;lecteur</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Lesquelles</translation>
    </message>
    <message>
        <source>The titles of the cate&amp;gory</source>
        <translation>Les titres de la &amp;catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>The &amp;numbers</source>
        <translation>Les &amp;numéros</translation>
    </message>
    <message>
        <source> From</source>
        <translation> De</translation>
    </message>
    <message>
        <source> To</source>
        <translation> À</translation>
    </message>
    <message>
        <source>&amp;Every one</source>
        <translation>T&amp;outes</translation>
    </message>
    <message>
        <source> Sheet</source>
        <translation> Planche</translation>
    </message>
    <message>
        <source> First free label</source>
        <translation> Première étiquette libre</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Première étiquette libre</translation>
    </message>
    <message>
        <source>On a sheet already partly used: the place of its first free label, counted along the rows from 1 at the top left.</source>
        <translation>Sur une planche déjà entamée&#xa0;: la place de sa première étiquette libre, comptée le long des rangées à partir de 1 en haut à gauche.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>There is no category to print the labels of.</source>
        <translation>Il n&apos;y a aucune catégorie dont imprimer les étiquettes.</translation>
    </message>
    <message>
        <source>The first free label must be a number from 1 to %1, its place on this sheet.</source>
        <translation>La première étiquette libre doit être un nombre de 1 à %1, sa place sur cette planche.</translation>
    </message>
    <message>
        <source>No title is of this choice, so there is no label to print.</source>
        <translation>Aucun titre ne correspond à ce choix&#xa0;; il n&apos;y a donc aucune étiquette à imprimer.</translation>
    </message>
    <message>
        <source>No person is of this choice, so there is no card to print.</source>
        <translation>Aucune personne ne correspond à ce choix&#xa0;; il n&apos;y a donc aucune carte à imprimer.</translation>
    </message>
    <message>
        <source>Lendwise labels.pdf</source>
        <translation>Lendwise étiquettes.pdf</translation>
    </message>
    <message>
        <source>Lendwise cards.pdf</source>
        <translation>Lendwise cartes.pdf</translation>
    </message>
    <message>
        <source>The titles added &amp;since</source>
        <translation>Les titres ajoutés &amp;depuis le</translation>
    </message>
    <message>
        <source>Added since</source>
        <translation>Ajoutés depuis le</translation>
    </message>
    <message>
        <source>The day the titles were added from, that day included.</source>
        <translation>Le jour à partir duquel les titres ont été ajoutés, ce jour compris.</translation>
    </message>
</context>
<context>
    <name>lw::FrmMain</name>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. </source>
        <translation>Cliquez ici pour gérer les biens (ou titres) que vous voulez suivre. Prêtez des articles et enregistrez leur retour. </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Click here to maintain the categories under which you want to organize your titles. </source>
        <translation>Cliquez ici pour gérer les catégories dans lesquelles vous voulez classer vos titres. </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Click here to maintain the list of people who check titles out and in. </source>
        <translation>Cliquez ici pour gérer la liste des personnes qui empruntent et rendent des titres. </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Click here to set up the program defaults: field labels, the loan period and your company&apos;s details. </source>
        <translation>Cliquez ici pour définir les paramètres par défaut du programme&#xa0;: libellés des champs, durée du prêt et coordonnées de votre entreprise. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click here to review information provided by the programmer on various topics. </source>
        <translation>Cliquez ici pour consulter les informations fournies par le programmeur sur divers sujets. </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source> Click here to exit the program. </source>
        <translation> Cliquez ici pour quitter le programme. </translation>
    </message>
    <message>
        <source>  Lendwise Database - 32 Bit Version</source>
        <translation>  Base de données Lendwise - version 32 bits</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>O&amp;verdue</source>
        <translation>Re&amp;tards</translation>
    </message>
    <message>
        <source>&amp;Labels and Cards</source>
        <translation>Étiq&amp;uettes et cartes</translation>
    </message>
    <message>
        <source>&amp;Desk</source>
        <translation>Banque de &amp;prêt</translation>
    </message>
    <message>
        <source>Reserv&amp;ations</source>
        <translation>Réser&amp;vations</translation>
    </message>
    <message>
        <source>About Lendwise</source>
        <translation>À propos de Lendwise</translation>
    </message>
    <message>
        <source>Lendwise keeps the catalogue of an office lending library: the titles, their categories and the people who borrow them, who has what and when it is due back.</source>
        <translation>Lendwise tient le catalogue de la bibliothèque de prêt d&apos;une entreprise&#xa0;: les titres, leurs catégories et les personnes qui les empruntent, qui a quoi et pour quand le retour est prévu.</translation>
    </message>
    <message>
        <source>Proprietary software, licensed to your office for its own use: it may not be copied, sold or passed on without the written permission of its makers. Copyright 2026 Lendwise.</source>
        <translation>Logiciel propriétaire, concédé sous licence à votre entreprise pour son propre usage&#xa0;: il ne peut être copié, vendu ou cédé sans l&apos;autorisation écrite de ses auteurs. Copyright 2026 Lendwise.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;All files (*)</source>
        <translation>Fichiers à valeurs séparées par des virgules (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Lendwise backups (*.lwb);;All files (*)</source>
        <translation>Sauvegardes Lendwise (*.lwb);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln titre</numerusform>
            <numerusform>%Ln titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln personne</numerusform>
            <numerusform>%Ln personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Titles...</source>
        <translation>Titres...</translation>
    </message>
    <message>
        <source>People...</source>
        <translation>Personnes...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>Sauve&amp;garder...</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer...</translation>
    </message>
    <message>
        <source>Lendwise titles.csv</source>
        <translation>Lendwise titres.csv</translation>
    </message>
    <message>
        <source>Lendwise people.csv</source>
        <translation>Lendwise personnes.csv</translation>
    </message>
    <message>
        <source>Exporting titles...</source>
        <translation>Export des titres...</translation>
    </message>
    <message>
        <source>Exporting people...</source>
        <translation>Export des personnes...</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>L&apos;export a été annulé&#xa0;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Export de %1 vers %2 terminé.</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n category(ies) that are not on file: %1. Do you want them created with the titles? If not, their titles are refused.</source>
        <translation>
            <numerusform>Le fichier nomme %Ln catégorie absente de la bibliothèque&#xa0;: %1. Voulez-vous la créer avec les titres&#xa0;? Sinon, ses titres sont refusés.</numerusform>
            <numerusform>Le fichier nomme %Ln catégories absentes de la bibliothèque&#xa0;: %1. Voulez-vous les créer avec les titres&#xa0;? Sinon, leurs titres sont refusés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import en cours...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was added.</source>
        <translation>L&apos;import a été annulé&#xa0;; rien n&apos;a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) of the file refused.

%1</source>
        <translation>
            <numerusform>Rien n&apos;a été importé&#xa0;: %Ln ligne du fichier a été refusée.

%1</numerusform>
            <numerusform>Rien n&apos;a été importé&#xa0;: %Ln lignes du fichier ont été refusées.

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <translation>Import de %1 depuis %2 terminé.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln titre déjà dans la bibliothèque a été laissé de côté.</numerusform>
            <numerusform>%Ln titres déjà dans la bibliothèque ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) already on file were left out.</source>
        <translation>
            <numerusform>%Ln personne déjà enregistrée a été laissée de côté.</numerusform>
            <numerusform>%Ln personnes déjà enregistrées ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>New categories: %1.</source>
        <translation>Nouvelles catégories&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Lendwise backup %1.lwb</source>
        <translation>Lendwise sauvegarde %1.lwb</translation>
    </message>
    <message>
        <source>The library was copied to %1, and the copy was checked and found sound.</source>
        <translation>La bibliothèque a été copiée dans %1, et la copie a été vérifiée et trouvée intacte.</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you restore a backup.</source>
        <translation>Une fenêtre est en train d&apos;ajouter ou de modifier un enregistrement. Enregistrez ou annulez-le avant de restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>The backup %1 was checked and can be restored. Replace the whole library with it? Every working window is closed first, and the library as it is now is kept beside it.</source>
        <translation>La sauvegarde %1 a été vérifiée et peut être restaurée. Remplacer toute la bibliothèque par celle-ci&#xa0;? Toutes les fenêtres de travail sont d&apos;abord fermées, et la bibliothèque actuelle est conservée à côté.</translation>
    </message>
    <message>
        <source>The library was restored from %1. The library as it was is kept as %2.</source>
        <translation>La bibliothèque a été restaurée depuis %1. L&apos;ancienne bibliothèque est conservée sous le nom %2.</translation>
    </message>
    <message>
        <source>&amp;Open Library...</source>
        <translation>&amp;Ouvrir une bibliothèque...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Libraries</source>
        <translation>Bibliothèques ré&amp;centes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s), %1 out, %2 overdue</source>
        <translation>
            <numerusform>%Ln titre, %L1 en prêt, %L2 en retard</numerusform>
            <numerusform>%Ln titres, %L1 en prêt, %L2 en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>the figures cannot be read now</source>
        <translation>les chiffres ne peuvent pas être lus pour le moment</translation>
    </message>
    <message>
        <source>A window is adding or editing a record. Save or cancel it before you open another library.</source>
        <translation>Une fenêtre est en train d&apos;ajouter ou de modifier un enregistrement. Enregistrez ou annulez-le avant d&apos;ouvrir une autre bibliothèque.</translation>
    </message>
    <message>
        <source>The password in the server&apos;s address was used to open it but not remembered: Lendwise keeps no password. Put it in the file .pgpass in your home folder (readable only by you) or in the desktop&apos;s secret store, and give the address without it.</source>
        <translation>Le mot de passe contenu dans l&apos;adresse du serveur a servi à l&apos;ouvrir mais n&apos;a pas été retenu&#xa0;: Lendwise ne conserve aucun mot de passe. Mettez-le dans le fichier .pgpass de votre dossier personnel (lisible par vous seul) ou dans le trousseau de secrets du bureau, et donnez l&apos;adresse sans lui.</translation>
    </message>
</context>
<context>
    <name>lw::FrmOpenLibrary</name>
    <message>
        <source>Open Library</source>
        <translation>Ouvrir une bibliothèque</translation>
    </message>
    <message>
        <source>A library &amp;file</source>
        <translation>Un &amp;fichier de bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>A library on a &amp;server</source>
        <translation>Une bibliothèque sur un &amp;serveur</translation>
    </message>
    <message>
        <source>from ~/.pgpass when left empty; never saved</source>
        <translation>vide&#xa0;: ~/.pgpass&#xa0;; jamais enregistré</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Lendwise libraries (*.mdb);;All files (*)</source>
        <translation>Bibliothèques Lendwise (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please give the library file to open.</source>
        <translation>Veuillez indiquer le fichier de bibliothèque à ouvrir.</translation>
    </message>
    <message>
        <source>Please give the name of the database on the server.</source>
        <translation>Veuillez indiquer le nom de la base de données sur le serveur.</translation>
    </message>
    <message>
        <source>Library file</source>
        <translation>Fichier de bibliothèque</translation>
    </message>
</context>
<context>
    <name>lw::FrmOverdue</name>
    <message>
        <source>  Overdue </source>
        <translation>  Retards </translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Afficher</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Due within 7 days</source>
        <translation>À rendre dans les 7 jours</translation>
    </message>
    <message>
        <source>All out</source>
        <translation>Tous les prêts</translation>
    </message>
    <message>
        <source>Titles out</source>
        <translation>Titres en prêt</translation>
    </message>
    <message>
        <source>A click on a heading sorts by it; a double click opens the title in the titles window.</source>
        <translation>Un clic sur un en-tête trie selon cette colonne&#xa0;; un double clic ouvre le titre dans la fenêtre Titres.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No titles are overdue, so there is nothing to print.</source>
        <translation>Aucun titre n&apos;est en retard&#xa0;; il n&apos;y a donc rien à imprimer.</translation>
    </message>
    <message>
        <source>No titles are due within 7 days, so there is nothing to print.</source>
        <translation>Aucun titre n&apos;est à rendre dans les 7 jours&#xa0;; il n&apos;y a donc rien à imprimer.</translation>
    </message>
    <message>
        <source>No titles are out, so there is nothing to print.</source>
        <translation>Aucun titre n&apos;est en prêt&#xa0;; il n&apos;y a donc rien à imprimer.</translation>
    </message>
    <message>
        <source>Lendwise overdue.pdf</source>
        <translation>Lendwise retards.pdf</translation>
    </message>
    <message>
        <source>Lendwise reminders.pdf</source>
        <translation>Lendwise rappels.pdf</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) went by e-mail.</source>
        <translation>
            <numerusform>%Ln rappel est parti par e-mail.</numerusform>
            <numerusform>%Ln rappels sont partis par e-mail.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrower(s) without an e-mail address; the reminder(s) can be printed with Reminders.</source>
        <translation>
            <numerusform>%Ln emprunteur sans adresse e-mail&#xa0;; son rappel peut être imprimé avec Rappels.</numerusform>
            <numerusform>%Ln emprunteurs sans adresse e-mail&#xa0;; leurs rappels peuvent être imprimés avec Rappels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>Non envoyé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not known whether it reached %1: %2</source>
        <translation>On ne sait pas s&apos;il est parvenu à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sending the reminders by e-mail...</source>
        <translation>Envoi des rappels par e-mail...</translation>
    </message>
    <message>
        <source>Preview reminders</source>
        <translation>Aperçu des rappels</translation>
    </message>
</context>
<context>
    <name>lw::FrmPeo</name>
    <message>
        <source>You are already adding or editing a person. You must save or cancel the current before you can use this command.</source>
        <translation>Vous êtes déjà en train d&apos;ajouter ou de modifier une personne. Enregistrez ou annulez la saisie en cours avant d&apos;utiliser cette commande.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no personnel records, you click ADD to create one.</source>
        <translation>Aucun enregistrement sélectionné. Pour modifier un enregistrement existant, cliquez d&apos;abord dessus dans la liste pour le sélectionner, puis modifiez-le. S&apos;il n&apos;existe aucune personne, cliquez sur AJOUTER pour en créer une.</translation>
    </message>
    <message>
        <source>Nothing to save. You are not in the add or edit mode in the personnel table.</source>
        <translation>Rien à enregistrer. Vous n&apos;êtes pas en mode ajout ou modification dans la table des personnes.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current personnel record.</source>
        <translation>Vous êtes en mode modification. Vous ne pouvez pas supprimer un enregistrement avant d&apos;avoir enregistré ou annulé les modifications en cours sur la personne actuelle.</translation>
    </message>
    <message>
        <source>No Current Record ...</source>
        <translation>Aucun enregistrement courant ...</translation>
    </message>
    <message>
        <source>No Current Record .....</source>
        <translation>Aucun enregistrement courant .....</translation>
    </message>
    <message>
        <source>This person does not have any titles currently checked out. Are you sure you want to delete this person now ?</source>
        <translation>Cette personne n&apos;a aucun titre en prêt actuellement. Voulez-vous vraiment supprimer cette personne maintenant&#xa0;?</translation>
    </message>
    <message>
        <source> First name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Lst Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>  People </source>
        <translation>  Personnes </translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source> Card code</source>
        <translation> Code carte</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Aucune personne sélectionnée</translation>
    </message>
    <message>
        <source>You are adding or editing a person. Save or cancel it before you go to another person.</source>
        <translation>Vous êtes en train d&apos;ajouter ou de modifier une personne. Enregistrez ou annulez-le avant de passer à une autre personne.</translation>
    </message>
    <message>
        <source>This person is no longer on file; they may have been deleted in the meantime.</source>
        <translation>Cette personne n&apos;est plus enregistrée&#xa0;; elle a peut-être été supprimée entre-temps.</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Lendwise people.pdf</source>
        <translation>Lendwise personnes.pdf</translation>
    </message>
</context>
<context>
    <name>lw::FrmStats</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Loans per month</source>
        <translation>Prêts par mois</translation>
    </message>
    <message>
        <source>Titles per category</source>
        <translation>Titres par catégorie</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>The most lent titles</source>
        <translation>Les titres les plus prêtés</translation>
    </message>
    <message>
        <source>Out now</source>
        <translation>En prêt</translation>
    </message>
    <message>
        <source>The most active borrowers</source>
        <translation>Les emprunteurs les plus actifs</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Lendwise statistics.pdf</source>
        <translation>Lendwise statistiques.pdf</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The charts could not be saved to %1: %2</source>
        <translation>Les graphiques n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The charts were saved to %1.</source>
        <translation>Les graphiques ont été enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Returned late</source>
        <translation>Rendus en retard</translation>
    </message>
    <message>
        <source>Loans per year</source>
        <translation>Prêts par année</translation>
    </message>
    <message>
        <source>In</source>
        <translation>En rayon</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>En prêt</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>%1: %2 loans, %3 returned late</source>
        <translation>%1&#xa0;: prêts&#xa0;: %L2, rendus en retard&#xa0;: %L3</translation>
    </message>
    <message>
        <source>%1: %2 in, %3 out, %4 overdue</source>
        <translation>%1&#xa0;: %L2 en rayon, %L3 en prêt, %L4 en retard</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L&apos;année dernière</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Les 12 derniers mois</translation>
    </message>
    <message>
        <source>Lendwise statistics</source>
        <translation>Statistiques de Lendwise</translation>
    </message>
    <message>
        <source>%1, as of %2</source>
        <translation>%1, au %2</translation>
    </message>
    <message>
        <source>Most lent titles</source>
        <translation>Titres les plus prêtés</translation>
    </message>
    <message>
        <source>Most active borrowers</source>
        <translation>Emprunteurs les plus actifs</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
</context>
<context>
    <name>lw::FrmTit</name>
    <message>
        <source>  Lendwise :  32 Bit Version</source>
        <translation>  Lendwise&#xa0;: version 32 bits</translation>
    </message>
    <message>
        <source>You are already in update mode. You must save or cancel the current entry before you can add another title.</source>
        <translation>Vous êtes déjà en mode modification. Enregistrez ou annulez la saisie en cours avant d&apos;ajouter un autre titre.</translation>
    </message>
    <message>
        <source>You are already adding or editing a title. You must save or cancel the current before you can use this command.</source>
        <translation>Vous êtes déjà en train d&apos;ajouter ou de modifier un titre. Enregistrez ou annulez la saisie en cours avant d&apos;utiliser cette commande.</translation>
    </message>
    <message>
        <source>No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you may edit it. If there are no titles records, you click ADD to create one.</source>
        <translation>Aucun enregistrement sélectionné. Pour modifier un enregistrement existant, cliquez d&apos;abord dessus dans la liste pour le sélectionner, puis modifiez-le. S&apos;il n&apos;existe aucun titre, cliquez sur AJOUTER pour en créer un.</translation>
    </message>
    <message>
        <source>You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on the current title record.</source>
        <translation>Vous êtes en mode modification. Vous ne pouvez pas supprimer un enregistrement avant d&apos;avoir enregistré ou annulé les modifications en cours sur le titre actuel.</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Aucun enregistrement courant</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this title?</source>
        <translation>Voulez-vous vraiment supprimer ce titre&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid Date Format !</source>
        <translation>Format de date non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one of the available categories in the categories drop-down list control.</source>
        <translation>Catégorie non valide. Vous avez peut-être mal orthographié la catégorie. Corrigez l&apos;orthographe ou cliquez sur l&apos;une des catégories disponibles dans la liste déroulante des catégories.</translation>
    </message>
    <message>
        <source>Can&apos;t reserve a title while adding or editing one. First save or cancel your changes, then you can reserve the title.</source>
        <translation>Impossible de réserver un titre pendant l&apos;ajout ou la modification d&apos;un titre. Enregistrez ou annulez d&apos;abord vos modifications, puis vous pourrez réserver le titre.</translation>
    </message>
    <message>
        <source>No Title Selected</source>
        <translation>Aucun titre sélectionné</translation>
    </message>
    <message>
        <source> Category</source>
        <translation> Catégorie</translation>
    </message>
    <message>
        <source> Title/Desc</source>
        <translation> Titre/Desc.</translation>
    </message>
    <message>
        <source> Cost</source>
        <translation> Coût</translation>
    </message>
    <message>
        <source> Date Due</source>
        <translation> Date de retour</translation>
    </message>
    <message>
        <source> Date Out</source>
        <translation> Date de prêt</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>In</source>
        <translation>En rayon</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>En prêt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Go to the first title beginning with %1</source>
        <translation>Aller au premier titre commençant par %1</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source> Barcode</source>
        <translation> Code-barres</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Prêter</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserver</translation>
    </message>
    <message>
        <source>To Check Out:  Select Person, Then Click Check-Out Button</source>
        <translation>Pour prêter&#xa0;: choisissez la personne, puis cliquez sur Prêter</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel/Exit</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Prolonger</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Retards</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Change category to %1?</source>
        <translation>Passer à la catégorie %1&#xa0;?</translation>
    </message>
    <message>
        <source>Enter title &lt;or portion&gt; to search for in current category :</source>
        <translation>Saisissez le titre &lt;ou une partie&gt; à chercher dans la catégorie actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Please do not include the apostrophe or quote marks in your search string.</source>
        <translation>Veuillez ne pas mettre d&apos;apostrophe ni de guillemets dans le texte cherché.</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Emprunteur</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À rendre</translation>
    </message>
    <message>
        <source>You are adding or editing a title. Save or cancel it before you go to another title.</source>
        <translation>Vous êtes en train d&apos;ajouter ou de modifier un titre. Enregistrez ou annulez-le avant de passer à un autre titre.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Ce titre n&apos;est plus enregistré&#xa0;; il a peut-être été supprimé entre-temps.</translation>
    </message>
    <message>
        <source>No Person Selected</source>
        <translation>Aucune personne sélectionnée</translation>
    </message>
    <message>
        <source>Can&apos;t perform this function while updating a title. First save or cancel your your changes, then you can check the title out.</source>
        <translation>Impossible d&apos;effectuer cette fonction pendant la modification d&apos;un titre. Enregistrez ou annulez d&apos;abord vos modifications, puis vous pourrez prêter le titre.</translation>
    </message>
    <message>
        <source>Title is Now Checked Out</source>
        <translation>Le titre est maintenant prêté</translation>
    </message>
    <message>
        <source>No record selected.</source>
        <translation>Aucun enregistrement sélectionné.</translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while in the update mode in the titles table. First save or cancel your changes to the title, then you can perform this function.</source>
        <translation>Impossible d&apos;effectuer cette opération en mode modification dans la table des titres. Enregistrez ou annulez d&apos;abord vos modifications du titre, puis vous pourrez effectuer cette fonction.</translation>
    </message>
    <message>
        <source>Check in Title: %1 Are you sure ?</source>
        <translation>Confirmer le retour du titre «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t renew a title while adding or editing one. First save or cancel your changes, then you can renew the title.</source>
        <translation>Impossible de prolonger un titre pendant l&apos;ajout ou la modification d&apos;un titre. Enregistrez ou annulez d&apos;abord vos modifications, puis vous pourrez prolonger le titre.</translation>
    </message>
    <message>
        <source>The title is now due back on %1.</source>
        <translation>Le titre est maintenant à rendre le %1.</translation>
    </message>
    <message>
        <source>Lendwise titles.pdf</source>
        <translation>Lendwise titres.pdf</translation>
    </message>
</context>
<context>
    <name>lw::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À rendre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>lw::HoldList</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Faite le</translation>
    </message>
    <message>
        <source>Place in queue</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>À retirer jusqu&apos;au</translation>
    </message>
</context>
<context>
    <name>lw::ImportPreviewList</name>
    <message>
        <source>(not imported)</source>
        <translation>(non importé)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
</context>
<context>
    <name>lw::JobProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lw::Messages</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>lw::NoticeList</name>
    <message>
        <source>Reminded</source>
        <translation>Envoyé le</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>How it went</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>lw::OutListModel</name>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Prêté le</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À rendre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
</context>
<context>
    <name>lw::PrintOptionPanel</name>
    <message>
        <source>Fields to Include if Not Empty </source>
        <translation>Champs à inclure s&apos;ils ne sont pas vides </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Include field %1, which has no label</source>
        <translation>Inclure le champ %1, qui n&apos;a pas de libellé</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>Inclure %1</translation>
    </message>
    <message>
        <source>Print with these fields</source>
        <translation>Imprimer avec ces champs</translation>
    </message>
    <message>
        <source>Preview with these fields</source>
        <translation>Aperçu avec ces champs</translation>
    </message>
    <message>
        <source>Close the print options</source>
        <translation>Fermer les options d&apos;impression</translation>
    </message>
</context>
<context>
    <name>lw::PrintProgress</name>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
</context>
<context>
    <name>lw::Reports</name>
    <message>
        <source>The code &quot;%1&quot; cannot be printed as a Code 128 barcode (%2).</source>
        <translation>Le code «&#xa0;%1&#xa0;» ne peut pas être imprimé sous forme de code-barres Code 128 (%2).</translation>
    </message>
    <message>
        <source>List of Reservations for Lendwise</source>
        <translation>Liste des réservations de Lendwise</translation>
    </message>
    <message>
        <source>Page #: </source>
        <translation>Page n°&#xa0;: </translation>
    </message>
    <message>
        <source>Reservations as of : %1</source>
        <translation>Réservations au %1</translation>
    </message>
    <message>
        <source>Ready to collect:</source>
        <translation>À retirer&#xa0;:</translation>
    </message>
    <message>
        <source>It is set aside for you until %1. Please collect it at the desk.</source>
        <translation>Il est mis de côté pour vous jusqu&apos;au %1. Merci de venir le retirer à la banque de prêt.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Faite le</translation>
    </message>
    <message>
        <source>In queue</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Ready until</source>
        <translation>À retirer jusqu&apos;au</translation>
    </message>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 étiquettes de 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 3 × 7 labels of 70 × 42.3 mm</source>
        <translation>A4, 3 × 7 étiquettes de 70 × 42,3 mm</translation>
    </message>
    <message>
        <source>US Letter, 3 × 10 labels of 2.625 × 1 in</source>
        <translation>US Letter, 3 × 10 étiquettes de 2,625 × 1 po</translation>
    </message>
    <message>
        <source>Roll of 62 × 29 mm labels</source>
        <translation>Rouleau d&apos;étiquettes de 62 × 29 mm</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Prêté le</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À rendre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jrs</translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) overdue. Please bring it/them back:</source>
        <translation>
            <numerusform>Le titre suivant est en retard. Merci de le rapporter&#xa0;:</numerusform>
            <numerusform>Les titres suivants sont en retard. Merci de les rapporter&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The following title(s) out to you. Please bring it/them back by its/their date(s):</source>
        <translation>
            <numerusform>Le titre suivant vous a été prêté. Merci de le rapporter au plus tard à sa date de retour&#xa0;:</numerusform>
            <numerusform>Les titres suivants vous ont été prêtés. Merci de les rapporter au plus tard à leurs dates de retour&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>  due back %1</source>
        <translation>  à rendre le %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Merci.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source> Do you want to save the report as a PDF file instead?</source>
        <translation> Voulez-vous plutôt enregistrer le rapport dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The report was not printed; it was saved as the PDF file %1.</source>
        <translation>Le rapport n&apos;a pas été imprimé&#xa0;; il a été enregistré dans le fichier PDF %1.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so nothing was printed.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée sur cet ordinateur&#xa0;; rien n&apos;a donc été imprimé.</translation>
    </message>
    <message>
        <source>The printer could not start the job, so nothing was printed.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer la tâche&#xa0;; rien n&apos;a donc été imprimé.</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written, so nothing was saved.</source>
        <translation>Le fichier PDF «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;; rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>The printer stopped in the middle of the job, so the printout is not complete.</source>
        <translation>L&apos;imprimante s&apos;est arrêtée au milieu de la tâche&#xa0;; l&apos;impression est donc incomplète.</translation>
    </message>
    <message>
        <source>List of Titles for Lendwise - 32 Bit</source>
        <translation>Liste des titres de Lendwise - 32 bits</translation>
    </message>
    <message>
        <source>Selected Category : %1</source>
        <translation>Catégorie sélectionnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>List of People for Lendwise</source>
        <translation>Liste des personnes de Lendwise</translation>
    </message>
    <message>
        <source>List of Overdue Titles for Lendwise</source>
        <translation>Liste des titres en retard de Lendwise</translation>
    </message>
    <message>
        <source>Overdue as of : %1</source>
        <translation>En retard au %1</translation>
    </message>
    <message>
        <source>Titles Due Within 7 Days for Lendwise</source>
        <translation>Titres à rendre dans les 7 jours - Lendwise</translation>
    </message>
    <message>
        <source>Due from : %1</source>
        <translation>À rendre à partir du %1</translation>
    </message>
    <message>
        <source>List of Titles Out for Lendwise</source>
        <translation>Liste des titres en prêt de Lendwise</translation>
    </message>
    <message>
        <source>Out as of : %1</source>
        <translation>En prêt au %1</translation>
    </message>
    <message>
        <source>List of Valid Categories in Lendwise  </source>
        <translation>Liste des catégories valides de Lendwise  </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Page&#xa0;: </translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Out to %1 Due: %2</source>
        <translation>Prêté à %1, retour %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>lw::Startup</name>
    <message>
        <source>There is no Lendwise library yet. Create an empty library in %1?</source>
        <translation>Il n&apos;y a pas encore de bibliothèque Lendwise. Créer une bibliothèque vide dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>Opening the library</source>
        <translation>Ouverture de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>lw::WindowAccess</name>
    <message>
        <source>Field %1 with no label</source>
        <translation>Champ %1 sans libellé</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>Write every title to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Écrire tous les titres dans FICHIER (valeurs séparées par des virgules, UTF-8) et quitter.</translation>
    </message>
    <message>
        <source>Write every person to FILE (comma-separated, UTF-8) and exit.</source>
        <translation>Écrire toutes les personnes dans FICHIER (valeurs séparées par des virgules, UTF-8) et quitter.</translation>
    </message>
    <message>
        <source>Add the titles in FILE, all or none, and exit.</source>
        <translation>Ajouter les titres de FICHIER, tous ou aucun, et quitter.</translation>
    </message>
    <message>
        <source>Add the people in FILE, all or none, and exit.</source>
        <translation>Ajouter les personnes de FICHIER, toutes ou aucune, et quitter.</translation>
    </message>
    <message>
        <source>Write a checked copy of the library to FILE and exit.</source>
        <translation>Écrire une copie vérifiée de la bibliothèque dans FICHIER et quitter.</translation>
    </message>
    <message>
        <source>Check the whole library and its links, print one line and exit.</source>
        <translation>Vérifier toute la bibliothèque et ses liens, afficher une ligne et quitter.</translation>
    </message>
    <message>
        <source>E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.</source>
        <translation>Envoyer par e-mail les rappels dus (échéance proche, retard, à retirer), une ligne par emprunteur, et quitter.</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%Ln titre</numerusform>
            <numerusform>%Ln titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person(s)</source>
        <translation>
            <numerusform>%Ln personne</numerusform>
            <numerusform>%Ln personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 from %2 to %3.</source>
        <translation>Export de %1 de %2 vers %3 terminé.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).</source>
        <translation>
            <numerusform>Rien n&apos;a été importé de %1&#xa0;: %Ln ligne refusée (--%2 crée les catégories absentes de la bibliothèque&#xa0;: %3).</numerusform>
            <numerusform>Rien n&apos;a été importé de %1&#xa0;: %Ln lignes refusées (--%2 crée les catégories absentes de la bibliothèque&#xa0;: %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported from %1: %n row(s) refused.</source>
        <translation>
            <numerusform>Rien n&apos;a été importé de %1&#xa0;: %Ln ligne refusée.</numerusform>
            <numerusform>Rien n&apos;a été importé de %1&#xa0;: %Ln lignes refusées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.</source>
        <translation>
            <numerusform>Import de %1 depuis %2 dans %3, sans compter %4 déjà dans la bibliothèque, avec la nouvelle catégorie %5.</numerusform>
            <numerusform>Import de %1 depuis %2 dans %3, sans compter %4 déjà dans la bibliothèque, avec les nouvelles catégories %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3, leaving out %4 already on file.</source>
        <translation>Import de %1 depuis %2 dans %3, sans compter %4 déjà dans la bibliothèque.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1 from %2 into %3, with the new category(ies) %4.</source>
        <translation>
            <numerusform>Import de %1 depuis %2 dans %3, avec la nouvelle catégorie %4.</numerusform>
            <numerusform>Import de %1 depuis %2 dans %3, avec les nouvelles catégories %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2 into %3.</source>
        <translation>Import de %1 depuis %2 dans %3.</translation>
    </message>
    <message numerus="yes">
        <source>The library %1 has %n problem(s), the first: %2.</source>
        <translation>
            <numerusform>La bibliothèque %1 a %Ln problème, le premier&#xa0;: %2.</numerusform>
            <numerusform>La bibliothèque %1 a %Ln problèmes, le premier&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%Ln catégorie</numerusform>
            <numerusform>%Ln catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>The library %1 is sound: %2, %3, %4.</source>
        <translation>La bibliothèque %1 est saine&#xa0;: %2, %3, %4.</translation>
    </message>
    <message>
        <source>The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file with --%2.</source>
        <translation>Le serveur de messagerie demande un mot de passe pour %1&#xa0;: définissez LENDWISE_SMTP_PASSWORD ou indiquez un fichier avec --%2.</translation>
    </message>
    <message>
        <source>No reminders are due.</source>
        <translation>Aucun rappel n&apos;est dû.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>With --import-titles: create the categories the file names that are not on file.</source>
        <translation>Avec --import-titles&#xa0;: créer les catégories que le fichier nomme et qui sont absentes de la bibliothèque.</translation>
    </message>
    <message>
        <source>With an import: leave out the rows the library already holds instead of refusing the file.</source>
        <translation>Avec un import&#xa0;: laisser de côté les lignes que la bibliothèque contient déjà au lieu de refuser le fichier.</translation>
    </message>
    <message>
        <source>With --send-reminders: send nothing, say what would go.</source>
        <translation>Avec --send-reminders&#xa0;: ne rien envoyer, dire ce qui partirait.</translation>
    </message>
    <message>
        <source>With --send-reminders: read the mail server&apos;s password from FILE, which only its owner may read.</source>
        <translation>Avec --send-reminders&#xa0;: lire le mot de passe du serveur de messagerie dans FICHIER, que seul son propriétaire peut lire.</translation>
    </message>
    <message>
        <source>lendwise: give one of the commands at a time, not --%1 with another.</source>
        <translation>lendwise&#xa0;: une seule commande à la fois, pas --%1 avec une autre.</translation>
    </message>
    <message>
        <source>lendwise: --%1 and --%2 go with --send-reminders only.</source>
        <translation>lendwise&#xa0;: --%1 et --%2 ne vont qu&apos;avec --send-reminders.</translation>
    </message>
    <message>
        <source>lendwise: the command needs a file name.</source>
        <translation>lendwise&#xa0;: la commande a besoin d&apos;un nom de fichier.</translation>
    </message>
    <message>
        <source>Wrote a checked backup of %1 to %2.</source>
        <translation>Sauvegarde vérifiée de %1 écrite dans %2.</translation>
    </message>
</context>
<context>
    <name>lw::categories</name>
    <message>
        <source>Warning!  This is a special category description which lets you review all titles without regard to category. You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.</source>
        <translation>Attention&#xa0;! Cette catégorie spéciale vous permet de consulter tous les titres sans tenir compte de leur catégorie. Vous ne pouvez pas la modifier. Vous pouvez la supprimer si vous le souhaitez, mais vous perdrez alors cette fonction.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Vous ne pouvez pas enregistrer un libellé vide. Si vous ne voulez pas ajouter cet enregistrement maintenant, cliquez sur le bouton ANNULER pour annuler l&apos;ajout.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit you are now performing, relocate the record you want to delete, then click on DELETE.</source>
        <translation>Vous ne pouvez pas enregistrer un libellé vide. Si vous voulez supprimer cette entrée, cliquez d&apos;abord sur ANNULER pour annuler la modification en cours, retrouvez l&apos;enregistrement à supprimer, puis cliquez sur SUPPRIMER.</translation>
    </message>
    <message>
        <source>Note. This is a special category which gives you the ability to view titles without regard to category. If you delete this category, you&apos;ll lose this feature (until you add the category back). Normally you would not want to do this, but it is your choice. Do you really want to delete this category ?</source>
        <translation>Remarque&#xa0;: cette catégorie spéciale vous permet de consulter les titres sans tenir compte de leur catégorie. Si vous la supprimez, vous perdrez cette fonction (jusqu&apos;à ce que vous ajoutiez de nouveau la catégorie). Normalement, vous ne devriez pas le faire, mais c&apos;est votre choix. Voulez-vous vraiment supprimer cette catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!  If you delete this category, you will automatically delete all titles under this category. Are you sure you want to delete this category and all related titles?</source>
        <translation>Attention&#xa0;! Si vous supprimez cette catégorie, vous supprimerez automatiquement tous les titres de cette catégorie. Voulez-vous vraiment supprimer cette catégorie et tous les titres qui s&apos;y rattachent&#xa0;?</translation>
    </message>
</context>
<context>
    <name>lw::csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet program as &quot;CSV UTF-8&quot; and try again.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8. Enregistrez-le depuis le tableur au format «&#xa0;CSV UTF-8&#xa0;» et réessayez.</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB, more than Lendwise reads at once; split it into smaller files.</source>
        <translation>Le fichier fait plus de %1 Mo, plus que ce que Lendwise lit en une fois&#xa0;; découpez-le en fichiers plus petits.</translation>
    </message>
    <message>
        <source>The quote opened on line %1 is never closed.</source>
        <translation>Le guillemet ouvert à la ligne %1 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>The record on line %1 holds more than %2 characters, far more than any row of a library.</source>
        <translation>L&apos;enregistrement de la ligne %1 contient plus de %2 caractères, bien plus qu&apos;aucune ligne d&apos;une bibliothèque.</translation>
    </message>
    <message>
        <source>Line %1 has a quote inside a field that is not quoted, or text after a closing quote.</source>
        <translation>La ligne %1 contient un guillemet dans un champ qui n&apos;est pas entre guillemets, ou du texte après un guillemet fermant.</translation>
    </message>
</context>
<context>
    <name>lw::desk</name>
    <message>
        <source>%1: %2 out, %3 overdue</source>
        <translation>%1&#xa0;: %L2 en prêt, %L3 en retard</translation>
    </message>
    <message>
        <source>Warning: %1 has overdue titles.</source>
        <translation>Attention&#xa0;: %1 a des titres en retard.</translation>
    </message>
    <message>
        <source>Warning: %1 has reached the limit of %2 titles out.</source>
        <translation>Attention&#xa0;: %1 a atteint la limite de %2 titres en prêt.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is neither a title nor a person on file.</source>
        <translation>Le code «&#xa0;%1&#xa0;» n&apos;est ni un titre ni une personne enregistrés.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is both the barcode of the title &quot;%2&quot; and the card code of %3; change one of them.</source>
        <translation>Le code «&#xa0;%1&#xa0;» est à la fois le code-barres du titre «&#xa0;%2&#xa0;» et le code de carte de %3&#xa0;; changez l&apos;un des deux.</translation>
    </message>
    <message>
        <source>%1 is the borrower.</source>
        <translation>L&apos;emprunteur est %1.</translation>
    </message>
    <message>
        <source>Scan the borrower&apos;s card first: no borrower is chosen for &quot;%1&quot;.</source>
        <translation>Scannez d&apos;abord la carte de l&apos;emprunteur&#xa0;: aucun emprunteur n&apos;est choisi pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is no longer on file.</source>
        <translation>Le titre «&#xa0;%1&#xa0;» n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already out to %2, due %3.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà prêté à %2, retour prévu le %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out to %2, due %3; choose Return to take it back.</source>
        <translation>«&#xa0;%1&#xa0;» est prêté à %2, retour prévu le %3&#xa0;; choisissez Retour pour le reprendre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not lent; the titles window lends it past them after asking.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été prêté&#xa0;; la fenêtre Titres peut le prêter malgré la réservation, après confirmation.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is lent to %2, due %3.</source>
        <translation>«&#xa0;%1&#xa0;» est prêté à %2, retour prévu le %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in already; there is nothing to take back.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en rayon&#xa0;; il n&apos;y a rien à reprendre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is back from %2.</source>
        <translation>«&#xa0;%1&#xa0;» est rendu par %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in; only a title that is out can be renewed.</source>
        <translation>«&#xa0;%1&#xa0;» est en rayon&#xa0;; seul un titre en prêt peut être prolongé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is renewed for %2, now due %3.</source>
        <translation>«&#xa0;%1&#xa0;» est prolongé pour %2, retour prévu désormais le %3.</translation>
    </message>
    <message>
        <source>There is nothing to undo at this desk yet.</source>
        <translation>Il n&apos;y a encore rien à annuler à cette banque de prêt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed at another desk or in another window since, so it was left as it is now.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié depuis à une autre banque de prêt ou dans une autre fenêtre&#xa0;; il a donc été laissé tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>Undone: &quot;%1&quot; is as it was before.</source>
        <translation>Annulé&#xa0;: «&#xa0;%1&#xa0;» est revenu à son état précédent.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the barcode of both &quot;%2&quot; and &quot;%3&quot;; change one of them.</source>
        <translation>Le code «&#xa0;%1&#xa0;» est le code-barres à la fois de «&#xa0;%2&#xa0;» et de «&#xa0;%3&#xa0;»&#xa0;; changez l&apos;un des deux.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is the card code of both %2 and %3; change one of them.</source>
        <translation>Le code «&#xa0;%1&#xa0;» est le code de carte à la fois de %2 et de %3&#xa0;; changez l&apos;un des deux.</translation>
    </message>
</context>
<context>
    <name>lw::holds</name>
    <message>
        <source>%1 is now first in the queue for this title.</source>
        <translation>%1 est maintenant le premier dans la file d&apos;attente de ce titre.</translation>
    </message>
    <message>
        <source>%1 is now number %2 in the queue for this title.</source>
        <translation>%1 est maintenant numéro %2 dans la file d&apos;attente de ce titre.</translation>
    </message>
    <message>
        <source>This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.</source>
        <translation>Ce titre était en rayon et personne ne l&apos;attendait&#xa0;; il a donc été prêté à %1, retour prévu le %2.</translation>
    </message>
    <message>
        <source>%1 is already number %2 in the queue for this title; nothing was changed.</source>
        <translation>%1 est déjà numéro %2 dans la file d&apos;attente de ce titre&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has this title out already; nothing was changed.</source>
        <translation>%1 a déjà ce titre en prêt&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This title is no longer on file; it may have been deleted in the meantime.</source>
        <translation>Ce titre n&apos;est plus enregistré&#xa0;; il a peut-être été supprimé entre-temps.</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Impossible de trouver cette personne. Elle a peut-être été supprimée.</translation>
    </message>
    <message>
        <source>This title was changed at another desk since it was shown, so nothing was written. Please try again.</source>
        <translation>Ce titre a été modifié à une autre banque de prêt depuis son affichage&#xa0;; rien n&apos;a donc été écrit. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>This reservation had already ended at another desk; nothing was changed.</source>
        <translation>Cette réservation avait déjà pris fin à une autre banque de prêt&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The reservation was cancelled.</source>
        <translation>La réservation a été annulée.</translation>
    </message>
    <message>
        <source>This title is set aside for %1 until %2.</source>
        <translation>Ce titre est mis de côté pour %1 jusqu&apos;au %2.</translation>
    </message>
    <message>
        <source>%1 has reserved this title since %2 and is first in the queue.</source>
        <translation>%1 a réservé ce titre depuis le %2 et est le premier dans la file d&apos;attente.</translation>
    </message>
    <message>
        <source>Lend it to someone else all the same?</source>
        <translation>Le prêter quand même à quelqu&apos;un d&apos;autre&#xa0;?</translation>
    </message>
    <message>
        <source>Reserved for %1: put it aside.</source>
        <translation>Réservé pour %1&#xa0;: mettez-le de côté.</translation>
    </message>
    <message numerus="yes">
        <source>This person has %n open reservation(s), which deleting them cancels.</source>
        <translation>
            <numerusform>Cette personne a %Ln réservation en cours, que sa suppression annule.</numerusform>
            <numerusform>Cette personne a %Ln réservations en cours, que sa suppression annule.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this person now?</source>
        <translation>Voulez-vous vraiment supprimer cette personne maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>lw::labels</name>
    <message>
        <source>The From box needs the first number of the range, a whole number from 1 to %1.</source>
        <translation>La zone De doit contenir le premier numéro de la plage, un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The To box must hold a whole number from 1 to %1, or nothing for every number from the first.</source>
        <translation>La zone À doit contenir un nombre entier de 1 à %1, ou rien pour tous les numéros à partir du premier.</translation>
    </message>
    <message>
        <source>The To number (%1) is below the From number (%2).</source>
        <translation>Le numéro À (%1) est inférieur au numéro De (%2).</translation>
    </message>
    <message>
        <source>The day the titles were added since must be a date, such as %1.</source>
        <translation>Le jour depuis lequel les titres ont été ajoutés doit être une date, par exemple %1.</translation>
    </message>
</context>
<context>
    <name>lw::loans</name>
    <message>
        <source>Lent</source>
        <translation>Prêté</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Prolongé</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Mis de côté</translation>
    </message>
    <message>
        <source>Reservation collected</source>
        <translation>Réservation retirée</translation>
    </message>
    <message>
        <source>Reservation cancelled</source>
        <translation>Réservation annulée</translation>
    </message>
    <message>
        <source>Reservation expired</source>
        <translation>Réservation expirée</translation>
    </message>
    <message>
        <source>Can&apos;t locate that person. They may have been deleted.</source>
        <translation>Impossible de trouver cette personne. Elle a peut-être été supprimée.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or in another window since it was shown, so nothing was written. It now shows as it is on file.</source>
        <translation>Ce titre a été modifié à une autre banque de prêt ou dans une autre fenêtre depuis son affichage&#xa0;; rien n&apos;a donc été écrit. Il est maintenant affiché tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>Only a title that is out can be renewed; this one is in.</source>
        <translation>Seul un titre en prêt peut être prolongé&#xa0;; celui-ci est en rayon.</translation>
    </message>
    <message>
        <source>%1 has reached the limit of titles a person may have out (%2); take one back before lending another.</source>
        <translation>%1 a atteint la limite de titres qu&apos;une personne peut avoir en prêt (%2)&#xa0;; reprenez-en un avant d&apos;en prêter un autre.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1: out %2, due %3 (its loan said out %4, due %5)</source>
        <translation>%1&#xa0;: prêté le %2, retour prévu le %3 (son prêt indiquait prêté le %4, retour prévu le %5)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 autres.</translation>
    </message>
    <message>
        <source>These titles that are out had other dates in their loan than on the title; the loan now has the title&apos;s dates, which the overdue list and the history both show:

</source>
        <translation>Ces titres en prêt avaient dans leur prêt d&apos;autres dates que sur le titre&#xa0;; le prêt a maintenant les dates du titre, que la liste des retards et l&apos;historique affichent tous deux&#xa0;:

</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot;</source>
        <translation>%1&#xa0;: %2 «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>date out</source>
        <translation>date de prêt</translation>
    </message>
    <message>
        <source>date due</source>
        <translation>date de retour</translation>
    </message>
    <message>
        <source>These dates could not be read for certain when the database was brought up to date, so they were left as they were. Please correct them in the titles window:

</source>
        <translation>Ces dates n&apos;ont pas pu être lues avec certitude lors de la mise à jour de la base de données&#xa0;; elles ont donc été laissées telles quelles. Veuillez les corriger dans la fenêtre Titres&#xa0;:

</translation>
    </message>
</context>
<context>
    <name>lw::mail</name>
    <message>
        <source>The mail server %1 could not be reached (%2).</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas pu être joint (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 refused the login of %2 (%3).</source>
        <translation>Le serveur de messagerie %1 a refusé la connexion de %2 (%3).</translation>
    </message>
    <message>
        <source>The mail server %1 did not show a certificate that is valid for that name and signed by a trusted authority, so nothing was sent to it.</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas présenté de certificat valide pour ce nom et signé par une autorité de confiance&#xa0;; rien ne lui a donc été envoyé.</translation>
    </message>
    <message>
        <source>The mail server %1 does not offer STARTTLS, so nothing was sent to it.</source>
        <translation>Le serveur de messagerie %1 ne propose pas STARTTLS&#xa0;; rien ne lui a donc été envoyé.</translation>
    </message>
    <message>
        <source>The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.</source>
        <translation>Le serveur de messagerie %1 a accepté le message mais n&apos;a pas répondu dans les %2 secondes&#xa0;; il est peut-être arrivé.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas répondu dans les %2 secondes.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it for now (%2); it can be sent again later.</source>
        <translation>Le serveur de messagerie %1 l&apos;a refusé pour le moment (%2)&#xa0;; il pourra être renvoyé plus tard.</translation>
    </message>
    <message>
        <source>The mail server %1 refused it (%2).</source>
        <translation>Le serveur de messagerie %1 l&apos;a refusé (%2).</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.</source>
        <translation>La connexion au serveur de messagerie %1 s&apos;est terminée après la remise du message (%2)&#xa0;; il est peut-être arrivé.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 failed (%2).</source>
        <translation>La connexion au serveur de messagerie %1 a échoué (%2).</translation>
    </message>
    <message>
        <source>The mail could not be prepared (libcurl could not start).</source>
        <translation>Le message n&apos;a pas pu être préparé (libcurl n&apos;a pas pu démarrer).</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no mail server.</source>
        <translation>Aucun rappel n&apos;a été envoyé&#xa0;: la configuration n&apos;indique aucun serveur de messagerie.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup names no sender address for the mails.</source>
        <translation>Aucun rappel n&apos;a été envoyé&#xa0;: la configuration n&apos;indique aucune adresse d&apos;expéditeur pour les messages.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup&apos;s sender &quot;%1&quot; is not an e-mail address.</source>
        <translation>Aucun rappel n&apos;a été envoyé&#xa0;: l&apos;expéditeur «&#xa0;%1&#xa0;» de la configuration n&apos;est pas une adresse e-mail.</translation>
    </message>
    <message>
        <source>No reminders were sent: Setup does not say which people field holds the e-mail address.</source>
        <translation>Aucun rappel n&apos;a été envoyé&#xa0;: la configuration n&apos;indique pas quel champ de personne contient l&apos;adresse e-mail.</translation>
    </message>
    <message>
        <source>The password file %1 could not be opened.</source>
        <translation>Le fichier de mot de passe %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The password file %1 is not a plain file.</source>
        <translation>Le fichier de mot de passe %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The password file %1 belongs to another user; it must be the user&apos;s own.</source>
        <translation>Le fichier de mot de passe %1 appartient à un autre utilisateur&#xa0;; il doit appartenir à l&apos;utilisateur lui-même.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by others (mode %2); only its owner may, as after chmod 600.</source>
        <translation>Le fichier de mot de passe %1 peut être lu ou modifié par d&apos;autres (mode %2)&#xa0;; seul son propriétaire doit le pouvoir, comme après chmod 600.</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Le fichier de mot de passe %1 ne contient aucun mot de passe.</translation>
    </message>
</context>
<context>
    <name>lw::notices</name>
    <message>
        <source>due soon</source>
        <translation>échéance proche</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>en retard</translation>
    </message>
    <message>
        <source>ready to collect</source>
        <translation>à retirer</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <translation>non envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>not known whether it arrived: the run was cut off while it was under way</source>
        <translation>arrivée inconnue&#xa0;: l&apos;envoi a été interrompu en cours de route</translation>
    </message>
    <message>
        <source>not known whether it arrived: %1</source>
        <translation>arrivée inconnue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lw::people</name>
    <message>
        <source>You can&apos;t save a blank ID code. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Vous ne pouvez pas enregistrer un code d&apos;identification vide. Si vous ne voulez pas ajouter cet enregistrement maintenant, cliquez sur le bouton ANNULER pour annuler l&apos;ajout.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank last name. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Vous ne pouvez pas enregistrer un nom vide. Si vous ne voulez pas ajouter cet enregistrement maintenant, cliquez sur le bouton ANNULER pour annuler l&apos;ajout.</translation>
    </message>
    <message numerus="yes">
        <source>Warning! This person has %n title(s) checked out. You cannot delete the person until you check in the titles checked out under this name.</source>
        <translation>
            <numerusform>Attention&#xa0;! Cette personne a %Ln titre en prêt. Vous ne pouvez pas la supprimer avant d&apos;avoir enregistré le retour des titres prêtés à son nom.</numerusform>
            <numerusform>Attention&#xa0;! Cette personne a %Ln titres en prêt. Vous ne pouvez pas la supprimer avant d&apos;avoir enregistré le retour des titres prêtés à son nom.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::permissions</name>
    <message>
        <source>This desk&apos;s login has the role %1, which may look up, find and print titles but not lend, take back, renew or reserve them or send reminders; nothing was written.</source>
        <translation>L&apos;identifiant de ce poste a le rôle %1, qui permet de consulter, rechercher et imprimer des titres, mais pas de les prêter, de les reprendre, de les prolonger, de les réserver ni d&apos;envoyer des rappels&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role %1, which may not add, change or delete titles, people or categories, change the setup, import or restore; nothing was written.</source>
        <translation>L&apos;identifiant de ce poste a le rôle %1, qui ne permet pas d&apos;ajouter, de modifier ou de supprimer des titres, des personnes ou des catégories, ni de modifier la configuration, d&apos;importer ou de restaurer&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>lw::reminders</name>
    <message>
        <source>due-soon reminder</source>
        <translation>rappel d&apos;échéance</translation>
    </message>
    <message>
        <source>overdue reminder</source>
        <translation>rappel de retard</translation>
    </message>
    <message>
        <source>ready-to-collect notice</source>
        <translation>rappel de mise à disposition</translation>
    </message>
    <message>
        <source>%1: due back today</source>
        <translation>%1&#xa0;: à rendre aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1: due back tomorrow</source>
        <translation>%1&#xa0;: à rendre demain</translation>
    </message>
    <message numerus="yes">
        <source>%1: due in %n day(s)</source>
        <translation>
            <numerusform>%1&#xa0;: à rendre dans %Ln jour</numerusform>
            <numerusform>%1&#xa0;: à rendre dans %Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a reminder that what you borrowed is due back soon:</source>
        <translation>Nous vous rappelons que ce que vous avez emprunté est bientôt à rendre&#xa0;:</translation>
    </message>
    <message>
        <source>%1: overdue, please bring it back</source>
        <translation>%1&#xa0;: en retard, merci de le rapporter</translation>
    </message>
    <message>
        <source>What you borrowed is past its due date; please bring it back:</source>
        <translation>Ce que vous avez emprunté a dépassé sa date de retour&#xa0;; merci de le rapporter&#xa0;:</translation>
    </message>
    <message>
        <source>%1: ready to collect</source>
        <translation>%1&#xa0;: à retirer</translation>
    </message>
    <message>
        <source>What you reserved is back and is kept for you:</source>
        <translation>Ce que vous avez réservé est revenu et vous est réservé&#xa0;:</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Bonjour %1,</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>due %1</source>
        <translation>à rendre le %1</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Merci.</translation>
    </message>
    <message>
        <source>Not sent again: whether the earlier %1 reached %2 is not known; see the history of %2.</source>
        <translation>Pas de nouvel envoi&#xa0;: on ne sait pas si le %1 précédent est parvenu à %2&#xa0;; voir l&apos;historique de %2.</translation>
    </message>
    <message>
        <source>%1 has no e-mail address on file.</source>
        <translation>%1 n&apos;a aucune adresse e-mail enregistrée.</translation>
    </message>
    <message>
        <source>The e-mail address of %1, &quot;%2&quot;, is not an address.</source>
        <translation>L&apos;adresse e-mail de %1, «&#xa0;%2&#xa0;», n&apos;est pas une adresse.</translation>
    </message>
    <message>
        <source>The run was stopped before this one.</source>
        <translation>L&apos;envoi a été arrêté avant celui-ci.</translation>
    </message>
    <message>
        <source>Another run sent it meanwhile.</source>
        <translation>Un autre envoi l&apos;a expédié entre-temps.</translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation>Pas tenté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 to %2 &lt;%3&gt; (%4)</source>
        <translation>%1 à %2 &lt;%3&gt; (%4)</translation>
    </message>
    <message>
        <source>Sent the %1.</source>
        <translation>Le %1 a été envoyé.</translation>
    </message>
    <message>
        <source>Would send the %1.</source>
        <translation>Le %1 serait envoyé.</translation>
    </message>
    <message>
        <source>Did not send the %1: %2</source>
        <translation>Le %1 n&apos;a pas été envoyé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lw::store</name>
    <message>
        <source>The backup %1 cannot be written: %2.</source>
        <translation>La sauvegarde %1 ne peut pas être écrite&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of table %1 name a category that is not on file</source>
        <translation>
            <numerusform>%Ln ligne de la table %1 nomme une catégorie absente de la bibliothèque</numerusform>
            <numerusform>%Ln lignes de la table %1 nomment une catégorie absente de la bibliothèque</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup %1 did not pass its check (%2); it was not kept.</source>
        <translation>La sauvegarde %1 n&apos;a pas passé sa vérification (%2)&#xa0;; elle n&apos;a pas été conservée.</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>A backup cannot be written over the library %1 itself; choose another file.</source>
        <translation>Une sauvegarde ne peut pas être écrite par-dessus la bibliothèque %1 elle-même&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>The library %1 could not be kept as %2, so the backup was not restored.</source>
        <translation>La bibliothèque %1 n&apos;a pas pu être conservée sous le nom %2&#xa0;; la sauvegarde n&apos;a donc pas été restaurée.</translation>
    </message>
    <message>
        <source>The file %1 is the library itself, not a backup of it.</source>
        <translation>Le fichier %1 est la bibliothèque elle-même, pas une sauvegarde de celle-ci.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>La sauvegarde %1 est introuvable.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read.</source>
        <translation>La sauvegarde %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The library was not changed.</source>
        <translation>La bibliothèque n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The backup %1 is damaged (%2). The library was not changed.</source>
        <translation>La sauvegarde %1 est endommagée (%2). La bibliothèque n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>the database server (%1)</source>
        <translation>le serveur de base de données (%1)</translation>
    </message>
    <message>
        <source>The program is missing its built-in %1.</source>
        <translation>Il manque au programme son fichier intégré %1.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. Lendwise keeps its data in lndw32.mdb in the program&apos;s folder.</source>
        <translation>Le fichier de base de données %1 est introuvable. Lendwise conserve ses données dans lndw32.mdb, dans le dossier du programme.</translation>
    </message>
    <message>
        <source>The database path %1 is a folder, not a database file.</source>
        <translation>Le chemin de base de données %1 est un dossier, pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: permission denied.</source>
        <translation>Le fichier de base de données %1 ne peut pas être lu&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>The file %1 is empty; it is not a Lendwise database.</source>
        <translation>Le fichier %1 est vide&#xa0;; ce n&apos;est pas une base de données Lendwise.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of the kind Lendwise uses.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données du type qu&apos;utilise Lendwise.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged (%2).</source>
        <translation>Le fichier de base de données %1 est endommagé (%2).</translation>
    </message>
    <message>
        <source>The database file %1 is held by another program. Close that program and start Lendwise again.</source>
        <translation>Le fichier de base de données %1 est occupé par un autre programme. Fermez ce programme et relancez Lendwise.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Le fichier de base de données %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 is a database, but not a Lendwise database: it has no table %2.</source>
        <translation>Le fichier %1 est une base de données, mais pas une base de données Lendwise&#xa0;: il n&apos;a pas de table %2.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only. Lendwise needs to write to the file and its folder.</source>
        <translation>Le fichier de base de données %1 est en lecture seule. Lendwise doit pouvoir écrire dans le fichier et dans son dossier.</translation>
    </message>
    <message>
        <source>The database file %1 is read-only (its folder cannot be written). Lendwise needs to write to the file and its folder.</source>
        <translation>Le fichier de base de données %1 est en lecture seule (son dossier n&apos;est pas accessible en écriture). Lendwise doit pouvoir écrire dans le fichier et dans son dossier.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: %2</source>
        <translation>Le fichier de base de données %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database file %1 cannot be created: %2</source>
        <translation>Le fichier de base de données %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database has no table named %1.</source>
        <translation>La base de données n&apos;a pas de table nommée %1.</translation>
    </message>
    <message>
        <source>The table %1 in the database has no key column, so its rows cannot be shown or changed here; the file may have been changed by another program.</source>
        <translation>La table %1 de la base de données n&apos;a pas de colonne clé&#xa0;; ses lignes ne peuvent donc pas être affichées ni modifiées ici. Le fichier a peut-être été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>There is no current record to edit.</source>
        <translation>Il n&apos;y a aucun enregistrement courant à modifier.</translation>
    </message>
    <message>
        <source>There is no addition or edit to save.</source>
        <translation>Il n&apos;y a aucun ajout ni aucune modification à enregistrer.</translation>
    </message>
    <message>
        <source>%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: la table %2 de la base de données n&apos;a pas de colonne %3. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>There is no current record to delete.</source>
        <translation>Il n&apos;y a aucun enregistrement courant à supprimer.</translation>
    </message>
    <message>
        <source>Category description</source>
        <translation>Libellé de la catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>The first user-defined title field</source>
        <translation>Champ personnalisé 1 du titre</translation>
    </message>
    <message>
        <source>The second user-defined title field</source>
        <translation>Champ personnalisé 2 du titre</translation>
    </message>
    <message>
        <source>The third user-defined title field</source>
        <translation>Champ personnalisé 3 du titre</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The first user-defined person field</source>
        <translation>Champ personnalisé 1 de la personne</translation>
    </message>
    <message>
        <source>The second user-defined person field</source>
        <translation>Champ personnalisé 2 de la personne</translation>
    </message>
    <message>
        <source>The third user-defined person field</source>
        <translation>Champ personnalisé 3 de la personne</translation>
    </message>
    <message>
        <source>The fourth user-defined person field</source>
        <translation>Champ personnalisé 4 de la personne</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Code de carte</translation>
    </message>
    <message>
        <source>People field label 1</source>
        <translation>Libellé du champ de personne 1</translation>
    </message>
    <message>
        <source>People field label 2</source>
        <translation>Libellé du champ de personne 2</translation>
    </message>
    <message>
        <source>People field label 3</source>
        <translation>Libellé du champ de personne 3</translation>
    </message>
    <message>
        <source>People field label 4</source>
        <translation>Libellé du champ de personne 4</translation>
    </message>
    <message>
        <source>Titles field label 1</source>
        <translation>Libellé du champ de titre 1</translation>
    </message>
    <message>
        <source>Titles field label 2</source>
        <translation>Libellé du champ de titre 2</translation>
    </message>
    <message>
        <source>Titles field label 3</source>
        <translation>Libellé du champ de titre 3</translation>
    </message>
    <message>
        <source>The number of days till due</source>
        <translation>Nombre de jours de prêt</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Ligne d&apos;adresse 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Ligne d&apos;adresse 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>Ligne d&apos;adresse 3</translation>
    </message>
    <message>
        <source>The number of titles a person may have out</source>
        <translation>Nombre de titres qu&apos;une personne peut avoir en prêt</translation>
    </message>
    <message>
        <source>The number of days a reserved title waits</source>
        <translation>Nombre de jours d&apos;attente d&apos;un titre réservé</translation>
    </message>
    <message>
        <source>Another desk holds this title at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient ce titre en ce moment (il y est prêté, rendu ou modifié)&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk holds this person at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient cette personne en ce moment (elle y est en cours de prêt, de retour ou de modification)&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk holds this category at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient cette catégorie en ce moment (elle y est en cours de prêt, de retour ou de modification)&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk holds this setup record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient cet enregistrement de configuration en ce moment (il y est en cours de prêt, de retour ou de modification)&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk holds this record at the moment (it is being lent, returned or edited there), so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient cet enregistrement en ce moment (il y est en cours de prêt, de retour ou de modification)&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>This record is no longer on file; it may have been deleted in another window. Nothing was saved.</source>
        <translation>Cet enregistrement n&apos;existe plus&#xa0;; il a peut-être été supprimé dans une autre fenêtre. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>This title was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Ce titre a été modifié à une autre banque de prêt ou dans une autre fenêtre après son affichage ici&#xa0;; rien n&apos;a donc été enregistré. Il est maintenant affiché tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>This person was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Cette personne a été modifiée à une autre banque de prêt ou dans une autre fenêtre après son affichage ici&#xa0;; rien n&apos;a donc été enregistré. Elle est maintenant affichée telle qu&apos;elle est enregistrée.</translation>
    </message>
    <message>
        <source>This category was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Cette catégorie a été modifiée à une autre banque de prêt ou dans une autre fenêtre après son affichage ici&#xa0;; rien n&apos;a donc été enregistré. Elle est maintenant affichée telle qu&apos;elle est enregistrée.</translation>
    </message>
    <message>
        <source>This setup record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Cet enregistrement de configuration a été modifié à une autre banque de prêt ou dans une autre fenêtre après son affichage ici&#xa0;; rien n&apos;a donc été enregistré. Il est maintenant affiché tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>This record was changed at another desk or window after it was shown here, so nothing was saved. It now shows as it is on file.</source>
        <translation>Cet enregistrement a été modifié à une autre banque de prêt ou dans une autre fenêtre après son affichage ici&#xa0;; rien n&apos;a donc été enregistré. Il est maintenant affiché tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit</source>
        <translation>dans la table %1, la ligne dont %2 vaut %3&#xa0;: le champ «&#xa0;%4&#xa0;» contient %5 caractères, alors qu&apos;il en tient au plus %6</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: %4 is empty, which it may not be</source>
        <translation>dans la table %1, la ligne dont %2 vaut %3&#xa0;: le champ «&#xa0;%4&#xa0;» est vide, ce qui n&apos;est pas permis</translation>
    </message>
    <message>
        <source>in the table %1 the row with %2 %3: its %4 is not in the table %5</source>
        <translation>dans la table %1, la ligne dont %2 vaut %3&#xa0;: son champ «&#xa0;%4&#xa0;» n&apos;est pas dans la table %5</translation>
    </message>
    <message numerus="yes">
        <source>its look-up index(es) %1 no longer match(es) the rows</source>
        <translation>
            <numerusform>son index %1 ne correspond plus aux lignes</numerusform>
            <numerusform>ses index %1 ne correspondent plus aux lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>parts of it can no longer be read as they were written</source>
        <translation>des parties ne peuvent plus être lues telles qu&apos;elles ont été écrites</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing to a damaged file, so that no change is built on the damage: restore the file from a backup, then start Lendwise again.</source>
        <translation>Le fichier de base de données %1 est endommagé&#xa0;: %2. Rien n&apos;y a été écrit, et Lendwise n&apos;écrit rien dans un fichier endommagé, afin qu&apos;aucune modification ne repose sur les dégâts&#xa0;: restaurez le fichier depuis une sauvegarde, puis relancez Lendwise.</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>et d&apos;autres</translation>
    </message>
    <message>
        <source>The database file %1 holds rows that break the store&apos;s rules: %2. They are shown as they are and can be put right by editing them; the rest of the library can be used as usual.</source>
        <translation>Le fichier de base de données %1 contient des lignes qui enfreignent les règles de la base&#xa0;: %2. Elles sont affichées telles quelles et peuvent être corrigées en les modifiant&#xa0;; le reste de la bibliothèque peut être utilisé comme d&apos;habitude.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%Ln catégorie</numerusform>
            <numerusform>%Ln catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>The category with %1 %2</source>
        <translation>La catégorie dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n titles</source>
        <translation>
            <numerusform>%Ln titre</numerusform>
            <numerusform>%Ln titres</numerusform>
        </translation>
    </message>
    <message>
        <source>The title with %1 %2</source>
        <translation>Le titre dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%Ln personne</numerusform>
            <numerusform>%Ln personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>The person with %1 %2</source>
        <translation>La personne dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings rows</source>
        <translation>
            <numerusform>%Ln ligne de paramètres</numerusform>
            <numerusform>%Ln lignes de paramètres</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings row with %1 %2</source>
        <translation>La ligne de paramètres dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n loans</source>
        <translation>
            <numerusform>%Ln prêt</numerusform>
            <numerusform>%Ln prêts</numerusform>
        </translation>
    </message>
    <message>
        <source>The loan with %1 %2</source>
        <translation>Le prêt dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewals</source>
        <translation>
            <numerusform>%Ln prolongation</numerusform>
            <numerusform>%Ln prolongations</numerusform>
        </translation>
    </message>
    <message>
        <source>The renewal with %1 %2</source>
        <translation>La prolongation dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reservations</source>
        <translation>
            <numerusform>%Ln réservation</numerusform>
            <numerusform>%Ln réservations</numerusform>
        </translation>
    </message>
    <message>
        <source>The reservation with %1 %2</source>
        <translation>La réservation dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reminders</source>
        <translation>
            <numerusform>%Ln rappel</numerusform>
            <numerusform>%Ln rappels</numerusform>
        </translation>
    </message>
    <message>
        <source>The reminder with %1 %2</source>
        <translation>Le rappel dont %1 vaut %2</translation>
    </message>
    <message numerus="yes">
        <source>%n repaired loans</source>
        <translation>
            <numerusform>%Ln prêt réparé</numerusform>
            <numerusform>%Ln prêts réparés</numerusform>
        </translation>
    </message>
    <message>
        <source>The repaired loan with %1 %2</source>
        <translation>Le prêt réparé dont %1 vaut %2</translation>
    </message>
    <message>
        <source>The row of %1 with %2 %3</source>
        <translation>La ligne de %1 dont %2 vaut %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of %1</source>
        <translation>
            <numerusform>%Ln ligne de %1</numerusform>
            <numerusform>%Ln lignes de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s table %1 has a column %2 that the server&apos;s tables do not have, so it cannot be copied without losing it. Nothing was copied.</source>
        <translation>La table %1 du fichier a une colonne %2 que les tables du serveur n&apos;ont pas&#xa0;; elle ne peut donc pas être copiée sans la perdre. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>A row of %1</source>
        <translation>Une ligne de %1</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2 Nothing was copied.</source>
        <translation>Échec de la copie&#xa0;: %1. %2 Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>Copied %1 and %2 to %3; every table on the server has as many rows as in the file.</source>
        <translation>Copie de %1 et %2 vers %3 terminée&#xa0;; chaque table du serveur a autant de lignes que dans le fichier.</translation>
    </message>
    <message>
        <source>The table %1 has %2 rows in the file but %3 on the server after copying. Nothing was copied.</source>
        <translation>La table %1 a %L2 lignes dans le fichier mais %L3 sur le serveur après la copie. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The file %1 holds tables of version %2, but this Lendwise copies files of version %3 to a server. Nothing was copied.</source>
        <translation>Le fichier %1 contient des tables de la version %2, mais ce Lendwise copie sur un serveur les fichiers de la version %3. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The server database (%1) already holds tables; Lendwise copies a library only into an empty database. Nothing was copied.</source>
        <translation>La base de données du serveur (%1) contient déjà des tables&#xa0;; Lendwise ne copie une bibliothèque que dans une base de données vide. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The database file %1 needs an upgrade, but its copy %2 could not be written (%3); nothing was changed.</source>
        <translation>Le fichier de base de données %1 doit être mis à niveau, mais sa copie %2 n&apos;a pas pu être écrite (%3)&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4); it was left as it was.</source>
        <translation>Le fichier de base de données %1 n&apos;a pas pu être mis à niveau de la version de données %2 à la version %3 (%4)&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The database file %1 could not be upgraded from data version %2 to %3 (%4), and the engine could not yet undo what it had begun to write: the file %1-journal beside it holds what undoes it. Keep the two files together (never copy, send or delete one without the other), free some space on the disk and start Lendwise again, which finishes undoing it.</source>
        <translation>Le fichier de base de données %1 n&apos;a pas pu être mis à niveau de la version de données %2 à la version %3 (%4), et le moteur n&apos;a pas encore pu défaire ce qu&apos;il avait commencé à écrire&#xa0;: le fichier %1-journal à côté de lui contient de quoi le défaire. Gardez les deux fichiers ensemble (ne copiez, n&apos;envoyez ni ne supprimez jamais l&apos;un sans l&apos;autre), libérez de la place sur le disque et relancez Lendwise, qui terminera l&apos;annulation.</translation>
    </message>
    <message>
        <source>The database file %1 was written by a newer Lendwise (data version %2); this program reads data versions up to %3. Nothing was changed.</source>
        <translation>Le fichier de base de données %1 a été écrit par une version plus récente de Lendwise (version de données %2)&#xa0;; ce programme lit les versions de données jusqu&apos;à %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again on the next action.</source>
        <translation>La connexion au serveur de base de données (%1) a été perdue&#xa0;; rien n&apos;a donc été enregistré. Lendwise se reconnecte à la prochaine action.</translation>
    </message>
    <message>
        <source>There was not enough memory to connect to the database server.</source>
        <translation>La mémoire était insuffisante pour se connecter au serveur de base de données.</translation>
    </message>
    <message>
        <source>The database server (%1) asks for a password and none was found; put it in the file .pgpass of this desk&apos;s user. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) demande un mot de passe et aucun n&apos;a été trouvé&#xa0;; mettez-le dans le fichier .pgpass de l&apos;utilisateur de ce poste. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the connection: %2. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) a refusé la connexion&#xa0;: %2. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) est injoignable&#xa0;; vérifiez que le serveur fonctionne et que ce poste a le droit de s&apos;y connecter. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2</source>
        <translation>base %1 sur le dossier de sockets %2</translation>
    </message>
    <message>
        <source>database %1 on the socket folder %2 port %3</source>
        <translation>base %1 sur le dossier de sockets %2, port %3</translation>
    </message>
    <message>
        <source>database %1 on host %2</source>
        <translation>base %1 sur l&apos;hôte %2</translation>
    </message>
    <message>
        <source>database %1 on host %2 port %3</source>
        <translation>base %1 sur l&apos;hôte %2, port %3</translation>
    </message>
    <message>
        <source>The database server (%1) cannot be reached; check that the server is running and that this desk may connect to it. Nothing was saved.</source>
        <translation>Le serveur de base de données (%1) est injoignable&#xa0;; vérifiez que le serveur fonctionne et que ce poste a le droit de s&apos;y connecter. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.</source>
        <translation>Le serveur de base de données (%1) a mis trop de temps à répondre&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk holds the records this needs at the moment, so nothing was saved; try again in a moment.</source>
        <translation>Une autre banque de prêt tient en ce moment les enregistrements dont cette opération a besoin&#xa0;; rien n&apos;a donc été enregistré. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another desk was changing the same records at the same moment, so nothing was saved. Try again.</source>
        <translation>Une autre banque de prêt modifiait les mêmes enregistrements au même moment&#xa0;; rien n&apos;a donc été enregistré. Réessayez.</translation>
    </message>
    <message>
        <source>The database server (%1) has run out of room or resources, so nothing was saved: %2.</source>
        <translation>Le serveur de base de données (%1) manque de place ou de ressources&#xa0;; rien n&apos;a donc été enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The database server (%1) refused the statement: %2.</source>
        <translation>Le serveur de base de données (%1) a refusé l&apos;instruction&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A text holds a NUL character, which the database server (%1) cannot keep. Nothing was saved.</source>
        <translation>Un texte contient un caractère NUL, que le serveur de base de données (%1) ne peut pas conserver. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>An earlier step failed, so nothing was saved.</source>
        <translation>Une étape précédente a échoué&#xa0;; rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>The connection to the database server (%1) was lost while saving, so whether the save reached it is not known; look at the record again before saving it.</source>
        <translation>La connexion au serveur de base de données (%1) a été perdue pendant l&apos;enregistrement&#xa0;; on ne sait donc pas si l&apos;enregistrement lui est parvenu. Consultez de nouveau l&apos;enregistrement avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told apart. Restore the file from a backup.</source>
        <translation>La table %1 du fichier de base de données %2 a perdu sa colonne clé %3&#xa0;; ses lignes ne peuvent donc plus être distinguées. Restaurez le fichier depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file from a backup.</source>
        <translation>La table %1 du fichier de base de données %2 ne garantit plus l&apos;unicité du champ «&#xa0;%3&#xa0;». Restaurez le fichier depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has lost the link of its %3 to the table %4 that carries a new description and a deletion on to the rows. Restore the file from a backup.</source>
        <translation>La table %1 du fichier de base de données %2 a perdu le lien de son champ «&#xa0;%3&#xa0;» vers la table %4, qui reporte sur les lignes un nouveau libellé et une suppression. Restaurez le fichier depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The table %1 in the database file %2 has a column %3 that must always be filled in; this Lendwise does not know that column and could not add a row. Open the file with the program that added the column, or restore a backup.</source>
        <translation>La table %1 du fichier de base de données %2 a une colonne %3 qui doit toujours être remplie&#xa0;; ce Lendwise ne connaît pas cette colonne et n&apos;a pas pu ajouter de ligne. Ouvrez le fichier avec le programme qui a ajouté la colonne, ou restaurez une sauvegarde.</translation>
    </message>
    <message>
        <source>The database file %1 holds the %2 &quot;%3&quot;, which Lendwise did not make; Lendwise opens no file with triggers, views or indexes of another program&apos;s, which could change rows behind its saves. Remove the %2 with the program that added it, or restore a backup.</source>
        <translation>Le fichier de base de données %1 contient l&apos;objet %2 «&#xa0;%3&#xa0;», que Lendwise n&apos;a pas créé&#xa0;; Lendwise n&apos;ouvre aucun fichier contenant des déclencheurs, des vues ou des index d&apos;un autre programme, qui pourraient modifier des lignes à l&apos;insu de ses enregistrements. Supprimez l&apos;objet %2 avec le programme qui l&apos;a ajouté, ou restaurez une sauvegarde.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; in the database file %3 is not as Lendwise made it: its text was changed, so it could change rows behind the program&apos;s saves. Restore the file from a backup.</source>
        <translation>L&apos;objet %1 «&#xa0;%2&#xa0;» du fichier de base de données %3 n&apos;est pas tel que Lendwise l&apos;a créé&#xa0;: son texte a été modifié, et il pourrait donc modifier des lignes à l&apos;insu des enregistrements du programme. Restaurez le fichier depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made again: %4 Restore the file from a backup.</source>
        <translation>Il manque au fichier de base de données %1 l&apos;objet %2 %3 dont ce Lendwise a besoin, et il n&apos;a pas pu être recréé&#xa0;: %4 Restaurez le fichier depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The database file %1 has no table %2, which this Lendwise needs.</source>
        <translation>Le fichier de base de données %1 n&apos;a pas de table %2, dont ce Lendwise a besoin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language the lists can sort by; give one such as de-DE or sv-SE. Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une langue selon laquelle les listes peuvent être triées&#xa0;; indiquez-en une comme fr-FR ou de-DE. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The database server (%1) holds no library yet; copy one there with lendwise --copy-to. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) ne contient pas encore de bibliothèque&#xa0;; copiez-y une bibliothèque avec lendwise --copy-to. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database server (%1) holds tables that are not a Lendwise library. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) contient des tables qui ne sont pas une bibliothèque Lendwise. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) was made by a newer Lendwise (version %2); this program reads up to version %3. Nothing was opened.</source>
        <translation>La bibliothèque du serveur de base de données (%1) a été créée par une version plus récente de Lendwise (version %2)&#xa0;; ce programme lit jusqu&apos;à la version %3. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The program is missing its built-in server tables.</source>
        <translation>Il manque au programme ses tables de serveur intégrées.</translation>
    </message>
    <message>
        <source>The database engine on this computer cannot keep the titles of a category in step with it. Nothing was opened.</source>
        <translation>Le moteur de base de données de cet ordinateur ne peut pas tenir les titres d&apos;une catégorie à jour avec elle. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database file %1 could not be switched to a rollback journal. Nothing was opened.</source>
        <translation>Le fichier de base de données %1 n&apos;a pas pu passer à un journal d&apos;annulation. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>%1 cannot hold control characters (invisible codes such as a NUL, a line break or a direction mark, which a paste from another program can carry); this one holds %2. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne peut pas contenir de caractères de contrôle (codes invisibles tels qu&apos;un NUL, un saut de ligne ou une marque de direction, qu&apos;un collage depuis un autre programme peut apporter)&#xa0;; celui-ci en contient %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» peut contenir au plus %2 caractères. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 characters; this one has %3. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» peut contenir au plus %2 caractères&#xa0;; celui-ci en a %3. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is already on file. Each category description can be used only once, whatever its letter case. Nothing was saved.</source>
        <translation>La catégorie «&#xa0;%1&#xa0;» est déjà enregistrée. Chaque libellé de catégorie ne peut être utilisé qu&apos;une fois, majuscules et minuscules confondues. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file; it may have been deleted in the Categories window. Choose a category from the list. Nothing was saved.</source>
        <translation>La catégorie «&#xa0;%1&#xa0;» n&apos;est pas enregistrée&#xa0;; elle a peut-être été supprimée dans la fenêtre Catégories. Choisissez une catégorie dans la liste. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The barcode &quot;%1&quot; is already on another title; each barcode can be on one title only. Nothing was saved.</source>
        <translation>Le code-barres «&#xa0;%1&#xa0;» est déjà sur un autre titre&#xa0;; chaque code-barres ne peut figurer que sur un seul titre. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The card code &quot;%1&quot; is already on another person; each card code can be on one person only. Nothing was saved.</source>
        <translation>Le code de carte «&#xa0;%1&#xa0;» est déjà attribué à une autre personne&#xa0;; chaque code de carte ne peut appartenir qu&apos;à une seule personne. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 must be filled in: the table %2 in the database does not take a row without it, and this window does not fill it in. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» doit être rempli&#xa0;: la table %2 de la base de données n&apos;accepte pas de ligne sans lui, et cette fenêtre ne le remplit pas. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The database has no table %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>La base de données n&apos;a pas de table %1, dont cette fenêtre a besoin&#xa0;; le fichier a peut-être été modifié par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The database has no column %1, which this window needs; the file may have been changed by another program. Nothing was changed.</source>
        <translation>La base de données n&apos;a pas de colonne %1, dont cette fenêtre a besoin&#xa0;; le fichier a peut-être été modifié par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another file while Lendwise was running, so nothing was saved. Close Lendwise and start it again to work with the file now there.</source>
        <translation>Le fichier de base de données %1 a été remplacé par un autre fichier pendant que Lendwise fonctionnait&#xa0;; rien n&apos;a donc été enregistré. Fermez Lendwise et relancez-le pour travailler avec le fichier qui s&apos;y trouve maintenant.</translation>
    </message>
    <message>
        <source>The database file %1 was moved or deleted while Lendwise was running, so nothing was saved. Put the file back in its place (or restore it from a backup), then start Lendwise again.</source>
        <translation>Le fichier de base de données %1 a été déplacé ou supprimé pendant que Lendwise fonctionnait&#xa0;; rien n&apos;a donc été enregistré. Remettez le fichier à sa place (ou restaurez-le depuis une sauvegarde), puis relancez Lendwise.</translation>
    </message>
    <message>
        <source>The database file could not be read or written. Nothing was saved.</source>
        <translation>Le fichier de base de données n&apos;a pas pu être lu ou écrit. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The database file could not be read or written: %1. Nothing was saved.</source>
        <translation>Le fichier de base de données n&apos;a pas pu être lu ou écrit&#xa0;: %1. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>A rule in the database file that Lendwise did not make refused the change, so nothing was saved; another program has changed the file. Restore it from a backup.</source>
        <translation>Une règle du fichier de base de données que Lendwise n&apos;a pas créée a refusé la modification&#xa0;; rien n&apos;a donc été enregistré. Un autre programme a modifié le fichier. Restaurez-le depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>This title is already checked out; it may have been lent at another desk. Nothing was saved.</source>
        <translation>Ce titre est déjà prêté&#xa0;; il a peut-être été prêté à une autre banque de prêt. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved. Free some space on the disk and save again.</source>
        <translation>Le disque est plein&#xa0;; rien n&apos;a donc été enregistré. Libérez de la place sur le disque et enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>The database is in use by another program, so nothing was saved. Try again when that program has finished with it.</source>
        <translation>La base de données est utilisée par un autre programme&#xa0;; rien n&apos;a donc été enregistré. Réessayez quand ce programme en aura terminé.</translation>
    </message>
    <message>
        <source>The database file is read-only, so nothing was saved. Ask for write permission on the file and its folder, then save again.</source>
        <translation>Le fichier de base de données est en lecture seule&#xa0;; rien n&apos;a donc été enregistré. Demandez le droit d&apos;écriture sur le fichier et son dossier, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a Lendwise database (%1).</source>
        <translation>Le fichier de base de données est endommagé ou n&apos;est pas une base de données Lendwise (%1).</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_reader, which may look up, find and print but not change the library, so nothing was saved.</source>
        <translation>L&apos;identifiant de ce poste a le rôle lendwise_reader, qui permet de consulter, rechercher et imprimer, mais pas de modifier la bibliothèque&#xa0;; rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>This desk&apos;s login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.</source>
        <translation>L&apos;identifiant de ce poste a le rôle lendwise_desk, qui permet de prêter, reprendre, prolonger et réserver des titres, mais pas d&apos;ajouter, de modifier ou de supprimer des titres, des personnes ou des catégories, ni de modifier la configuration, d&apos;importer ou de restaurer&#xa0;; rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>The database server (%1) does not allow this desk&apos;s login to do this: %2. Nothing was saved.</source>
        <translation>Le serveur de base de données (%1) n&apos;autorise pas l&apos;identifiant de ce poste à faire cela&#xa0;: %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>A library file sorts its lists in the language of each desk; it records none. Nothing was changed.</source>
        <translation>Un fichier de bibliothèque trie ses listes dans la langue de chaque poste&#xa0;; il n&apos;en enregistre aucune. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The library on the database server (%1) needs an upgrade that only the login owning its tables may make; open it once with that login. Nothing was opened.</source>
        <translation>La bibliothèque du serveur de base de données (%1) doit être mise à niveau, ce que seul l&apos;identifiant propriétaire de ses tables peut faire&#xa0;; ouvrez-la une fois avec cet identifiant. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it did not connect; connect by the name the certificate gives. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) a présenté un certificat pour %2, et non pour le nom %3 par lequel ce poste s&apos;est connecté&#xa0;; la connexion n&apos;a donc pas été établie. Connectez-vous par le nom que donne le certificat. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>another name</source>
        <translation>un autre nom</translation>
    </message>
    <message>
        <source>This desk cannot check the certificate of the database server (%1): the file of the authorities it trusts, %2, cannot be read; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Ce poste ne peut pas vérifier le certificat du serveur de base de données (%1)&#xa0;: le fichier des autorités auxquelles il se fie, %2, ne peut pas être lu. Indiquez l&apos;autorité de l&apos;entreprise avec sslrootcert dans l&apos;adresse ou avec PGSSLROOTCERT. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>named by sslrootcert</source>
        <translation>désigné par sslrootcert</translation>
    </message>
    <message>
        <source>The database server (%1) showed a certificate that no authority this desk trusts has signed, or one that is out of date, so it did not connect; name the office&apos;s authority with sslrootcert in the address or with PGSSLROOTCERT. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) a présenté un certificat qu&apos;aucune autorité de confiance de ce poste n&apos;a signé, ou un certificat périmé&#xa0;; la connexion n&apos;a donc pas été établie. Indiquez l&apos;autorité de l&apos;entreprise avec sslrootcert dans l&apos;adresse ou avec PGSSLROOTCERT. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The database server (%1) offers no encrypted connection, which this desk&apos;s address asks for (sslmode), so it did not connect. Nothing was opened.</source>
        <translation>Le serveur de base de données (%1) ne propose pas de connexion chiffrée, que l&apos;adresse de ce poste exige (sslmode)&#xa0;; la connexion n&apos;a donc pas été établie. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>Checking the whole library before it is changed</source>
        <translation>Vérification de toute la bibliothèque avant sa modification</translation>
    </message>
    <message>
        <source>Reading the dates of the titles</source>
        <translation>Lecture des dates des titres</translation>
    </message>
    <message>
        <source>Writing a loan for every title that is out</source>
        <translation>Écriture d’un prêt pour chaque titre en prêt</translation>
    </message>
    <message>
        <source>Bringing the library to data version %1</source>
        <translation>Passage de la bibliothèque à la version de données %1</translation>
    </message>
    <message>
        <source>Keeping a copy of the library as it was</source>
        <translation>Conservation d’une copie de la bibliothèque telle qu’elle était</translation>
    </message>
    <message>
        <source>Sorting the titles for this language</source>
        <translation>Tri des titres pour cette langue</translation>
    </message>
    <message>
        <source>Sorting the people for this language</source>
        <translation>Tri des emprunteurs pour cette langue</translation>
    </message>
    <message>
        <source>Sorting the categories for this language</source>
        <translation>Tri des catégories pour cette langue</translation>
    </message>
    <message>
        <source>The database server (%1) stopped taking the rows, so nothing was saved.</source>
        <translation>Le serveur de base de données (%1) a cessé d’accepter les lignes&#xa0;; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>Le fichier %1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The database file %1 was replaced by another copy of Lendwise while this one opened it. Start Lendwise again to work with the file now there.</source>
        <translation>Le fichier de base de données %1 a été remplacé par une autre instance de Lendwise pendant que celle-ci l’ouvrait. Redémarrez Lendwise pour travailler avec le fichier qui s’y trouve maintenant.</translation>
    </message>
</context>
<context>
    <name>lw::store::ChangeFeed</name>
    <message>
        <source>The server cannot be reached; trying again in %1 s.</source>
        <translation>Le serveur est injoignable&#xa0;; nouvel essai dans %1 s.</translation>
    </message>
</context>
<context>
    <name>lw::titles</name>
    <message>
        <source>You don&apos;t have any categories on file. Before you add any titles, you must have at least one category on file. Each title must be assigned to a category.</source>
        <translation>Vous n&apos;avez aucune catégorie enregistrée. Avant d&apos;ajouter des titres, vous devez avoir au moins une catégorie. Chaque titre doit être rattaché à une catégorie.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first</source>
        <translation>Veuillez d&apos;abord choisir une catégorie pour le nouveau titre</translation>
    </message>
    <message>
        <source>You can&apos;t save a title under blank category. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Vous ne pouvez pas enregistrer un titre sans catégorie. Si vous ne voulez pas ajouter cet enregistrement maintenant, cliquez sur le bouton ANNULER pour annuler l&apos;ajout.</translation>
    </message>
    <message>
        <source>You can&apos;t save a blank title. If you don&apos;t want to add this record now, click the CANCEL button to cancel the addition.</source>
        <translation>Vous ne pouvez pas enregistrer un titre vide. Si vous ne voulez pas ajouter cet enregistrement maintenant, cliquez sur le bouton ANNULER pour annuler l&apos;ajout.</translation>
    </message>
    <message>
        <source>In</source>
        <extracomment>A title&apos;s status: on the shelf.</extracomment>
        <translation>En rayon</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>A title&apos;s status: lent to someone.</extracomment>
        <translation>En prêt</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
</context>
<context>
    <name>lw::transfer</name>
    <message>
        <source>the title&apos;s category</source>
        <translation>la catégorie du titre</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>le coût</translation>
    </message>
    <message>
        <source>the first title field</source>
        <translation>le premier champ du titre</translation>
    </message>
    <message>
        <source>the second title field</source>
        <translation>le deuxième champ du titre</translation>
    </message>
    <message>
        <source>the third title field</source>
        <translation>le troisième champ du titre</translation>
    </message>
    <message>
        <source>the status, In or Out</source>
        <translation>le statut, In ou Out</translation>
    </message>
    <message>
        <source>the borrower&apos;s name</source>
        <translation>le nom de l&apos;emprunteur</translation>
    </message>
    <message>
        <source>the borrower&apos;s number</source>
        <translation>le numéro de l&apos;emprunteur</translation>
    </message>
    <message>
        <source>the date out</source>
        <translation>la date de prêt</translation>
    </message>
    <message>
        <source>the date due</source>
        <translation>la date de retour</translation>
    </message>
    <message>
        <source>the title&apos;s barcode</source>
        <translation>le code-barres du titre</translation>
    </message>
    <message>
        <source>the person&apos;s number, when it is free</source>
        <translation>le numéro de la personne, s&apos;il est libre</translation>
    </message>
    <message>
        <source>the first name</source>
        <translation>le prénom</translation>
    </message>
    <message>
        <source>the last name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <source>the first person field</source>
        <translation>le premier champ de la personne</translation>
    </message>
    <message>
        <source>the second person field</source>
        <translation>le deuxième champ de la personne</translation>
    </message>
    <message>
        <source>the third person field</source>
        <translation>le troisième champ de la personne</translation>
    </message>
    <message>
        <source>the fourth person field</source>
        <translation>le quatrième champ de la personne</translation>
    </message>
    <message>
        <source>the person&apos;s card code</source>
        <translation>le code de carte de la personne</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, a device or a pipe; only a file can be imported.</source>
        <translation>%1 n&apos;est pas un fichier mais un dossier, un périphérique ou un tube&#xa0;; seul un fichier peut être importé.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 MB; Lendwise imports files of up to %3 MB, so split it into smaller files and import each.</source>
        <translation>Le fichier %1 fait %2 Mo&#xa0;; Lendwise importe des fichiers de %3 Mo au plus&#xa0;: découpez-le donc en fichiers plus petits et importez-les un par un.</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Le fichier %1 ne peut pas être importé. %2</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields, but the heading line has %3.</source>
        <translation>La ligne %1 a %2 champs, mais la ligne d&apos;en-tête en a %3.</translation>
    </message>
    <message>
        <source>Please select a category for the new title first: &quot;%1&quot; stands for every category and holds no title.</source>
        <translation>Veuillez d&apos;abord choisir une catégorie pour le nouveau titre&#xa0;: «&#xa0;%1&#xa0;» représente toutes les catégories et ne contient aucun titre.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; is not on file.</source>
        <translation>La catégorie «&#xa0;%1&#xa0;» n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The status &quot;%1&quot; is neither In nor Out.</source>
        <translation>Le statut «&#xa0;%1&#xa0;» n&apos;est ni In ni Out.</translation>
    </message>
    <message>
        <source>A title that is out needs the name of its borrower.</source>
        <translation>Un titre en prêt a besoin du nom de son emprunteur.</translation>
    </message>
    <message>
        <source>A title that is in has no borrower; leave the borrower empty or make the status Out.</source>
        <translation>Un titre en rayon n&apos;a pas d&apos;emprunteur&#xa0;; laissez l&apos;emprunteur vide ou mettez le statut à Out.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date out &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Format de date non valide&#xa0;! La date de prêt «&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;; écrivez les dates sous la forme aaaa-mm-jj.</translation>
    </message>
    <message>
        <source>Invalid Date Format ! The date due &quot;%1&quot; is not a date; write dates as yyyy-mm-dd.</source>
        <translation>Format de date non valide&#xa0;! La date de retour «&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;; écrivez les dates sous la forme aaaa-mm-jj.</translation>
    </message>
    <message>
        <source>The borrower &quot;%1&quot; is not on file; import the people first.</source>
        <translation>L&apos;emprunteur «&#xa0;%1&#xa0;» n&apos;est pas enregistré&#xa0;; importez d&apos;abord les personnes.</translation>
    </message>
    <message>
        <source>More than one person named &quot;%1&quot; is on file; give the borrower&apos;s number.</source>
        <translation>Plusieurs personnes nommées «&#xa0;%1&#xa0;» sont enregistrées&#xa0;; indiquez le numéro de l&apos;emprunteur.</translation>
    </message>
    <message>
        <source>The file %1 changed after its preview was shown, so nothing was imported; import it again.</source>
        <translation>Le fichier %1 a changé après l&apos;affichage de son aperçu&#xa0;; rien n&apos;a donc été importé. Importez-le de nouveau.</translation>
    </message>
    <message>
        <source>The same title is already on file.</source>
        <translation>Le même titre est déjà enregistré.</translation>
    </message>
    <message>
        <source>The same person is already on file.</source>
        <translation>La même personne est déjà enregistrée.</translation>
    </message>
    <message>
        <source>The same title is on line %1 already.</source>
        <translation>Le même titre figure déjà à la ligne %1.</translation>
    </message>
    <message>
        <source>The same person is on line %1 already.</source>
        <translation>La même personne figure déjà à la ligne %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The file %1 has no column &quot;%2&quot;. Its first line must name the columns: %3.</source>
        <translation>Le fichier %1 n&apos;a pas de colonne «&#xa0;%2&#xa0;». Sa première ligne doit nommer les colonnes&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was exported.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>The file %1 is empty: it has not even a heading line.</source>
        <translation>Le fichier %1 est vide&#xa0;: il n&apos;a même pas de ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
</context>
</TS>
