<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Cargar imagen…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Anchura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;ltura:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Acerca de P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Ayuda de P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>sin icono</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>clic derecho para cambiar el icono, o suelte una imagen sobre él</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>clic derecho para añadir un icono, o suelte una imagen sobre él</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Cambiar icono %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Elegir imágenes de fondo (HD y SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Añadir fondo</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Elegir imagen de fondo</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>No se pudo cargar %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>No se pudo crear el par de fondos: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Abrir tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>El tema nuevo</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Guardar tema como</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Elegir carpeta de exportación</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Editar información del tema</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Cambiar puntero %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>No hay ningún sonido que reproducir</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Estos bytes no son un sonido VAG: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Estos bytes no son un sonido VAG y no se pueden reproducir</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Cambiar sonidos</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Cargar sonido</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Borrar sonido</translation>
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
&lt;p&gt;Un editor de temas de menú para la consola de juegos, guardados como archivos P3T.&lt;/p&gt;
&lt;p&gt;La ventana muestra una vista previa de 480&amp;times;270 del menú en cruz de la consola: la fila de
diez categorías y, bajo la seleccionada, la columna de sus elementos, dibujados con los iconos
propios del tema sobre su imagen de fondo.&lt;/p&gt;
&lt;p&gt;Además de los iconos, un tema contiene sus textos en dieciséis idiomas, un icono del autor, un icono del tema,
una plantilla de notificación, seis punteros con sus puntos activos, pares de fondos de una imagen JPEG HD
(1920&amp;times;1080) y una SD (640&amp;times;480), y cinco efectos de sonido de un sonido VAG izquierdo y
uno derecho cada uno. El editor abre y guarda archivos P3T y exporta todas las imágenes y
sonidos de un tema a una carpeta.&lt;/p&gt;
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
        <translation>No se pudo cargar el ICONO. Compruebe que tiene las dimensiones correctas y que es RGBA</translation>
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
        <translation>Algunas imágenes o sonidos de este tema no se pudieron leer (dañados, incompletos o demasiado grandes) y se omitieron: %1. Al guardar el tema se omitirán.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>No se pudo guardar el tema correctamente. No se pudo escribir el tema en %1. El archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>No se pudo guardar el tema correctamente. No se pudo escribir el tema en %1. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>No se pudo guardar el tema correctamente. No se pudo escribir el tema en %1: %2. El archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>No se pudo guardar el tema correctamente. No se pudo escribir el tema en %1: %2. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>No se pudo cargar el PUNTERO %1. Compruebe que las dimensiones son correctas y que es RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n trama</numerusform>
            <numerusform>%1 Hz, %n tramas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Seleccione 2 archivos JPG para cargar</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>No se pudo leer el archivo de imagen %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>No puede seleccionar 2 imágenes HD</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>No puede seleccionar 2 imágenes SD</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>No se pudo crear un sonido a partir de %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>No hay memoria suficiente para cargar el VAG en el tema</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>No se pudo leer el archivo de sonido %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Una de las imágenes tiene dimensiones incorrectas. La imagen HD debe ser de 1920x1080 y la imagen SD de 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>No se pudo cargar el ICONO DEL AUTOR. Compruebe que las dimensiones son correctas y que es RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>No se pudo cargar el ICONO DEL TEMA. Compruebe que las dimensiones son correctas y que es RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>No se pudo cargar la PLANTILLA DE NOTIFICACIÓN. Compruebe que las dimensiones son correctas y que es RGBA</translation>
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
&lt;h2&gt;Cómo usar P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;La vista previa&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Haga clic&lt;/b&gt; en una categoría de la fila para seleccionarla; sus elementos aparecen en la columna de abajo.
Cada categoría recuerda el elemento que tenía seleccionado.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Haga clic&lt;/b&gt; en un elemento de la columna para seleccionarlo: se coloca justo debajo de la fila.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Clic derecho&lt;/b&gt;, o &lt;b&gt;Ctrl+clic&lt;/b&gt;, en una categoría o un elemento para abrir su icono. La
selección no cambia.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Suelte&lt;/b&gt; una imagen sobre una categoría o un elemento para reemplazar su icono, dos archivos JPEG para un
par de fondos, o un archivo de tema para abrirlo.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;El panel del icono&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Cargar imagen&amp;hellip;&lt;/b&gt; (o un doble clic en la imagen) reemplaza la imagen por un
archivo de imagen de cualquier formato (PNG, JPEG, WebP, TIFF, SVG, ...); el título muestra su tamaño.
&lt;b&gt;Borrar&lt;/b&gt; vacía la casilla.&lt;/li&gt;
&lt;li&gt;Una imagen sin transparencia se ofrece como imagen opaca. Una imagen de un tamaño que el tema
no puede contener, o mayor de lo que muestra la consola, se ofrece escalada para ajustarse (un dibujo SVG se dibuja
a ese tamaño), conservando su forma sobre un relleno transparente. Cancelar conserva lo que había; un archivo
que no se puede leer se rechaza de inmediato y la imagen anterior se queda.&lt;/li&gt;
&lt;li&gt;Al cerrar el panel la imagen se guarda en el tema. Una casilla vacía quita el icono.&lt;/li&gt;
&lt;li&gt;Cerrar el panel sin cargar ni borrar conserva el icono exactamente como estaba.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Órdenes&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Archivo&lt;/b&gt;: Nuevo (Ctrl+N), Abrir (Ctrl+O), Abrir reciente, Guardar (Ctrl+S, en el archivo
del tema), Guardar como (Ctrl+Mayús+S), Exportar el tema a una carpeta con la que &lt;code&gt;p3t build&lt;/code&gt; vuelve
a crearlo (Ctrl+E), Salir (Ctrl+Q).
Nuevo, Abrir y Salir preguntan antes si hay cambios sin guardar (un &lt;b&gt;*&lt;/b&gt; en el título).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Editar&lt;/b&gt;: Deshacer (Ctrl+Z) y Rehacer (Ctrl+Mayús+Z o Ctrl+Y) de cada cambio; los cambios de un panel son
un solo paso.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ver&lt;/b&gt;: Ajustar a la ventana (Ctrl+0), 1x, 2x, 3x (Ctrl+1 a Ctrl+3), Ampliar y Reducir
(Ctrl+más, Ctrl+menos); Probar tema (F11) muestra el tema a pantalla completa como lo reproduce la consola
(las flechas mueven, Intro, Retroceso y Tab o la tecla Menú reproducen los sonidos del tema, Re Pág
y Av Pág cambian el par de fondos, Esc sale); Puntero del tema muestra el puntero de flecha del tema
sobre la vista previa; Sonidos del menú reproduce el sonido de cursor del tema cuando las flechas mueven la
selección de la vista previa.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Información del tema (textos por idioma, iconos del autor y del tema, notificación,
punteros), Sonidos, y las imágenes de fondo: Añadir (elija juntas una imagen JPEG HD y una SD),
Añadir desde una imagen (una imagen de cualquier tamaño, recortada con un marco 16:9 y uno 4:3), Quitar, Siguiente y
Anterior. La etiqueta junto a la vista previa nombra el par mostrado e indica si se muestra su imagen HD o su
imagen SD.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ayuda&lt;/b&gt;: esta página (F1) y Acerca de.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Fondo %1 de %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Sin título (ejemplo)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>No se pudo cargar el tema
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>La tabla de elementos de %1 está cortada en la posición 0x%2 del archivo: se omitieron los elementos siguientes. Al guardar el tema se omitirán.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>No se pudo exportar el tema a %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>El tema se exportó a %1, pero:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>El tema está en %1: sus imágenes y sonidos, y theme.json, a partir del cual p3t build vuelve a crear el tema.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Cambiar icono…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Vaciar icono</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Vaciar icono %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Abrir carpeta de tema</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>No se pudo abrir la carpeta de tema %1:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Elegir la carpeta que importar</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Leyendo los archivos de %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (de %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Vaciar huecos</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Ningún otro idioma tiene textos que copiar.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Copiar textos de</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Rellenar los textos de %1 con los de:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Copiar textos</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>El hueco seleccionado no tiene imagen que copiar.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Se copió la imagen de %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>El portapapeles no contiene ninguna imagen que pegar: copie antes una imagen o un archivo de imagen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Exportando el tema a %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>La exportación se canceló; %1 está como estaba.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Abrir el &amp;original</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Recuperar los cambios sin guardar</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio terminó sin guardar los cambios de %1. Se guardó una copia de ellos de %2: restáurela o deje los cambios.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>No se pudo leer la copia de recuperación %1: %2. Se conserva; ábrala con Archivo &gt; Abrir para intentarlo de nuevo, o elimínela.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>Otro programa ha cambiado %1 desde que se abrió. Guardar escribe el tema encima de esos cambios; Guardar como conserva ambos.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>Otro programa ha eliminado o renombrado %1 desde que se abrió. Guardar vuelve a escribir el tema allí.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Archivo cambiado en el disco</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Haciendo un sonido de %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Guardando el tema en %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Se canceló el guardado; %1 está como estaba.</translation>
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
&lt;h3&gt;Llenar un tema desde una carpeta&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Archivo &amp;gt; Importar carpeta&lt;/b&gt; (Ctrl+I), o una carpeta soltada en la ventana, llena cada hueco cuyo nombre lleva un archivo de la carpeta, sin importar mayúsculas ni extensión: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Un resumen muestra lo que cambiará antes de que cambie nada. Un archivo de otro nombre recibe allí un selector de hueco, los más probables primero, y &lt;b&gt;Asignar en orden&lt;/b&gt; da a los archivos elegidos los huecos vacíos de una categoría; lo elegido se guarda junto a los archivos en &lt;code&gt;p3t-names.json&lt;/code&gt;, así la siguiente importación no pregunta nada.&lt;/li&gt;
&lt;li&gt;Un par de fondos es &lt;code&gt;bg_hd01.jpg&lt;/code&gt; con &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; una imagen de otro tamaño, o &lt;code&gt;bg01.jpg&lt;/code&gt; sola, se recorta al centro para ambos (doble clic en su fila para cambiar el recorte). Los archivos de puntero (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, cursores X) traen su punto activo.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Archivo &amp;gt; Abrir carpeta de tema&lt;/b&gt; abre como tema una carpeta que Exportar o &lt;code&gt;p3t export&lt;/code&gt; escribió, con su &lt;code&gt;theme.json&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ver &amp;gt; Huecos&lt;/b&gt; muestra cada hueco con su estado; una imagen soltada en un hueco lo llena.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Los nombres de los huecos&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Iconos&lt;/b&gt;, por categoría: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Punteros&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Imágenes de información&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sonidos&lt;/b&gt; (el nombre del efecto solo llena ambos lados): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Fondos&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>iconos de %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>punteros</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sonidos</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Los huecos elegidos no se pudieron guardar en %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD y SD recortados de %1 en %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>recortado de %1 en %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, punto activo %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Editar textos</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Actualizar desde la carpeta</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Desde la carpeta: %1 actualizado</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Desde la carpeta: %1 quitado</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 no se pudo leer</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>no se pudo remuestrear: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>dura más de los %1 que puede durar un sonido</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>no se pudo leer hasta el final (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>no contiene ningún sonido</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>no es un archivo de audio que se pueda leer (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>no contiene canales de sonido</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>tiene %n canal; un sonido se compone de uno (mono) o dos (estéreo)</numerusform>
            <numerusform>tiene %n canales; un sonido se compone de uno (mono) o dos (estéreo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>su frecuencia, %1 Hz, no se puede remuestrear a %2 Hz (como máximo %3 veces más alta o más baja)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>dura %n segundo, más de los %1 que puede durar un sonido</numerusform>
            <numerusform>dura %n segundos, más de los %1 que puede durar un sonido</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>no se puede usar una frecuencia de %1 Hz; elija una de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>es demasiado largo para un sonido</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>no hay memoria suficiente para codificarlo</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>no hay memoria suficiente para escribirlo</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>una frecuencia de muestreo de %1 Hz no se puede escribir en un archivo WAV</translation>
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
        <translation>Marcos de recorte</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 en %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>El marco HD es %1 y el SD %2; las flechas mueven el marco elegido.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Añadir fondo desde una imagen</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Arrastre un marco para moverlo y una esquina para cambiar su tamaño; las flechas lo mueven un píxel (diez con Mayús)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>Marco &amp;HD (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>La imagen HD tal como se guardará</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>Marco &amp;SD (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>La imagen SD tal como se guardará</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Calidad JPEG:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>C&amp;entrar marcos</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Arrastre un marco para moverlo y sus esquinas para cambiar su tamaño. Cada marco se convierte en una imagen del par, sin los metadatos de la fotografía.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Añadir fondo</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Qué hacer ahora</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>no se puede escribir: %1 (%n archivo)</numerusform>
            <numerusform>no se puede escribir: %1 (%n archivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>no se puede volver a leer: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>no se puede eliminar: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>queda de una exportación anterior: no se puede eliminar: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>no se puede decodificar: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>no se puede codificar: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>ya es un archivo VAG; &quot;p3t sound decode&quot; hace de él un archivo WAV</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>es una carpeta, no un archivo de tema</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>no se puede abrir para leer: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>no se puede decodificar: es más grande que el sonido más largo (%1 minutos a %2 Hz, %3 bytes)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>un GIM que una exportación guarda junto a su imagen; se importa la imagen</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>el manifiesto de la carpeta (Archivo &gt; Abrir carpeta de tema lo lee)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>la imagen de vista previa se dibuja al guardar el tema</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>su nombre no es el de ningún hueco</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>su nombre no es el de ningún hueco: ¿quería decir %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 ya llena este hueco</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>los lados del efecto tienen archivos propios</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>no se puede convertir en GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>un enlace simbólico, que una importación no sigue</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>no es un archivo normal (una tubería, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>los huecos elegidos para los archivos de esta carpeta</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>su par tiene archivos propios</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>no es un archivo de puntero legible</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>No se pudo cargar %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Imagen sin transparencia</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Ninguna parte de esta imagen es transparente, así que tapará todo lo que haya detrás. ¿Usarla tal cual?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Marco de imagen</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacío</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: una imagen de %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>la imagen pegada</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Doble clic para cargar una imagen</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>La imagen se guarda al cerrar este panel. Una casilla vacía quita el icono.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Cargar imagen…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>B&amp;orrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Elegir imagen del icono</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>Hueco &amp;anterior</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Guardar este icono y pasar al hueco anterior del menú (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Hueco &amp;siguiente</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Guardar este icono y pasar al siguiente hueco del menú (Alt+Derecha)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Hueco o archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>Imágenes &amp;opacas</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Ajustar</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Huecos que llenar (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Archivos sin hueco (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Archivos que no se pueden leer (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Huecos que quedan vacíos (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Imágenes sin transparencia (%1): tomarlas como imágenes &amp;opacas</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Imágenes que no caben en su hueco (%1): tomarlas &amp;ajustadas</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Desde %1: %n hueco que llenar. Nada cambia antes de Aceptar.</numerusform>
            <numerusform>Desde %1: %n huecos que llenar. Nada cambia antes de Aceptar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Omitidos, no son archivos normales (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Huecos vacíos de:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Categoría que llenar en orden</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Asignar en o&amp;rden</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Da a los archivos elegidos, por orden de nombre, los huecos vacíos de la categoría</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Recortado al centro; doble clic para cambiar el recorte</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Archivos por asignar (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Hueco para %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(ningún hueco)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n vacío)</numerusform>
            <numerusform>%1 (%n vacíos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Información del tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Los textos de abajo son los de este idioma</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Textos del idioma</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versión:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Género:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Comentario:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Icono del autor</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Icono del tema</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Punteros</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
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
        <translation>Agarrar</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Los textos cambian mientras escribe. Al cerrar este panel, el tema toma sus propios
textos del idioma mostrado y guarda las imágenes y los punteros. Una casilla vacía
quita su imagen; haga clic derecho en una casilla para cargarla o borrarla.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Elegir imagen del puntero</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Elegir imagen del icono del autor</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Elegir imagen del icono del tema</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Elegir imagen de notificación</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Doble clic para cargar una imagen; clic derecho para un menú con el que cargarla o borrarla</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Clic para fijar el punto activo; doble clic para cargar una imagen; clic derecho para un menú con el que cargarla o borrarla</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>C&amp;opiar textos de…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Rellenar los textos de este idioma con los de otro (los idiomas en negrita tienen textos)</translation>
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
        <translation>Clic para seleccionar; clic derecho o Ctrl+clic para cambiar un icono; suelte una imagen en una casilla, dos imágenes JPEG para un fondo o un archivo de tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Empezar un tema vacío</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Abrir un archivo de tema P3T</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Guardar el tema en su archivo</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Guardar el tema como un archivo P3T nuevo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Mostrar la vista previa un paso más grande</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Mostrar la vista previa un paso más pequeña</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Mostrar la vista previa tan grande como permita la ventana, en pasos enteros</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Un píxel de pantalla por cada píxel del menú</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Dos píxeles de pantalla por cada píxel del menú</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Tres píxeles de pantalla por cada píxel del menú</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Exportar todas las imágenes y sonidos del tema a una carpeta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Salir de P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>&amp;Información del tema…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Textos, iconos del autor y del tema, notificación y punteros</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Sonidos…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Los cinco efectos de sonido</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Añadir fondo…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Añadir un par de una imagen JPEG HD y una SD</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Añadir fondo desde una i&amp;magen…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Recortar una imagen HD y una SD de una imagen de cualquier tamaño y formato</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Quitar fondo</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Quitar el par de fondos mostrado</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>Fondo si&amp;guiente</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Mostrar la siguiente imagen de fondo</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Fondo a&amp;nterior</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Mostrar la imagen de fondo anterior</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Ayuda de P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Cómo usar el editor</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>A&amp;cerca de P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Acerca de este editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Quitar archivos &amp;que faltan</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (ajustado)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Probar tema</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Mostrar el tema a pantalla completa como lo reproduce la consola; las teclas manejan el menú, Esc sale</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Puntero &amp;del tema</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Mostrar el puntero de flecha del tema como cursor del ratón sobre la vista previa</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>&amp;Sonidos del menú</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Reproducir los sonidos del menú del tema cuando las teclas recorren la vista previa</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Qué par de fondos se muestra, y si es su imagen HD o la SD</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>&amp;Huecos</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Todos los huecos del tema a la vez, junto a la vista previa</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>&amp;Nombres de huecos</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Los huecos vacíos de la vista previa muestran su nombre</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importar carpeta…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Llenar los huecos del tema con los archivos de una carpeta que llevan su nombre</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Abrir carpeta de &amp;tema…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Abrir como tema una carpeta escrita por una exportación, con su theme.json</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Cerrar te&amp;ma</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Cerrar el tema y empezar uno vacío</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Copiar la imagen del hueco seleccionado</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Poner la imagen copiada en el hueco seleccionado</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Mantener la mía</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>Otro programa ha eliminado o renombrado %1. Mantenga su tema y guárdelo de nuevo, o guárdelo en otro lugar con Guardar como.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>Otro programa ha cambiado %1. Recárguelo para ver esos cambios (los suyos se pierden), o mantenga los suyos.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>&amp;Vigilar carpeta</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Mantener enlazada la carpeta importada o abierta: un archivo cambiado allí actualiza su hueco</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Textos…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Los textos de todos los idiomas en una tabla</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Abra un tema (Ctrl+O), llénelo desde una carpeta de archivos con los nombres de los huecos (Ctrl+I; F1 da los nombres) o haga clic derecho en un hueco del menú para añadir un icono</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>La salida de audio no pudo iniciar el sonido.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Los sonidos están desactivados: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>Archivos %1 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>un icono</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>un icono de autor</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>un icono de tema</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>una plantilla de notificación</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>un puntero</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>una imagen</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Tamaño del dibujo</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagen es un dibujo (SVG), que puede dibujarse a cualquier tamaño. ¿Dibujarla a este tamaño, conservando su forma, y llenar el resto con espacio transparente?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagen mide %1 píxeles, pero cada lado de una imagen de un tema debe medir de %2 a %3 píxeles. ¿Escalarla a este tamaño, conservando su forma, y llenar el resto con espacio transparente?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagen mide %1 píxeles, más de lo que muestra %2 (%3). ¿Escalarla a este tamaño, conservando su forma, y llenar el resto con espacio transparente?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>es un dibujo de más de %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>es un dibujo de más de %1 elementos</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>dibujarlo necesitaría más de %1 MiB de memoria</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>no hay ninguna imagen</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>su tamaño, %1, no tiene cabecera GIM: cada lado debe medir de %2 a %3 píxeles</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>no tiene canal alfa</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>no se puede dibujar a %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>no hay memoria suficiente para dibujarlo a %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>no se puede descomprimir</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>es un dibujo de más de %1 MiB una vez descomprimido</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>sus datos comprimidos están dañados</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>contiene un dibujo dentro del dibujo, que no se dibuja</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>hace referencia a «%1» fuera del dibujo; solo se dibujan las imágenes contenidas en el propio archivo (data:)</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>su estilo importa otro archivo (@import), que no se dibuja</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>declara una entidad de fuera del dibujo («%1»), que no se lee</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>usa la entidad «%1», que no está definida dentro del dibujo</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>sus elementos están anidados a más de 1024 niveles</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>no es un dibujo que se pueda leer: %1 (línea %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>la imagen GIM del tema para esto está dañada</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>el recorte %1 %2 no está dentro de la imagen (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>la calidad JPEG %1 no está entre 1 y 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>no se pudieron crear las imágenes JPEG (¿falta memoria?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>no es una imagen que se pueda leer: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 es más que los %3x%3 de los que se puede hacer una imagen</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>supera el límite</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>se cortó mientras se leía</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, punto activo %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Buscar huecos por nombre</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Solo &amp;vacíos</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 de %2 iconos, %3 de %4 punteros, %5 de %6 sonidos, %7 de %8 idiomas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>tal como se leyó</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>lleno</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Punteros</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Imágenes de información</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Huecos</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>No se encontró ningún dispositivo de salida de audio, así que no se pueden reproducir sonidos.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 no puede reproducir un sonido de %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Cada efecto reproduce un sonido izquierdo y uno derecho. Cargar toma un archivo VAG tal cual, o un archivo de audio (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), que se convierte en un sonido VAG; un archivo estéreo llena ambos lados de su efecto. Cargar o borrar un sonido cambia el tema de inmediato.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menú de opciones</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>El sonido izquierdo de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Tamaño del sonido izquierdo de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Reproducir el sonido izquierdo de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Cargar…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido izquierdo de «Menú de opciones»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Quitar el sonido izquierdo de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>El sonido derecho de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Tamaño del sonido derecho de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Reproducir el sonido derecho de «Menú de opciones»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido derecho de «Menú de opciones»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Quitar el sonido derecho de «Menú de opciones»</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>Aceptar del sistema</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>El sonido izquierdo de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Tamaño del sonido izquierdo de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Reproducir el sonido izquierdo de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido izquierdo de «Aceptar del sistema»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Quitar el sonido izquierdo de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>El sonido derecho de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Tamaño del sonido derecho de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Reproducir el sonido derecho de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido derecho de «Aceptar del sistema»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Quitar el sonido derecho de «Aceptar del sistema»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>El sonido izquierdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Tamaño del sonido izquierdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Reproducir el sonido izquierdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido izquierdo de «Cancelar»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Quitar el sonido izquierdo de «Cancelar»</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>El sonido derecho de «Cancelar»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Tamaño del sonido derecho de «Cancelar»</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Reproducir el sonido derecho de «Cancelar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido derecho de «Cancelar»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Quitar el sonido derecho de «Cancelar»</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>El sonido izquierdo de «Cursor»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Tamaño del sonido izquierdo de «Cursor»</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Reproducir el sonido izquierdo de «Cursor»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido izquierdo de «Cursor»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Quitar el sonido izquierdo de «Cursor»</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>El sonido derecho de «Cursor»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Tamaño del sonido derecho de «Cursor»</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Reproducir el sonido derecho de «Cursor»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido derecho de «Cursor»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Quitar el sonido derecho de «Cursor»</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>El sonido izquierdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Tamaño del sonido izquierdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Reproducir el sonido izquierdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido izquierdo de «Confirmar»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Quitar el sonido izquierdo de «Confirmar»</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>El sonido derecho de «Confirmar»</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Tamaño del sonido derecho de «Confirmar»</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Reproducir el sonido derecho de «Confirmar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Cargar un archivo VAG o de audio como sonido derecho de «Confirmar»; un archivo estéreo llena ambos lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Quitar el sonido derecho de «Confirmar»</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frecuencia de los sonidos creados a partir de archivos de audio:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>La frecuencia de muestreo con la que un archivo de audio se convierte en sonido VAG; los archivos VAG se toman tal cual</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>La del archivo, como máximo 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Forma de onda de %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>sin sonido</translation>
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
        <translation>no se puede abrir para leer</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>sus tablas son demasiado grandes para caber en la memoria</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>es más corto que la cabecera de 64 bytes de un tema</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>su tabla de cadenas está cortada</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>su tabla de identificadores está cortada</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>no es un archivo de tema (no empieza por &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>no se puede leer (estado %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>el tema necesita más de 4 GiB, más de lo que un archivo de tema puede direccionar</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>se canceló el guardado</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; no es una clave del manifiesto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; debe ser una matriz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; debe ser un texto, o un objeto que guarde sus bytes como &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; contiene un byte cero, que un texto de un tema no puede contener</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; debe ser un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; debe ser un nombre de archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nombra &quot;%2&quot;, que no es un nombre de archivo dentro de la carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; debe nombrar su archivo &quot;gim&quot; y el &quot;png_sha256&quot; de su imagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; debe ser %2, cada uno un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; va más allá de la imagen más grande (x + ancho e y + alto como máximo %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; contiene &quot;picture&quot; junto a &quot;hd&quot; o &quot;sd&quot;: un par viene de uno o de otro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; debe ser una calidad JPEG de 1 a 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; es una versión de manifiesto que este programa no conoce (conoce la 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; contiene un recorte o una calidad sin la &quot;picture&quot; a la que se aplican</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; aparece dos veces: cada clave puede aparecer una sola vez</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>error de JSON: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>es más grande de lo que cabe en un tema (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>es más grande de lo que puede ser un manifiesto (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>no se puede usar como sonido: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>no se puede decodificar como imagen: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>no se puede decodificar como imagen: %1 (el decodificador dice: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>es de %1, un tamaño sin plantilla de cabecera GIM (&quot;fit&quot;: [ancho, alto] lo escala a una)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>no se puede convertir en una imagen del tema: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>no se puede convertir en un par de fondos: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Probar tema</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Las flechas mueven; Intro, Retroceso y Tab reproducen los sonidos del tema; Re Pág y Av Pág cambian el fondo; Esc sale</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>es más corto que la cabecera de 48 bytes de un archivo VAG</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>no empieza por &quot;VAGp&quot;, así que no es un archivo VAG</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>la cabecera indica %1 bytes de datos donde siguen %2; se decodifican %3</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>la frecuencia de muestreo es 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>no hay memoria suficiente para decodificarlo</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>el bloque %1 tiene el filtro %2, que no existe; se reproduce como silencio</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>el bloque %1 tiene el desplazamiento %2, que se reproduce como desplazamiento 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… y %1 más como este</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>los datos terminan dentro de un bloque; la decodificación se detuvo aquí</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>los datos terminan sin un último bloque (indicadores 1 o 7); la decodificación se detuvo aquí</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>posición %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Vista previa del menú</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>El menú del tema tal como lo muestra la consola: sus huecos son las categorías de la fila y los elementos de la seleccionada. Las flechas mueven la selección; Intro cambia el icono del hueco seleccionado y Supr lo vacía.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>ocupado: un icono de %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Los textos de todos los idiomas. Un idioma en gris aún no tiene textos propios: muestra el inglés, y el primer texto escrito en su fila le da la fila tal como se ve. Ctrl+Intro toma la tabla.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Textos de todos los idiomas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Los textos del tema &amp;siguen:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Idioma cuyos textos siguen los textos del tema</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Compruebe el nombre y la carpeta del archivo, o elija otro archivo.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Elija un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Elija un archivo de tema (.p3t); una carpeta escrita por una exportación se abre con Archivo &gt; Abrir carpeta de tema.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Elija un archivo normal, no un enlace, una tubería ni un dispositivo.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Haga que el enlace lleve a un archivo, o elija el propio archivo.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Espere a que termine el programa que escribe el archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Compruebe que puede leer el archivo, o elija otro archivo.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Cierre otros programas para liberar memoria y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Copie de nuevo el archivo desde su origen, o abra otra copia de él.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Guarde el tema con otro nombre (Archivo &gt; Guardar como) para conservar el archivo original tal como está.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Guarde el tema en otra carpeta o con otro nombre (Archivo &gt; Guardar como).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Use menos imágenes y sonidos, o más pequeños, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Compruebe que la carpeta existe y que puede escribir en ella, o elija otra carpeta.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Elimine esos archivos a mano, o exporte a una carpeta vacía.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Sustituya o vacíe esa imagen en su hueco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Corrija theme.json como indica la línea y vuelva a abrir la carpeta.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Elija la carpeta que escribió una exportación, con su theme.json, o vuelva a poner en ella el archivo que falta.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Sustituya el archivo por uno que se pueda leer, o quite su entrada de theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Elija un archivo PNG, JPEG, WebP, TIFF o SVG.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Vuelva a guardar el archivo en el programa que lo creó, o elija otro.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Reduzca la imagen en un editor de imágenes, o elija una más pequeña.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exporte el dibujo como imagen PNG en el programa que lo creó y elija esa imagen.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Escale la imagen en un editor de imágenes para que cada lado mida de %2 a %3 píxeles, o elija otra.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Guarde la imagen con canal alfa (RGBA), o elija otra.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Elija una imagen JPEG de 1920x1080 (HD) y otra de 640x480 (SD), o recorte un par de cualquier imagen con Tema &gt; Añadir fondo desde una imagen.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Elija un archivo WAV, FLAC, Ogg, MP3 o VAG.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Acorte el sonido en un editor de audio, o elija uno más corto.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Mezcle el sonido a mono o estéreo en un editor de audio.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Elija otra frecuencia en el panel Efectos de sonido, o remuestree el sonido en un editor de audio.</translation>
    </message>
</context>
</TS>
