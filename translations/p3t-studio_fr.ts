<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Charger une image…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>À propos de P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Aide de P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>aucune icône</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>clic droit pour changer l&apos;icône, ou déposez-y une image</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>clic droit pour ajouter une icône, ou déposez-y une image</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Changer l&apos;icône %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Supprimer le fond</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Choisir les images de fond (HD et SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Ajouter un fond</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Impossible de charger %1 : %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Impossible de créer la paire de fonds : %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Ouvrir un thème</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Le nouveau thème</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Enregistrer le thème sous</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Choisir le dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Modifier les informations du thème</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Changer le pointeur %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Il n&apos;y a aucun son à lire</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Ces octets ne sont pas un son VAG : %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Ces octets ne sont pas un son VAG et ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Modifier les sons</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Charger un son</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Effacer le son</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;P3T Theme Studio&lt;/h2&gt;
&lt;p&gt;An editor for the menu themes of the game console, stored as P3T files.&lt;/p&gt;
&lt;p&gt;The window shows a 480&amp;times;270 preview of the console&apos;s cross-shaped menu: the row of
ten categories and, under the selected one, the column of its items, drawn with the theme&apos;s own
icons over its background picture.&lt;/p&gt;
&lt;p&gt;Besides the icons, a theme holds its texts in sixteen locales, an author icon, a theme icon,
a notification template, six pointers with their hot spots, background pairs of one HD
(1920&amp;times;1080) and one SD (640&amp;times;480) JPEG picture, and five sound effects of one left and
one right VAG sound each. The editor opens and saves P3T files and exports every picture and
sound of a theme into a folder.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;P3T Theme Studio&lt;/h2&gt;
&lt;p&gt;Un éditeur pour les thèmes de menu de la console de jeu, enregistrés sous forme de fichiers P3T.&lt;/p&gt;
&lt;p&gt;La fenêtre affiche un aperçu en 480&amp;times;270 du menu en croix de la console : la rangée des
dix catégories et, sous celle qui est sélectionnée, la colonne de ses éléments, dessinés avec les
propres icônes du thème sur son image de fond.&lt;/p&gt;
&lt;p&gt;Outre les icônes, un thème contient ses textes en seize langues, une icône de l&apos;auteur, une icône
du thème, un modèle de notification, six pointeurs avec leurs points actifs, des paires de fonds
formées d&apos;une image JPEG HD (1920&amp;times;1080) et d&apos;une SD (640&amp;times;480), et cinq effets sonores
composés chacun d&apos;un son VAG gauche et d&apos;un son VAG droit. L&apos;éditeur ouvre et enregistre les fichiers
P3T et exporte toutes les images et tous les sons d&apos;un thème dans un dossier.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>Could not load ICON. Make sure it has the correct dimensions and it&apos;s RGBA</source>
        <translation>Impossible de charger l&apos;ICÔNE. Vérifiez qu&apos;elle a les bonnes dimensions et qu&apos;elle est en RGBA</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Some pictures or sounds of this theme could not be read (damaged, cut short or too large) and were left out: %1. Saving the theme will leave them out.</source>
        <translation>Certaines images ou certains sons de ce thème n&apos;ont pas pu être lus (endommagés, tronqués ou trop volumineux) et ont été omis : %1. L&apos;enregistrement du thème les omettra.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Impossible d&apos;enregistrer correctement le thème. Le thème n&apos;a pas pu être écrit dans %1. Le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Impossible d&apos;enregistrer correctement le thème. Le thème n&apos;a pas pu être écrit dans %1. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Impossible d&apos;enregistrer correctement le thème. Le thème n&apos;a pas pu être écrit dans %1 : %2. Le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Impossible d&apos;enregistrer correctement le thème. Le thème n&apos;a pas pu être écrit dans %1 : %2. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossible de charger le POINTEUR %1. Vérifiez que les dimensions sont correctes et qu&apos;il est en RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n trame</numerusform>
            <numerusform>%1 Hz, %n trames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Veuillez sélectionner 2 fichiers JPG à charger</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Impossible de lire le fichier image %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Vous ne pouvez pas sélectionner 2 images HD</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Vous ne pouvez pas sélectionner 2 images SD</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Impossible de créer un son à partir de %1 : %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Mémoire insuffisante pour charger le VAG dans le thème</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Impossible de lire le fichier son %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>L&apos;une des images n&apos;a pas les bonnes dimensions. L&apos;image HD doit mesurer 1920x1080 et l&apos;image SD 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossible de charger l&apos;ICÔNE DE L&apos;AUTEUR. Vérifiez que les dimensions sont correctes et qu&apos;elle est en RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossible de charger l&apos;ICÔNE DU THÈME. Vérifiez que les dimensions sont correctes et qu&apos;elle est en RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossible de charger le MODÈLE DE NOTIFICATION. Vérifiez que les dimensions sont correctes et qu&apos;il est en RGBA</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Using P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;The preview&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Click&lt;/b&gt; a category in the row to select it; its items appear in the column below.
Each category remembers the item that was selected in it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Click&lt;/b&gt; an item of the column to select it: it moves to just under the row.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt;, or &lt;b&gt;Ctrl+click&lt;/b&gt;, a category or an item to open its icon. The
selection does not change.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Drop&lt;/b&gt; a picture on a category or an item to replace its icon, two JPEG files for a
background pair, or a theme file to open it.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;The icon panel&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Load Picture&amp;hellip;&lt;/b&gt; (or a double-click on the picture) replaces the picture with a
picture file of any format (PNG, JPEG, WebP, TIFF, SVG, ...); the title shows its size.
&lt;b&gt;Clear&lt;/b&gt; empties the well.&lt;/li&gt;
&lt;li&gt;A picture without transparency is offered as an opaque one. A picture of a size the theme
cannot hold, or larger than the console shows, is offered scaled to fit (an SVG drawing is drawn
at that size), keeping its shape on transparent padding. Cancel keeps what was there; a file
that cannot be read is refused at once and the old picture stays.&lt;/li&gt;
&lt;li&gt;Closing the panel stores the picture in the theme. An empty well removes the icon.&lt;/li&gt;
&lt;li&gt;Closing the panel without loading or clearing keeps the icon exactly as it was.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Commands&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;File&lt;/b&gt;: New (Ctrl+N), Open (Ctrl+O), Open Recent, Save (Ctrl+S, to the theme&apos;s own
file), Save As (Ctrl+Shift+S), Export the theme into a folder that &lt;code&gt;p3t build&lt;/code&gt; makes
back into it (Ctrl+E), Quit (Ctrl+Q).
New, Open and Quit ask first when there are unsaved changes (a &lt;b&gt;*&lt;/b&gt; in the title).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Edit&lt;/b&gt;: Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) of every change; a panel&apos;s changes are
one step.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;View&lt;/b&gt;: Fit to Window (Ctrl+0), 1x, 2x, 3x (Ctrl+1 to Ctrl+3), Zoom In and Out
(Ctrl+plus, Ctrl+minus); Try Theme (F11) shows the theme full screen as the console plays it
(the arrow keys move, Enter, Backspace and Tab or the Menu key play the theme&apos;s sounds, Page Up
and Page Down change the background pair, Escape leaves); Theme Pointer shows the theme&apos;s arrow
pointer over the preview; Menu Sounds plays the theme&apos;s cursor sound as the arrow keys move the
preview&apos;s selection.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Theme&lt;/b&gt;: Theme Information (texts per locale, author and theme icons, notification,
pointers), Sounds, and the background pictures: Add (choose one HD and one SD JPEG together),
Add from Picture (one picture of any size, cut with a 16:9 and a 4:3 frame), Remove, Next and
Previous. The label beside the preview names the pair shown and whether its HD or its SD
picture is shown.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Help&lt;/b&gt;: this page (F1) and About.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;h2&gt;Utiliser P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;L&apos;aperçu&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Cliquez&lt;/b&gt; sur une catégorie de la rangée pour la sélectionner ; ses éléments apparaissent dans la colonne en dessous.
Chaque catégorie retient l&apos;élément qui y était sélectionné.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cliquez&lt;/b&gt; sur un élément de la colonne pour le sélectionner : il vient se placer juste sous la rangée.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Clic droit&lt;/b&gt;, ou &lt;b&gt;Ctrl+clic&lt;/b&gt;, sur une catégorie ou un élément pour ouvrir son icône. La
sélection ne change pas.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Déposez&lt;/b&gt; une image sur une catégorie ou un élément pour remplacer son icône, deux fichiers JPEG pour une
paire de fonds, ou un fichier de thème pour l&apos;ouvrir.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Le panneau d&apos;icône&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Charger une image&amp;hellip;&lt;/b&gt; (ou un double-clic sur l&apos;image) remplace l&apos;image par un
fichier image de n&apos;importe quel format (PNG, JPEG, WebP, TIFF, SVG, ...) ; le titre indique sa taille.
&lt;b&gt;Effacer&lt;/b&gt; vide l&apos;emplacement.&lt;/li&gt;
&lt;li&gt;Une image sans transparence est proposée comme image opaque. Une image d&apos;une taille que le thème
ne peut pas contenir, ou plus grande que ce qu&apos;affiche la console, est proposée mise à l&apos;échelle (un dessin SVG est dessiné
à cette taille), en gardant ses proportions sur une marge transparente. Annuler garde ce qui était là ; un fichier
illisible est refusé aussitôt et l&apos;ancienne image reste.&lt;/li&gt;
&lt;li&gt;La fermeture du panneau enregistre l&apos;image dans le thème. Un emplacement vide supprime l&apos;icône.&lt;/li&gt;
&lt;li&gt;Fermer le panneau sans charger ni effacer garde l&apos;icône exactement telle qu&apos;elle était.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Commandes&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fichier&lt;/b&gt; : Nouveau (Ctrl+N), Ouvrir (Ctrl+O), Ouvrir un fichier récent, Enregistrer (Ctrl+S, dans le fichier
du thème), Enregistrer sous (Ctrl+Maj+S), Exporter le thème dans un dossier dont &lt;code&gt;p3t build&lt;/code&gt; refait
le thème (Ctrl+E), Quitter (Ctrl+Q).
Nouveau, Ouvrir et Quitter demandent d&apos;abord confirmation s&apos;il y a des modifications non enregistrées (un &lt;b&gt;*&lt;/b&gt; dans le titre).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Édition&lt;/b&gt; : Annuler (Ctrl+Z) et Rétablir (Ctrl+Maj+Z ou Ctrl+Y) pour chaque modification ; les modifications d&apos;un panneau forment
une seule étape.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Affichage&lt;/b&gt; : Ajuster à la fenêtre (Ctrl+0), 1x, 2x, 3x (Ctrl+1 à Ctrl+3), Zoom avant et arrière
(Ctrl+plus, Ctrl+moins) ; Essayer le thème (F11) affiche le thème en plein écran comme la console le joue
(les flèches déplacent, Entrée, Retour arrière et Tab ou la touche Menu jouent les sons du thème, Page préc.
et Page suiv. changent la paire de fonds, Échap quitte) ; Pointeur du thème affiche le pointeur flèche du thème
sur l&apos;aperçu ; Sons du menu joue le son de curseur du thème quand les flèches déplacent la
sélection de l&apos;aperçu.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Thème&lt;/b&gt; : Informations du thème (textes par langue, icônes de l&apos;auteur et du thème, notification,
pointeurs), Sons, et les images de fond : Ajouter (choisir ensemble une image JPEG HD et une SD),
Ajouter à partir d&apos;une image (une image de n&apos;importe quelle taille, découpée avec un cadre 16:9 et un cadre 4:3), Supprimer, Suivant et
Précédent. L&apos;étiquette à côté de l&apos;aperçu nomme la paire affichée et indique si son image HD ou SD
est affichée.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Aide&lt;/b&gt; : cette page (F1) et À propos.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Aucun fond</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Fond %1 sur %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Sans titre (exemple)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Impossible de charger le thème
%1 : %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>La table des éléments de %1 est tronquée à la position 0x%2 du fichier : les éléments suivants ont été omis. L&apos;enregistrement du thème les omettra.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Impossible d&apos;exporter le thème dans %1 :
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Le thème a été exporté dans %1, mais :
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Le thème se trouve dans %1 : ses images et ses sons, et theme.json, à partir duquel p3t build recrée le thème.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Changer l’icône…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Vider l’icône</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Vider l’icône %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Ouvrir un dossier de thème</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Impossible d’ouvrir le dossier de thème %1 :
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Choisir le dossier à importer</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Lecture des fichiers de %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (depuis %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Vider les emplacements</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Aucune autre langue n’a de textes à copier.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Copier les textes de</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Remplir les textes de %1 avec ceux de :</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Copier les textes</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>L&apos;emplacement choisi n&apos;a pas d&apos;image à copier.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>L&apos;image de %1 a été copiée.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Le presse-papiers ne contient aucune image à coller : copiez d&apos;abord une image ou un fichier image.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Export du thème dans %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>L&apos;export a été annulé ; %1 est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Ouvrir l&apos;&amp;original</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio s&apos;est arrêté sans enregistrer les modifications de %1. Une copie datant de %2 a été gardée : restaurez-la, ou abandonnez les modifications.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>La copie de récupération %1 n&apos;a pas pu être lue : %2. Elle est gardée ; ouvrez-la avec Fichier &gt; Ouvrir pour réessayer, ou supprimez-la.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Enregistrer écrit le thème par-dessus ces modifications ; Enregistrer sous garde les deux.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 a été supprimé ou renommé par un autre programme depuis son ouverture. Enregistrer y écrit à nouveau le thème.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Création d&apos;un son à partir de %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Enregistrement du thème dans %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>L&apos;enregistrement a été annulé ; %1 est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;Filling a theme from a folder&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;File &amp;gt; Import Folder&lt;/b&gt; (Ctrl+I), or a folder dropped on the window, fills every slot
whose name a file of the folder bears, letter case and extension aside: &lt;code&gt;icon_user.png&lt;/code&gt;,
&lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. A summary shows what will change before
anything does. A file of another name gets a slot chooser there, its likeliest slots first, and
&lt;b&gt;Assign in Order&lt;/b&gt; gives the selected files the empty slots of a category; the choices are
kept beside the files in &lt;code&gt;p3t-names.json&lt;/code&gt;, so the next import asks nothing.&lt;/li&gt;
&lt;li&gt;A background pair is &lt;code&gt;bg_hd01.jpg&lt;/code&gt; with &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; a picture of
another size, or &lt;code&gt;bg01.jpg&lt;/code&gt; alone, is cut centred into both (double-click its row to
change the cut). Pointer files (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X cursors) bring their hot spot.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;File &amp;gt; Open Theme Folder&lt;/b&gt; opens a folder that Export or &lt;code&gt;p3t export&lt;/code&gt;
wrote, with its &lt;code&gt;theme.json&lt;/code&gt;, as a theme.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;View &amp;gt; Slots&lt;/b&gt; shows every slot with its state; a picture dropped on a slot fills it.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;The slots&apos; names&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Icons&lt;/b&gt;, by category: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Pointers&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Information pictures&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sounds&lt;/b&gt; (an effect&apos;s own name fills both sides): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Backgrounds&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Remplir un thème depuis un dossier&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fichier &amp;gt; Importer un dossier&lt;/b&gt; (Ctrl+I), ou un dossier déposé sur la fenêtre, remplit chaque emplacement dont un fichier du dossier porte le nom, sans tenir compte de la casse ni de l’extension : &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Un résumé montre ce qui changera avant que rien ne change. Un fichier d’un autre nom y reçoit un choix d’emplacement, les plus probables en premier, et &lt;b&gt;Attribuer dans l’ordre&lt;/b&gt; donne aux fichiers choisis les emplacements vides d’une catégorie ; les choix sont gardés à côté des fichiers dans &lt;code&gt;p3t-names.json&lt;/code&gt;, et l’import suivant ne demande rien.&lt;/li&gt;
&lt;li&gt;Une paire de fonds est &lt;code&gt;bg_hd01.jpg&lt;/code&gt; avec &lt;code&gt;bg_sd01.jpg&lt;/code&gt; ; une image d’une autre taille, ou &lt;code&gt;bg01.jpg&lt;/code&gt; seule, est découpée au centre pour les deux (double-cliquer sa ligne pour changer la découpe). Les fichiers de pointeur (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, curseurs X) apportent leur point actif.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fichier &amp;gt; Ouvrir un dossier de thème&lt;/b&gt; ouvre comme un thème un dossier qu’Exporter ou &lt;code&gt;p3t export&lt;/code&gt; a écrit, avec son &lt;code&gt;theme.json&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Affichage &amp;gt; Emplacements&lt;/b&gt; montre chaque emplacement avec son état ; une image déposée sur un emplacement le remplit.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Les noms des emplacements&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Icônes&lt;/b&gt;, par catégorie : %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Pointeurs&lt;/b&gt; : %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Images d’information&lt;/b&gt; : %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sons&lt;/b&gt; (le nom de l’effet seul remplit les deux côtés) : %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Fonds&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>icônes de %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>pointeurs</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sons</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Les emplacements choisis n’ont pas pu être gardés dans %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD et SD découpés de %1 à %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>découpé de %1 à %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, point actif %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Modifier les textes</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Mise à jour depuis le dossier</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Depuis le dossier : %1 mis à jour</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Depuis le dossier : %1 retiré</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>il n’a pas pu être rééchantillonné : %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>il dure plus que les %1 qu’un son peut durer</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>il n’a pas pu être lu jusqu’au bout (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>ce n’est pas un fichier audio lisible (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>il ne contient aucun canal sonore</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>il a %n canal ; un son se compose d’un canal (mono) ou de deux (stéréo)</numerusform>
            <numerusform>il a %n canaux ; un son se compose d’un canal (mono) ou de deux (stéréo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>sa fréquence, %1 Hz, ne peut pas être rééchantillonnée en %2 Hz (au plus %3 fois plus haute ou plus basse)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>il dure %n seconde, plus que les %1 qu’un son peut durer</numerusform>
            <numerusform>il dure %n secondes, plus que les %1 qu’un son peut durer</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>une fréquence de %1 Hz ne peut pas être utilisée ; choisissez-en une de %2 à %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>il est trop long pour un son</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>la mémoire est insuffisante pour l’encoder</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>pas assez de mémoire pour l’écrire</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>une fréquence d’échantillonnage de %1 Hz ne peut pas être écrite dans un fichier WAV</translation>
    </message>
</context>
<context>
    <name>cropView</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Crop frames</source>
        <translation>Cadres de recadrage</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 à %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>Le cadre HD est %1, le cadre SD %2 ; les flèches déplacent le cadre choisi.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Ajouter un fond à partir d&apos;une image</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Faites glisser un cadre pour le déplacer, un coin pour le redimensionner ; les flèches le déplacent d&apos;un pixel (dix avec Maj)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>Cadre &amp;HD (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>L&apos;image HD telle qu&apos;elle sera enregistrée</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>Cadre &amp;SD (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>L&apos;image SD telle qu&apos;elle sera enregistrée</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Qualité JPEG :</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Centrer les cadres</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Faites glisser un cadre pour le déplacer et ses coins pour le redimensionner. Chaque cadre devient une image de la paire, sans les métadonnées de la photo.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Ajouter le fond</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>errorWindow</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Que faire maintenant</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>il n’y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit : %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>ne peut pas être écrit : %1 (%n fichier)</numerusform>
            <numerusform>ne peut pas être écrit : %1 (%n fichiers)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>ne peut pas être relu : %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>ne peut pas être supprimé : %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>reste d’un export précédent : il ne peut pas être supprimé : %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>ne peut pas être décodé : %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>ne peut pas être encodé : %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>est déjà un fichier VAG ; « p3t sound decode » en fait un fichier WAV</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>est un dossier, pas un fichier de thème</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>ne peut pas être ouvert en lecture : %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>ne peut pas être décodé : il dépasse le son le plus long (%1 minutes à %2 Hz, %3 octets)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>un GIM qu’un export garde à côté de son image ; c’est l’image qui est importée</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>le manifeste du dossier (Fichier &gt; Ouvrir un dossier de thème le lit)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>l’image d’aperçu est dessinée à l’enregistrement du thème</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>son nom n’est celui d’aucun emplacement</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>son nom n’est celui d’aucun emplacement : vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 remplit déjà cet emplacement</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>les côtés de l’effet ont leurs propres fichiers</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>ce n’est pas une image lisible</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>impossible d’en faire un GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>un lien symbolique, qu&apos;une importation ne suit pas</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>pas un fichier ordinaire (un tube, une socket ou un périphérique)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>les emplacements choisis pour les fichiers de ce dossier</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>sa paire a ses propres fichiers</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>ce n’est pas un fichier de pointeur lisible</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Impossible de charger %1 : %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Image sans transparence</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Aucune partie de cette image n&apos;est transparente : elle couvrira tout ce qui se trouve derrière. L&apos;utiliser telle quelle ?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Cadre d&apos;image</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1 : une image de %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>l&apos;image collée</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Double-cliquez pour charger une image</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>L&apos;image est enregistrée à la fermeture de ce panneau. Un emplacement vide supprime l&apos;icône.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Charger une image…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Choisir l&apos;image de l&apos;icône</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>Emplacement &amp;précédent</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Enregistrer cette icône et passer à l’emplacement précédent du menu (Alt+Gauche)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Emplacement &amp;suivant</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Enregistrer cette icône et passer à l’emplacement suivant du menu (Alt+Droite)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Emplacement ou fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>Images &amp;opaques</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Emplacements à remplir (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Fichiers sans emplacement (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Fichiers illisibles (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Emplacements laissés vides (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Images sans transparence (%1) : les prendre comme images &amp;opaques</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Images trop grandes pour leur emplacement (%1) : les prendre &amp;ajustées</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Depuis %1 : %n emplacement à remplir. Rien ne change avant OK.</numerusform>
            <numerusform>Depuis %1 : %n emplacements à remplir. Rien ne change avant OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Ignorés, pas des fichiers ordinaires (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Emplacements vides de :</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Catégorie à remplir dans l’ordre</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Attribuer dans l’o&amp;rdre</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Donne aux fichiers choisis, dans l’ordre des noms, les emplacements vides de la catégorie</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Découpé au centre ; double-cliquer pour changer la découpe</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Fichiers à attribuer (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Emplacement pour %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(aucun emplacement)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n vide)</numerusform>
            <numerusform>%1 (%n vides)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Informations du thème</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Les textes ci-dessous sont ceux de cette langue</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Textes de la langue</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur :</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version :</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genre :</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL :</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Commentaire :</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Icône de l&apos;auteur</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Icône du thème</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pointeurs</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Les textes changent pendant la saisie. À la fermeture de ce panneau, le thème prend
ses propres textes dans la langue affichée et enregistre les images et les pointeurs.
Un emplacement vide supprime son image ; clic droit sur un emplacement pour le charger ou l&apos;effacer.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Choisir l&apos;image du pointeur</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Choisir l&apos;image de l&apos;icône de l&apos;auteur</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Choisir l&apos;image de l&apos;icône du thème</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Choisir l&apos;image de notification</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Double-cliquez pour charger une image ; clic droit pour un menu permettant de la charger ou de l&apos;effacer</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Cliquez pour placer le point actif ; double-cliquez pour charger une image ; clic droit pour un menu permettant de la charger ou de l&apos;effacer</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Cop&amp;ier les textes de…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Remplir les textes de cette langue avec ceux d’une autre (les langues en gras ont des textes)</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>P3T Theme Studio</source>
        <translation>P3T Theme Studio</translation>
    </message>
    <message>
        <source>Click to select; right-click or Ctrl+click to change an icon; drop a picture on a slot, two JPEG pictures for a background, or a theme file</source>
        <translation>Cliquez pour sélectionner ; clic droit ou Ctrl+clic pour changer une icône ; déposez une image sur un emplacement, deux images JPEG pour un fond, ou un fichier de thème</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Commencer un thème vide</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Ouvrir un fichier de thème P3T</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Enregistrer le thème dans son fichier</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Enregistrer le thème dans un nouveau fichier P3T</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Agrandir l&apos;aperçu d&apos;un cran</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Réduire l&apos;aperçu d&apos;un cran</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Afficher l&apos;aperçu aussi grand que la fenêtre le permet, par crans entiers</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Un pixel d&apos;écran par pixel du menu</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Deux pixels d&apos;écran par pixel du menu</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Trois pixels d&apos;écran par pixel du menu</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Exporter toutes les images et tous les sons du thème dans un dossier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Quitter P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>&amp;Informations du thème…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Textes, icônes de l&apos;auteur et du thème, notification et pointeurs</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Sons…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Les cinq effets sonores</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Ajouter un fond…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Ajouter une paire d&apos;une image JPEG HD et d&apos;une image JPEG SD</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Ajouter un fond à partir d&apos;une i&amp;mage…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Découper une image HD et une image SD dans une image de n&apos;importe quelle taille et format</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>Supprimer le &amp;fond</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Supprimer la paire de fonds affichée</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>Fond suiva&amp;nt</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Afficher l&apos;image de fond suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Fond &amp;précédent</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Afficher l&apos;image de fond précédente</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Aide de P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Comment utiliser l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>À &amp;propos de P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>À propos de cet éditeur</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Retirer les fichiers &amp;manquants</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (ajusté)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Essayer le thème</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Afficher le thème en plein écran comme la console le joue ; les touches pilotent le menu, Échap quitte</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>&amp;Pointeur du thème</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Afficher le pointeur flèche du thème comme curseur de la souris sur l&apos;aperçu</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>&amp;Sons du menu</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Jouer les sons du menu du thème lorsque les touches parcourent l&apos;aperçu</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Aucun fond</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>La paire de fonds affichée, et si c&apos;est son image HD ou SD</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>Emp&amp;lacements</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Tous les emplacements du thème d’un coup, à côté de l’aperçu</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>&amp;Noms des emplacements</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Les emplacements vides de l’aperçu affichent leur nom</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importer un dossier…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Remplir les emplacements du thème avec les fichiers d’un dossier nommés comme eux</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Ouvrir un &amp;dossier de thème…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Ouvrir comme thème un dossier écrit par un export, avec son theme.json</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Fermer le thème et en commencer un vide</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Copier l&apos;image de l&apos;emplacement choisi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Mettre l&apos;image copiée dans l&apos;emplacement choisi</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder la mienne</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 a été supprimé ou renommé par un autre programme. Gardez votre thème et enregistrez-le à nouveau, ou enregistrez-le ailleurs avec Enregistrer sous.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 a été modifié par un autre programme. Rechargez-le pour voir ces modifications (les vôtres sont abandonnées), ou gardez les vôtres.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>S&amp;urveiller le dossier</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Garder le dossier importé ou ouvert lié : un fichier modifié là-bas met à jour son emplacement</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Textes…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Les textes de toutes les langues dans un tableau</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Ouvrez un thème (Ctrl+O), remplissez-le depuis un dossier de fichiers nommés d’après les emplacements (Ctrl+I ; F1 donne les noms), ou faites un clic droit sur un emplacement du menu pour ajouter une icône</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>La sortie audio n&apos;a pas pu lancer le son.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Les sons sont désactivés : %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>Fichiers %1 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>une icône</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>une icône d&apos;auteur</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>une icône de thème</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>un modèle de notification</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>un pointeur</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Taille du dessin</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Cette image est un dessin (SVG), qui peut être dessiné à n&apos;importe quelle taille. Le dessiner à cette taille, en gardant ses proportions, et remplir le reste d&apos;espace transparent ?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Cette image mesure %1 pixels, mais chaque côté d&apos;une image de thème doit mesurer de %2 à %3 pixels. La mettre à l&apos;échelle de cette taille, en gardant ses proportions, et remplir le reste d&apos;espace transparent ?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Cette image mesure %1 pixels, plus que ce qu&apos;affiche %2 (%3). La mettre à l&apos;échelle de cette taille, en gardant ses proportions, et remplir le reste d&apos;espace transparent ?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>c&apos;est un dessin de plus de %1 Mio</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>c&apos;est un dessin de plus de %1 éléments</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>le dessiner demanderait plus de %1 Mio de mémoire</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>ce n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>il n&apos;y a aucune image</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>sa taille, %1, n&apos;a pas d&apos;en-tête GIM : chaque côté doit mesurer de %2 à %3 pixels</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>elle n&apos;a pas de canal alpha</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>il ne peut pas être dessiné en %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>la mémoire est insuffisante pour le dessiner en %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>il ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>c’est un dessin de plus de %1 Mio une fois décompressé</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>ses données compressées sont endommagées</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>il contient un dessin à l’intérieur du dessin, qui n’est pas dessiné</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>il fait référence à « %1 » hors du dessin ; seules les images contenues dans le fichier (data:) sont dessinées</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>son style importe un autre fichier (@import), qui n’est pas dessiné</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>il déclare une entité extérieure au dessin (« %1 »), qui n’est pas lue</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>il utilise l’entité « %1 », qui n’est pas définie dans le dessin</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>ses éléments sont imbriqués sur plus de 1024 niveaux</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>ce n’est pas un dessin lisible : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>l’image GIM du thème pour cet élément est endommagée</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>le cadrage %1 %2 ne se trouve pas dans l’image (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>la qualité JPEG %1 n’est pas comprise entre 1 et 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>les images JPEG n’ont pas pu être créées (mémoire insuffisante ?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>ce n’est pas une image lisible : %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 dépasse les %3x%3 dont une image peut être faite</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>il dépasse la limite</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>il a été tronqué pendant sa lecture</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques tournent en boucle</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, point chaud %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Chercher des emplacements par nom</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>&amp;Vides seulement</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 icônes sur %2, %3 pointeurs sur %4, %5 sons sur %6, %7 langues sur %8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>gardé tel que lu</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>rempli</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pointeurs</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Images d’information</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Emplacements</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Aucun périphérique de sortie audio n&apos;a été trouvé : les sons ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 ne peut pas lire un son à %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Chaque effet joue un son gauche et un son droit. Charger prend un fichier VAG tel quel, ou un fichier audio (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), qui est converti en son VAG ; un fichier stéréo remplit les deux côtés de son effet. Charger ou effacer un son modifie le thème immédiatement.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menu d&apos;options</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Le son gauche de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Taille du son gauche de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Lire le son gauche de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son gauche de « Menu d&apos;options » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Supprimer le son gauche de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Le son droit de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Taille du son droit de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Lire le son droit de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son droit de « Menu d&apos;options » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Supprimer le son droit de « Menu d&apos;options »</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>OK système</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Le son gauche de « OK système »</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Taille du son gauche de « OK système »</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Lire le son gauche de « OK système »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son gauche de « OK système » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Supprimer le son gauche de « OK système »</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Le son droit de « OK système »</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Taille du son droit de « OK système »</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Lire le son droit de « OK système »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son droit de « OK système » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Supprimer le son droit de « OK système »</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Le son gauche de « Annuler »</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Taille du son gauche de « Annuler »</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Lire le son gauche de « Annuler »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son gauche de « Annuler » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Supprimer le son gauche de « Annuler »</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Le son droit de « Annuler »</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Taille du son droit de « Annuler »</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Lire le son droit de « Annuler »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son droit de « Annuler » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Supprimer le son droit de « Annuler »</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Le son gauche de « Curseur »</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Taille du son gauche de « Curseur »</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Lire le son gauche de « Curseur »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son gauche de « Curseur » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Supprimer le son gauche de « Curseur »</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Le son droit de « Curseur »</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Taille du son droit de « Curseur »</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Lire le son droit de « Curseur »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son droit de « Curseur » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Supprimer le son droit de « Curseur »</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Le son gauche de « Valider »</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Taille du son gauche de « Valider »</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Lire le son gauche de « Valider »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son gauche de « Valider » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Supprimer le son gauche de « Valider »</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Le son droit de « Valider »</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Taille du son droit de « Valider »</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Lire le son droit de « Valider »</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Charger un fichier VAG ou audio comme son droit de « Valider » ; un fichier stéréo remplit les deux côtés</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Supprimer le son droit de « Valider »</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Fréquence des sons créés à partir de fichiers audio :</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>La fréquence d&apos;échantillonnage à laquelle un fichier audio est converti en son VAG ; les fichiers VAG sont pris tels quels</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Celle du fichier, au plus 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Forme d&apos;onde de %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>aucun son</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>themeFile</name>
    <message>
        <source>cannot be opened for reading</source>
        <translation>ne peut pas être ouvert en lecture</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>ses tables sont trop grandes pour tenir en mémoire</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>est plus court que l’en-tête de 64 octets d’un thème</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>sa table des chaînes est tronquée</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>sa table des identifiants est tronquée</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>n’est pas un fichier de thème (il ne commence pas par « P3TF »)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>ne peut pas être lu (statut %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>le thème a besoin de plus de 4 Gio, plus qu’un fichier de thème ne peut adresser</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>l&apos;enregistrement a été annulé</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>« %1 » doit être un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>« %1 » n’est pas une clé du manifeste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>« %1 » doit être un tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>« %1 » doit être un texte, ou un objet contenant ses octets sous &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>« %1 » contient un octet nul, qu’un texte de thème ne peut pas contenir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>« %1 » doit être un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>« %1 » doit être un nom de fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>« %1 » nomme « %2 », qui n’est pas un nom de fichier dans le dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>« %1 » doit nommer son fichier &quot;gim&quot; et le &quot;png_sha256&quot; de son image</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>« %1 » doit être %2, chacun un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>« %1 » dépasse la plus grande image (x + largeur et y + hauteur au plus %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>« %1 » contient &quot;picture&quot; à côté de &quot;hd&quot; ou &quot;sd&quot; : une paire vient de l’un ou de l’autre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>« %1 » doit être une qualité JPEG de 1 à 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>« %1 » est une version de manifeste que ce programme ne connaît pas (il connaît la 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>« %1 » contient un cadrage ou une qualité sans le &quot;picture&quot; auquel ils s’appliquent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>« %1 » est donné deux fois : chaque clé ne peut apparaître qu’une fois</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>erreur JSON : %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>est plus grand que ce qu’un thème peut contenir (4 Gio)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>est plus grand que ce qu’un manifeste peut être (%1 Mio)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>ne peut pas servir de son : %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>ne peut pas être décodé comme image : %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>ne peut pas être décodé comme image : %1 (le décodeur dit : %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>fait %1, une taille sans modèle d’en-tête GIM (&quot;fit&quot;: [largeur, hauteur] le met à une telle taille)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>ne peut pas devenir une image du thème : %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>ne peut pas devenir une paire de fonds : %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Essayer le thème</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Les flèches déplacent ; Entrée, Retour arrière et Tab jouent les sons du thème ; Page préc. et Page suiv. changent le fond ; Échap quitte</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>il est plus court que l’en-tête de 48 octets d’un fichier VAG</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>il ne commence pas par « VAGp », ce n’est donc pas un fichier VAG</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>l’en-tête annonce %1 octets de données là où %2 suivent ; %3 sont décodés</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>la fréquence d’échantillonnage est 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>pas assez de mémoire pour le décoder</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>la trame %1 a le filtre %2, qui n’existe pas ; elle est jouée comme un silence</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>la trame %1 a le décalage %2, joué comme le décalage 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… et %1 autres du même genre</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>les données se terminent au milieu d’une trame ; le décodage s’est arrêté ici</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>les données se terminent sans dernière trame (drapeaux 1 ou 7) ; le décodage s’est arrêté ici</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>position %1 : %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Aperçu du menu</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Le menu du thème tel que la console l&apos;affiche : ses emplacements sont les catégories de la rangée et les éléments de celle qui est choisie. Les flèches déplacent la sélection ; Entrée change l&apos;icône de l&apos;emplacement choisi, Suppr la vide.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>rempli : une icône de %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Les textes de toutes les langues. Une langue en gris n’a pas encore de textes à elle : elle montre l’anglais, et le premier texte tapé dans sa ligne lui donne la ligne telle qu’elle est montrée. Ctrl+Entrée prend le tableau.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Textes de toutes les langues</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Les textes du thème &amp;suivent :</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Langue dont les textes du thème suivent les textes</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Vérifiez le nom et le dossier du fichier, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Choisissez un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Choisissez un fichier de thème (.p3t) ; un dossier écrit par une exportation s&apos;ouvre avec Fichier &gt; Ouvrir un dossier de thème.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Choisissez un fichier ordinaire, et non un lien, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Faites pointer le lien vers un fichier, ou choisissez le fichier lui-même.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Attendez que le programme qui écrit le fichier ait terminé, puis réessayez.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Vérifiez que vous avez le droit de lire le fichier, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Fermez d&apos;autres programmes pour libérer de la mémoire, puis réessayez.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Copiez de nouveau le fichier depuis sa source, ou ouvrez-en une autre copie.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Enregistrez le thème sous un autre nom (Fichier &gt; Enregistrer sous) pour garder le fichier d&apos;origine tel quel.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Enregistrez le thème dans un autre dossier ou sous un autre nom (Fichier &gt; Enregistrer sous).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Utilisez moins d&apos;images et de sons, ou de plus petits, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Vérifiez que le dossier existe et que vous avez le droit d&apos;y écrire, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Supprimez ces fichiers à la main, ou exportez dans un dossier vide.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Remplacez ou videz cette image dans son emplacement, puis réessayez.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Corrigez theme.json comme l&apos;indique la ligne, puis rouvrez le dossier.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Choisissez le dossier écrit par une exportation, avec son theme.json, ou remettez-y le fichier manquant.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Remplacez le fichier par un fichier lisible, ou retirez son entrée de theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Choisissez un fichier PNG, JPEG, WebP, TIFF ou SVG.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Enregistrez de nouveau le fichier dans le programme qui l&apos;a créé, ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Réduisez l&apos;image dans un éditeur d&apos;images, ou choisissez-en une plus petite.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exportez le dessin en image PNG dans le programme qui l&apos;a créé, et choisissez cette image.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Redimensionnez l&apos;image dans un éditeur d&apos;images pour que chaque côté mesure de %2 à %3 pixels, ou choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Enregistrez l&apos;image avec une couche alpha (RGBA), ou choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Choisissez une image JPEG de 1920x1080 (HD) et une de 640x480 (SD), ou découpez une paire dans n&apos;importe quelle image avec Thème &gt; Ajouter un fond à partir d&apos;une image.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Choisissez un fichier WAV, FLAC, Ogg, MP3 ou VAG.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Raccourcissez le son dans un éditeur audio, ou choisissez-en un plus court.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mixez le son en mono ou en stéréo dans un éditeur audio.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Choisissez une autre fréquence dans le panneau Effets sonores, ou rééchantillonnez le son dans un éditeur audio.</translation>
    </message>
</context>
</TS>
