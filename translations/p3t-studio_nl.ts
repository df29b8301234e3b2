<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Afbeelding &amp;laden…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Over P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Hulp bij P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>geen pictogram</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>klik met rechts om het pictogram te wijzigen, of sleep er een afbeelding op</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>klik met rechts om een pictogram toe te voegen, of sleep er een afbeelding op</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Pictogram %1 wijzigen</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Achtergrondafbeeldingen kiezen (HD en SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Achtergrond toevoegen</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Achtergrondafbeelding kiezen</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kan %1 niet laden: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Kan het achtergrondpaar niet maken: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Thema openen</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Het nieuwe thema</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niet-bewaarde wijzigingen</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 heeft wijzigingen die niet bewaard zijn. Bewaren?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Bewaren</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Thema bewaren als</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Exportmap kiezen</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Export voltooid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Map &amp;openen</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Thema-informatie bewerken</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Aanwijzer %1 wijzigen</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Er is geen geluid om af te spelen</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Deze bytes zijn geen VAG-geluid: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Deze bytes zijn geen VAG-geluid en kunnen niet worden afgespeeld</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Geluiden wijzigen</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Geluid kiezen</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Geluid laden</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Geluid wissen</translation>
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
&lt;p&gt;Een editor voor de menuthema&apos;s van de spelconsole, opgeslagen als P3T-bestanden.&lt;/p&gt;
&lt;p&gt;Het venster toont een voorbeeld van 480&amp;times;270 van het kruisvormige menu van de console: de rij van
tien categorieën en, onder de geselecteerde, de kolom met haar items, getekend met de eigen
pictogrammen van het thema over de achtergrondafbeelding.&lt;/p&gt;
&lt;p&gt;Naast de pictogrammen bevat een thema zijn teksten in zestien talen, een auteurspictogram, een themapictogram,
een meldingssjabloon, zes aanwijzers met hun actieve punten, achtergrondparen van één HD-
(1920&amp;times;1080) en één SD-JPEG-afbeelding (640&amp;times;480), en vijf geluidseffecten van elk één linker- en
één rechter-VAG-geluid. De editor opent en bewaart P3T-bestanden en exporteert alle afbeeldingen en
geluiden van een thema naar een map.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Could not load ICON. Make sure it has the correct dimensions and it&apos;s RGBA</source>
        <translation>Kan PICTOGRAM niet laden. Controleer of de afmetingen juist zijn en of het RGBA is</translation>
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
        <translation>Sommige afbeeldingen of geluiden van dit thema konden niet worden gelezen (beschadigd, afgebroken of te groot) en zijn weggelaten: %1. Bij het bewaren van het thema blijven ze weg.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Kan thema niet correct bewaren. Het thema kon niet naar %1 worden geschreven. Het eerdere bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Kan thema niet correct bewaren. Het thema kon niet naar %1 worden geschreven. Er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Kan thema niet correct bewaren. Het thema kon niet naar %1 worden geschreven: %2. Het eerdere bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Kan thema niet correct bewaren. Het thema kon niet naar %1 worden geschreven: %2. Er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kan AANWIJZER %1 niet laden. Controleer of de afmetingen juist zijn en of het RGBA is</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n frame</numerusform>
            <numerusform>%1 Hz, %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Selecteer 2 JPG-bestanden om te laden</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Kan het afbeeldingsbestand %1 niet lezen</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>U kunt geen 2 HD-afbeeldingen selecteren</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>U kunt geen 2 SD-afbeeldingen selecteren</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Kan geen geluid maken van %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Onvoldoende geheugen om de VAG in het thema te laden</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Kan het geluidsbestand %1 niet lezen</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Een van de afbeeldingen heeft onjuiste afmetingen. De HD-afbeelding moet 1920x1080 zijn en de SD-afbeelding 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kan AUTEURSPICTOGRAM niet laden. Controleer of de afmetingen juist zijn en of het RGBA is</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kan THEMAPICTOGRAM niet laden. Controleer of de afmetingen juist zijn en of het RGBA is</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kan MELDINGSSJABLOON niet laden. Controleer of de afmetingen juist zijn en of het RGBA is</translation>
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
&lt;h2&gt;P3T Theme Studio gebruiken&lt;/h2&gt;
&lt;h3&gt;Het voorbeeld&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Klik&lt;/b&gt; op een categorie in de rij om haar te selecteren; haar items verschijnen in de kolom eronder.
Elke categorie onthoudt het item dat erin geselecteerd was.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klik&lt;/b&gt; op een item van de kolom om het te selecteren: het schuift tot net onder de rij.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klik met rechts&lt;/b&gt;, of &lt;b&gt;Ctrl+klik&lt;/b&gt;, op een categorie of een item om het pictogram te openen. De
selectie verandert niet.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Sleep&lt;/b&gt; een afbeelding op een categorie of een item om het pictogram te vervangen, twee JPEG-bestanden voor een
achtergrondpaar, of een themabestand om het te openen.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Het pictogrampaneel&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Afbeelding laden&amp;hellip;&lt;/b&gt; (of een dubbelklik op de afbeelding) vervangt de afbeelding door een
afbeeldingsbestand van elk formaat (PNG, JPEG, WebP, TIFF, SVG, ...); de titel toont het formaat.
&lt;b&gt;Wissen&lt;/b&gt; maakt het vak leeg.&lt;/li&gt;
&lt;li&gt;Een afbeelding zonder transparantie wordt als ondoorzichtige afbeelding aangeboden. Een afbeelding van een formaat dat het thema
niet kan bevatten, of groter dan de console toont, wordt passend geschaald aangeboden (een SVG-tekening wordt
op dat formaat getekend), met behoud van de vorm op transparante opvulling. Annuleren houdt wat er was; een bestand
dat niet kan worden gelezen, wordt meteen geweigerd en de oude afbeelding blijft.&lt;/li&gt;
&lt;li&gt;Het paneel sluiten slaat de afbeelding in het thema op. Een leeg vak verwijdert het pictogram.&lt;/li&gt;
&lt;li&gt;Het paneel sluiten zonder te laden of te wissen houdt het pictogram precies zoals het was.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Opdrachten&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bestand&lt;/b&gt;: Nieuw (Ctrl+N), Openen (Ctrl+O), Recent geopend, Bewaren (Ctrl+S, in het eigen bestand van het
thema), Bewaren als (Ctrl+Shift+S), Het thema exporteren naar een map waaruit &lt;code&gt;p3t build&lt;/code&gt; het
weer maakt (Ctrl+E), Afsluiten (Ctrl+Q).
Nieuw, Openen en Afsluiten vragen eerst iets als er niet-bewaarde wijzigingen zijn (een &lt;b&gt;*&lt;/b&gt; in de titel).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bewerken&lt;/b&gt;: Ongedaan maken (Ctrl+Z) en Opnieuw (Ctrl+Shift+Z of Ctrl+Y) van elke wijziging; de wijzigingen van een paneel zijn
één stap.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Beeld&lt;/b&gt;: Passend in venster (Ctrl+0), 1x, 2x, 3x (Ctrl+1 tot Ctrl+3), In- en uitzoomen
(Ctrl+plus, Ctrl+min); Thema uitproberen (F11) toont het thema schermvullend zoals de console het afspeelt
(de pijltoetsen bewegen, Enter, Backspace en Tab of de menutoets spelen de geluiden van het thema, Page Up
en Page Down wisselen het achtergrondpaar, Escape sluit af); Aanwijzer van het thema toont de pijlaanwijzer van het thema
boven het voorbeeld; Menugeluiden speelt het cursorgeluid van het thema wanneer de pijltoetsen de
selectie van het voorbeeld verplaatsen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Thema&lt;/b&gt;: Thema-informatie (teksten per taal, auteurs- en themapictogram, melding,
aanwijzers), Geluiden, en de achtergrondafbeeldingen: Toevoegen (kies één HD- en één SD-JPEG samen),
Toevoegen uit afbeelding (één afbeelding van elk formaat, uitgesneden met een 16:9- en een 4:3-kader), Verwijderen, Volgende en
Vorige. Het label naast het voorbeeld noemt het getoonde paar en of de HD- of de SD-afbeelding
wordt getoond.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hulp&lt;/b&gt;: deze pagina (F1) en Over.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Geen achtergrond</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Achtergrond %1 van %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Naamloos (voorbeeld)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Kan thema niet laden
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>De elementtabel van %1 is afgebroken op bestandspositie 0x%2: de elementen erna zijn weggelaten. Bij het bewaren van het thema blijven ze weg.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Kan het thema niet naar %1 exporteren:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Het thema is naar %1 geëxporteerd, maar:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Het thema staat in %1: de afbeeldingen en geluiden, en theme.json, waaruit p3t build het thema opnieuw maakt.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>Pictogram &amp;wijzigen…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>Pictogram &amp;leegmaken</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Pictogram %1 leegmaken</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Themamap openen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>De themamap %1 kon niet worden geopend:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Map om te importeren kiezen</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>De bestanden van %1 worden gelezen...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Map importeren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (van %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Plaatsen leegmaken</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Geen andere taal heeft teksten om te kopiëren.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Teksten kopiëren van</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>De teksten van %1 vullen met die van:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Teksten kopiëren</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Bezig met annuleren…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>De gekozen plaats heeft geen afbeelding om te kopiëren.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>De afbeelding van %1 is gekopieerd.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Het klembord bevat geen afbeelding om te plakken: kopieer eerst een afbeelding of een afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Het thema wordt geëxporteerd naar %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>De export is geannuleerd; %1 is zoals het was.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>&amp;Origineel openen</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Niet-bewaarde wijzigingen herstellen</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio is gestopt zonder de wijzigingen aan %1 te bewaren. Een kopie ervan van %2 is bewaard: herstel die, of laat de wijzigingen gaan.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>De herstelkopie %1 kon niet worden gelezen: %2. Ze blijft bewaard; open ze met Bestand &gt; Openen om het opnieuw te proberen, of verwijder ze.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. Bewaren schrijft het thema over die wijzigingen heen; Bewaren als houdt beide.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 is sinds het openen door een ander programma verwijderd of hernoemd. Bewaren schrijft het thema daar opnieuw.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Bestand op schijf gewijzigd</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Toch bewaren</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Er wordt een geluid gemaakt van %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Het thema wordt bewaard in %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Het bewaren is geannuleerd; %1 is zoals het was.</translation>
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
&lt;h3&gt;Een thema uit een map vullen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bestand &amp;gt; Map importeren&lt;/b&gt; (Ctrl+I), of een map die op het venster wordt gesleept, vult elke plaats waarvan een bestand in de map de naam draagt, hoofdletters en extensie terzijde: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Een overzicht toont wat er verandert voordat er iets verandert. Een bestand met een andere naam krijgt daar een plaatskeuze, de waarschijnlijkste plaatsen eerst, en &lt;b&gt;Op volgorde toewijzen&lt;/b&gt; geeft de gekozen bestanden de lege plaatsen van een categorie; de keuzes worden naast de bestanden bewaard in &lt;code&gt;p3t-names.json&lt;/code&gt;, zodat de volgende import niets vraagt.&lt;/li&gt;
&lt;li&gt;Een achtergrondpaar is &lt;code&gt;bg_hd01.jpg&lt;/code&gt; met &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; een afbeelding van een andere grootte, of &lt;code&gt;bg01.jpg&lt;/code&gt; alleen, wordt in het midden voor beide bijgesneden (dubbelklik op de rij om de uitsnede te wijzigen). Aanwijzerbestanden (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-cursors) brengen hun hotspot mee.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bestand &amp;gt; Themamap openen&lt;/b&gt; opent een map die Exporteren of &lt;code&gt;p3t export&lt;/code&gt; met zijn &lt;code&gt;theme.json&lt;/code&gt; schreef als thema.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Beeld &amp;gt; Plaatsen&lt;/b&gt; toont elke plaats met zijn toestand; een afbeelding die op een plaats wordt gesleept vult die.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;De namen van de plaatsen&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Pictogrammen&lt;/b&gt;, per categorie: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Aanwijzers&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Informatieafbeeldingen&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Geluiden&lt;/b&gt; (de naam van het effect alleen vult beide kanten): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Achtergronden&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>pictogrammen van %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>aanwijzers</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>geluiden</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>De gekozen plaatsen konden niet in %1 worden bewaard</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD en SD uit %1 bij %2,%3 gesneden (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>uit %1 bij %2,%3 gesneden (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, hotspot %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Teksten bewerken</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Bijwerken uit de map</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Uit de map: %1 bijgewerkt</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Uit de map: %1 verwijderd</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>het kon niet worden herbemonsterd: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>het duurt langer dan de %1 die een geluid mag duren</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>het kon niet tot het einde worden gelezen (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>het bevat geen geluid</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>het is geen audiobestand dat kan worden gelezen (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>het bevat geen geluidskanalen</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>het heeft %n kanaal; een geluid bestaat uit één (mono) of twee (stereo)</numerusform>
            <numerusform>het heeft %n kanalen; een geluid bestaat uit één (mono) of twee (stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>de samplefrequentie, %1 Hz, kan niet worden herbemonsterd naar %2 Hz (hoogstens %3 keer hoger of lager)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>het duurt %n seconde, langer dan de %1 die een geluid mag duren</numerusform>
            <numerusform>het duurt %n seconden, langer dan de %1 die een geluid mag duren</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>er is niet genoeg geheugen om het te lezen</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>een samplefrequentie van %1 Hz kan niet worden gebruikt; kies er een van %2 tot %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>het is te lang voor een geluid</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>er is niet genoeg geheugen om het te coderen</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>niet genoeg geheugen om het te schrijven</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>een samplefrequentie van %1 Hz kan niet in een WAV-bestand worden geschreven</translation>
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
        <translation>Uitsnedekaders</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 op %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>Het HD-kader is %1, het SD-kader %2; de pijltjestoetsen verplaatsen het gekozen kader.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Achtergrond uit afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Sleep een kader om het te verplaatsen, sleep een hoek om het te vergroten of verkleinen; de pijltoetsen verplaatsen het met een pixel (tien met Shift)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-kader (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>De HD-afbeelding zoals die wordt opgeslagen</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-kader (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>De SD-afbeelding zoals die wordt opgeslagen</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;kwaliteit:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>Kaders &amp;centreren</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Sleep een kader om het te verplaatsen en de hoeken om het te vergroten of verkleinen. Elk kader wordt één afbeelding van het paar, zonder de metagegevens van de foto.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>Achtergrond &amp;toevoegen</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Wat u nu kunt doen</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kan niet worden geschreven: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>kan niet worden geschreven: %1 (%n bestand)</numerusform>
            <numerusform>kan niet worden geschreven: %1 (%n bestanden)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>kan niet worden teruggelezen: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kan niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>is over van een eerdere export: het kan niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>kan de map niet aanmaken: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kan niet worden gedecodeerd: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>kan niet worden gecodeerd: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>is al een VAG-bestand; &quot;p3t sound decode&quot; maakt er een WAV-bestand van</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>is een map, geen themabestand</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>kan niet worden geopend om te lezen: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>kan niet worden gedecodeerd: het is groter dan het langste geluid (%1 minuten bij %2 Hz, %3 bytes)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>een GIM dat een export naast zijn afbeelding bewaart; de afbeelding wordt geïmporteerd</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>het manifest van de map (Bestand &gt; Themamap openen leest het)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>de voorbeeldafbeelding wordt getekend wanneer het thema wordt opgeslagen</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>de naam is die van geen enkele plaats</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>de naam is die van geen enkele plaats: bedoelde u %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 vult deze plaats al</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>de kanten van het effect hebben eigen bestanden</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>het is geen leesbare afbeelding</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>er kan geen GIM van worden gemaakt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>een symbolische koppeling, die een import niet volgt</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>geen gewoon bestand (een pipe, een socket of een apparaat)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>de plaatsen gekozen voor de bestanden van deze map</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>het paar heeft eigen bestanden</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>het is geen leesbaar aanwijzerbestand</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kan %1 niet laden: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Afbeelding zonder transparantie</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Geen deel van deze afbeelding is transparant, dus ze bedekt alles erachter. Gebruiken zoals ze is?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Vak voor afbeelding</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leeg</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: een afbeelding van %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>de geplakte afbeelding</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Dubbelklik om een afbeelding te laden</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>De afbeelding wordt opgeslagen wanneer u dit paneel sluit. Een leeg vak verwijdert het pictogram.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Afbeelding &amp;laden…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>W&amp;issen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Afbeelding voor pictogram kiezen</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Vorige plaats</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Dit pictogram opslaan en naar de vorige plaats in het menu gaan (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Vol&amp;gende plaats</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Dit pictogram opslaan en naar de volgende plaats in het menu gaan (Alt+Rechts)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Map importeren</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Plaats of bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Ondoorzichtige afbeeldingen</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Passend maken</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Te vullen plaatsen (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Bestanden zonder plaats (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Onleesbare bestanden (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Leeg blijvende plaatsen (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Afbeeldingen zonder transparantie (%1): als &amp;ondoorzichtige afbeeldingen nemen</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Afbeeldingen die niet in hun plaats passen (%1): &amp;passend gemaakt nemen</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Uit %1: %n plaats te vullen. Niets verandert vóór OK.</numerusform>
            <numerusform>Uit %1: %n plaatsen te vullen. Niets verandert vóór OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Overgeslagen, geen gewone bestanden (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Lege plaatsen van:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Categorie om op volgorde te vullen</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Op &amp;volgorde toewijzen</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Geeft de gekozen bestanden, op naamvolgorde, de lege plaatsen van de categorie</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>In het midden bijgesneden; dubbelklik om de uitsnede te wijzigen</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Toe te wijzen bestanden (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Plaats voor %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(geen plaats)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n leeg)</numerusform>
            <numerusform>%1 (%n leeg)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Thema-informatie</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>De teksten hieronder zijn die van deze taal</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Teksten van de taal</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versie:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genre:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Opmerking:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Auteurspictogram</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Themapictogram</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Aanwijzers</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Grijpen</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Teksten veranderen terwijl u typt. Wanneer u dit paneel sluit, neemt het thema zijn eigen
teksten over van de getoonde taal en slaat het de afbeeldingen en aanwijzers op. Een leeg vak
verwijdert zijn afbeelding; klik met rechts op een vak om het te laden of te wissen.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Afbeelding voor aanwijzer kiezen</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Afbeelding voor auteurspictogram kiezen</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Afbeelding voor themapictogram kiezen</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Afbeelding voor melding kiezen</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Dubbelklik om een afbeelding te laden; klik met rechts voor een menu om haar te laden of te wissen</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Klik om het actieve punt te plaatsen; dubbelklik om een afbeelding te laden; klik met rechts voor een menu om haar te laden of te wissen</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Teksten kop&amp;iëren van…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>De teksten van deze taal vullen met die van een andere (vetgedrukte talen hebben teksten)</translation>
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
        <translation>Klik om te selecteren; klik met rechts of Ctrl+klik om een pictogram te wijzigen; sleep een afbeelding op een plaats, twee JPEG-afbeeldingen voor een achtergrond, of een themabestand</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Een leeg thema beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Een P3T-themabestand openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Bewaren</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Het thema in zijn bestand bewaren</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Bewaren &amp;als…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Het thema als nieuw P3T-bestand bewaren</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Het voorbeeld een stap groter tonen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Het voorbeeld een stap kleiner tonen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Passend in venster</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Het voorbeeld zo groot tonen als het venster toelaat, in hele stappen</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Eén schermpixel per pixel van het menu</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Twee schermpixels per pixel van het menu</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Drie schermpixels per pixel van het menu</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Alle afbeeldingen en geluiden van het thema naar een map exporteren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>P3T Theme Studio afsluiten</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Thema-&amp;informatie…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Teksten, auteurs- en themapictogram, melding en aanwijzers</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Geluiden…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>De vijf geluidseffecten</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>Achtergrond &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Een paar van één HD- en één SD-JPEG-afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Achtergrond uit af&amp;beelding toevoegen…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Een HD- en een SD-afbeelding uitsnijden uit één afbeelding van elk formaat</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>Achtergrond &amp;verwijderen</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Het getoonde achtergrondpaar verwijderen</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>V&amp;olgende achtergrond</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>De volgende achtergrondafbeelding tonen</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Vo&amp;rige achtergrond</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>De vorige achtergrondafbeelding tonen</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Hulp bij P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Hoe de editor werkt</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Over P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Over deze editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Geen recente bestanden</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Ontbrekende bestanden verwijderen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Lijst wissen</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (passend)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>Thema ui&amp;tproberen</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Het thema schermvullend tonen zoals de console het afspeelt; de toetsen bedienen het menu, Escape sluit af</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>&amp;Aanwijzer van het thema</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>De pijlaanwijzer van het thema als muisaanwijzer boven het voorbeeld tonen</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Menu&amp;geluiden</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>De menugeluiden van het thema afspelen terwijl de toetsen door het voorbeeld bewegen</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Geen achtergrond</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Welk achtergrondpaar wordt getoond, en of de HD- of de SD-afbeelding</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>P&amp;laatsen</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Alle plaatsen van het thema tegelijk, naast het voorbeeld</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Plaats&amp;namen</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Lege plaatsen in het voorbeeld tonen hun naam</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>Map &amp;importeren…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>De plaatsen van het thema vullen met de naar hen genoemde bestanden van een map</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Thema&amp;map openen…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Een map die een export schreef, met zijn theme.json, als thema openen</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Het thema sluiten en een leeg beginnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>De afbeelding van de gekozen plaats kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>De gekopieerde afbeelding in de gekozen plaats zetten</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Opnieuw laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Mijne behouden</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 is door een ander programma verwijderd of hernoemd. Houd uw thema en bewaar het opnieuw, of bewaar het elders met Bewaren als.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 is door een ander programma gewijzigd. Laad het opnieuw om die wijzigingen te zien (de uwe vervallen), of houd de uwe.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>Map &amp;volgen</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>De geïmporteerde of geopende map gekoppeld houden: een daar gewijzigd bestand werkt zijn plaats bij</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>Te&amp;ksten…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>De teksten van alle talen in één tabel</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Open een thema (Ctrl+O), vul het uit een map met bestanden die naar de plaatsen heten (Ctrl+I; F1 noemt de namen), of klik met rechts op een plaats van het menu om een pictogram toe te voegen</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>De audio-uitvoer kon het geluid niet starten.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Geluiden staan uit: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1-bestanden (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>een pictogram</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>een auteurspictogram</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>een themapictogram</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>een meldingssjabloon</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>een aanwijzer</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>een afbeelding</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Formaat van de tekening</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Deze afbeelding is een tekening (SVG), die op elk formaat kan worden getekend. Op dit formaat tekenen, met behoud van de vorm, en de rest met transparante ruimte vullen?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Formaat van de afbeelding</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Deze afbeelding is %1 pixels, maar elke zijde van een afbeelding in een thema moet %2 tot %3 pixels zijn. Passend op dit formaat schalen, met behoud van de vorm, en de rest met transparante ruimte vullen?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Deze afbeelding is %1 pixels, groter dan %2 toont (%3). Passend op dit formaat schalen, met behoud van de vorm, en de rest met transparante ruimte vullen?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>het is een tekening groter dan %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>het is een tekening met meer dan %1 elementen</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>het tekenen zou meer dan %1 MiB geheugen vergen</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>het is geen afbeelding die kan worden gelezen</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>er is geen afbeelding</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>het formaat, %1, heeft geen GIM-header: elke zijde moet %2 tot %3 pixels zijn</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>het heeft geen alfakanaal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>het is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>het kan niet op %1 worden getekend</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>er is niet genoeg geheugen om het op %1 te tekenen</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>het kan niet worden uitgepakt</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>het is een tekening die uitgepakt groter is dan %1 MiB</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>de gecomprimeerde gegevens zijn beschadigd</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>het bevat een tekening in de tekening, die niet wordt getekend</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>het verwijst naar ‘%1’ buiten de tekening; alleen afbeeldingen die in het bestand zelf zitten (data:) worden getekend</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>de stijl importeert een ander bestand (@import), dat niet wordt getekend</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>het declareert een entiteit van buiten de tekening (‘%1’), die niet wordt gelezen</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>het gebruikt de entiteit ‘%1’, die niet in de tekening is gedefinieerd</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>de elementen zijn meer dan 1024 niveaus diep genest</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>het is geen tekening die kan worden gelezen: %1 (regel %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>de GIM-afbeelding van het thema hiervoor is beschadigd</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>de %1-uitsnede %2 ligt niet binnen de afbeelding (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>de JPEG-kwaliteit %1 ligt niet tussen 1 en 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>de JPEG-afbeeldingen konden niet worden gemaakt (geen geheugen meer?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>het is geen leesbare afbeelding: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 is meer dan de %3x%3 waarvan een afbeelding gemaakt kan worden</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>het is groter dan de limiet</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>het werd tijdens het lezen afgebroken</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>de symbolische koppelingen lopen in een kringetje</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, hotspot %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Plaatsen op naam zoeken</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Alleen &amp;lege</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 van %2 pictogrammen, %3 van %4 aanwijzers, %5 van %6 geluiden, %7 van %8 talen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>zoals gelezen</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>gevuld</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categorie %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Aanwijzers</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Geluidseffecten</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Informatieafbeeldingen</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Achtergronden</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plaatsen</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Er is geen audio-uitvoerapparaat gevonden, dus geluiden kunnen niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 kan geen geluid van %2 Hz afspelen.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Geluidseffecten</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Elk effect speelt een linker- en een rechtergeluid. Laden neemt een VAG-bestand zoals het is, of een audiobestand (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), dat tot een VAG-geluid wordt gemaakt; een stereobestand vult beide kanten van zijn effect. Een geluid laden of wissen wijzigt het thema meteen.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Optiemenu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Het linkergeluid van ‘Optiemenu’</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Grootte van het linkergeluid van ‘Optiemenu’</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Het linkergeluid van ‘Optiemenu’ afspelen</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als linkergeluid van ‘Optiemenu’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Het linkergeluid van ‘Optiemenu’ verwijderen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Het rechtergeluid van ‘Optiemenu’</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Grootte van het rechtergeluid van ‘Optiemenu’</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Het rechtergeluid van ‘Optiemenu’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als rechtergeluid van ‘Optiemenu’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Het rechtergeluid van ‘Optiemenu’ verwijderen</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>Systeem-OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Het linkergeluid van ‘Systeem-OK’</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Grootte van het linkergeluid van ‘Systeem-OK’</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Het linkergeluid van ‘Systeem-OK’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als linkergeluid van ‘Systeem-OK’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Het linkergeluid van ‘Systeem-OK’ verwijderen</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Het rechtergeluid van ‘Systeem-OK’</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Grootte van het rechtergeluid van ‘Systeem-OK’</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Het rechtergeluid van ‘Systeem-OK’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als rechtergeluid van ‘Systeem-OK’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Het rechtergeluid van ‘Systeem-OK’ verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Het linkergeluid van ‘Annuleren’</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Grootte van het linkergeluid van ‘Annuleren’</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Het linkergeluid van ‘Annuleren’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als linkergeluid van ‘Annuleren’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Het linkergeluid van ‘Annuleren’ verwijderen</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Het rechtergeluid van ‘Annuleren’</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Grootte van het rechtergeluid van ‘Annuleren’</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Het rechtergeluid van ‘Annuleren’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als rechtergeluid van ‘Annuleren’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Het rechtergeluid van ‘Annuleren’ verwijderen</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Het linkergeluid van ‘Cursor’</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Grootte van het linkergeluid van ‘Cursor’</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Het linkergeluid van ‘Cursor’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als linkergeluid van ‘Cursor’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Het linkergeluid van ‘Cursor’ verwijderen</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Het rechtergeluid van ‘Cursor’</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Grootte van het rechtergeluid van ‘Cursor’</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Het rechtergeluid van ‘Cursor’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als rechtergeluid van ‘Cursor’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Het rechtergeluid van ‘Cursor’ verwijderen</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Het linkergeluid van ‘Bevestigen’</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Grootte van het linkergeluid van ‘Bevestigen’</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Het linkergeluid van ‘Bevestigen’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als linkergeluid van ‘Bevestigen’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Het linkergeluid van ‘Bevestigen’ verwijderen</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Het rechtergeluid van ‘Bevestigen’</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Grootte van het rechtergeluid van ‘Bevestigen’</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Het rechtergeluid van ‘Bevestigen’ afspelen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Een VAG- of audiobestand laden als rechtergeluid van ‘Bevestigen’; een stereobestand vult beide kanten</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Het rechtergeluid van ‘Bevestigen’ verwijderen</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frequentie van geluiden uit audiobestanden:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>De samplefrequentie waarmee een audiobestand tot een VAG-geluid wordt gemaakt; VAG-bestanden worden genomen zoals ze zijn</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Die van het bestand, hoogstens 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Golfvorm van %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>geen geluid</translation>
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
        <translation>kan niet worden geopend om te lezen</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>de tabellen zijn te groot om in het geheugen te houden</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>is korter dan de kop van 64 bytes van een thema</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>de tekenreekstabel is afgekapt</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>de id-tabel is afgekapt</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>is geen themabestand (het begint niet met &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>kan niet worden gelezen (status %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>het thema heeft meer dan 4 GiB nodig, meer dan een themabestand kan adresseren</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>het bewaren is geannuleerd</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; moet een object zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; is geen sleutel van het manifest</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; moet een array zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; moet een tekst zijn, of een object dat de bytes als &quot;base64&quot; bevat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; bevat een nulbyte, die een tekst van een thema niet kan bevatten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; moet een geheel getal van 0 tot 4294967295 zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; moet een bestandsnaam zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; noemt &quot;%2&quot;, wat geen bestandsnaam binnen de map is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; moet zijn &quot;gim&quot;-bestand en de &quot;png_sha256&quot; van zijn afbeelding noemen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; moet %2 zijn, elk een geheel getal van %3 tot %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; reikt verder dan de grootste afbeelding (x + breedte en y + hoogte hoogstens %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; bevat &quot;picture&quot; naast &quot;hd&quot; of &quot;sd&quot;: een paar komt uit het een of het ander</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; moet een JPEG-kwaliteit van 1 tot 100 zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; is een manifestversie die dit programma niet kent (het kent 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; bevat een uitsnede of een kwaliteit zonder de &quot;picture&quot; waarvoor ze gelden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; staat er twee keer: elke sleutel mag één keer voorkomen</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-fout: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>is groter dan een thema kan bevatten (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>is groter dan een manifest mag zijn (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>kan niet als geluid worden gebruikt: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>kan niet als afbeelding worden gedecodeerd: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>kan niet als afbeelding worden gedecodeerd: %1 (de decoder zegt: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>is %1, een grootte zonder GIM-kopsjabloon (&quot;fit&quot;: [breedte, hoogte] schaalt het naar een)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>kan geen afbeelding van het thema worden: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>kan geen achtergrondpaar worden: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Thema uitproberen</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Pijltoetsen bewegen; Enter, Backspace en Tab spelen de geluiden van het thema; Page Up en Page Down wisselen de achtergrond; Escape sluit af</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>het is korter dan de kop van 48 bytes van een VAG-bestand</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>het begint niet met &quot;VAGp&quot;, dus het is geen VAG-bestand</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>de kop noemt %1 bytes aan gegevens waar er %2 volgen; %3 worden gedecodeerd</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>de samplefrequentie is 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>niet genoeg geheugen om het te decoderen</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>frame %1 heeft filter %2, dat niet bestaat; het wordt als stilte afgespeeld</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>frame %1 heeft verschuiving %2, die als verschuiving 9 wordt afgespeeld</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… en nog %1 van dit soort</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>de gegevens eindigen midden in een frame; het decoderen stopte hier</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>de gegevens eindigen zonder laatste frame (vlaggen 1 of 7); het decoderen stopte hier</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>positie %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Menuvoorbeeld</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Het menu van het thema zoals de console het toont: de plaatsen zijn de categorieën van de rij en de items van de gekozen categorie. De pijltjestoetsen verplaatsen de selectie; Enter wijzigt het pictogram van de gekozen plaats, Delete maakt hem leeg.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>gevuld: een pictogram van %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>De teksten van alle talen. Een grijze taal heeft nog geen eigen teksten: ze toont het Engels, en de eerste tekst die in haar rij wordt getypt geeft haar de rij zoals getoond. Ctrl+Enter neemt de tabel over.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Teksten van alle talen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Versie</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Themabrede teksten &amp;volgen:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Taal waarvan de themabrede teksten de teksten volgen</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Controleer de naam en de map van het bestand, of kies een ander bestand.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Kies een bestand, geen map.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Kies een themabestand (.p3t); een map die een export heeft geschreven, opent met Bestand &gt; Themamap openen.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Kies een gewoon bestand, geen koppeling, pipe of apparaat.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Laat de koppeling naar een bestand wijzen, of kies het bestand zelf.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Wacht tot het programma dat het bestand schrijft klaar is, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Controleer of u het bestand mag lezen, of kies een ander bestand.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Sluit andere programma&apos;s om geheugen vrij te maken, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopieer het bestand opnieuw van waar het vandaan kwam, of open een andere kopie ervan.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Bewaar het thema onder een andere naam (Bestand &gt; Bewaren als) om het oorspronkelijke bestand te laten zoals het is.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Bewaar het thema in een andere map of onder een andere naam (Bestand &gt; Bewaren als).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Gebruik minder of kleinere afbeeldingen en geluiden, en bewaar dan opnieuw.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Controleer of de map bestaat en of u erin mag schrijven, of kies een andere map.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Verwijder die bestanden met de hand, of exporteer naar een lege map.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Vervang of wis die afbeelding op haar plaats, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Verbeter theme.json zoals de regel zegt, en open de map dan opnieuw.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Kies de map die een export heeft geschreven, met haar theme.json, of zet het ontbrekende bestand er weer in.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Vervang het bestand door een leesbaar bestand, of verwijder de vermelding ervan uit theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Kies een PNG-, JPEG-, WebP-, TIFF- of SVG-bestand.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Bewaar het bestand opnieuw in het programma dat het maakte, of kies een ander.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Maak de afbeelding kleiner in een beeldbewerkingsprogramma, of kies een kleinere.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exporteer de tekening als PNG-afbeelding in het programma dat haar maakte, en kies die.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Schaal de afbeelding in een beeldbewerkingsprogramma zodat elke zijde %2 tot %3 pixels is, of kies een andere.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Bewaar de afbeelding met een alfakanaal (RGBA), of kies een andere.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Kies één JPEG-afbeelding van 1920x1080 (HD) en één van 640x480 (SD), of snijd een paar uit een willekeurige afbeelding met Thema &gt; Achtergrond uit afbeelding toevoegen.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Kies een WAV-, FLAC-, Ogg-, MP3- of VAG-bestand.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Kort het geluid in met een audiobewerkingsprogramma, of kies een korter geluid.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mix het geluid terug naar mono of stereo in een audiobewerkingsprogramma.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Kies een andere frequentie in het venster Geluidseffecten, of herbemonster het geluid in een audiobewerkingsprogramma.</translation>
    </message>
</context>
</TS>
