<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Last inn bilde…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Tøm</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> piksler</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Bredde:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Høyde:</translation>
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
        <translation>Hjelp for P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>ingen ikon</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>høyreklikk for å bytte ikonet, eller slipp et bilde på det</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>høyreklikk for å legge til et ikon, eller slipp et bilde på det</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Bytt ikon %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Fjern bakgrunn</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Velg bakgrunnsbilder (HD og SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Legg til bakgrunn</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Velg bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kunne ikke laste inn %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Kunne ikke lage bakgrunnsparet: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Åpne tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Det nye temaet</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ulagrede endringer</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 har endringer som ikke er lagret. Vil du lagre dem?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Forkast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Lagre tema som</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Velg eksportmappe</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Eksporten er ferdig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Åpne mappe</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Rediger temainformasjon</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Bytt peker %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Det er ingen lyd å spille av</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Disse bytene er ikke en VAG-lyd: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Disse bytene er ikke en VAG-lyd og kan ikke spilles av</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Endre lyder</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Velg lyd</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Last inn lyd</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Tøm lyd</translation>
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
&lt;p&gt;Et redigeringsprogram for spillkonsollens menytemaer, lagret som P3T-filer.&lt;/p&gt;
&lt;p&gt;Vinduet viser en forhåndsvisning på 480&amp;times;270 av konsollens korsformede meny: raden med
ti kategorier og, under den valgte, kolonnen med elementene dens, tegnet med temaets egne
ikoner over bakgrunnsbildet.&lt;/p&gt;
&lt;p&gt;I tillegg til ikonene har et tema tekstene sine på seksten språk, et forfatterikon, et temaikon,
en varselmal, seks pekere med sine aktive punkter, bakgrunnspar av ett HD-
(1920&amp;times;1080) og ett SD-JPEG-bilde (640&amp;times;480), og fem lydeffekter med hver sin venstre og
høyre VAG-lyd. Programmet åpner og lagrer P3T-filer og eksporterer alle bildene og
lydene i et tema til en mappe.&lt;/p&gt;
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
        <translation>Kunne ikke laste inn IKON. Kontroller at det har riktige mål og er RGBA</translation>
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
        <translation>Noen bilder eller lyder i dette temaet kunne ikke leses (skadet, avkortet eller for store) og ble utelatt: %1. Når temaet lagres, blir de utelatt.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Kunne ikke lagre temaet riktig. Temaet kunne ikke skrives til %1. Den tidligere filen er uendret.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Kunne ikke lagre temaet riktig. Temaet kunne ikke skrives til %1. Ingen fil ble skrevet.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Kunne ikke lagre temaet riktig. Temaet kunne ikke skrives til %1: %2. Den tidligere filen er uendret.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Kunne ikke lagre temaet riktig. Temaet kunne ikke skrives til %1: %2. Ingen fil ble skrevet.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke laste inn PEKER %1. Kontroller at målene er riktige og at den er RGBA</translation>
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
        <translation>Velg 2 JPG-filer som skal lastes inn</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Kunne ikke lese bildefilen %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Du kan ikke velge 2 HD-bilder</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Du kan ikke velge 2 SD-bilder</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Kunne ikke lage en lyd av %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Ikke nok minne til å laste inn VAG i temaet</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Kunne ikke lese lydfilen %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Ett av bildene har feil mål. HD-bildet må være 1920x1080 og SD-bildet 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke laste inn FORFATTERIKON. Kontroller at målene er riktige og at det er RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke laste inn TEMAIKON. Kontroller at målene er riktige og at det er RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Kunne ikke laste inn VARSELMAL. Kontroller at målene er riktige og at den er RGBA</translation>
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
&lt;h2&gt;Slik bruker du P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;Forhåndsvisningen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Klikk&lt;/b&gt; på en kategori i raden for å velge den; elementene dens vises i kolonnen under.
Hver kategori husker elementet som var valgt i den.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klikk&lt;/b&gt; på et element i kolonnen for å velge det: det flytter seg til rett under raden.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Høyreklikk&lt;/b&gt;, eller &lt;b&gt;Ctrl+klikk&lt;/b&gt;, på en kategori eller et element for å åpne ikonet.
Valget endres ikke.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Slipp&lt;/b&gt; et bilde på en kategori eller et element for å erstatte ikonet, to JPEG-filer for et
bakgrunnspar, eller en temafil for å åpne den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Ikonpanelet&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Last inn bilde&amp;hellip;&lt;/b&gt; (eller et dobbeltklikk på bildet) erstatter bildet med en
bildefil i et hvilket som helst format (PNG, JPEG, WebP, TIFF, SVG, ...); tittelen viser størrelsen.
&lt;b&gt;Tøm&lt;/b&gt; tømmer feltet.&lt;/li&gt;
&lt;li&gt;Et bilde uten gjennomsiktighet tilbys som et ugjennomsiktig bilde. Et bilde i en størrelse temaet
ikke kan romme, eller større enn konsollen viser, tilbys skalert (en SVG-tegning tegnes
i den størrelsen), med bevart form på gjennomsiktig utfylling. Avbryt beholder det som var; en fil
som ikke kan leses, avvises straks, og det gamle bildet blir værende.&lt;/li&gt;
&lt;li&gt;Når panelet lukkes, lagres bildet i temaet. Et tomt felt fjerner ikonet.&lt;/li&gt;
&lt;li&gt;Lukkes panelet uten at noe lastes inn eller tømmes, beholdes ikonet nøyaktig som det var.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Kommandoer&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fil&lt;/b&gt;: Ny (Ctrl+N), Åpne (Ctrl+O), Åpne nylige, Lagre (Ctrl+S, i temaets egen
fil), Lagre som (Ctrl+Shift+S), Eksporter temaet til en mappe som &lt;code&gt;p3t build&lt;/code&gt; lager
temaet på nytt fra (Ctrl+E), Avslutt (Ctrl+Q).
Ny, Åpne og Avslutt spør først når det finnes ulagrede endringer (en &lt;b&gt;*&lt;/b&gt; i tittelen).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rediger&lt;/b&gt;: Angre (Ctrl+Z) og Gjør om (Ctrl+Shift+Z eller Ctrl+Y) for hver endring; endringene i et panel er
ett trinn.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vis&lt;/b&gt;: Tilpass til vinduet (Ctrl+0), 1x, 2x, 3x (Ctrl+1 til Ctrl+3), Zoom inn og ut
(Ctrl+pluss, Ctrl+minus); Prøv temaet (F11) viser temaet i fullskjerm slik konsollen spiller det
(piltastene flytter, Enter, Tilbake og Tab eller menytasten spiller temaets lyder, Page Up
og Page Down bytter bakgrunnspar, Esc avslutter); Temaets peker viser temaets pilpeker
over forhåndsvisningen; Menylyder spiller temaets markørlyd når piltastene flytter
valget i forhåndsvisningen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Temainformasjon (tekster per språk, forfatter- og temaikon, varsel,
pekere), Lyder og bakgrunnsbildene: Legg til (velg ett HD- og ett SD-JPEG sammen),
Legg til fra bilde (ett bilde i vilkårlig størrelse, beskåret med en 16:9- og en 4:3-ramme), Fjern, Neste og
Forrige. Etiketten ved siden av forhåndsvisningen viser hvilket par som vises, og om HD- eller SD-bildet
vises.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hjelp&lt;/b&gt;: denne siden (F1) og Om.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrunn</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Bakgrunn %1 av %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Uten navn (eksempel)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Kunne ikke laste inn temaet
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Elementtabellen i %1 er avkortet ved filposisjon 0x%2: elementene etter den ble utelatt. Når temaet lagres, blir de utelatt.</translation>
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
        <translation>Temaet ble eksportert til %1, men:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Temaet ligger i %1: bildene og lydene, og theme.json, som p3t build lager temaet på nytt fra.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Bytt ikon…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Tøm ikon</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Tøm ikon %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Åpne temamappe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Temamappen %1 kunne ikke åpnes:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Velg mappe som skal importeres</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Leser filene i %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer mappe</translation>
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
        <translation>Tøm plasser</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Ingen andre språk har tekster å kopiere.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Kopier tekster fra</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Fyll tekstene for %1 med dem fra:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Kopier tekster</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Avbryter…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Den valgte plassen har ikke noe bilde å kopiere.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Bildet i %1 er kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Utklippstavlen inneholder ikke noe bilde å lime inn: kopier først et bilde eller en bildefil.</translation>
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
        <translation>Eksporten ble avbrutt; %1 er som før.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gjenopprett</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Åpne &amp;originalen</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Gjenopprett ulagrede endringer</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio ble avsluttet uten å lagre endringene i %1. En kopi av dem fra %2 ble tatt vare på: gjenopprett den, eller forkast endringene.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Gjenopprettingskopien %1 kunne ikke leses: %2. Den beholdes; åpne den med Fil &gt; Åpne for å prøve igjen, eller fjern den.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 er endret av et annet program siden den ble åpnet. Lagre skriver temaet over de endringene; Lagre som beholder begge.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 er fjernet eller gitt nytt navn av et annet program siden den ble åpnet. Lagre skriver temaet dit igjen.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Filen er endret på disken</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Lagre likevel</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Lager en lyd av %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Lagrer temaet i %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Lagringen ble avbrutt; %1 er som før.</translation>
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
&lt;h3&gt;Fyll et tema fra en mappe&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fil &amp;gt; Importer mappe&lt;/b&gt; (Ctrl+I), eller en mappe sluppet på vinduet, fyller hver plass som en fil i mappen har navnet til, uansett store og små bokstaver og filtype: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. En oversikt viser hva som endres før noe endres. En fil med et annet navn får der et valg av plass, de mest sannsynlige først, og &lt;b&gt;Tildel i rekkefølge&lt;/b&gt; gir de valgte filene de tomme plassene i en kategori; valgene lagres ved siden av filene i &lt;code&gt;p3t-names.json&lt;/code&gt;, så neste import ikke spør om noe.&lt;/li&gt;
&lt;li&gt;Et bakgrunnspar er &lt;code&gt;bg_hd01.jpg&lt;/code&gt; med &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; et bilde i en annen størrelse, eller &lt;code&gt;bg01.jpg&lt;/code&gt; alene, beskjæres i midten til begge (dobbeltklikk på raden for å endre beskjæringen). Pekerfiler (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-pekere) tar med seg det aktive punktet sitt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fil &amp;gt; Åpne temamappe&lt;/b&gt; åpner en mappe som Eksporter eller &lt;code&gt;p3t export&lt;/code&gt; har skrevet med sin &lt;code&gt;theme.json&lt;/code&gt;, som et tema.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vis &amp;gt; Plasser&lt;/b&gt; viser hver plass med tilstanden sin; et bilde sluppet på en plass fyller den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Navnene på plassene&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Ikoner&lt;/b&gt;, etter kategori: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Pekere&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Informasjonsbilder&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Lyder&lt;/b&gt; (effektens eget navn fyller begge sider): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Bakgrunner&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>ikoner i %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>pekere</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>lyder</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>De valgte plassene kunne ikke lagres i %1</translation>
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
        <translation>Rediger tekster</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Oppdater fra mappen</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Fra mappen: %1 oppdatert</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Fra mappen: %1 fjernet</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kunne ikke leses</translation>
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
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>den kunne ikke samples om: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>den varer lenger enn de %1 en lyd kan vare</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>den kunne ikke leses til slutten (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>den inneholder ingen lyd</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>det er ikke en lydfil som kan leses (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>den inneholder ingen lydkanaler</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>den har %n kanal; en lyd består av én (mono) eller to (stereo)</numerusform>
            <numerusform>den har %n kanaler; en lyd består av én (mono) eller to (stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>samplingsfrekvensen, %1 Hz, kan ikke samples om til %2 Hz (høyst %3 ganger høyere eller lavere)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>den varer %n sekund, lenger enn de %1 en lyd kan vare</numerusform>
            <numerusform>den varer %n sekunder, lenger enn de %1 en lyd kan vare</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>det er ikke nok minne til å lese den</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>en samplingsfrekvens på %1 Hz kan ikke brukes; velg en fra %2 til %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>den er for lang for en lyd</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>det er ikke nok minne til å kode den</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>det er ikke nok minne til å skrive den</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>en samplingsfrekvens på %1 Hz kan ikke skrives i en WAV-fil</translation>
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
        <translation>Beskjæringsrammer</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 ved %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD-rammen er %1, SD-rammen %2; piltastene flytter den valgte rammen.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Legg til bakgrunn fra bilde</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Dra en ramme for å flytte den, dra et hjørne for å endre størrelsen; piltastene flytter den én piksel (ti med Shift)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-ramme (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>HD-bildet slik det vil bli lagret</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-ramme (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>SD-bildet slik det vil bli lagret</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;kvalitet:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>Sen&amp;trer rammer</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Dra en ramme for å flytte den og hjørnene for å endre størrelsen. Hver ramme blir ett bilde i paret, uten fotografiets metadata.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Legg til bakgrunn</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Hva du kan gjøre nå</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>det er ikke nok minne</translation>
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
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>kan ikke leses tilbake: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kan ikke fjernes: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>er igjen fra en tidligere eksport: den kan ikke fjernes: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>mappen kan ikke opprettes: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kan ikke dekodes: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>kan ikke kodes: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>er allerede en VAG-fil; &quot;p3t sound decode&quot; lager en WAV-fil av den</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>er en mappe, ikke en temafil</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>kan ikke åpnes for lesing: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>kan ikke dekodes: den er større enn den lengste lyden (%1 minutter ved %2 Hz, %3 byte)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>en GIM som en eksport lagrer ved siden av bildet sitt; bildet importeres</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>mappens manifest (Fil &gt; Åpne temamappe leser det)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>forhåndsbildet tegnes når temaet lagres</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>navnet er ikke navnet på noen plass</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>navnet er ikke navnet på noen plass: mente du %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 fyller allerede denne plassen</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>effektens sider har egne filer</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det er ikke et bilde som kan leses</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>det kan ikke gjøres om til en GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>en symbolsk lenke, som en import ikke følger</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>ikke en vanlig fil (et rør, en sokkel eller en enhet)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>plassene som er valgt for filene i denne mappen</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>paret har egne filer</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>det er ikke en pekerfil som kan leses</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kunne ikke laste inn %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Velg bilde</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Bilde uten gjennomsiktighet</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Ingen del av dette bildet er gjennomsiktig, så det dekker alt bak seg. Bruke det som det er?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Bildefelt</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: tom</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: et bilde på %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>det innlimte bildet</translation>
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
        <translation>Dobbeltklikk for å laste inn et bilde</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Bildet lagres når du lukker dette panelet. Et tomt felt fjerner ikonet.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Last inn bilde…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>T&amp;øm</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Luk&amp;k</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Velg ikonbilde</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Forrige plass</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Lagre ikonet og gå til plassen før i menyen (Alt+Venstre)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>&amp;Neste plass</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Lagre ikonet og gå til neste plass i menyen (Alt+Høyre)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importer mappe</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Plass eller fil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nå</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Ugjennomsiktige bilder</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Skaler til å passe</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Plasser å fylle (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Filer uten plass (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Filer som ikke kan leses (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Plasser som forblir tomme (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Bilder uten gjennomsiktighet (%1): ta dem som &amp;ugjennomsiktige bilder</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Bilder som ikke passer plassen sin (%1): ta dem &amp;skalert til å passe</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Fra %1: %n plass å fylle. Ingenting endres før OK.</numerusform>
            <numerusform>Fra %1: %n plasser å fylle. Ingenting endres før OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Hoppet over, ikke vanlige filer (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Tomme plasser i:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Kategori som skal fylles i rekkefølge</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Tildel i &amp;rekkefølge</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Gir de valgte filene, i navnerekkefølge, kategoriens tomme plasser</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Beskåret i midten; dobbeltklikk for å endre beskjæringen</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Filer som skal tildeles (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Plass for %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(ingen plass)</translation>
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
        <translation>Temainformasjon</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Tekstene nedenfor er dette språkets</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Språkets tekster</translation>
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
        <translation>&amp;Versjon:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>S&amp;janger:</translation>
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
        <translation>Bilder</translation>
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
        <translation>Varsel</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pekere</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klikk</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hånd</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Grep</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Tekstene endres mens du skriver. Når du lukker panelet, tar temaet sine egne
tekster fra språket som vises, og lagrer bildene og pekerne. Et tomt felt
fjerner bildet sitt; høyreklikk på et felt for å laste det inn eller tømme det.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Velg pekerbilde</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Velg bilde til forfatterikonet</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Velg bilde til temaikonet</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Velg varselbilde</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Dobbeltklikk for å laste inn et bilde; høyreklikk for en meny for å laste det inn eller tømme det</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Klikk for å sette det aktive punktet; dobbeltklikk for å laste inn et bilde; høyreklikk for en meny for å laste det inn eller tømme det</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Kopier &amp;tekster fra…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Fyll tekstene for dette språket med et annet språks (språk i fet skrift har tekster)</translation>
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
        <translation>Klikk for å velge; høyreklikk eller Ctrl+klikk for å bytte et ikon; slipp et bilde på en plass, to JPEG-bilder for en bakgrunn, eller en temafil</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åpne n&amp;ylige</translation>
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
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Begynn et tomt tema</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Åpne…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Åpne en P3T-temafil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Lagre temaet i filen sin</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Lagre s&amp;om…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Lagre temaet som en ny P3T-fil</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Vis forhåndsvisningen ett trinn større</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Vis forhåndsvisningen ett trinn mindre</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Tilpass til vinduet</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Vis forhåndsvisningen så stor som vinduet tillater, i hele trinn</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Én skjermpiksel per piksel i menyen</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>To skjermpiksler per piksel i menyen</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Tre skjermpiksler per piksel i menyen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksporter…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Eksporter alle temaets bilder og lyder til en mappe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Avslutt P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Tema&amp;informasjon…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Tekster, forfatter- og temaikon, varsel og pekere</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Lyder…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>De fem lydeffektene</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>Le&amp;gg til bakgrunn…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Legg til et par med ett HD- og ett SD-JPEG-bilde</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Legg til bakgrunn fra &amp;bilde…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Skjær ut et HD- og et SD-bilde fra ett bilde i vilkårlig størrelse og format</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Fjern bakgrunn</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Fjern bakgrunnsparet som vises</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>&amp;Neste bakgrunn</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Vis neste bakgrunnsbilde</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>F&amp;orrige bakgrunn</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Vis forrige bakgrunnsbilde</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Hjelp for P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Slik bruker du redigeringsprogrammet</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Om P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Om dette redigeringsprogrammet</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Ingen nylige filer</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Fjern &amp;manglende filer</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Tøm listen</translation>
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
        <translation>Vis temaet i fullskjerm slik konsollen spiller det; tastene styrer menyen, Esc avslutter</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Temaets pe&amp;ker</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Vis temaets pilpeker som musepeker over forhåndsvisningen</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Meny&amp;lyder</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Spill av temaets menylyder når tastene beveger seg gjennom forhåndsvisningen</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrunn</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Hvilket bakgrunnspar som vises, og om HD- eller SD-bildet</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>Pl&amp;asser</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Alle temaets plasser på en gang, ved siden av forhåndsvisningen</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Plass&amp;navn</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Tomme plasser i forhåndsvisningen viser navnene sine</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importer mappe…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Fyll temaets plasser med filene i en mappe som bærer navnene deres</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Åpne tema&amp;mappe…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Åpne en mappe som en eksport skrev, med theme.json, som et tema</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plasser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Lukk temaet og start et tomt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Kopier bildet i den valgte plassen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Sett det kopierte bildet inn i den valgte plassen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Last inn på nytt</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Behold min</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 ble fjernet eller gitt nytt navn av et annet program. Behold temaet og lagre det igjen, eller lagre det et annet sted med Lagre som.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 ble endret av et annet program. Last den inn på nytt for å se endringene (dine egne forkastes), eller behold dine.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>O&amp;vervåk mappe</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Hold den importerte eller åpnede mappen koblet: en fil som endres der, oppdaterer plassen sin</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Tekster…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Tekstene for alle språk i én tabell</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Åpne et tema (Ctrl+O), fyll det fra en mappe med filer oppkalt etter plassene (Ctrl+I; F1 viser navnene), eller høyreklikk på en plass i menyen for å legge til et ikon</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Lydutgangen kunne ikke starte lyden.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Lydene er slått av: %1</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Lyder</translation>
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
        <translation>en varselmal</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>en peker</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>et bilde</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Tegningens størrelse</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette bildet er en tegning (SVG), som kan tegnes i hvilken som helst størrelse. Tegne den i denne størrelsen, med bevart form, og fylle resten med gjennomsiktig område?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildets størrelse</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette bildet er %1 piksler, men hver side av et bilde i et tema må være %2 til %3 piksler. Skalere det til denne størrelsen, med bevart form, og fylle resten med gjennomsiktig område?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dette bildet er %1 piksler, større enn det %2 viser (%3). Skalere det til denne størrelsen, med bevart form, og fylle resten med gjennomsiktig område?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>det er en tegning større enn %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>det er en tegning med mer enn %1 elementer</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>å tegne den ville kreve mer enn %1 MiB minne</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det er ikke et bilde som kan leses</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>det finnes ikke noe bilde</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>størrelsen, %1, har ikke noe GIM-hode: hver side må være %2 til %3 piksler</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>det har ingen alfakanal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>den er større enn %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>den kan ikke tegnes i %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>det er ikke nok minne til å tegne den i %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>den kan ikke pakkes ut</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>det er en tegning som er større enn %1 MiB utpakket</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>de komprimerte dataene er skadet</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>den inneholder en tegning inne i tegningen, som ikke tegnes</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>den viser til «%1» utenfor tegningen; bare bilder som ligger i selve filen (data:), tegnes</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>stilen importerer en annen fil (@import), som ikke tegnes</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>den deklarerer en entitet utenfor tegningen («%1»), som ikke leses</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>den bruker entiteten «%1», som ikke er definert i tegningen</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>elementene er nøstet dypere enn 1024 nivåer</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>det er ikke en tegning som kan leses: %1 (linje %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>temaets GIM-bilde for den er skadet</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1-utsnittet %2 ligger ikke innenfor bildet (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG-kvaliteten %1 er ikke fra 1 til 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG-bildene kunne ikke lages (for lite minne?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>det er ikke et bilde som kan leses: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den er tom</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 er mer enn de %3x%3 et bilde kan lages av</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>det er en symbolsk lenke</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>det er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>den er større enn grensen</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>den ble avbrutt mens den ble lest</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>de symbolske lenkene går i ring</translation>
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
        <translation>Søk etter plasser med navn</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Bare &amp;tomme</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plass</translation>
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
        <translation>%1 av %2 ikoner, %3 av %4 pekere, %5 av %6 lyder, %7 av %8 språk</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>som innlest</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>fylt</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategori %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pekere</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Lydeffekter</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Informasjonsbilder</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Bakgrunner</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plasser</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Fant ingen lydutgang, så lyder kan ikke spilles av.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 kan ikke spille av en lyd på %2 Hz.</translation>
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
        <translation>Hver effekt spiller en venstre og en høyre lyd. Last inn tar en VAG-fil som den er, eller en lydfil (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), som gjøres om til en VAG-lyd; en stereofil fyller begge sider av effekten sin. Å laste inn eller tømme en lyd endrer temaet straks.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Alternativmeny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Den venstre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Størrelsen på den venstre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Spill av den venstre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Last inn…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den venstre lyden for «Alternativmeny»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Fjern den venstre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Den høyre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Størrelsen på den høyre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Spill av den høyre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den høyre lyden for «Alternativmeny»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Fjern den høyre lyden for «Alternativmeny»</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>System-OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Den venstre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Størrelsen på den venstre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Spill av den venstre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den venstre lyden for «System-OK»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Fjern den venstre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Den høyre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Størrelsen på den høyre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Spill av den høyre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den høyre lyden for «System-OK»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Fjern den høyre lyden for «System-OK»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Den venstre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Størrelsen på den venstre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Spill av den venstre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den venstre lyden for «Avbryt»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Fjern den venstre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Den høyre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Størrelsen på den høyre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Spill av den høyre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den høyre lyden for «Avbryt»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Fjern den høyre lyden for «Avbryt»</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Den venstre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Størrelsen på den venstre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Spill av den venstre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den venstre lyden for «Markør»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Fjern den venstre lyden for «Markør»</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Den høyre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Størrelsen på den høyre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Spill av den høyre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den høyre lyden for «Markør»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Fjern den høyre lyden for «Markør»</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Den venstre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Størrelsen på den venstre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Spill av den venstre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den venstre lyden for «Bekreft»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Fjern den venstre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Den høyre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Størrelsen på den høyre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Spill av den høyre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Last inn en VAG- eller lydfil som den høyre lyden for «Bekreft»; en stereofil fyller begge sider</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Fjern den høyre lyden for «Bekreft»</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frekvens for lyder laget av lydfiler:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Samplingsfrekvensen en lydfil gjøres om til en VAG-lyd med; VAG-filer tas som de er</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Filens egen, høyst 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>kan ikke åpnes for lesing</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>tabellene er for store til å holdes i minnet</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>er kortere enn et temas 64-byte-hode</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>strengtabellen er avkortet</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>id-tabellen er avkortet</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>er ikke en temafil (den begynner ikke med &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>kan ikke leses (status %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>temaet trenger mer enn 4 GiB, mer enn en temafil kan adressere</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>lagringen ble avbrutt</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; må være et objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; er ikke en nøkkel i manifestet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; må være en matrise</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; må være en tekst, eller et objekt som holder bytene som &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; inneholder en nullbyte, som en tekst i et tema ikke kan inneholde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; må være et heltall fra 0 til 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; må være et filnavn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nevner &quot;%2&quot;, som ikke er et filnavn inne i mappen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; må nevne &quot;gim&quot;-filen sin og bildets &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; må være %2, hvert et heltall fra %3 til %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; går utover det største bildet (x + bredde og y + høyde høyst %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; inneholder &quot;picture&quot; ved siden av &quot;hd&quot; eller &quot;sd&quot;: et par kommer fra det ene eller det andre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; må være en JPEG-kvalitet fra 1 til 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; er en manifestversjon dette programmet ikke kjenner (det kjenner 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; inneholder et utsnitt eller en kvalitet uten &quot;picture&quot; de gjelder for</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; er oppgitt to ganger: hver nøkkel kan bare forekomme én gang</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-feil: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>er større enn et tema kan romme (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>er større enn et manifest kan være (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>kan ikke brukes som lyd: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>kan ikke dekodes som bilde: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>kan ikke dekodes som bilde: %1 (dekoderen sier: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>er %1, en størrelse uten GIM-hodemal (&quot;fit&quot;: [bredde, høyde] skalerer den til en)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>kan ikke gjøres til et bilde i temaet: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>kan ikke gjøres til et bakgrunnspar: %1</translation>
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
        <translation>Piltastene flytter; Enter, Tilbake og Tab spiller temaets lyder; Page Up og Page Down bytter bakgrunn; Esc avslutter</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>den er kortere enn hodet på 48 byte i en VAG-fil</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>den begynner ikke med &quot;VAGp&quot;, så den er ingen VAG-fil</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>hodet oppgir %1 byte data der %2 følger; %3 dekodes</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>samplingsfrekvensen er 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>det er ikke nok minne til å dekode den</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>ramme %1 har filter %2, som ikke finnes; den spilles som stillhet</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>ramme %1 har skift %2, som spilles som skift 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… og %1 til av samme slag</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>dataene slutter inne i en ramme; dekodingen stoppet her</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>dataene slutter uten en siste ramme (flagg 1 eller 7); dekodingen stoppet her</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>posisjon %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Forhåndsvisning av menyen</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Temaets meny slik konsollen viser den: plassene er radens kategorier og elementene i den valgte. Piltastene flytter markeringen; Enter bytter ikonet for den valgte plassen, Delete tømmer den.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>fylt: et ikon på %1x%2</translation>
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
        <translation>Tekstene for alle språk. Et grått språk har ingen egne ennå: det viser engelsk, og den første teksten som skrives i raden, gir det raden slik den vises. Ctrl+Enter tar tabellen.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Tekstene for alle språk</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Sjanger</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Temaets egne tekster &amp;følger:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Språket som temaets egne tekster følger</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Kontroller filens navn og mappe, eller velg en annen fil.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Velg en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Velg en temafil (.p3t); en mappe som en eksport har skrevet, åpnes med Fil &gt; Åpne temamappe.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Velg en vanlig fil, ikke en lenke, et rør eller en enhet.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>La lenken peke på en fil, eller velg selve filen.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Vent til programmet som skriver filen, er ferdig, og prøv så igjen.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Kontroller at du har lov til å lese filen, eller velg en annen fil.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Lukk andre programmer for å frigjøre minne, og prøv så igjen.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopier filen på nytt fra der den kom fra, eller åpne en annen kopi av den.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Lagre temaet under et annet navn (Fil &gt; Lagre som) for å beholde den opprinnelige filen slik den er.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Lagre temaet i en annen mappe eller under et annet navn (Fil &gt; Lagre som).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Bruk færre eller mindre bilder og lyder, og lagre så på nytt.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Kontroller at mappen finnes og at du har lov til å skrive i den, eller velg en annen mappe.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Fjern disse filene for hånd, eller eksporter til en tom mappe.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Erstatt eller tøm det bildet på plassen sin, og prøv så igjen.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Rett theme.json slik linjen sier, og åpne så mappen på nytt.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Velg mappen som en eksport har skrevet, med sin theme.json, eller legg den manglende filen tilbake i den.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Erstatt filen med en som kan leses, eller fjern oppføringen dens fra theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Velg en PNG-, JPEG-, WebP-, TIFF- eller SVG-fil.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Lagre filen på nytt i programmet som laget den, eller velg en annen.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Gjør bildet mindre i et bilderedigeringsprogram, eller velg et mindre.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Eksporter tegningen som et PNG-bilde i programmet som laget den, og velg det.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Skaler bildet i et bilderedigeringsprogram slik at hver side er fra %2 til %3 piksler, eller velg et annet.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Lagre bildet med alfakanal (RGBA), eller velg et annet.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Velg ett JPEG-bilde på 1920x1080 (HD) og ett på 640x480 (SD), eller klipp ut et par fra et hvilket som helst bilde med Tema &gt; Legg til bakgrunn fra bilde.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Velg en WAV-, FLAC-, Ogg-, MP3- eller VAG-fil.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Forkort lyden i et lydredigeringsprogram, eller velg en kortere.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Miks lyden ned til mono eller stereo i et lydredigeringsprogram.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Velg en annen frekvens i panelet Lydeffekter, eller resampl lyden i et lydredigeringsprogram.</translation>
    </message>
</context>
</TS>
