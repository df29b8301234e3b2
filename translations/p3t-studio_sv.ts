<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Läs in bild…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixlar</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Bredd:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höjd:</translation>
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
        <translation>Hjälp för P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>ingen ikon</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>högerklicka för att byta ikon, eller släpp en bild på den</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>högerklicka för att lägga till en ikon, eller släpp en bild på den</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Byt ikon %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Ta bort bakgrund</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Välj bakgrundsbilder (HD och SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Lägg till bakgrund</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Välj bakgrundsbild</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Det gick inte att läsa in %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Det gick inte att skapa bakgrundsparet: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Öppna tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Det nya temat</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 har ändringar som inte är sparade. Vill du spara dem?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Förkasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Spara tema som</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Välj exportmapp</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Exporten är klar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Öppna mapp</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Redigera temainformation</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Byt pekare %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Det finns inget ljud att spela upp</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Dessa byte är inget VAG-ljud: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Dessa byte är inget VAG-ljud och kan inte spelas upp</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Ändra ljud</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Välj ljud</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Läs in ljud</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Rensa ljud</translation>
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
&lt;p&gt;En redigerare för spelkonsolens menyteman, sparade som P3T-filer.&lt;/p&gt;
&lt;p&gt;Fönstret visar en förhandsvisning på 480&amp;times;270 av konsolens korsformade meny: raden med
tio kategorier och, under den markerade, kolumnen med dess objekt, ritade med temats egna
ikoner över dess bakgrundsbild.&lt;/p&gt;
&lt;p&gt;Utöver ikonerna innehåller ett tema sina texter på sexton språk, en upphovsikon, en temaikon,
en aviseringsmall, sex pekare med sina aktiva punkter, bakgrundspar med en HD-
(1920&amp;times;1080) och en SD-JPEG-bild (640&amp;times;480), och fem ljudeffekter med var sitt vänster- och
höger-VAG-ljud. Redigeraren öppnar och sparar P3T-filer och exporterar ett temas alla bilder och
ljud till en mapp.&lt;/p&gt;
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
        <translation>Det gick inte att läsa in IKONEN. Kontrollera att den har rätt mått och är RGBA</translation>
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
        <translation>Vissa bilder eller ljud i detta tema kunde inte läsas (skadade, avkortade eller för stora) och utelämnades: %1. När temat sparas utelämnas de.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Det gick inte att spara temat korrekt. Temat kunde inte skrivas till %1. Den tidigare filen är oförändrad.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Det gick inte att spara temat korrekt. Temat kunde inte skrivas till %1. Ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Det gick inte att spara temat korrekt. Temat kunde inte skrivas till %1: %2. Den tidigare filen är oförändrad.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Det gick inte att spara temat korrekt. Temat kunde inte skrivas till %1: %2. Ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Det gick inte att läsa in PEKARE %1. Kontrollera att måtten är rätt och att den är RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n ram</numerusform>
            <numerusform>%1 Hz, %n ramar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Välj 2 JPG-filer att läsa in</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Det gick inte att läsa bildfilen %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Du kan inte välja 2 HD-bilder</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Du kan inte välja 2 SD-bilder</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Det gick inte att göra ett ljud av %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Inte tillräckligt med minne för att läsa in VAG i temat</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Det gick inte att läsa ljudfilen %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>En av bilderna har fel mått. HD-bilden måste vara 1920x1080 och SD-bilden 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Det gick inte att läsa in UPPHOVSIKONEN. Kontrollera att måtten är rätt och att den är RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Det gick inte att läsa in TEMAIKONEN. Kontrollera att måtten är rätt och att den är RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Det gick inte att läsa in AVISERINGSMALLEN. Kontrollera att måtten är rätt och att den är RGBA</translation>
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
&lt;h2&gt;Använda P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;Förhandsvisningen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Klicka&lt;/b&gt; på en kategori i raden för att markera den; dess objekt visas i kolumnen nedanför.
Varje kategori kommer ihåg objektet som var markerat i den.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klicka&lt;/b&gt; på ett objekt i kolumnen för att markera det: det flyttas till strax under raden.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Högerklicka&lt;/b&gt;, eller &lt;b&gt;Ctrl+klicka&lt;/b&gt;, på en kategori eller ett objekt för att öppna dess ikon.
Markeringen ändras inte.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Släpp&lt;/b&gt; en bild på en kategori eller ett objekt för att byta dess ikon, två JPEG-filer för ett
bakgrundspar, eller en temafil för att öppna den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Ikonpanelen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Läs in bild&amp;hellip;&lt;/b&gt; (eller ett dubbelklick på bilden) ersätter bilden med en
bildfil i valfritt format (PNG, JPEG, WebP, TIFF, SVG, ...); rubriken visar dess storlek.
&lt;b&gt;Rensa&lt;/b&gt; tömmer rutan.&lt;/li&gt;
&lt;li&gt;En bild utan genomskinlighet erbjuds som ogenomskinlig bild. En bild i en storlek som temat
inte kan rymma, eller större än vad konsolen visar, erbjuds skalad (en SVG-teckning ritas
i den storleken), med bibehållen form på genomskinlig utfyllnad. Avbryt behåller det som fanns; en fil
som inte kan läsas avvisas direkt och den gamla bilden blir kvar.&lt;/li&gt;
&lt;li&gt;När panelen stängs sparas bilden i temat. En tom ruta tar bort ikonen.&lt;/li&gt;
&lt;li&gt;Om panelen stängs utan att något läses in eller rensas behålls ikonen exakt som den var.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Kommandon&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Arkiv&lt;/b&gt;: Ny (Ctrl+N), Öppna (Ctrl+O), Öppna senaste, Spara (Ctrl+S, i temats egen
fil), Spara som (Ctrl+Skift+S), Exportera temat till en mapp som &lt;code&gt;p3t build&lt;/code&gt; gör om
till temat igen (Ctrl+E), Avsluta (Ctrl+Q).
Ny, Öppna och Avsluta frågar först när det finns osparade ändringar (en &lt;b&gt;*&lt;/b&gt; i rubriken).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Redigera&lt;/b&gt;: Ångra (Ctrl+Z) och Gör om (Ctrl+Skift+Z eller Ctrl+Y) för varje ändring; en panels ändringar är
ett steg.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Visa&lt;/b&gt;: Anpassa till fönstret (Ctrl+0), 1x, 2x, 3x (Ctrl+1 till Ctrl+3), Zooma in och ut
(Ctrl+plus, Ctrl+minus); Prova temat (F11) visar temat i helskärm så som konsolen spelar det
(piltangenterna flyttar, Retur, Backsteg och Tabb eller menytangenten spelar temats ljud, Page Up
och Page Down byter bakgrundspar, Esc avslutar); Temats pekare visar temats pilpekare
över förhandsvisningen; Menyljud spelar temats markörljud när piltangenterna flyttar
förhandsvisningens markering.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Temainformation (texter per språk, upphovs- och temaikon, avisering,
pekare), Ljud och bakgrundsbilderna: Lägg till (välj en HD- och en SD-JPEG tillsammans),
Lägg till från bild (en bild av valfri storlek, beskuren med en 16:9- och en 4:3-ram), Ta bort, Nästa och
Föregående. Etiketten bredvid förhandsvisningen visar vilket par som visas och om dess HD- eller SD-bild
visas.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hjälp&lt;/b&gt;: den här sidan (F1) och Om.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrund</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Bakgrund %1 av %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Namnlöst (exempel)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlöst</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Det gick inte att läsa in temat
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Elementtabellen i %1 är avkortad vid filposition 0x%2: elementen efter den utelämnades. När temat sparas utelämnas de.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Det gick inte att exportera temat till %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Temat exporterades till %1, men:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Temat finns i %1: dess bilder och ljud, och theme.json, som p3t build gör om till temat igen.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Byt ikon…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Töm ikon</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Töm ikon %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Öppna temamapp</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Temamappen %1 kunde inte öppnas:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Välj mapp att importera</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Läser filerna i %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importera mapp</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (från %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Töm platser</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Inget annat språk har texter att kopiera.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Kopiera texter från</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Fyll i texterna för %1 med dem från:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Kopiera texter</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Avbryter…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Den valda platsen har ingen bild att kopiera.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Bilden i %1 kopierades.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Urklippet innehåller ingen bild att klistra in: kopiera först en bild eller en bildfil.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Exporterar temat till %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>Exporten avbröts; %1 är som förut.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Öppna &amp;originalet</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Återställ osparade ändringar</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio avslutades utan att spara ändringarna i %1. En kopia av dem från %2 sparades: återställ den, eller släpp ändringarna.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Återställningskopian %1 kunde inte läsas: %2. Den behålls; öppna den med Arkiv &gt; Öppna för att försöka igen, eller ta bort den.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 har ändrats av ett annat program sedan den öppnades. Spara skriver temat över de ändringarna; Spara som behåller båda.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 har tagits bort eller bytt namn av ett annat program sedan den öppnades. Spara skriver temat dit igen.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Filen har ändrats på disken</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Spara ändå</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Gör ett ljud av %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Sparar temat i %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Sparandet avbröts; %1 är som förut.</translation>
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
&lt;h3&gt;Fyll ett tema från en mapp&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Arkiv &amp;gt; Importera mapp&lt;/b&gt; (Ctrl+I), eller en mapp som släpps på fönstret, fyller varje plats vars namn en fil i mappen bär, oavsett skiftläge och filändelse: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. En sammanfattning visar vad som ändras innan något ändras. En fil med ett annat namn får där ett platsval, de troligaste först, och &lt;b&gt;Tilldela i ordning&lt;/b&gt; ger de valda filerna en kategoris tomma platser; valen sparas bredvid filerna i &lt;code&gt;p3t-names.json&lt;/code&gt;, så att nästa import inte frågar något.&lt;/li&gt;
&lt;li&gt;Ett bakgrundspar är &lt;code&gt;bg_hd01.jpg&lt;/code&gt; med &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; en bild av en annan storlek, eller &lt;code&gt;bg01.jpg&lt;/code&gt; ensam, beskärs i mitten till båda (dubbelklicka på dess rad för att ändra beskärningen). Pekarfiler (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-pekare) har med sig sin aktiva punkt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Arkiv &amp;gt; Öppna temamapp&lt;/b&gt; öppnar en mapp som Exportera eller &lt;code&gt;p3t export&lt;/code&gt; har skrivit med sin &lt;code&gt;theme.json&lt;/code&gt; som ett tema.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Visa &amp;gt; Platser&lt;/b&gt; visar varje plats med dess tillstånd; en bild som släpps på en plats fyller den.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Platsernas namn&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Ikoner&lt;/b&gt;, efter kategori: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Pekare&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Informationsbilder&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Ljud&lt;/b&gt; (effektens eget namn fyller båda sidor): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Bakgrunder&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>ikoner i %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>pekare</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>De valda platserna kunde inte sparas i %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD och SD beskurna från %1 vid %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>beskuren från %1 vid %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, aktiv punkt %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Redigera texter</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Uppdatera från mappen</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Från mappen: %1 uppdaterad</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Från mappen: %1 borttagen</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kunde inte läsas</translation>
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
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>det kunde inte samplas om: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>det varar längre än de %1 som ett ljud får vara</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>det kunde inte läsas till slutet (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>det innehåller inget ljud</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>det är ingen ljudfil som kan läsas (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>det innehåller inga ljudkanaler</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>det har %n kanal; ett ljud består av en (mono) eller två (stereo)</numerusform>
            <numerusform>det har %n kanaler; ett ljud består av en (mono) eller två (stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>dess samplingsfrekvens, %1 Hz, kan inte samplas om till %2 Hz (högst %3 gånger högre eller lägre)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>det varar %n sekund, längre än de %1 som ett ljud får vara</numerusform>
            <numerusform>det varar %n sekunder, längre än de %1 som ett ljud får vara</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>det finns inte tillräckligt med minne för att läsa det</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>en samplingsfrekvens på %1 Hz kan inte användas; välj en från %2 till %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>det är för långt för ett ljud</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>det finns inte tillräckligt med minne för att koda det</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>det finns inte tillräckligt med minne för att skriva den</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>en samplingsfrekvens på %1 Hz kan inte skrivas i en WAV-fil</translation>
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
        <translation>Beskärningsramar</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 vid %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD-ramen är %1, SD-ramen %2; piltangenterna flyttar den valda ramen.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Lägg till bakgrund från bild</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Dra en ram för att flytta den, dra ett hörn för att ändra storlek; piltangenterna flyttar den en pixel (tio med Skift)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-ram (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>HD-bilden så som den kommer att sparas</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-ram (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>SD-bilden så som den kommer att sparas</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;kvalitet:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Centrera ramar</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Dra en ram för att flytta den och dess hörn för att ändra storlek. Varje ram blir en bild i paret, utan fotografiets metadata.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Lägg till bakgrund</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Vad du kan göra nu</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>det finns inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kan inte skrivas: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>kan inte skrivas: %1 (%n fil)</numerusform>
            <numerusform>kan inte skrivas: %1 (%n filer)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>kan inte läsas tillbaka: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kan inte tas bort: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>är kvar från en tidigare export: den kan inte tas bort: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>mappen kan inte skapas: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kan inte avkodas: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>kan inte kodas: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>är redan en VAG-fil; &quot;p3t sound decode&quot; gör en WAV-fil av den</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>är en mapp, inte en temafil</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>kan inte öppnas för läsning: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>kan inte avkodas: den är större än det längsta ljudet (%1 minuter vid %2 Hz, %3 byte)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>en GIM som en export sparar bredvid sin bild; bilden importeras</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>mappens manifest (Arkiv &gt; Öppna temamapp läser det)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>förhandsbilden ritas när temat sparas</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>namnet är inte någon plats namn</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>namnet är inte någon plats namn: menade du %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 fyller redan denna plats</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>effektens sidor har egna filer</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det är ingen bild som kan läsas</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>den kan inte göras till en GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>en symbolisk länk, som en import inte följer</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>inte en vanlig fil (ett rör, en socket eller en enhet)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>platserna som valts för den här mappens filer</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>dess par har egna filer</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>det är ingen pekarfil som kan läsas</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Det gick inte att läsa in %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Bild utan genomskinlighet</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Ingen del av den här bilden är genomskinlig, så den täcker allt bakom sig. Använda den som den är?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Bildruta</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: tom</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: en bild på %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>den inklistrade bilden</translation>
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
        <translation>Dubbelklicka för att läsa in en bild</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Bilden sparas när du stänger den här panelen. En tom ruta tar bort ikonen.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Läs in bild…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>R&amp;ensa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Välj ikonbild</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Föregående plats</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Spara ikonen och gå till platsen före i menyn (Alt+Vänster)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>&amp;Nästa plats</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Spara ikonen och gå till nästa plats i menyn (Alt+Höger)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importera mapp</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Plats eller fil</translation>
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
        <translation>&amp;Ogenomskinliga bilder</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Anpassa</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Platser att fylla (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Filer utan plats (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Filer som inte kan läsas (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Platser som förblir tomma (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Bilder utan genomskinlighet (%1): ta dem som &amp;ogenomskinliga bilder</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Bilder som inte passar sin plats (%1): ta dem &amp;anpassade</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Från %1: %n plats att fylla. Inget ändras före OK.</numerusform>
            <numerusform>Från %1: %n platser att fylla. Inget ändras före OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Hoppade över, inte vanliga filer (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Tomma platser i:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Kategori att fylla i ordning</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Tilldela i o&amp;rdning</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Ger de valda filerna, i namnordning, kategorins tomma platser</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Beskuren i mitten; dubbelklicka för att ändra beskärningen</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Filer att tilldela (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Plats för %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(ingen plats)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n tom)</numerusform>
            <numerusform>%1 (%n tomma)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Temainformation</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Texterna nedan är detta språks</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Språkets texter</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Upphovsperson:</translation>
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
        <translation>U&amp;RL:</translation>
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
        <translation>Upphovsikon</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Temaikon</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Grepp</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Texterna ändras medan du skriver. När du stänger panelen tar temat sina egna
texter från det visade språket och sparar bilderna och pekarna. En tom ruta
tar bort sin bild; högerklicka på en ruta för att läsa in eller rensa den.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Välj pekarbild</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Välj bild för upphovsikonen</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Välj bild för temaikonen</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Välj aviseringsbild</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Dubbelklicka för att läsa in en bild; högerklicka för en meny för att läsa in eller rensa den</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Klicka för att ange den aktiva punkten; dubbelklicka för att läsa in en bild; högerklicka för en meny för att läsa in eller rensa den</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Kop&amp;iera texter från…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Fyll i texterna för detta språk med ett annat språks (språk i fetstil har texter)</translation>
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
        <translation>Klicka för att markera; högerklicka eller Ctrl+klicka för att byta ikon; släpp en bild på en plats, två JPEG-bilder för en bakgrund, eller en temafil</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Öppna senas&amp;te</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Börja ett tomt tema</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öppna…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Öppna en P3T-temafil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Spara temat i dess fil</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Spara s&amp;om…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Spara temat som en ny P3T-fil</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Visa förhandsvisningen ett steg större</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Visa förhandsvisningen ett steg mindre</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Anpassa till fönstret</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Visa förhandsvisningen så stor som fönstret tillåter, i hela steg</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>En skärmpixel per pixel i menyn</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Två skärmpixlar per pixel i menyn</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Tre skärmpixlar per pixel i menyn</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportera…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Exportera temats alla bilder och ljud till en mapp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Avsluta P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Tema&amp;information…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Texter, upphovs- och temaikon, avisering och pekare</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Ljud…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>De fem ljudeffekterna</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>Lä&amp;gg till bakgrund…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Lägg till ett par med en HD- och en SD-JPEG-bild</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Lägg till bakgrund från &amp;bild…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Skär ut en HD- och en SD-bild ur en bild av valfri storlek och format</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Ta bort bakgrund</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Ta bort det visade bakgrundsparet</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>&amp;Nästa bakgrund</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Visa nästa bakgrundsbild</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>&amp;Föregående bakgrund</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Visa föregående bakgrundsbild</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Hjälp för P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Hur redigeraren används</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Om P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Om den här redigeraren</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Inga senaste filer</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Ta bort &amp;saknade filer</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Töm listan</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (anpassad)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Prova temat</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Visa temat i helskärm så som konsolen spelar det; tangenterna styr menyn, Esc avslutar</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Temats pe&amp;kare</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Visa temats pilpekare som muspekare över förhandsvisningen</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Menyl&amp;jud</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Spela temats menyljud när tangenterna rör sig genom förhandsvisningen</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrund</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Vilket bakgrundspar som visas, och om dess HD- eller SD-bild</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>P&amp;latser</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Alla temats platser på en gång, bredvid förhandsvisningen</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Plats&amp;namn</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Tomma platser i förhandsvisningen visar sina namn</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importera mapp…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Fyll temats platser med filerna i en mapp som bär deras namn</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Öppna tema&amp;mapp…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Öppna en mapp som en export skrev, med dess theme.json, som ett tema</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Stän&amp;g</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Stäng temat och börja ett tomt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Kopiera bilden i den valda platsen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>K&amp;listra in</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Lägg den kopierade bilden i den valda platsen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Läs in igen</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Behåll min</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 togs bort eller bytte namn av ett annat program. Behåll ditt tema och spara det igen, eller spara det någon annanstans med Spara som.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 ändrades av ett annat program. Läs in den igen för att se ändringarna (dina egna försvinner), eller behåll dina.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>&amp;Bevaka mapp</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Håll den importerade eller öppnade mappen kopplad: en fil som ändras där uppdaterar sin plats</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>Te&amp;xter…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Alla språks texter i en tabell</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Öppna ett tema (Ctrl+O), fyll det från en mapp med filer namngivna efter platserna (Ctrl+I; F1 visar namnen) eller högerklicka på en plats i menyn för att lägga till en ikon</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Ljudutgången kunde inte starta ljudet.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Ljuden är avstängda: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ljud</translation>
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
        <translation>en ikon</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>en upphovsikon</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>en temaikon</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>en aviseringsmall</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>en pekare</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>en bild</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Teckningens storlek</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Den här bilden är en teckning (SVG) som kan ritas i valfri storlek. Rita den i den här storleken, med bibehållen form, och fylla resten med genomskinlig yta?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildens storlek</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Den här bilden är %1 pixlar, men varje sida av en bild i ett tema måste vara %2 till %3 pixlar. Skala den till den här storleken, med bibehållen form, och fylla resten med genomskinlig yta?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Den här bilden är %1 pixlar, större än vad %2 visar (%3). Skala den till den här storleken, med bibehållen form, och fylla resten med genomskinlig yta?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>det är en teckning större än %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>det är en teckning med fler än %1 element</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>att rita den skulle kräva mer än %1 MiB minne</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>det är ingen bild som kan läsas</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>det finns ingen bild</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>storleken, %1, har inget GIM-huvud: varje sida måste vara %2 till %3 pixlar</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>den har ingen alfakanal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>det är större än %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>det kan inte ritas i %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>det finns inte tillräckligt med minne för att rita det i %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>det kan inte packas upp</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>det är en teckning som är större än %1 MiB uppackad</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>dess komprimerade data är skadade</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>det innehåller en teckning i teckningen, som inte ritas</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>det hänvisar till ”%1” utanför teckningen; bara bilder som finns i själva filen (data:) ritas</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>dess stil importerar en annan fil (@import), som inte ritas</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>det deklarerar en entitet utanför teckningen (”%1”), som inte läses</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>det använder entiteten ”%1”, som inte är definierad i teckningen</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>dess element är nästlade djupare än 1024 nivåer</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>det är ingen teckning som kan läsas: %1 (rad %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>temats GIM-bild för den är skadad</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1-beskärningen %2 ligger inte inom bilden (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG-kvaliteten %1 är inte från 1 till 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG-bilderna kunde inte skapas (slut på minne?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>det är ingen bild som kan läsas: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den är tom</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 är mer än de %3x%3 som en bild kan göras av</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>det är en symbolisk länk</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>det är större än gränsen</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>det klipptes av medan det lästes</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>dess symboliska länkar går runt i en slinga</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, aktiv punkt %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Sök platser efter namn</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Bara &amp;tomma</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 av %2 ikoner, %3 av %4 pekare, %5 av %6 ljud, %7 av %8 språk</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>som inläst</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>fylld</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategori %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Ljudeffekter</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Informationsbilder</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Bakgrunder</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Platser</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Ingen ljudutgång hittades, så ljud kan inte spelas upp.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 kan inte spela upp ett ljud på %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Ljudeffekter</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Varje effekt spelar ett vänster- och ett högerljud. Läs in tar en VAG-fil som den är, eller en ljudfil (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), som görs om till ett VAG-ljud; en stereofil fyller båda sidorna av sin effekt. Att läsa in eller rensa ett ljud ändrar temat direkt.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Alternativmeny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Vänsterljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Storlek på vänsterljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Spela vänsterljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Läs in…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som vänsterljud för ”Alternativmeny”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Ta bort vänsterljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Högerljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Storlek på högerljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Spela högerljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som högerljud för ”Alternativmeny”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Ta bort högerljudet för ”Alternativmeny”</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>System-OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Vänsterljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Storlek på vänsterljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Spela vänsterljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som vänsterljud för ”System-OK”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Ta bort vänsterljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Högerljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Storlek på högerljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Spela högerljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som högerljud för ”System-OK”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Ta bort högerljudet för ”System-OK”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Vänsterljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Storlek på vänsterljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Spela vänsterljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som vänsterljud för ”Avbryt”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Ta bort vänsterljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Högerljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Storlek på högerljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Spela högerljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som högerljud för ”Avbryt”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Ta bort högerljudet för ”Avbryt”</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markör</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Vänsterljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Storlek på vänsterljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Spela vänsterljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som vänsterljud för ”Markör”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Ta bort vänsterljudet för ”Markör”</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Högerljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Storlek på högerljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Spela högerljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som högerljud för ”Markör”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Ta bort högerljudet för ”Markör”</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Vänsterljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Storlek på vänsterljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Spela vänsterljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som vänsterljud för ”Bekräfta”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Ta bort vänsterljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Högerljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Storlek på högerljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Spela högerljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Läs in en VAG- eller ljudfil som högerljud för ”Bekräfta”; en stereofil fyller båda sidorna</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Ta bort högerljudet för ”Bekräfta”</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frekvens för ljud som görs av ljudfiler:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Samplingsfrekvensen med vilken en ljudfil görs om till ett VAG-ljud; VAG-filer tas som de är</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Filens egen, högst 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Vågform för %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>inget ljud</translation>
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
        <translation>kan inte öppnas för läsning</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>dess tabeller är för stora för att hållas i minnet</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>är kortare än ett temas 64-byteshuvud</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>dess strängtabell är avkortad</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>dess id-tabell är avkortad</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>är ingen temafil (den börjar inte med &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>kan inte läsas (status %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>temat behöver mer än 4 GiB, mer än en temafil kan adressera</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>sparandet avbröts</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; måste vara ett objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; är ingen nyckel i manifestet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; måste vara en matris</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; måste vara en text, eller ett objekt som håller dess byte som &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; innehåller en nollbyte, som en text i ett tema inte kan innehålla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; måste vara ett heltal från 0 till 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; måste vara ett filnamn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nämner &quot;%2&quot;, som inte är ett filnamn inuti mappen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; måste nämna sin &quot;gim&quot;-fil och sin bilds &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; måste vara %2, vart och ett ett heltal från %3 till %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; når utanför den största bilden (x + bredd och y + höjd högst %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; innehåller &quot;picture&quot; bredvid &quot;hd&quot; eller &quot;sd&quot;: ett par kommer från det ena eller det andra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; måste vara en JPEG-kvalitet från 1 till 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; är en manifestversion som det här programmet inte känner till (det känner till 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; innehåller en beskärning eller en kvalitet utan den &quot;picture&quot; de gäller</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; anges två gånger: varje nyckel får förekomma en gång</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-fel: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>är större än ett tema kan rymma (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>är större än ett manifest får vara (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>kan inte användas som ljud: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>kan inte avkodas som bild: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>kan inte avkodas som bild: %1 (avkodaren säger: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>är %1, en storlek utan GIM-huvudmall (&quot;fit&quot;: [bredd, höjd] skalar den till en)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>kan inte göras till en bild i temat: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>kan inte göras till ett bakgrundspar: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Prova temat</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Piltangenterna flyttar; Retur, Backsteg och Tabb spelar temats ljud; Page Up och Page Down byter bakgrund; Esc avslutar</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>den är kortare än en VAG-fils huvud på 48 byte</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>den börjar inte med &quot;VAGp&quot;, så den är ingen VAG-fil</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>huvudet anger %1 byte data där %2 följer; %3 avkodas</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>samplingsfrekvensen är 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>det finns inte tillräckligt med minne för att avkoda den</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>ram %1 har filter %2, som inte finns; den spelas som tystnad</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>ram %1 har skift %2, som spelas som skift 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… och %1 till av samma slag</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>data slutar inuti en ram; avkodningen stannade här</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>data slutar utan en sista ram (flaggor 1 eller 7); avkodningen stannade här</translation>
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
        <translation>Förhandsvisning av menyn</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Temats meny så som konsolen visar den: dess platser är radens kategorier och objekten i den valda. Piltangenterna flyttar markeringen; Retur byter ikonen för den valda platsen, Delete tömmer den.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>fylld: en ikon på %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Alla språks texter. Ett grått språk har inga egna än: det visar engelska, och den första text som skrivs i dess rad ger det raden som den visas. Ctrl+Enter tar tabellen.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Alla språks texter</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Upphovsperson</translation>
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
        <translation>Temats egna texter &amp;följer:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Språket vars texter temats egna texter följer</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Kontrollera filens namn och mapp, eller välj en annan fil.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Välj en fil, inte en mapp.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Välj en temafil (.p3t); en mapp som en export har skrivit öppnas med Arkiv &gt; Öppna temamapp.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Välj en vanlig fil, inte en länk, ett rör eller en enhet.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Låt länken peka på en fil, eller välj själva filen.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Vänta tills programmet som skriver filen är klart, och försök sedan igen.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Kontrollera att du får läsa filen, eller välj en annan fil.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Stäng andra program för att frigöra minne, och försök sedan igen.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopiera filen igen från där den kom ifrån, eller öppna en annan kopia av den.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Spara temat under ett annat namn (Arkiv &gt; Spara som) för att behålla originalfilen som den är.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Spara temat i en annan mapp eller under ett annat namn (Arkiv &gt; Spara som).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Använd färre eller mindre bilder och ljud, och spara sedan igen.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Kontrollera att mappen finns och att du får skriva i den, eller välj en annan mapp.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Ta bort de filerna för hand, eller exportera till en tom mapp.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Ersätt eller töm den bilden på dess plats, och försök sedan igen.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Rätta theme.json som raden säger, och öppna sedan mappen igen.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Välj mappen som en export har skrivit, med dess theme.json, eller lägg tillbaka den saknade filen i den.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Ersätt filen med en som kan läsas, eller ta bort dess post ur theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Välj en PNG-, JPEG-, WebP-, TIFF- eller SVG-fil.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Spara filen igen i programmet som skapade den, eller välj en annan.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Gör bilden mindre i ett bildredigeringsprogram, eller välj en mindre.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exportera teckningen som en PNG-bild i programmet som skapade den, och välj den.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Skala bilden i ett bildredigeringsprogram så att varje sida är från %2 till %3 pixlar, eller välj en annan.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Spara bilden med alfakanal (RGBA), eller välj en annan.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Välj en JPEG-bild på 1920x1080 (HD) och en på 640x480 (SD), eller klipp ut ett par ur valfri bild med Tema &gt; Lägg till bakgrund från bild.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Välj en WAV-, FLAC-, Ogg-, MP3- eller VAG-fil.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Korta ljudet i ett ljudredigeringsprogram, eller välj ett kortare.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mixa ned ljudet till mono eller stereo i ett ljudredigeringsprogram.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Välj en annan frekvens i panelen Ljudeffekter, eller sampla om ljudet i ett ljudredigeringsprogram.</translation>
    </message>
</context>
</TS>
