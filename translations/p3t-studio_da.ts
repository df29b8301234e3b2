<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Indlæs billede…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Ryd</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Bredde:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Højde:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Om P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Hjælp til P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>intet ikon</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>højreklik for at skifte ikonet, eller slip et billede på det</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>højreklik for at tilføje et ikon, eller slip et billede på det</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Skift ikon %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Fjern baggrund</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Vælg baggrundsbilleder (HD og SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Tilføj baggrund</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Vælg baggrundsbillede</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kunne ikke indlæse %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Kunne ikke lave baggrundsparret: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Åbn tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Det nye tema</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ikke-gemte ændringer</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 har ændringer, der ikke er gemt. Vil du gemme dem?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Kassér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Gem tema som</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Vælg eksportmappe</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Eksporten er færdig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Åbn mappe</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Rediger temaoplysninger</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Skift markør %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Der er ingen lyd at afspille</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Disse byte er ikke en VAG-lyd: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Disse byte er ikke en VAG-lyd og kan ikke afspilles</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Skift lyde</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Vælg lyd</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Indlæs lyd</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Ryd lyd</translation>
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
&lt;p&gt;En editor til spillekonsollens menutemaer, gemt som P3T-filer.&lt;/p&gt;
&lt;p&gt;Vinduet viser en forhåndsvisning på 480&amp;times;270 af konsollens korsformede menu: rækken med
ti kategorier og, under den valgte, kolonnen med dens punkter, tegnet med temaets egne
ikoner over dets baggrundsbillede.&lt;/p&gt;
&lt;p&gt;Ud over ikonerne indeholder et tema sine tekster på seksten sprog, et forfatterikon, et temaikon,
en meddelelsesskabelon, seks markører med deres aktive punkter, baggrundspar af ét HD-
(1920&amp;times;1080) og ét SD-JPEG-billede (640&amp;times;480) og fem lydeffekter med hver én venstre og
én højre VAG-lyd. Editoren åbner og gemmer P3T-filer og eksporterer alle et temas billeder og
lyde til en mappe.&lt;/p&gt;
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
        <translation>Kunne ikke indlæse IKON. Kontroller, at det har de rigtige mål og er RGBA</translation>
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
        <translation>Nogle billeder eller lyde i dette tema kunne ikke læses (beskadigede, afkortede eller for store) og blev udeladt: %1. Når temaet gemmes, udelades de.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Kunne ikke gemme temaet korrekt. Temaet kunne ikke skrives til %1. Den tidligere fil er uændret.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Kunne ikke gemme temaet korrekt. Temaet kunne ikke skrives til %1. Ingen fil blev skrevet.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Kunne ikke gemme temaet korrekt. Temaet kunne ikke skrives til %1: %2. Den tidligere fil er uændret.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Kunne ikke gemme temaet korrekt. Temaet kunne ikke skrives til %1: %2. Ingen fil blev skrevet.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke indlæse MARKØR %1. Kontroller, at målene er rigtige, og at den er RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n ramme</numerusform>
            <numerusform>%1 Hz, %n rammer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Vælg 2 JPG-filer at indlæse</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Kunne ikke læse billedfilen %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Du kan ikke vælge 2 HD-billeder</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Du kan ikke vælge 2 SD-billeder</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Kunne ikke lave en lyd af %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Ikke nok hukommelse til at indlæse VAG i temaet</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Kunne ikke læse lydfilen %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Et af billederne har forkerte mål. HD-billedet skal være 1920x1080 og SD-billedet 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke indlæse FORFATTERIKON. Kontroller, at målene er rigtige, og at det er RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke indlæse TEMAIKON. Kontroller, at målene er rigtige, og at det er RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke indlæse MEDDELELSESSKABELON. Kontroller, at målene er rigtige, og at den er RGBA</translation>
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
&lt;h2&gt;Sådan bruges P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;Forhåndsvisningen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Klik&lt;/b&gt; på en kategori i rækken for at vælge den; dens punkter vises i kolonnen nedenunder.
Hver kategori husker det punkt, der var valgt i den.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klik&lt;/b&gt; på et punkt i kolonnen for at vælge det: det rykker op lige under rækken.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Højreklik&lt;/b&gt;, eller &lt;b&gt;Ctrl+klik&lt;/b&gt;, på en kategori eller et punkt for at åbne dets ikon.
Valget ændres ikke.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Slip&lt;/b&gt; et billede på en kategori eller et punkt for at erstatte dets ikon, to JPEG-filer for et
baggrundspar, eller en temafil for at åbne den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Ikonpanelet&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Indlæs billede&amp;hellip;&lt;/b&gt; (eller et dobbeltklik på billedet) erstatter billedet med en
billedfil i ethvert format (PNG, JPEG, WebP, TIFF, SVG, ...); titlen viser dets størrelse.
&lt;b&gt;Ryd&lt;/b&gt; tømmer feltet.&lt;/li&gt;
&lt;li&gt;Et billede uden gennemsigtighed tilbydes som et uigennemsigtigt billede. Et billede i en størrelse, temaet
ikke kan rumme, eller større end konsollen viser, tilbydes skaleret (en SVG-tegning tegnes
i den størrelse), med bevaret form på gennemsigtig udfyldning. Annuller beholder det, der var; en fil,
der ikke kan læses, afvises straks, og det gamle billede bliver.&lt;/li&gt;
&lt;li&gt;Når panelet lukkes, gemmes billedet i temaet. Et tomt felt fjerner ikonet.&lt;/li&gt;
&lt;li&gt;Lukkes panelet uden at indlæse eller rydde, beholdes ikonet præcis, som det var.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Kommandoer&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Filer&lt;/b&gt;: Ny (Ctrl+N), Åbn (Ctrl+O), Åbn seneste, Gem (Ctrl+S, i temaets egen
fil), Gem som (Ctrl+Skift+S), Eksporter temaet til en mappe, som &lt;code&gt;p3t build&lt;/code&gt; laver
temaet igen ud fra (Ctrl+E), Afslut (Ctrl+Q).
Ny, Åbn og Afslut spørger først, når der er ikke-gemte ændringer (en &lt;b&gt;*&lt;/b&gt; i titlen).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rediger&lt;/b&gt;: Fortryd (Ctrl+Z) og Annuller fortryd (Ctrl+Skift+Z eller Ctrl+Y) for hver ændring; et panels ændringer er
ét trin.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vis&lt;/b&gt;: Tilpas til vinduet (Ctrl+0), 1x, 2x, 3x (Ctrl+1 til Ctrl+3), Zoom ind og ud
(Ctrl+plus, Ctrl+minus); Prøv temaet (F11) viser temaet i fuld skærm, som konsollen afspiller det
(piletasterne flytter, Enter, Tilbage og Tab eller menutasten afspiller temaets lyde, Page Up
og Page Down skifter baggrundspar, Esc afslutter); Temaets markør viser temaets pilemarkør
over forhåndsvisningen; Menulyde afspiller temaets markørlyd, når piletasterne flytter
forhåndsvisningens valg.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Temaoplysninger (tekster pr. sprog, forfatter- og temaikon, meddelelse,
markører), Lyde og baggrundsbillederne: Tilføj (vælg ét HD- og ét SD-JPEG sammen),
Tilføj fra billede (ét billede i vilkårlig størrelse, beskåret med en 16:9- og en 4:3-ramme), Fjern, Næste og
Forrige. Etiketten ved siden af forhåndsvisningen viser, hvilket par der vises, og om dets HD- eller SD-billede
vises.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hjælp&lt;/b&gt;: denne side (F1) og Om.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen baggrund</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Baggrund %1 af %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Unavngivet (eksempel)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unavngivet</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Kunne ikke indlæse temaet
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Elementtabellen i %1 er afkortet ved filposition 0x%2: elementerne efter den blev udeladt. Når temaet gemmes, udelades de.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Kunne ikke eksportere temaet til %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Temaet blev eksporteret til %1, men:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Temaet ligger i %1: dets billeder og lyde, og theme.json, som p3t build laver temaet igen ud fra.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Skift ikon…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Ryd ikon</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Ryd ikon %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Åbn temamappe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Temamappen %1 kunne ikke åbnes:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Vælg mappe at importere</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Læser filerne i %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importér mappe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (fra %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Ryd pladser</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Intet andet sprog har tekster at kopiere.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Kopiér tekster fra</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Udfyld teksterne for %1 med dem fra:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Kopiér tekster</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annullerer…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Den valgte plads har intet billede at kopiere.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Billedet i %1 er kopieret.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Udklipsholderen indeholder intet billede at indsætte: kopiér først et billede eller en billedfil.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Eksporterer temaet til %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>Eksporten blev annulleret; %1 er som før.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gendan</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Åbn &amp;originalen</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Gendan ikke-gemte ændringer</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio sluttede uden at gemme ændringerne i %1. En kopi af dem fra %2 blev gemt: gendan den, eller lad ændringerne gå.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Gendannelseskopien %1 kunne ikke læses: %2. Den bevares; åbn den med Filer &gt; Åbn for at prøve igen, eller fjern den.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 er blevet ændret af et andet program, siden den blev åbnet. Gem skriver temaet oven i de ændringer; Gem som bevarer begge.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 er blevet fjernet eller omdøbt af et andet program, siden den blev åbnet. Gem skriver temaet der igen.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Filen er ændret på disken</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Gem alligevel</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Laver en lyd af %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Gemmer temaet i %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Gemningen blev annulleret; %1 er som før.</translation>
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
&lt;h3&gt;Fyld et tema fra en mappe&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Filer &amp;gt; Importér mappe&lt;/b&gt; (Ctrl+I), eller en mappe sluppet på vinduet, fylder hver plads, hvis navn en fil i mappen bærer, uanset store og små bogstaver og filtype: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. En oversigt viser, hvad der ændres, før noget ændres. En fil med et andet navn får der et valg af plads, de mest sandsynlige først, og &lt;b&gt;Tildel i rækkefølge&lt;/b&gt; giver de valgte filer en kategoris tomme pladser; valgene gemmes ved siden af filerne i &lt;code&gt;p3t-names.json&lt;/code&gt;, så den næste import ikke spørger om noget.&lt;/li&gt;
&lt;li&gt;Et baggrundspar er &lt;code&gt;bg_hd01.jpg&lt;/code&gt; med &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; et billede i en anden størrelse, eller &lt;code&gt;bg01.jpg&lt;/code&gt; alene, beskæres midt på til begge (dobbeltklik på dets række for at ændre beskæringen). Markørfiler (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-markører) medbringer deres aktive punkt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Filer &amp;gt; Åbn temamappe&lt;/b&gt; åbner en mappe, som Eksportér eller &lt;code&gt;p3t export&lt;/code&gt; har skrevet med dens &lt;code&gt;theme.json&lt;/code&gt;, som et tema.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vis &amp;gt; Pladser&lt;/b&gt; viser hver plads med dens tilstand; et billede sluppet på en plads fylder den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Pladsernes navne&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Ikoner&lt;/b&gt;, efter kategori: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Markører&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Informationsbilleder&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Lyde&lt;/b&gt; (effektens eget navn fylder begge sider): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Baggrunde&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>ikoner i %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>markører</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>lyde</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>De valgte pladser kunne ikke gemmes i %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD og SD beskåret fra %1 ved %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>beskåret fra %1 ved %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, aktivt punkt %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Redigér tekster</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Opdatér fra mappen</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Fra mappen: %1 opdateret</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Fra mappen: %1 fjernet</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kunne ikke læses</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>den kunne ikke omsamples: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>den varer længere end de %1, en lyd må vare</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>den kunne ikke læses til ende (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>den indeholder ingen lyd</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>det er ikke en lydfil, der kan læses (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>den indeholder ingen lydkanaler</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>den har %n kanal; en lyd består af én (mono) eller to (stereo)</numerusform>
            <numerusform>den har %n kanaler; en lyd består af én (mono) eller to (stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>dens samplingfrekvens, %1 Hz, kan ikke omsamples til %2 Hz (højst %3 gange højere eller lavere)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>den varer %n sekund, længere end de %1, en lyd må vare</numerusform>
            <numerusform>den varer %n sekunder, længere end de %1, en lyd må vare</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>der er ikke nok hukommelse til at læse den</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>en samplingfrekvens på %1 Hz kan ikke bruges; vælg en fra %2 til %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>den er for lang til en lyd</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>der er ikke nok hukommelse til at kode den</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>der er ikke nok hukommelse til at skrive den</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>en samplingfrekvens på %1 Hz kan ikke skrives i en WAV-fil</translation>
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
        <translation>Beskæringsrammer</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 ved %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD-rammen er %1, SD-rammen %2; piletasterne flytter den valgte ramme.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Tilføj baggrund fra billede</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Træk en ramme for at flytte den, træk et hjørne for at ændre størrelsen; piletasterne flytter den en pixel (ti med Skift)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-ramme (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>HD-billedet, som det vil blive gemt</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-ramme (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>SD-billedet, som det vil blive gemt</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;kvalitet:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Centrer rammer</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Træk en ramme for at flytte den og dens hjørner for at ændre størrelsen. Hver ramme bliver ét billede i parret, uden fotografiets metadata.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Tilføj baggrund</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Annuller fortryd</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Hvad du kan gøre nu</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>der er ikke nok hukommelse</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kan ikke skrives: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>kan ikke skrives: %1 (%n fil)</numerusform>
            <numerusform>kan ikke skrives: %1 (%n filer)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan ikke læses: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>kan ikke læses tilbage: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kan ikke fjernes: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>er tilbage fra en tidligere eksport: den kan ikke fjernes: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>mappen kan ikke oprettes: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kan ikke afkodes: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>kan ikke kodes: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>er allerede en VAG-fil; &quot;p3t sound decode&quot; laver en WAV-fil af den</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>er en mappe, ikke en temafil</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>kan ikke åbnes til læsning: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>kan ikke afkodes: den er større end den længste lyd (%1 minutter ved %2 Hz, %3 byte)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>en GIM, som en eksport gemmer ved siden af sit billede; billedet importeres</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>mappens manifest (Filer &gt; Åbn temamappe læser det)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>eksempelbilledet tegnes, når temaet gemmes</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>navnet er ikke en plads’ navn</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>navnet er ikke en plads’ navn: mente du %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 udfylder allerede denne plads</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>effektens sider har deres egne filer</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det er ikke et billede, der kan læses</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>det kan ikke laves om til en GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>et symbolsk link, som en import ikke følger</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>ikke en almindelig fil (et rør, en sokkel eller en enhed)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>de pladser, der er valgt til denne mappes filer</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>dets par har sine egne filer</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>det er ikke en markørfil, der kan læses</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kunne ikke indlæse %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Billede uden gennemsigtighed</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Ingen del af dette billede er gennemsigtig, så det dækker alt bag sig. Bruge det, som det er?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Billedfelt</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: tom</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: et billede på %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>det indsatte billede</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Dobbeltklik for at indlæse et billede</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Billedet gemmes, når du lukker dette panel. Et tomt felt fjerner ikonet.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Indlæs billede…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>R&amp;yd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Vælg ikonbillede</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Forrige plads</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Gem ikonet og gå til pladsen før i menuen (Alt+Venstre)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>&amp;Næste plads</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Gem ikonet og gå til næste plads i menuen (Alt+Højre)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importér mappe</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Plads eller fil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Uigennemsigtige billeder</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Skalér til at passe</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Pladser at udfylde (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Filer uden plads (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Filer, der ikke kan læses (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Pladser, der forbliver tomme (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Billeder uden gennemsigtighed (%1): tag dem som &amp;uigennemsigtige billeder</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Billeder, der ikke passer til deres plads (%1): tag dem &amp;skaleret til at passe</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Fra %1: %n plads at udfylde. Intet ændres før OK.</numerusform>
            <numerusform>Fra %1: %n pladser at udfylde. Intet ændres før OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Sprunget over, ikke almindelige filer (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Tomme pladser i:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Kategori, der skal fyldes i rækkefølge</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Tildel i &amp;rækkefølge</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Giver de valgte filer, i navnerækkefølge, kategoriens tomme pladser</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Beskåret midt på; dobbeltklik for at ændre beskæringen</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Filer, der skal tildeles (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Plads til %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(ingen plads)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n tom)</numerusform>
            <numerusform>%1 (%n tomme)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Temaoplysninger</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Sprog:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Teksterne nedenfor er dette sprogs</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Sprogets tekster</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Forfatter:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version:</translation>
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
        <translation>&amp;Kommentar:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Forfatterikon</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Temaikon</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Markører</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hånd</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Greb</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Teksterne ændres, mens du skriver. Når du lukker panelet, tager temaet sine egne
tekster fra det viste sprog og gemmer billederne og markørerne. Et tomt felt
fjerner sit billede; højreklik på et felt for at indlæse eller rydde det.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Vælg markørbillede</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Vælg billede til forfatterikonet</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Vælg billede til temaikonet</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Vælg meddelelsesbillede</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Dobbeltklik for at indlæse et billede; højreklik for en menu til at indlæse eller rydde det</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Klik for at sætte det aktive punkt; dobbeltklik for at indlæse et billede; højreklik for en menu til at indlæse eller rydde det</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Kopiér &amp;tekster fra…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Udfyld dette sprogs tekster med et andet sprogs (sprog med fed skrift har tekster)</translation>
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
        <translation>Klik for at vælge; højreklik eller Ctrl+klik for at skifte et ikon; slip et billede på en plads, to JPEG-billeder til en baggrund, eller en temafil</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Sprog:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åbn &amp;seneste</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Start et tomt tema</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Åbn…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Åbn en P3T-temafil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Gem temaet i dets fil</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Gem s&amp;om…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Gem temaet som en ny P3T-fil</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Vis forhåndsvisningen et trin større</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Vis forhåndsvisningen et trin mindre</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Tilpas til vinduet</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Vis forhåndsvisningen så stor, som vinduet tillader, i hele trin</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Én skærmpixel pr. pixel i menuen</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>To skærmpixels pr. pixel i menuen</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Tre skærmpixels pr. pixel i menuen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksporter…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Eksporter alle temaets billeder og lyde til en mappe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Afslut P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Tema&amp;oplysninger…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Tekster, forfatter- og temaikon, meddelelse og markører</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Lyde…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>De fem lydeffekter</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Tilføj baggrund…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Tilføj et par af ét HD- og ét SD-JPEG-billede</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Tilføj baggrund fra &amp;billede…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Skær et HD- og et SD-billede ud af ét billede i vilkårlig størrelse og format</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Fjern baggrund</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Fjern det viste baggrundspar</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>&amp;Næste baggrund</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Vis næste baggrundsbillede</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Forr&amp;ige baggrund</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Vis forrige baggrundsbillede</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Hjælp til P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Sådan bruges editoren</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Om P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Om denne editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Ingen seneste filer</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Fjern &amp;manglende filer</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Ryd listen</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (tilpasset)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Prøv temaet</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Vis temaet i fuld skærm, som konsollen afspiller det; tasterne styrer menuen, Esc afslutter</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Temaets &amp;markør</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Vis temaets pilemarkør som musemarkør over forhåndsvisningen</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Menu&amp;lyde</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Afspil temaets menulyde, når tasterne bevæger sig gennem forhåndsvisningen</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen baggrund</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Hvilket baggrundspar der vises, og om dets HD- eller SD-billede</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>Pl&amp;adser</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Alle temaets pladser på én gang, ved siden af forhåndsvisningen</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Plads&amp;navne</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Tomme pladser i forhåndsvisningen viser deres navne</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importér mappe…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Udfyld temaets pladser med filerne i en mappe, der bærer deres navne</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Åbn tema&amp;mappe…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Åbn en mappe, som en eksport skrev, med dens theme.json, som et tema</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Pladser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Luk temaet og start et tomt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Kopiér billedet i den valgte plads</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Sæt det kopierede billede i den valgte plads</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Genindlæs</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Behold mine</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 blev fjernet eller omdøbt af et andet program. Behold dit tema og gem det igen, eller gem det et andet sted med Gem som.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 blev ændret af et andet program. Genindlæs den for at se ændringerne (dine egne forkastes), eller behold dine.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>O&amp;vervåg mappe</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Hold den importerede eller åbnede mappe forbundet: en fil, der ændres der, opdaterer sin plads</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>Te&amp;kster…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Alle sprogs tekster i én tabel</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Åbn et tema (Ctrl+O), fyld det fra en mappe med filer navngivet efter pladserne (Ctrl+I; F1 viser navnene), eller højreklik på en plads i menuen for at tilføje et ikon</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Lydudgangen kunne ikke starte lyden.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Lydene er slået fra: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Lyde</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1-filer (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>et ikon</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>et forfatterikon</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>et temaikon</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>en meddelelsesskabelon</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>en markør</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>et billede</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Tegningens størrelse</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette billede er en tegning (SVG), som kan tegnes i enhver størrelse. Tegne den i denne størrelse, med bevaret form, og fylde resten med gennemsigtigt område?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Billedets størrelse</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette billede er %1 pixels, men hver side af et billede i et tema skal være %2 til %3 pixels. Skalere det til denne størrelse, med bevaret form, og fylde resten med gennemsigtigt område?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette billede er %1 pixels, større end %2 viser (%3). Skalere det til denne størrelse, med bevaret form, og fylde resten med gennemsigtigt område?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>det er en tegning større end %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>det er en tegning med mere end %1 elementer</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>at tegne den ville kræve mere end %1 MiB hukommelse</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det er ikke et billede, der kan læses</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>der er intet billede</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>størrelsen, %1, har ingen GIM-header: hver side skal være %2 til %3 pixels</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>det har ingen alfakanal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>den er større end %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>den kan ikke tegnes i %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>der er ikke nok hukommelse til at tegne den i %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>den kan ikke pakkes ud</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>det er en tegning, der er større end %1 MiB udpakket</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>dens komprimerede data er beskadigede</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>den indeholder en tegning inde i tegningen, som ikke tegnes</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>den henviser til »%1« uden for tegningen; kun billeder, der ligger i selve filen (data:), tegnes</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>dens typografi importerer en anden fil (@import), som ikke tegnes</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>den erklærer en entitet uden for tegningen (»%1«), som ikke læses</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>den bruger entiteten »%1«, som ikke er defineret i tegningen</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>dens elementer er indlejret dybere end 1024 niveauer</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>det er ikke en tegning, der kan læses: %1 (linje %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>temaets GIM-billede til den er beskadiget</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1-udsnittet %2 ligger ikke inden for billedet (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG-kvaliteten %1 er ikke fra 1 til 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG-billederne kunne ikke laves (for lidt hukommelse?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>det er ikke et billede, der kan læses: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den er tom</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 er mere end de %3x%3, et billede kan laves af</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>det er et symbolsk link</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>den er større end grænsen</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>den blev afbrudt, mens den blev læst</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>dens symbolske links går i ring</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, aktivt punkt %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Søg pladser efter navn</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Kun &amp;tomme</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plads</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 af %2 ikoner, %3 af %4 markører, %5 af %6 lyde, %7 af %8 sprog</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>som indlæst</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>udfyldt</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategori %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Markører</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Lydeffekter</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Informationsbilleder</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Baggrunde</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Pladser</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Der blev ikke fundet nogen lydudgang, så lyde kan ikke afspilles.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 kan ikke afspille en lyd på %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Lydeffekter</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Hver effekt afspiller en venstre og en højre lyd. Indlæs tager en VAG-fil, som den er, eller en lydfil (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), som laves om til en VAG-lyd; en stereofil fylder begge sider af sin effekt. Indlæsning eller rydning af en lyd ændrer temaet med det samme.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Indstillingsmenu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Den venstre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Størrelse på den venstre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Afspil den venstre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Indlæs…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den venstre lyd for »Indstillingsmenu«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Fjern den venstre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Den højre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Størrelse på den højre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Afspil den højre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den højre lyd for »Indstillingsmenu«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Fjern den højre lyd for »Indstillingsmenu«</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>System-OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Den venstre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Størrelse på den venstre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Afspil den venstre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den venstre lyd for »System-OK«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Fjern den venstre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Den højre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Størrelse på den højre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Afspil den højre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den højre lyd for »System-OK«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Fjern den højre lyd for »System-OK«</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Den venstre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Størrelse på den venstre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Afspil den venstre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den venstre lyd for »Annuller«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Fjern den venstre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Den højre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Størrelse på den højre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Afspil den højre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den højre lyd for »Annuller«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Fjern den højre lyd for »Annuller«</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Den venstre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Størrelse på den venstre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Afspil den venstre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den venstre lyd for »Markør«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Fjern den venstre lyd for »Markør«</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Den højre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Størrelse på den højre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Afspil den højre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den højre lyd for »Markør«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Fjern den højre lyd for »Markør«</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Den venstre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Størrelse på den venstre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Afspil den venstre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den venstre lyd for »Bekræft«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Fjern den venstre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Den højre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Størrelse på den højre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Afspil den højre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Indlæs en VAG- eller lydfil som den højre lyd for »Bekræft«; en stereofil fylder begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Fjern den højre lyd for »Bekræft«</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frekvens for lyde lavet af lydfiler:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Den samplingfrekvens, hvormed en lydfil laves om til en VAG-lyd; VAG-filer tages, som de er</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Filens egen, højst 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Bølgeform for %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>ingen lyd</translation>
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
        <translation>kan ikke åbnes til læsning</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>dens tabeller er for store til at holdes i hukommelsen</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>er kortere end et temas 64-byte-hoved</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>dens strengtabel er afkortet</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>dens id-tabel er afkortet</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>er ikke en temafil (den begynder ikke med &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>kan ikke læses (status %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>temaet kræver mere end 4 GiB, mere end en temafil kan adressere</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>gemningen blev annulleret</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; skal være et objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; er ikke en nøgle i manifestet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; skal være et array</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; skal være en tekst eller et objekt, der holder dens byte som &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; indeholder en nulbyte, som en tekst i et tema ikke kan indeholde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; skal være et helt tal fra 0 til 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; skal være et filnavn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nævner &quot;%2&quot;, som ikke er et filnavn inde i mappen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; skal nævne sin &quot;gim&quot;-fil og sit billedes &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; skal være %2, hver et helt tal fra %3 til %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; rækker ud over det største billede (x + bredde og y + højde højst %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; indeholder &quot;picture&quot; ved siden af &quot;hd&quot; eller &quot;sd&quot;: et par kommer fra det ene eller det andet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; skal være en JPEG-kvalitet fra 1 til 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; er en manifestversion, som dette program ikke kender (det kender 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; indeholder et udsnit eller en kvalitet uden det &quot;picture&quot;, de gælder for</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; er angivet to gange: hver nøgle må kun forekomme én gang</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-fejl: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>er større, end et tema kan rumme (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>er større, end et manifest må være (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>kan ikke bruges som lyd: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>kan ikke afkodes som billede: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>kan ikke afkodes som billede: %1 (afkoderen siger: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>er %1, en størrelse uden GIM-hovedskabelon (&quot;fit&quot;: [bredde, højde] skalerer den til en)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>kan ikke gøres til et billede i temaet: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>kan ikke gøres til et baggrundspar: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Prøv temaet</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Piletasterne flytter; Enter, Tilbage og Tab afspiller temaets lyde; Page Up og Page Down skifter baggrund; Esc afslutter</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>den er kortere end en VAG-fils hoved på 48 byte</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>den begynder ikke med &quot;VAGp&quot;, så den er ingen VAG-fil</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>hovedet angiver %1 byte data, hvor %2 følger; %3 afkodes</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>samplingfrekvensen er 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>der er ikke nok hukommelse til at afkode den</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>ramme %1 har filter %2, som ikke findes; den afspilles som stilhed</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>ramme %1 har skift %2, som afspilles som skift 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… og %1 mere af samme slags</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>dataene slutter inde i en ramme; afkodningen stoppede her</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>dataene slutter uden en sidste ramme (flag 1 eller 7); afkodningen stoppede her</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>position %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Menuforhåndsvisning</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Temaets menu, som konsollen viser den: dens pladser er rækkens kategorier og punkterne i den valgte. Piletasterne flytter markeringen; Enter skifter ikonet for den valgte plads, Delete rydder det.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>udfyldt: et ikon på %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Tekster</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Alle sprogs tekster. Et gråt sprog har endnu ingen egne: det viser engelsk, og den første tekst, der skrives i dets række, giver det rækken, som den vises. Ctrl+Enter tager tabellen.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Alle sprogs tekster</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Forfatter</translation>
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
        <translation>Temaets egne tekster &amp;følger:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Sproget, hvis tekster temaets egne tekster følger</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Kontrollér filens navn og mappe, eller vælg en anden fil.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Vælg en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Vælg en temafil (.p3t); en mappe, som en eksport har skrevet, åbnes med Filer &gt; Åbn temamappe.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Vælg en almindelig fil, ikke et link, en pipe eller en enhed.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Lad linket pege på en fil, eller vælg selve filen.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Vent, til programmet, der skriver filen, er færdigt, og prøv så igen.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Kontrollér, at du må læse filen, eller vælg en anden fil.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Luk andre programmer for at frigøre hukommelse, og prøv så igen.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopiér filen igen fra det sted, den kom fra, eller åbn en anden kopi af den.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Gem temaet under et andet navn (Filer &gt; Gem som) for at bevare den oprindelige fil, som den er.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Gem temaet i en anden mappe eller under et andet navn (Filer &gt; Gem som).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Brug færre eller mindre billeder og lyde, og gem så igen.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Kontrollér, at mappen findes, og at du må skrive i den, eller vælg en anden mappe.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Fjern disse filer manuelt, eller eksportér til en tom mappe.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Erstat eller ryd det billede på dets plads, og prøv så igen.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Ret theme.json, som linjen siger, og åbn så mappen igen.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Vælg den mappe, som en eksport har skrevet, med dens theme.json, eller læg den manglende fil tilbage i den.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Erstat filen med en, der kan læses, eller fjern dens post fra theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Vælg en PNG-, JPEG-, WebP-, TIFF- eller SVG-fil.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Gem filen igen i det program, der lavede den, eller vælg en anden.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Gør billedet mindre i et billedprogram, eller vælg et mindre.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Eksportér tegningen som et PNG-billede i det program, der lavede den, og vælg det.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Skalér billedet i et billedprogram, så hver side er fra %2 til %3 pixels, eller vælg et andet.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Gem billedet med en alfakanal (RGBA), eller vælg et andet.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Vælg ét JPEG-billede på 1920x1080 (HD) og ét på 640x480 (SD), eller klip et par ud af et vilkårligt billede med Tema &gt; Tilføj baggrund fra billede.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Vælg en WAV-, FLAC-, Ogg-, MP3- eller VAG-fil.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Afkort lyden i et lydprogram, eller vælg en kortere.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mix lyden ned til mono eller stereo i et lydprogram.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Vælg en anden frekvens i panelet Lydeffekter, eller resampl lyden i et lydprogram.</translation>
    </message>
</context>
</TS>
