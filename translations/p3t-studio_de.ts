<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Bild &amp;laden…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Über P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Hilfe zu P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>kein Symbol</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>Rechtsklick ändert das Symbol, oder ein Bild darauf ziehen</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>Rechtsklick fügt ein Symbol hinzu, oder ein Bild darauf ziehen</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Symbol %1 ändern</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Hintergrundbilder wählen (HD und SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Das Hintergrundpaar konnte nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Design öffnen</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Das neue Design</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 hat Änderungen, die nicht gespeichert sind. Jetzt speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Design speichern unter</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Exportordner wählen</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Designinformationen bearbeiten</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Zeiger %1 ändern</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Es gibt keinen Ton zum Abspielen</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Diese Bytes sind kein VAG-Ton: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Diese Bytes sind kein VAG-Ton und können nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Töne ändern</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Ton wählen</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Ton laden</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Ton entfernen</translation>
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
&lt;p&gt;Ein Editor für die Menü-Designs der Spielkonsole, gespeichert als P3T-Dateien.&lt;/p&gt;
&lt;p&gt;Das Fenster zeigt eine Vorschau des kreuzförmigen Menüs der Konsole in 480&amp;times;270: die Reihe
der zehn Kategorien und unter der gewählten die Spalte ihrer Einträge, gezeichnet mit den eigenen
Symbolen des Designs über seinem Hintergrundbild.&lt;/p&gt;
&lt;p&gt;Neben den Symbolen enthält ein Design seine Texte in sechzehn Sprachen, ein Autorensymbol, ein
Designsymbol, eine Vorlage für Benachrichtigungen, sechs Zeiger mit ihren Hotspots, Hintergrundpaare
aus je einem HD- (1920&amp;times;1080) und einem SD-JPEG-Bild (640&amp;times;480) sowie fünf Soundeffekte aus je
einem linken und einem rechten VAG-Ton. Der Editor öffnet und speichert P3T-Dateien und exportiert
alle Bilder und Töne eines Designs in einen Ordner.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Could not load ICON. Make sure it has the correct dimensions and it&apos;s RGBA</source>
        <translation>Das SYMBOL konnte nicht geladen werden. Es muss die richtigen Maße haben und RGBA sein</translation>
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
        <translation>Einige Bilder oder Töne dieses Designs konnten nicht gelesen werden (beschädigt, abgeschnitten oder zu groß) und wurden weggelassen: %1. Beim Speichern des Designs fehlen sie.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Das Design konnte nicht richtig gespeichert werden. Es konnte nicht nach %1 geschrieben werden. Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Das Design konnte nicht richtig gespeichert werden. Es konnte nicht nach %1 geschrieben werden. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Das Design konnte nicht richtig gespeichert werden. Es konnte nicht nach %1 geschrieben werden: %2. Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Das Design konnte nicht richtig gespeichert werden. Es konnte nicht nach %1 geschrieben werden: %2. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>ZEIGER %1 konnte nicht geladen werden. Er muss die richtigen Maße haben und RGBA sein</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n Frame</numerusform>
            <numerusform>%1 Hz, %n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Bitte 2 JPG-Dateien zum Laden wählen</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Die Bilddatei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Es können nicht 2 HD-Bilder gewählt werden</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Es können nicht 2 SD-Bilder gewählt werden</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Aus %1 konnte kein Ton erstellt werden: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Nicht genug Speicher, um den VAG-Ton in das Design zu laden</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Die Tondatei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Eines der Bilder hat falsche Maße. Das HD-Bild muss 1920×1080 und das SD-Bild 640×480 groß sein</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Das AUTORENSYMBOL konnte nicht geladen werden. Es muss die richtigen Maße haben und RGBA sein</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Das DESIGNSYMBOL konnte nicht geladen werden. Es muss die richtigen Maße haben und RGBA sein</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Die BENACHRICHTIGUNGSVORLAGE konnte nicht geladen werden. Sie muss die richtigen Maße haben und RGBA sein</translation>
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
&lt;h2&gt;P3T Theme Studio benutzen&lt;/h2&gt;
&lt;h3&gt;Die Vorschau&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Klicken&lt;/b&gt; Sie auf eine Kategorie der Reihe, um sie zu wählen; ihre Einträge erscheinen in der
Spalte darunter. Jede Kategorie merkt sich den Eintrag, der in ihr gewählt war.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klicken&lt;/b&gt; Sie auf einen Eintrag der Spalte, um ihn zu wählen: Er rückt direkt unter die Reihe.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rechtsklick&lt;/b&gt; oder &lt;b&gt;Strg+Klick&lt;/b&gt; auf eine Kategorie oder einen Eintrag öffnet sein Symbol.
Die Auswahl ändert sich dabei nicht.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ziehen&lt;/b&gt; Sie ein Bild auf eine Kategorie oder einen Eintrag, um sein Symbol zu ersetzen, zwei
JPEG-Dateien für ein Hintergrundpaar oder eine Designdatei, um sie zu öffnen.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Das Symbolfenster&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bild laden&amp;hellip;&lt;/b&gt; (oder ein Doppelklick auf das Bild) ersetzt das Bild durch eine Bilddatei
beliebigen Formats (PNG, JPEG, WebP, TIFF, SVG, ...); der Titel zeigt ihre Größe.
&lt;b&gt;Leeren&lt;/b&gt; leert das Feld.&lt;/li&gt;
&lt;li&gt;Ein Bild ohne Transparenz wird als deckendes Bild angeboten. Ein Bild in einer Größe, die das Design
nicht aufnehmen kann, oder größer, als die Konsole es zeigt, wird passend skaliert angeboten (eine
SVG-Zeichnung wird in dieser Größe gezeichnet), in seiner Form erhalten auf transparentem Rand.
Abbrechen behält, was da war; eine Datei, die nicht gelesen werden kann, wird sofort abgelehnt, und das
alte Bild bleibt.&lt;/li&gt;
&lt;li&gt;Beim Schließen des Fensters wird das Bild im Design gespeichert. Ein leeres Feld entfernt das Symbol.&lt;/li&gt;
&lt;li&gt;Wird das Fenster ohne Laden oder Leeren geschlossen, bleibt das Symbol genau, wie es war.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Befehle&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Datei&lt;/b&gt;: Neu (Strg+N), Öffnen (Strg+O), Zuletzt geöffnet, Speichern (Strg+S, in die eigene
Datei des Designs), Speichern unter (Strg+Umschalt+S), das Design in einen Ordner exportieren, den &lt;code&gt;p3t build&lt;/code&gt;
wieder zum Design macht (Strg+E), Beenden (Strg+Q). Neu, Öffnen und Beenden fragen zuerst nach, wenn es
ungespeicherte Änderungen gibt (ein &lt;b&gt;*&lt;/b&gt; im Titel).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bearbeiten&lt;/b&gt;: Rückgängig (Strg+Z) und Wiederherstellen (Strg+Umschalt+Z oder Strg+Y) jeder Änderung;
die Änderungen in einem Fenster sind ein Schritt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ansicht&lt;/b&gt;: An Fenster anpassen (Strg+0), 1-fach, 2-fach, 3-fach (Strg+1 bis Strg+3),
Vergrößern und Verkleinern (Strg+Plus, Strg+Minus); Design ausprobieren (F11) zeigt das Design im
Vollbild, wie die Konsole es abspielt (die Pfeiltasten bewegen, Eingabe, Rücktaste und Tab oder die
Menütaste spielen die Töne des Designs, Bild auf und Bild ab wechseln das Hintergrundpaar, Escape
kehrt zurück); Design-Zeiger zeigt den Pfeilzeiger des Designs über der Vorschau; Menütöne spielt
den Cursorton des Designs, wenn die Pfeiltasten die Auswahl der Vorschau bewegen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Design&lt;/b&gt;: Designinformationen (Texte je Sprache, Autoren- und Designsymbol,
Benachrichtigung, Zeiger), Töne und die Hintergrundbilder: Hinzufügen (ein HD- und ein SD-JPEG
zusammen wählen), Aus Bild hinzufügen (ein Bild beliebiger Größe, mit einem 16:9- und einem
4:3-Rahmen zugeschnitten), Entfernen, Nächster und Vorheriger. Die Beschriftung neben der Vorschau
nennt das gezeigte Paar und ob sein HD- oder sein SD-Bild gezeigt wird.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hilfe&lt;/b&gt;: diese Seite (F1) und Über.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Hintergrund %1 von %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Unbenannt (Beispiel)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Das Design konnte nicht geladen werden
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Die Elementtabelle von %1 endet vorzeitig bei Dateiposition 0x%2: Die Elemente danach wurden ausgelassen. Beim Speichern des Designs fehlen sie.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Das Design konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Das Design wurde nach %1 exportiert, aber:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Das Design liegt in %1: seine Bilder und Töne sowie theme.json, aus dem p3t build das Design wieder erstellt.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Symbol ändern…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>Symbol &amp;leeren</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Symbol %1 leeren</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Design-Ordner öffnen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Der Design-Ordner %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Ordner zum Importieren wählen</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Die Dateien von %1 werden gelesen...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (aus %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Plätze leeren</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Keine andere Sprache hat Texte zum Kopieren.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Texte kopieren aus</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Die Texte von %1 aus denen dieser Sprache füllen:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Texte kopieren</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Der gewählte Platz hat kein Bild zum Kopieren.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Das Bild von %1 wurde kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Die Zwischenablage enthält kein Bild zum Einfügen: Kopieren Sie zuerst ein Bild oder eine Bilddatei.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Das Design wird nach %1 exportiert…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>Der Export wurde abgebrochen; %1 ist unverändert.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>&amp;Original öffnen</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio wurde beendet, ohne die Änderungen an %1 zu speichern. Eine Kopie davon von %2 wurde aufbewahrt: Stellen Sie sie wieder her, oder verwerfen Sie die Änderungen.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht gelesen werden: %2. Sie bleibt erhalten; öffnen Sie sie mit Datei &gt; Öffnen, um es erneut zu versuchen, oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Speichern schreibt das Design über diese Änderungen; „Speichern unter“ behält beides.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm entfernt oder umbenannt. Speichern schreibt das Design wieder dorthin.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Aus %1 wird ein Ton gemacht…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Das Design wird in %1 gespeichert…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Das Speichern wurde abgebrochen; %1 ist unverändert.</translation>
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
&lt;h3&gt;Ein Design aus einem Ordner füllen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Datei &amp;gt; Ordner importieren&lt;/b&gt; (Strg+I) oder ein auf das Fenster gezogener Ordner füllt jeden Platz, dessen Namen eine Datei des Ordners trägt, Groß- und Kleinschreibung und Endung beiseite: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Eine Übersicht zeigt vorher, was sich ändern wird. Eine Datei mit anderem Namen bekommt dort eine Platzauswahl, die wahrscheinlichsten Plätze zuerst, und &lt;b&gt;Der Reihe nach zuweisen&lt;/b&gt; gibt den gewählten Dateien die leeren Plätze einer Kategorie; die Wahl wird neben den Dateien in &lt;code&gt;p3t-names.json&lt;/code&gt; aufbewahrt, sodass der nächste Import nichts fragt.&lt;/li&gt;
&lt;li&gt;Ein Hintergrundpaar ist &lt;code&gt;bg_hd01.jpg&lt;/code&gt; mit &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; ein Bild anderer Größe oder &lt;code&gt;bg01.jpg&lt;/code&gt; allein wird mittig in beide geschnitten (Doppelklick auf seine Zeile ändert den Zuschnitt). Zeigerdateien (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-Cursor) bringen ihren Hotspot mit.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Datei &amp;gt; Design-Ordner öffnen&lt;/b&gt; öffnet einen Ordner, den der Export oder &lt;code&gt;p3t export&lt;/code&gt; mit seiner &lt;code&gt;theme.json&lt;/code&gt; geschrieben hat, als Design.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ansicht &amp;gt; Plätze&lt;/b&gt; zeigt jeden Platz mit seinem Zustand; ein auf einen Platz gezogenes Bild füllt ihn.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Die Namen der Plätze&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Symbole&lt;/b&gt;, nach Kategorie: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Zeiger&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Informationsbilder&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Töne&lt;/b&gt; (der Name des Effekts allein füllt beide Seiten): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Hintergründe&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>Symbole von %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Die gewählten Plätze konnten nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD und SD aus %1 bei %2,%3 geschnitten (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>aus %1 bei %2,%3 geschnitten (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, Hotspot %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Texte bearbeiten</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Aus dem Ordner aktualisieren</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Aus dem Ordner: %1 aktualisiert</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Aus dem Ordner: %1 entfernt</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>es konnte nicht umgetastet werden: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>es dauert länger als die %1, die ein Ton dauern darf</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>es konnte nicht bis zum Ende gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>es enthält keinen Ton</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>es ist keine Audiodatei, die gelesen werden kann (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>es enthält keine Tonkanäle</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>es hat %n Kanal; ein Ton besteht aus einem (Mono) oder zwei (Stereo)</numerusform>
            <numerusform>es hat %n Kanäle; ein Ton besteht aus einem (Mono) oder zwei (Stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>seine Abtastrate von %1 Hz kann nicht in %2 Hz umgerechnet werden (höchstens %3-mal höher oder niedriger)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>es dauert %n Sekunde, länger als die %1, die ein Ton dauern darf</numerusform>
            <numerusform>es dauert %n Sekunden, länger als die %1, die ein Ton dauern darf</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>es ist nicht genug Speicher frei, um es zu lesen</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>eine Abtastrate von %1 Hz ist nicht möglich; wählen Sie eine von %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>es ist zu lang für einen Ton</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>es ist nicht genug Speicher frei, um es zu kodieren</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>es ist nicht genug Speicher frei, um es zu schreiben</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>eine Abtastrate von %1 Hz kann nicht in eine WAV-Datei geschrieben werden</translation>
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
        <translation>Zuschnittrahmen</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 bei %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>Der HD-Rahmen ist %1, der SD-Rahmen %2; die Pfeiltasten bewegen den gewählten Rahmen.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Hintergrund aus Bild hinzufügen</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Einen Rahmen ziehen, um ihn zu verschieben, eine Ecke ziehen, um seine Größe zu ändern; die Pfeiltasten verschieben ihn um ein Pixel (zehn mit Umschalt)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-Rahmen (1920×1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>Das HD-Bild, wie es gespeichert wird</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-Rahmen (640×480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>Das SD-Bild, wie es gespeichert wird</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;Qualität:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>Rahmen &amp;zentrieren</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Einen Rahmen ziehen, um ihn zu verschieben, seine Ecken, um seine Größe zu ändern. Jeder Rahmen wird ein Bild des Paars, ohne die Metadaten des Fotos.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>Hintergrund h&amp;inzufügen</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>errorWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Was Sie jetzt tun können</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>kann nicht geschrieben werden: %1 (%n Datei)</numerusform>
            <numerusform>kann nicht geschrieben werden: %1 (%n Dateien)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>ist von einem früheren Export übrig: es kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>kann nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>ist bereits eine VAG-Datei; &quot;p3t sound decode&quot; macht eine WAV-Datei daraus</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>ist ein Ordner, keine Design-Datei</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>kann nicht zum Lesen geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>kann nicht dekodiert werden: es ist größer als der längste Ton (%1 Minuten bei %2 Hz, %3 Byte)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>ein GIM, das ein Export neben seinem Bild aufbewahrt; importiert wird das Bild</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>das Manifest des Ordners (Datei &gt; Design-Ordner öffnen liest es)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>das Vorschaubild wird beim Speichern des Designs gezeichnet</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>sein Name ist kein Name eines Platzes</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>sein Name ist kein Name eines Platzes: war %1 gemeint?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 füllt diesen Platz bereits</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>die Seiten des Effekts haben eigene Dateien</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>es ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>daraus lässt sich kein GIM machen</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>eine symbolische Verknüpfung, der ein Import nicht folgt</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>die für die Dateien dieses Ordners gewählten Plätze</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>sein Paar hat eigene Dateien</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>es ist keine lesbare Zeigerdatei</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Bild ohne Transparenz</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Kein Teil dieses Bildes ist transparent, es verdeckt also alles dahinter. Unverändert verwenden?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Bildfeld</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: ein Bild von %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>das eingefügte Bild</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Doppelklick lädt ein Bild</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Das Bild wird gespeichert, wenn dieses Fenster geschlossen wird. Ein leeres Feld entfernt das Symbol.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>Bild &amp;laden…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Bild für das Symbol wählen</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Vorheriger Platz</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Dieses Symbol speichern und zum Platz davor im Menü gehen (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>&amp;Nächster Platz</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Dieses Symbol speichern und zum nächsten Platz im Menü gehen (Alt+Rechts)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Platz oder Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Deckende Bilder</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Zu füllende Plätze (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Dateien ohne passenden Platz (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Nicht lesbare Dateien (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Leer bleibende Plätze (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Bilder ohne Transparenz (%1): als &amp;deckende Bilder übernehmen</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Bilder, die nicht in ihren Platz passen (%1): &amp;eingepasst übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Aus %1: %n Platz zu füllen. Vor OK ändert sich nichts.</numerusform>
            <numerusform>Aus %1: %n Plätze zu füllen. Vor OK ändert sich nichts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Übersprungen, keine gewöhnlichen Dateien (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Leere Plätze von:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Der Reihe nach zu füllende Kategorie</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Der &amp;Reihe nach zuweisen</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Gibt den gewählten Dateien in Namensreihenfolge die leeren Plätze der Kategorie</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Mittig zugeschnitten; Doppelklick ändert den Zuschnitt</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Zuzuweisende Dateien (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Platz für %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(kein Platz)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n leer)</numerusform>
            <numerusform>%1 (%n leer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Designinformationen</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Die Texte unten gehören zu dieser Sprache</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Texte der Sprache</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Autorensymbol</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Designsymbol</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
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
        <translation>Greifen</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Die Texte ändern sich beim Tippen. Beim Schließen dieses Fensters übernimmt das Design
seine eigenen Texte aus der gezeigten Sprache und speichert Bilder und Zeiger. Ein leeres
Feld entfernt sein Bild; ein Rechtsklick auf ein Feld lädt oder leert es.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Bild für den Zeiger wählen</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Bild für das Autorensymbol wählen</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Bild für das Designsymbol wählen</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Bild für die Benachrichtigung wählen</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Doppelklicken, um ein Bild zu laden; Rechtsklick öffnet ein Menü zum Laden oder Leeren</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Klicken, um den Hotspot zu setzen; doppelklicken, um ein Bild zu laden; Rechtsklick öffnet ein Menü zum Laden oder Leeren</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Texte kop&amp;ieren aus…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Die Texte dieser Sprache aus denen einer anderen füllen (fett gesetzte Sprachen haben Texte)</translation>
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
        <translation>Klick wählt aus; Rechtsklick oder Strg+Klick ändert ein Symbol; ein Bild auf einen Platz ziehen, zwei JPEG-Bilder für einen Hintergrund oder eine Designdatei</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>D&amp;esign</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Ein leeres Design beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Eine P3T-Designdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Das Design in seine Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Das Design als neue P3T-Datei speichern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Die Vorschau eine Stufe größer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Die Vorschau eine Stufe kleiner zeigen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Die Vorschau so groß zeigen, wie das Fenster erlaubt, in ganzen Stufen</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1-fach</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Ein Bildschirmpixel je Pixel des Menüs</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2-fach</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Zwei Bildschirmpixel je Pixel des Menüs</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3-fach</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Drei Bildschirmpixel je Pixel des Menüs</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Alle Bilder und Töne des Designs in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>P3T Theme Studio beenden</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Design&amp;informationen…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Texte, Autoren- und Designsymbol, Benachrichtigung und Zeiger</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Töne…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Die fünf Soundeffekte</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Hintergrund hinzufügen…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Ein Paar aus einem HD- und einem SD-JPEG-Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Hintergrund aus &amp;Bild hinzufügen…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Ein HD- und ein SD-Bild aus einem Bild beliebiger Größe und beliebigen Formats schneiden</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>Hintergrund &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Das gezeigte Hintergrundpaar entfernen</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>&amp;Nächster Hintergrund</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Das nächste Hintergrundbild zeigen</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>&amp;Vorheriger Hintergrund</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Das vorherige Hintergrundbild zeigen</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Hilfe zu P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Wie der Editor benutzt wird</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>Ü&amp;ber P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Über diesen Editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1-fach (angepasst)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1-fach</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>Design &amp;ausprobieren</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Zeigt das Design im Vollbild, wie die Konsole es abspielt; die Tasten steuern das Menü, Escape beendet</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Design-&amp;Zeiger</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Zeigt den Pfeilzeiger des Designs als Mauszeiger über der Vorschau</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Menü&amp;töne</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Spielt die Menütöne des Designs ab, während die Tasten die Auswahl der Vorschau bewegen</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Welches Hintergrundpaar gezeigt wird und ob sein HD- oder sein SD-Bild</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>&amp;Plätze</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Alle Plätze des Designs auf einmal, neben der Vorschau</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Platz&amp;namen</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Leere Plätze der Vorschau zeigen ihre Namen</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>Ordner &amp;importieren…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Die Plätze des Designs aus den nach ihnen benannten Dateien eines Ordners füllen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Design-&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Einen Ordner, den ein Export mit seiner theme.json geschrieben hat, als Design öffnen</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Das Design schließen und ein leeres beginnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Das Bild des gewählten Platzes kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Das kopierte Bild in den gewählten Platz einsetzen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt. Behalten Sie Ihr Design und speichern Sie es erneut, oder speichern Sie es mit „Speichern unter“ an einem anderen Ort.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Laden Sie es neu, um diese Änderungen zu sehen (Ihre eigenen gehen verloren), oder behalten Sie Ihre.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>Ordner &amp;überwachen</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Den importierten oder geöffneten Ordner verbunden halten: Eine dort geänderte Datei aktualisiert ihren Platz</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>Te&amp;xte…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Die Texte aller Sprachen in einer Tabelle</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Ein Design öffnen (Strg+O), es aus einem Ordner mit nach den Plätzen benannten Dateien füllen (Strg+I; F1 nennt die Namen) oder mit Rechtsklick auf einen Platz des Menüs ein Symbol hinzufügen</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Die Audioausgabe konnte den Ton nicht starten.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Töne sind aus: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1-Dateien (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>ein Symbol</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>ein Autorensymbol</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>ein Designsymbol</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>eine Benachrichtigungsvorlage</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>ein Zeiger</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Zeichnungsgröße</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dieses Bild ist eine Zeichnung (SVG), die in jeder Größe gezeichnet werden kann. In dieser Größe zeichnen, mit erhaltener Form, und den Rest transparent füllen?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dieses Bild hat %1 Pixel, aber jede Seite eines Bildes in einem Design muss %2 bis %3 Pixel lang sein. Auf diese Größe einpassen, mit erhaltener Form, und den Rest transparent füllen?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Dieses Bild hat %1 Pixel, mehr als %2 zeigt (%3). Auf diese Größe einpassen, mit erhaltener Form, und den Rest transparent füllen?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>es ist eine Zeichnung größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>es ist eine Zeichnung mit mehr als %1 Elementen</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>sie zu zeichnen bräuchte mehr als %1 MiB Speicher</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>es ist kein Bild, das gelesen werden kann</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>es gibt kein Bild</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>für seine Größe, %1, gibt es keinen GIM-Header: jede Seite muss %2 bis %3 Pixel lang sein</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>es hat keinen Alphakanal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>es ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>es kann nicht in %1 gezeichnet werden</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>es ist nicht genug Speicher frei, um es in %1 zu zeichnen</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>es kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>es ist eine Zeichnung, die entpackt größer als %1 MiB ist</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>seine komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>es enthält eine Zeichnung in der Zeichnung, die nicht gezeichnet wird</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>es verweist auf „%1“ außerhalb der Zeichnung; gezeichnet werden nur Bilder, die in der Datei selbst enthalten sind (data:)</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>sein Stil bindet eine andere Datei ein (@import), die nicht gezeichnet wird</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>es deklariert eine Entität von außerhalb der Zeichnung („%1“), die nicht gelesen wird</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>es verwendet die Entität „%1“, die in der Zeichnung nicht definiert ist</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>seine Elemente sind tiefer als 1024 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>es ist keine Zeichnung, die gelesen werden kann: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>das GIM-Bild des Designs dafür ist beschädigt</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>der %1-Ausschnitt %2 liegt nicht innerhalb des Bildes (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>die JPEG-Qualität %1 liegt nicht zwischen 1 und 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>die JPEG-Bilder konnten nicht erstellt werden (zu wenig Speicher?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>es ist kein lesbares Bild: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 ist mehr als die %3x%3, aus denen ein Bild gemacht werden kann</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>es ist größer als die Grenze</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>es wurde beim Lesen abgeschnitten</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>seine symbolischen Verknüpfungen führen im Kreis</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, Hotspot %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Plätze nach Namen suchen</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Nur &amp;leere</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 von %2 Symbolen, %3 von %4 Zeigern, %5 von %6 Tönen, %7 von %8 Sprachen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>wie gelesen</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>gefüllt</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Toneffekte</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Informationsbilder</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plätze</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Es wurde kein Audioausgabegerät gefunden, daher können keine Töne abgespielt werden.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 kann keinen Ton mit %2 Hz abspielen.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Jeder Effekt spielt einen linken und einen rechten Ton. Laden übernimmt eine VAG-Datei, wie sie ist, oder eine Audiodatei (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), aus der ein VAG-Ton wird; eine Stereodatei füllt beide Seiten ihres Effekts. Laden oder Entfernen eines Tons ändert das Design sofort.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Der linke Ton für „Optionsmenü“</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Größe des linken Tons für „Optionsmenü“</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Den linken Ton für „Optionsmenü“ abspielen</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als linken Ton für „Optionsmenü“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Den linken Ton für „Optionsmenü“ entfernen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Der rechte Ton für „Optionsmenü“</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Größe des rechten Tons für „Optionsmenü“</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Den rechten Ton für „Optionsmenü“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als rechten Ton für „Optionsmenü“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Den rechten Ton für „Optionsmenü“ entfernen</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>System-OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Der linke Ton für „System-OK“</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Größe des linken Tons für „System-OK“</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Den linken Ton für „System-OK“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als linken Ton für „System-OK“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Den linken Ton für „System-OK“ entfernen</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Der rechte Ton für „System-OK“</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Größe des rechten Tons für „System-OK“</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Den rechten Ton für „System-OK“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als rechten Ton für „System-OK“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Den rechten Ton für „System-OK“ entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Der linke Ton für „Abbrechen“</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Größe des linken Tons für „Abbrechen“</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Den linken Ton für „Abbrechen“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als linken Ton für „Abbrechen“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Den linken Ton für „Abbrechen“ entfernen</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Der rechte Ton für „Abbrechen“</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Größe des rechten Tons für „Abbrechen“</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Den rechten Ton für „Abbrechen“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als rechten Ton für „Abbrechen“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Den rechten Ton für „Abbrechen“ entfernen</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Der linke Ton für „Cursor“</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Größe des linken Tons für „Cursor“</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Den linken Ton für „Cursor“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als linken Ton für „Cursor“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Den linken Ton für „Cursor“ entfernen</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Der rechte Ton für „Cursor“</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Größe des rechten Tons für „Cursor“</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Den rechten Ton für „Cursor“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als rechten Ton für „Cursor“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Den rechten Ton für „Cursor“ entfernen</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Der linke Ton für „Bestätigen“</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Größe des linken Tons für „Bestätigen“</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Den linken Ton für „Bestätigen“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als linken Ton für „Bestätigen“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Den linken Ton für „Bestätigen“ entfernen</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Der rechte Ton für „Bestätigen“</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Größe des rechten Tons für „Bestätigen“</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Den rechten Ton für „Bestätigen“ abspielen</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Eine VAG- oder Audiodatei als rechten Ton für „Bestätigen“ laden; eine Stereodatei füllt beide Seiten</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Den rechten Ton für „Bestätigen“ entfernen</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Abtastrate für Töne aus Audiodateien:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Die Abtastrate, mit der aus einer Audiodatei ein VAG-Ton wird; VAG-Dateien werden übernommen, wie sie sind</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Die der Datei, höchstens 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Wellenform von %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>kein Ton</translation>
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
        <translation>kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>seine Tabellen sind zu groß, um im Speicher gehalten zu werden</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>ist kürzer als der 64 Byte lange Kopf eines Designs</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>seine Zeichenkettentabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>seine ID-Tabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>ist keine Design-Datei (sie beginnt nicht mit &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>kann nicht gelesen werden (Status %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>das Design braucht mehr als 4 GiB, mehr als eine Design-Datei adressieren kann</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>das Speichern wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; ist kein Schlüssel des Manifests</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; muss ein Array sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; muss ein Text sein oder ein Objekt, das seine Bytes als &quot;base64&quot; enthält</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; enthält ein Nullbyte, das ein Text eines Designs nicht enthalten kann</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl von 0 bis 4294967295 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; muss ein Dateiname sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nennt &quot;%2&quot;, das kein Dateiname innerhalb des Ordners ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; muss seine &quot;gim&quot;-Datei und den &quot;png_sha256&quot; seines Bildes nennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; muss %2 sein, jeweils eine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; reicht über das größte Bild hinaus (x + Breite und y + Höhe höchstens %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; enthält &quot;picture&quot; neben &quot;hd&quot; oder &quot;sd&quot;: ein Paar kommt aus dem einen oder dem anderen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; muss eine JPEG-Qualität von 1 bis 100 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; ist eine Manifest-Version, die dieses Programm nicht kennt (es kennt 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; enthält einen Ausschnitt oder eine Qualität ohne das &quot;picture&quot;, zu dem sie gehören</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; ist zweimal angegeben: jeder Schlüssel darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-Fehler: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>ist größer, als ein Design fassen kann (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>ist größer, als ein Manifest sein darf (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>kann nicht als Ton verwendet werden: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>kann nicht als Bild dekodiert werden: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>kann nicht als Bild dekodiert werden: %1 (der Dekoder meldet: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>ist %1, eine Größe ohne GIM-Header-Vorlage (&quot;fit&quot;: [Breite, Höhe] skaliert es auf eine)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>kann nicht zu einem Bild des Designs gemacht werden: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>kann nicht zu einem Hintergrundpaar gemacht werden: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Design ausprobieren</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Pfeiltasten bewegen; Eingabe, Rücktaste und Tab spielen die Töne des Designs; Bild auf und Bild ab wechseln den Hintergrund; Escape kehrt zurück</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>sie ist kürzer als der 48 Byte lange Kopf einer VAG-Datei</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>sie beginnt nicht mit &quot;VAGp&quot; und ist daher keine VAG-Datei</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>der Kopf gibt %1 Byte Daten an, wo %2 folgen; %3 werden dekodiert</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>die Abtastrate ist 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>es ist nicht genug Speicher frei, um sie zu dekodieren</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>Frame %1 hat den Filter %2, den es nicht gibt; er wird als Stille abgespielt</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>Frame %1 hat die Verschiebung %2, die als Verschiebung 9 abgespielt wird</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… und %1 weitere dieser Art</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>die Daten enden innerhalb eines Frames; die Dekodierung hat hier aufgehört</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>die Daten enden ohne letzten Frame (Flags 1 oder 7); die Dekodierung hat hier aufgehört</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>Offset %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Menüvorschau</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Das Menü des Designs, wie die Konsole es zeigt: Seine Plätze sind die Kategorien der Zeile und die Einträge der gewählten. Die Pfeiltasten bewegen die Auswahl; die Eingabetaste ändert das Symbol des gewählten Platzes, Entf leert ihn.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>belegt: ein Symbol von %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Die Texte aller Sprachen. Eine graue Sprache hat noch keine eigenen: Sie zeigt Englisch, und der erste in ihrer Zeile getippte Text gibt ihr die Zeile, wie sie gezeigt wird. Strg+Eingabe übernimmt die Tabelle.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Texte aller Sprachen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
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
        <translation>Designweite Texte &amp;folgen:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Sprache, deren Texten die designweiten Texte folgen</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Prüfen Sie Namen und Ordner der Datei, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Wählen Sie eine Datei, keinen Ordner.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Wählen Sie eine Design-Datei (.p3t); einen Ordner, den ein Export geschrieben hat, öffnet Datei &gt; Design-Ordner öffnen.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Wählen Sie eine gewöhnliche Datei, keine Verknüpfung, keine Pipe und kein Gerät.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Lassen Sie die Verknüpfung auf eine Datei zeigen, oder wählen Sie die Datei selbst.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Warten Sie, bis das Programm, das die Datei schreibt, fertig ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Prüfen Sie, ob Sie die Datei lesen dürfen, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Schließen Sie andere Programme, um Speicher freizugeben, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopieren Sie die Datei noch einmal von ihrer Quelle, oder öffnen Sie eine andere Kopie davon.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Speichern Sie das Design unter einem anderen Namen (Datei &gt; Speichern unter), damit die ursprüngliche Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Speichern Sie das Design in einem anderen Ordner oder unter einem anderen Namen (Datei &gt; Speichern unter).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Verwenden Sie weniger oder kleinere Bilder und Töne, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Entfernen Sie diese Dateien von Hand, oder exportieren Sie in einen leeren Ordner.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Ersetzen oder leeren Sie dieses Bild auf seinem Platz, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Korrigieren Sie theme.json, wie die Zeile es angibt, und öffnen Sie den Ordner dann erneut.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Wählen Sie den Ordner, den ein Export geschrieben hat, mit seiner theme.json, oder legen Sie die fehlende Datei wieder hinein.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Ersetzen Sie die Datei durch eine lesbare, oder entfernen Sie ihren Eintrag aus theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Wählen Sie eine PNG-, JPEG-, WebP-, TIFF- oder SVG-Datei.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Speichern Sie die Datei in dem Programm, das sie erstellt hat, erneut, oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Verkleinern Sie das Bild in einem Bildbearbeitungsprogramm, oder wählen Sie ein kleineres.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exportieren Sie die Zeichnung in dem Programm, das sie erstellt hat, als PNG-Bild, und wählen Sie dieses.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Skalieren Sie das Bild in einem Bildbearbeitungsprogramm so, dass jede Seite %2 bis %3 Pixel misst, oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Speichern Sie das Bild mit Alphakanal (RGBA), oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Wählen Sie ein JPEG-Bild mit 1920x1080 (HD) und eines mit 640x480 (SD), oder schneiden Sie mit Design &gt; Hintergrund aus Bild hinzufügen ein Paar aus einem beliebigen Bild.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Wählen Sie eine WAV-, FLAC-, Ogg-, MP3- oder VAG-Datei.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Kürzen Sie den Ton in einem Audioeditor, oder wählen Sie einen kürzeren.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mischen Sie den Ton in einem Audioeditor auf Mono oder Stereo herunter.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Wählen Sie im Fenster Soundeffekte eine andere Abtastrate, oder rechnen Sie den Ton in einem Audioeditor um.</translation>
    </message>
</context>
</TS>
