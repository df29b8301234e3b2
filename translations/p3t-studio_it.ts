<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carica immagine…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixel</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Informazioni su P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Guida di P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>nessuna icona</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>clic destro per cambiare l&apos;icona, oppure trascinaci un&apos;immagine</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>clic destro per aggiungere un&apos;icona, oppure trascinaci un&apos;immagine</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Cambia icona %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Scegli le immagini di sfondo (HD e SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Aggiungi sfondo</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Scegli immagine di sfondo</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Impossibile caricare %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Impossibile creare la coppia di sfondi: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Apri tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Il nuovo tema</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 contiene modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Salva tema come</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Scegli cartella di esportazione</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Modifica informazioni del tema</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Cambia puntatore %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Non c&apos;è alcun suono da riprodurre</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Questi byte non sono un suono VAG: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Questi byte non sono un suono VAG e non possono essere riprodotti</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Modifica suoni</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Scegli suono</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Carica suono</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Cancella suono</translation>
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
&lt;p&gt;Un editor per i temi del menu della console di gioco, salvati come file P3T.&lt;/p&gt;
&lt;p&gt;La finestra mostra un&apos;anteprima 480&amp;times;270 del menu a croce della console: la riga delle
dieci categorie e, sotto quella selezionata, la colonna dei suoi elementi, disegnati con le icone
del tema sopra la sua immagine di sfondo.&lt;/p&gt;
&lt;p&gt;Oltre alle icone, un tema contiene i suoi testi in sedici lingue, un&apos;icona dell&apos;autore, un&apos;icona del tema,
un modello di notifica, sei puntatori con i loro punti attivi, coppie di sfondi formate da un&apos;immagine JPEG HD
(1920&amp;times;1080) e una SD (640&amp;times;480), e cinque effetti sonori composti ciascuno da un suono VAG sinistro e
uno destro. L&apos;editor apre e salva file P3T ed esporta tutte le immagini e tutti i
suoni di un tema in una cartella.&lt;/p&gt;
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
        <translation>Impossibile caricare l&apos;ICONA. Verifica che abbia le dimensioni corrette e che sia RGBA</translation>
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
        <translation>Alcune immagini o alcuni suoni di questo tema non sono stati letti (danneggiati, troncati o troppo grandi) e sono stati omessi: %1. Salvando il tema verranno omessi.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Impossibile salvare correttamente il tema. Non è stato possibile scrivere il tema in %1. Il file precedente è invariato.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Impossibile salvare correttamente il tema. Non è stato possibile scrivere il tema in %1. Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Impossibile salvare correttamente il tema. Non è stato possibile scrivere il tema in %1: %2. Il file precedente è invariato.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Impossibile salvare correttamente il tema. Non è stato possibile scrivere il tema in %1: %2. Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossibile caricare il PUNTATORE %1. Verifica che le dimensioni siano corrette e che sia RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n frame</numerusform>
            <numerusform>%1 Hz, %n frame</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Seleziona 2 file JPG da caricare</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Impossibile leggere il file immagine %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Non puoi selezionare 2 immagini HD</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Non puoi selezionare 2 immagini SD</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Impossibile creare un suono da %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Memoria insufficiente per caricare il VAG nel tema</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Impossibile leggere il file audio %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Una delle immagini ha dimensioni errate. L&apos;immagine HD deve essere 1920x1080 e l&apos;immagine SD 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossibile caricare l&apos;ICONA DELL&apos;AUTORE. Verifica che le dimensioni siano corrette e che sia RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossibile caricare l&apos;ICONA DEL TEMA. Verifica che le dimensioni siano corrette e che sia RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Impossibile caricare il MODELLO DI NOTIFICA. Verifica che le dimensioni siano corrette e che sia RGBA</translation>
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
&lt;h2&gt;Come usare P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;L&apos;anteprima&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fai clic&lt;/b&gt; su una categoria della riga per selezionarla; i suoi elementi appaiono nella colonna sotto.
Ogni categoria ricorda l&apos;elemento che vi era selezionato.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fai clic&lt;/b&gt; su un elemento della colonna per selezionarlo: si sposta subito sotto la riga.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Clic destro&lt;/b&gt;, o &lt;b&gt;Ctrl+clic&lt;/b&gt;, su una categoria o un elemento per aprirne l&apos;icona. La
selezione non cambia.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Trascina&lt;/b&gt; un&apos;immagine su una categoria o un elemento per sostituirne l&apos;icona, due file JPEG per una
coppia di sfondi, o un file di tema per aprirlo.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Il pannello dell&apos;icona&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Carica immagine&amp;hellip;&lt;/b&gt; (o un doppio clic sull&apos;immagine) sostituisce l&apos;immagine con un
file immagine di qualsiasi formato (PNG, JPEG, WebP, TIFF, SVG, ...); il titolo ne mostra la dimensione.
&lt;b&gt;Cancella&lt;/b&gt; svuota il riquadro.&lt;/li&gt;
&lt;li&gt;Un&apos;immagine senza trasparenza viene proposta come immagine opaca. Un&apos;immagine di una dimensione che il tema
non può contenere, o più grande di quanto mostra la console, viene proposta ridimensionata (un disegno SVG viene disegnato
a quella dimensione), mantenendone le proporzioni su margini trasparenti. Annulla mantiene ciò che c&apos;era; un file
che non si può leggere viene rifiutato subito e l&apos;immagine precedente resta.&lt;/li&gt;
&lt;li&gt;La chiusura del pannello salva l&apos;immagine nel tema. Un riquadro vuoto rimuove l&apos;icona.&lt;/li&gt;
&lt;li&gt;Chiudere il pannello senza caricare né cancellare mantiene l&apos;icona esattamente com&apos;era.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Comandi&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;File&lt;/b&gt;: Nuovo (Ctrl+N), Apri (Ctrl+O), Apri recenti, Salva (Ctrl+S, nel file
del tema), Salva come (Ctrl+Maiusc+S), Esporta il tema in una cartella da cui &lt;code&gt;p3t build&lt;/code&gt; lo
ricrea (Ctrl+E), Esci (Ctrl+Q).
Nuovo, Apri ed Esci chiedono prima conferma se ci sono modifiche non salvate (un &lt;b&gt;*&lt;/b&gt; nel titolo).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Modifica&lt;/b&gt;: Annulla (Ctrl+Z) e Ripeti (Ctrl+Maiusc+Z o Ctrl+Y) di ogni modifica; le modifiche di un pannello sono
un solo passo.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Visualizza&lt;/b&gt;: Adatta alla finestra (Ctrl+0), 1x, 2x, 3x (da Ctrl+1 a Ctrl+3), Ingrandisci e Riduci
(Ctrl+più, Ctrl+meno); Prova tema (F11) mostra il tema a schermo intero come lo riproduce la console
(i tasti freccia spostano, Invio, Backspace e Tab o il tasto Menu riproducono i suoni del tema, Pag Su
e Pag Giù cambiano la coppia di sfondi, Esc esce); Puntatore del tema mostra il puntatore a freccia del tema
sull&apos;anteprima; Suoni del menu riproduce il suono del cursore del tema quando i tasti freccia spostano la
selezione dell&apos;anteprima.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Informazioni del tema (testi per lingua, icone dell&apos;autore e del tema, notifica,
puntatori), Suoni, e le immagini di sfondo: Aggiungi (scegli insieme un&apos;immagine JPEG HD e una SD),
Aggiungi da un&apos;immagine (un&apos;immagine di qualsiasi dimensione, ritagliata con una cornice 16:9 e una 4:3), Rimuovi, Successivo e
Precedente. L&apos;etichetta accanto all&apos;anteprima indica la coppia mostrata e se è mostrata la sua immagine HD o
SD.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Aiuto&lt;/b&gt;: questa pagina (F1) e Informazioni.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Sfondo %1 di %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Senza titolo (esempio)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Impossibile caricare il tema
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>La tabella degli elementi di %1 è troncata alla posizione 0x%2 del file: gli elementi successivi sono stati omessi. Salvando il tema verranno omessi.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Impossibile esportare il tema in %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Il tema è stato esportato in %1, ma:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Il tema si trova in %1: le sue immagini e i suoi suoni, e theme.json, da cui p3t build ricrea il tema.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Cambia icona…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Svuota icona</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Svuota icona %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Apri cartella del tema</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Impossibile aprire la cartella del tema %1:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Scegli la cartella da importare</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Lettura dei file di %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (da %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Svuota posizioni</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Nessun’altra lingua ha testi da copiare.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Copia testi da</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Riempi i testi di %1 con quelli di:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Copia testi</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Il posto selezionato non ha un&apos;immagine da copiare.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>L&apos;immagine di %1 è stata copiata.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Gli appunti non contengono un&apos;immagine da incollare: copia prima un&apos;immagine o un file immagine.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Esportazione del tema in %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>L&apos;esportazione è stata annullata; %1 è com&apos;era.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Apri l&apos;&amp;originale</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Recupera le modifiche non salvate</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio si è chiuso senza salvare le modifiche a %1. Ne è stata tenuta una copia delle %2: ripristinala, oppure lascia perdere le modifiche.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Non è stato possibile leggere la copia di recupero %1: %2. Viene tenuta; aprila con File &gt; Apri per riprovare, oppure rimuovila.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 è stato modificato da un altro programma da quando è stato aperto. Salva scrive il tema sopra quelle modifiche; Salva come tiene entrambi.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 è stato rimosso o rinominato da un altro programma da quando è stato aperto. Salva vi scrive di nuovo il tema.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>File modificato sul disco</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Creazione di un suono da %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Salvataggio del tema in %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Il salvataggio è stato annullato; %1 è com&apos;era.</translation>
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
&lt;h3&gt;Riempire un tema da una cartella&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;File &amp;gt; Importa cartella&lt;/b&gt; (Ctrl+I), o una cartella trascinata sulla finestra, riempie ogni posizione il cui nome porta un file della cartella, a prescindere da maiuscole ed estensione: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Un riepilogo mostra cosa cambierà prima che cambi qualcosa. Un file con un altro nome vi riceve una scelta di posizione, le più probabili prima, e &lt;b&gt;Assegna in ordine&lt;/b&gt; dà ai file scelti le posizioni vuote di una categoria; le scelte sono conservate accanto ai file in &lt;code&gt;p3t-names.json&lt;/code&gt;, così l&apos;importazione successiva non chiede nulla.&lt;/li&gt;
&lt;li&gt;Una coppia di sfondi è &lt;code&gt;bg_hd01.jpg&lt;/code&gt; con &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; un&apos;immagine di altre dimensioni, o &lt;code&gt;bg01.jpg&lt;/code&gt; da sola, viene ritagliata al centro per entrambi (doppio clic sulla sua riga per cambiare il ritaglio). I file di puntatore (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, cursori X) portano il loro punto attivo.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;File &amp;gt; Apri cartella del tema&lt;/b&gt; apre come tema una cartella scritta da Esporta o da &lt;code&gt;p3t export&lt;/code&gt;, con il suo &lt;code&gt;theme.json&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Visualizza &amp;gt; Posizioni&lt;/b&gt; mostra ogni posizione con il suo stato; un&apos;immagine trascinata su una posizione la riempie.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;I nomi delle posizioni&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Icone&lt;/b&gt;, per categoria: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Puntatori&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Immagini informative&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Suoni&lt;/b&gt; (il nome dell&apos;effetto da solo riempie entrambi i lati): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sfondi&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>icone di %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>puntatori</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>suoni</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Le posizioni scelte non si sono potute conservare in %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD e SD ritagliati da %1 a %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>ritagliato da %1 a %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, punto attivo %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Modifica testi</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Aggiorna dalla cartella</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Dalla cartella: %1 aggiornato</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Dalla cartella: %1 rimosso</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Impossibile leggere %1</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>non è stato possibile ricampionarlo: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>dura più dei %1 che un suono può durare</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>non è stato possibile leggerlo fino alla fine (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>non contiene alcun suono</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>non è un file audio leggibile (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>non contiene canali audio</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>ha %n canale; un suono è fatto di uno (mono) o due (stereo)</numerusform>
            <numerusform>ha %n canali; un suono è fatto di uno (mono) o due (stereo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>la sua frequenza, %1 Hz, non può essere ricampionata a %2 Hz (al massimo %3 volte più alta o più bassa)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>dura %n secondo, più dei %1 che un suono può durare</numerusform>
            <numerusform>dura %n secondi, più dei %1 che un suono può durare</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>non c’è memoria sufficiente per leggerlo</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>non è possibile usare una frequenza di %1 Hz; sceglierne una da %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>è troppo lungo per un suono</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>non c’è memoria sufficiente per codificarlo</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>memoria insufficiente per scriverlo</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>una frequenza di campionamento di %1 Hz non può essere scritta in un file WAV</translation>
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
        <translation>Riquadri di ritaglio</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 in %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>Il riquadro HD è %1, quello SD %2; le frecce spostano il riquadro scelto.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Aggiungi sfondo da un&apos;immagine</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Trascina una cornice per spostarla, un angolo per ridimensionarla; i tasti freccia la spostano di un pixel (dieci con Maiusc)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>Cornice &amp;HD (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>L&apos;immagine HD come verrà salvata</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>Cornice &amp;SD (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>L&apos;immagine SD come verrà salvata</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Qualità JPEG:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Centra cornici</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Trascina una cornice per spostarla e i suoi angoli per ridimensionarla. Ogni cornice diventa un&apos;immagine della coppia, senza i metadati della fotografia.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Aggiungi sfondo</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Cosa fare ora</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>non può essere scritto: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>non può essere scritto: %1 (%n file)</numerusform>
            <numerusform>non può essere scritto: %1 (%n file)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>non può essere riletto: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>non può essere rimosso: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>è rimasto da un’esportazione precedente: non può essere rimosso: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>non può essere decodificato: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>non può essere codificato: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>è già un file VAG; &quot;p3t sound decode&quot; ne fa un file WAV</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>è una cartella, non un file di tema</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>non può essere aperto in lettura: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>non può essere decodificato: è più grande del suono più lungo (%1 minuti a %2 Hz, %3 byte)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>un GIM che un’esportazione conserva accanto alla sua immagine; viene importata l’immagine</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>il manifesto della cartella (File &gt; Apri cartella del tema lo legge)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>l’immagine di anteprima viene disegnata quando si salva il tema</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>il suo nome non è quello di nessuna posizione</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>il suo nome non è quello di nessuna posizione: intendevi %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 riempie già questa posizione</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>i lati dell’effetto hanno file propri</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>non è un’immagine leggibile</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>non può essere convertita in GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>un collegamento simbolico, che un&apos;importazione non segue</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>non è un file normale (una pipe, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>le posizioni scelte per i file di questa cartella</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>la sua coppia ha file propri</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>non è un file di puntatore leggibile</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Impossibile caricare %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Immagine senza trasparenza</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Nessuna parte di questa immagine è trasparente, quindi coprirà tutto ciò che sta dietro. Usarla così com&apos;è?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Riquadro immagine</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vuoto</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: un&apos;immagine di %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>l&apos;immagine incollata</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Doppio clic per caricare un&apos;immagine</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>L&apos;immagine viene salvata alla chiusura di questo pannello. Un riquadro vuoto rimuove l&apos;icona.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carica immagine…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Scegli immagine dell&apos;icona</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>Posizione &amp;precedente</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Salva questa icona e passa alla posizione precedente del menu (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Posizione &amp;successiva</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Salva questa icona e passa alla posizione successiva del menu (Alt+Destra)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Posizione o file</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>Immagini &amp;opache</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Adatta</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Posizioni da riempire (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>File senza posizione (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>File non leggibili (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Posizioni lasciate vuote (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Immagini senza trasparenza (%1): prenderle come immagini &amp;opache</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Immagini che non entrano nella loro posizione (%1): prenderle &amp;adattate</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Da %1: %n posizione da riempire. Nulla cambia prima di OK.</numerusform>
            <numerusform>Da %1: %n posizioni da riempire. Nulla cambia prima di OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Saltati, non sono file normali (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>Posizioni &amp;vuote di:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Categoria da riempire in ordine</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Assegna in o&amp;rdine</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Dà ai file scelti, in ordine di nome, le posizioni vuote della categoria</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Ritagliato al centro; doppio clic per cambiare il ritaglio</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>File da assegnare (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Posizione per %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(nessuna posizione)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n vuota)</numerusform>
            <numerusform>%1 (%n vuote)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Informazioni del tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>I testi qui sotto sono quelli di questa lingua</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Testi della lingua</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autore:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versione:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genere:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Commento:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Icona dell&apos;autore</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Icona del tema</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Puntatori</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>I testi cambiano mentre scrivi. Alla chiusura di questo pannello, il tema prende i propri
testi dalla lingua mostrata e salva le immagini e i puntatori. Un riquadro vuoto
rimuove la sua immagine; fai clic destro su un riquadro per caricarlo o cancellarlo.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Scegli immagine del puntatore</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Scegli immagine dell&apos;icona dell&apos;autore</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Scegli immagine dell&apos;icona del tema</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Scegli immagine della notifica</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Doppio clic per caricare un&apos;immagine; clic destro per un menu con cui caricarla o cancellarla</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Clic per impostare il punto attivo; doppio clic per caricare un&apos;immagine; clic destro per un menu con cui caricarla o cancellarla</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Cop&amp;ia testi da…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Riempi i testi di questa lingua con quelli di un’altra (le lingue in grassetto hanno testi)</translation>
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
        <translation>Clic per selezionare; clic destro o Ctrl+clic per cambiare un&apos;icona; trascina un&apos;immagine su una casella, due immagini JPEG per uno sfondo, o un file di tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Inizia un tema vuoto</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Apri un file di tema P3T</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Salva il tema nel suo file</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Sal&amp;va come…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Salva il tema come nuovo file P3T</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Mostra l&apos;anteprima più grande di un passo</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Mostra l&apos;anteprima più piccola di un passo</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Mostra l&apos;anteprima grande quanto la finestra consente, a passi interi</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Un pixel dello schermo per ogni pixel del menu</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Due pixel dello schermo per ogni pixel del menu</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Tre pixel dello schermo per ogni pixel del menu</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Esporta tutte le immagini e i suoni del tema in una cartella</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Esci da P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>&amp;Informazioni del tema…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Testi, icone dell&apos;autore e del tema, notifica e puntatori</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Suoni…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>I cinque effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Aggiungi sfondo…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Aggiungi una coppia di un&apos;immagine JPEG HD e una SD</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Aggiungi sfondo da un&apos;i&amp;mmagine…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Ritaglia un&apos;immagine HD e una SD da un&apos;immagine di qualsiasi dimensione e formato</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Rimuovi la coppia di sfondi mostrata</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>Sfondo su&amp;ccessivo</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Mostra l&apos;immagine di sfondo successiva</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Sfondo &amp;precedente</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Mostra l&apos;immagine di sfondo precedente</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Guida di P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Come usare l&apos;editor</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Informazioni su P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Informazioni su questo editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Rimuovi file &amp;mancanti</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (adattato)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Prova tema</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Mostra il tema a schermo intero come lo riproduce la console; i tasti guidano il menu, Esc esce</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>P&amp;untatore del tema</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Mostra il puntatore a freccia del tema come cursore del mouse sull&apos;anteprima</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>&amp;Suoni del menu</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Riproduci i suoni del menu del tema mentre i tasti si muovono nell&apos;anteprima</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Quale coppia di sfondi è mostrata, e se la sua immagine HD o SD</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>Posi&amp;zioni</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Tutte le posizioni del tema insieme, accanto all’anteprima</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>&amp;Nomi delle posizioni</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Le posizioni vuote dell’anteprima mostrano il loro nome</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importa cartella…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Riempi le posizioni del tema con i file di una cartella che portano il loro nome</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Apri cartella del &amp;tema…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Apri come tema una cartella scritta da un’esportazione, con il suo theme.json</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Chiudi il tema e iniziane uno vuoto</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Copia l&apos;immagine del posto selezionato</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Metti l&apos;immagine copiata nel posto selezionato</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Conserva la mia</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 è stato rimosso o rinominato da un altro programma. Tieni il tuo tema e salvalo di nuovo, oppure salvalo altrove con Salva come.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 è stato modificato da un altro programma. Ricaricalo per vedere quelle modifiche (le tue vanno perse), oppure tieni le tue.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>&amp;Osserva cartella</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Tiene collegata la cartella importata o aperta: un file cambiato lì aggiorna la sua posizione</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Testi…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>I testi di tutte le lingue in una tabella</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Apri un tema (Ctrl+O), riempilo da una cartella di file chiamati come le posizioni (Ctrl+I; F1 elenca i nomi) o fai clic destro su una posizione del menu per aggiungere un&apos;icona</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>L&apos;uscita audio non è riuscita ad avviare il suono.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>I suoni sono disattivati: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>File %1 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>un&apos;icona</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>un&apos;icona dell&apos;autore</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>un&apos;icona del tema</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>un modello di notifica</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>un puntatore</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>un&apos;immagine</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Dimensione del disegno</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Questa immagine è un disegno (SVG), che può essere disegnato a qualsiasi dimensione. Disegnarlo a questa dimensione, mantenendone le proporzioni, e riempire il resto di spazio trasparente?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Questa immagine è di %1 pixel, ma ogni lato di un&apos;immagine di un tema deve essere da %2 a %3 pixel. Ridimensionarla a questa dimensione, mantenendone le proporzioni, e riempire il resto di spazio trasparente?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Questa immagine è di %1 pixel, più grande di quanto mostra %2 (%3). Ridimensionarla a questa dimensione, mantenendone le proporzioni, e riempire il resto di spazio trasparente?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>è un disegno più grande di %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>è un disegno di più di %1 elementi</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>disegnarlo richiederebbe più di %1 MiB di memoria</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>non è un&apos;immagine leggibile</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>non c&apos;è alcuna immagine</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>la sua dimensione, %1, non ha intestazione GIM: ogni lato deve essere da %2 a %3 pixel</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>non ha un canale alfa</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>è più grande di %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>non può essere disegnato a %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>non c’è memoria sufficiente per disegnarlo a %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>non può essere decompresso</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>è un disegno più grande di %1 MiB una volta decompresso</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>i suoi dati compressi sono danneggiati</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>contiene un disegno dentro il disegno, che non viene disegnato</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>fa riferimento a «%1» fuori dal disegno; vengono disegnate solo le immagini contenute nel file stesso (data:)</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>il suo stile importa un altro file (@import), che non viene disegnato</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>dichiara un’entità esterna al disegno («%1»), che non viene letta</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>usa l’entità «%1», che non è definita nel disegno</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>i suoi elementi sono annidati per più di 1024 livelli</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>non è un disegno leggibile: %1 (riga %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>l’immagine GIM del tema per questo elemento è danneggiata</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>il ritaglio %1 %2 non è all’interno dell’immagine (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>la qualità JPEG %1 non è compresa tra 1 e 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>non è stato possibile creare le immagini JPEG (memoria esaurita?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>non è un’immagine leggibile: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 è più dei %3x%3 da cui si può ricavare un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>supera il limite</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>è stato troncato durante la lettura</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>i suoi collegamenti simbolici girano in tondo</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, punto attivo %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Cerca posizioni per nome</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Solo &amp;vuote</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 di %2 icone, %3 di %4 puntatori, %5 di %6 suoni, %7 di %8 lingue</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>com’era letto</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>riempito</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Puntatori</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Immagini informative</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Sfondi</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Posti</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Non è stato trovato alcun dispositivo di uscita audio, quindi i suoni non possono essere riprodotti.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 non può riprodurre un suono a %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Ogni effetto riproduce un suono sinistro e uno destro. Carica prende un file VAG così com&apos;è, o un file audio (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), che viene convertito in un suono VAG; un file stereo riempie entrambi i lati del suo effetto. Caricare o cancellare un suono modifica subito il tema.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menu opzioni</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Il suono sinistro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Dimensione del suono sinistro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Riproduci il suono sinistro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Carica…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono sinistro di «Menu opzioni»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Rimuovi il suono sinistro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Il suono destro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Dimensione del suono destro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Riproduci il suono destro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono destro di «Menu opzioni»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Rimuovi il suono destro di «Menu opzioni»</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>OK di sistema</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Il suono sinistro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Dimensione del suono sinistro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Riproduci il suono sinistro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono sinistro di «OK di sistema»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Rimuovi il suono sinistro di «OK di sistema»</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Il suono destro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Dimensione del suono destro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Riproduci il suono destro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono destro di «OK di sistema»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Rimuovi il suono destro di «OK di sistema»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Il suono sinistro di «Annulla»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Dimensione del suono sinistro di «Annulla»</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Riproduci il suono sinistro di «Annulla»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono sinistro di «Annulla»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Rimuovi il suono sinistro di «Annulla»</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Il suono destro di «Annulla»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Dimensione del suono destro di «Annulla»</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Riproduci il suono destro di «Annulla»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono destro di «Annulla»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Rimuovi il suono destro di «Annulla»</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Il suono sinistro di «Cursore»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Dimensione del suono sinistro di «Cursore»</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Riproduci il suono sinistro di «Cursore»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono sinistro di «Cursore»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Rimuovi il suono sinistro di «Cursore»</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Il suono destro di «Cursore»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Dimensione del suono destro di «Cursore»</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Riproduci il suono destro di «Cursore»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono destro di «Cursore»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Rimuovi il suono destro di «Cursore»</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Il suono sinistro di «Conferma»</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Dimensione del suono sinistro di «Conferma»</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Riproduci il suono sinistro di «Conferma»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono sinistro di «Conferma»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Rimuovi il suono sinistro di «Conferma»</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Il suono destro di «Conferma»</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Dimensione del suono destro di «Conferma»</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Riproduci il suono destro di «Conferma»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Carica un file VAG o audio come suono destro di «Conferma»; un file stereo riempie entrambi i lati</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Rimuovi il suono destro di «Conferma»</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frequenza dei suoni creati da file audio:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>La frequenza di campionamento con cui un file audio viene convertito in suono VAG; i file VAG vengono presi così come sono</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Quella del file, al massimo 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Forma d&apos;onda di %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>nessun suono</translation>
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
        <translation>non può essere aperto in lettura</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>le sue tabelle sono troppo grandi per stare in memoria</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>è più corto dell’intestazione di 64 byte di un tema</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>la sua tabella delle stringhe è troncata</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>la sua tabella degli id è troncata</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>non è un file di tema (non inizia con &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>non può essere letto (stato %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>il tema richiede più di 4 GiB, più di quanto un file di tema possa indirizzare</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>il salvataggio è stato annullato</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; deve essere un oggetto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; non è una chiave del manifesto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; deve essere un array</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; deve essere un testo, o un oggetto che ne contiene i byte come &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; contiene un byte zero, che un testo di un tema non può contenere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; deve essere un numero intero da 0 a 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; deve essere un nome di file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nomina &quot;%2&quot;, che non è un nome di file all’interno della cartella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; deve nominare il suo file &quot;gim&quot; e il &quot;png_sha256&quot; della sua immagine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; deve essere %2, ciascuno un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; va oltre l’immagine più grande (x + larghezza e y + altezza al massimo %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; contiene &quot;picture&quot; accanto a &quot;hd&quot; o &quot;sd&quot;: una coppia viene dall’uno o dall’altro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; deve essere una qualità JPEG da 1 a 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; è una versione del manifesto che questo programma non conosce (conosce la 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; contiene un ritaglio o una qualità senza la &quot;picture&quot; a cui si applicano</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; è indicato due volte: ogni chiave può comparire una volta sola</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>errore JSON: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>è più grande di quanto un tema possa contenere (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>è più grande di quanto possa essere un manifesto (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>non può essere usato come suono: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>non può essere decodificato come immagine: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>non può essere decodificato come immagine: %1 (il decodificatore dice: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>è %1, una dimensione senza modello di intestazione GIM (&quot;fit&quot;: [larghezza, altezza] la porta a una)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>non può diventare un’immagine del tema: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>non può diventare una coppia di sfondi: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Prova tema</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>I tasti freccia spostano; Invio, Backspace e Tab riproducono i suoni del tema; Pag Su e Pag Giù cambiano lo sfondo; Esc esce</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>è più corto dell’intestazione di 48 byte di un file VAG</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>non inizia con &quot;VAGp&quot;, quindi non è un file VAG</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>l’intestazione indica %1 byte di dati dove ne seguono %2; ne vengono decodificati %3</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>la frequenza di campionamento è 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>memoria insufficiente per decodificarlo</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>il frame %1 ha il filtro %2, che non esiste; viene riprodotto come silenzio</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>il frame %1 ha lo spostamento %2, riprodotto come spostamento 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… e altri %1 simili</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>i dati finiscono dentro un frame; la decodifica si è fermata qui</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>i dati finiscono senza un ultimo frame (flag 1 o 7); la decodifica si è fermata qui</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>posizione %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Anteprima del menu</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Il menu del tema come lo mostra la console: i suoi posti sono le categorie della riga e le voci di quella selezionata. Le frecce spostano la selezione; Invio cambia l&apos;icona del posto selezionato, Canc la svuota.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>occupato: un&apos;icona di %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>I testi di tutte le lingue. Una lingua in grigio non ha ancora testi propri: mostra l&apos;inglese, e il primo testo scritto nella sua riga le dà la riga come appare. Ctrl+Invio prende la tabella.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Testi di tutte le lingue</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>I testi del tema &amp;seguono:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Lingua i cui testi seguono i testi del tema</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Controlla il nome e la cartella del file, oppure scegli un altro file.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Scegli un file, non una cartella.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Scegli un file di tema (.p3t); una cartella scritta da un&apos;esportazione si apre con File &gt; Apri cartella del tema.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Scegli un file normale, non un collegamento, una pipe o un dispositivo.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Fai puntare il collegamento a un file, oppure scegli il file stesso.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Attendi che il programma che scrive il file abbia finito, poi riprova.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Controlla di poter leggere il file, oppure scegli un altro file.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Chiudi altri programmi per liberare memoria, poi riprova.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Copia di nuovo il file da dove proviene, oppure aprine un&apos;altra copia.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Salva il tema con un altro nome (File &gt; Salva come) per lasciare il file originale com&apos;è.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Salva il tema in un&apos;altra cartella o con un altro nome (File &gt; Salva come).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Usa meno immagini e suoni, o più piccoli, poi salva di nuovo.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Controlla che la cartella esista e che tu possa scriverci, oppure scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Rimuovi quei file a mano, oppure esporta in una cartella vuota.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Sostituisci o svuota quell&apos;immagine nella sua posizione, poi riprova.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Correggi theme.json come indica la riga, poi apri di nuovo la cartella.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Scegli la cartella scritta da un&apos;esportazione, con il suo theme.json, oppure rimettici il file mancante.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Sostituisci il file con uno leggibile, oppure togli la sua voce da theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Scegli un file PNG, JPEG, WebP, TIFF o SVG.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Salva di nuovo il file nel programma che l&apos;ha creato, oppure scegline un altro.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Riduci l&apos;immagine in un editor di immagini, oppure scegline una più piccola.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Esporta il disegno come immagine PNG nel programma che l&apos;ha creato, e scegli quella.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Ridimensiona l&apos;immagine in un editor di immagini in modo che ogni lato misuri da %2 a %3 pixel, oppure scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Salva l&apos;immagine con un canale alfa (RGBA), oppure scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Scegli un&apos;immagine JPEG di 1920x1080 (HD) e una di 640x480 (SD), oppure ritaglia una coppia da un&apos;immagine qualsiasi con Tema &gt; Aggiungi sfondo da un&apos;immagine.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Scegli un file WAV, FLAC, Ogg, MP3 o VAG.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Accorcia il suono in un editor audio, oppure scegline uno più corto.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mixa il suono in mono o stereo in un editor audio.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Scegli un&apos;altra frequenza nel pannello Effetti sonori, oppure ricampiona il suono in un editor audio.</translation>
    </message>
</context>
</TS>
