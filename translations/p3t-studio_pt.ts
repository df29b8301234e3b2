<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carregar imagem…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeis</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Acerca do P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Ajuda do P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>sem ícone</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>clique com o botão direito para mudar o ícone, ou largue uma imagem sobre ele</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>clique com o botão direito para adicionar um ícone, ou largue uma imagem sobre ele</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Mudar ícone %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Escolher imagens de fundo (HD e SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Adicionar fundo</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Escolher imagem de fundo</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Não foi possível carregar %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Não foi possível criar o par de fundos: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Abrir tema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>O novo tema</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 tem alterações que não foram guardadas. Guardá-las?</translation>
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
        <translation>Escolher pasta de exportação</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir pasta</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Editar informações do tema</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Mudar ponteiro %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Não há nenhum som para reproduzir</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Estes bytes não são um som VAG: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Estes bytes não são um som VAG e não podem ser reproduzidos</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Mudar sons</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Escolher som</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Carregar som</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Limpar som</translation>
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
&lt;p&gt;Um editor de temas de menu da consola de jogos, guardados como ficheiros P3T.&lt;/p&gt;
&lt;p&gt;A janela mostra uma pré-visualização de 480&amp;times;270 do menu em cruz da consola: a fila das
dez categorias e, sob a selecionada, a coluna dos seus itens, desenhados com os ícones
do próprio tema sobre a sua imagem de fundo.&lt;/p&gt;
&lt;p&gt;Além dos ícones, um tema contém os seus textos em dezasseis idiomas, um ícone do autor, um ícone do tema,
um modelo de notificação, seis ponteiros com os seus pontos ativos, pares de fundos de uma imagem JPEG HD
(1920&amp;times;1080) e uma SD (640&amp;times;480), e cinco efeitos sonoros de um som VAG esquerdo e
um direito cada. O editor abre e guarda ficheiros P3T e exporta todas as imagens e
sons de um tema para uma pasta.&lt;/p&gt;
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
        <translation>Não foi possível carregar o ÍCONE. Verifique se tem as dimensões corretas e se é RGBA</translation>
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
        <translation>Algumas imagens ou sons deste tema não puderam ser lidos (danificados, incompletos ou demasiado grandes) e foram omitidos: %1. Guardar o tema irá omiti-los.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Não foi possível guardar o tema corretamente. Não foi possível escrever o tema em %1. O ficheiro anterior não foi alterado.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Não foi possível guardar o tema corretamente. Não foi possível escrever o tema em %1. Nenhum ficheiro foi escrito.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Não foi possível guardar o tema corretamente. Não foi possível escrever o tema em %1: %2. O ficheiro anterior não foi alterado.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Não foi possível guardar o tema corretamente. Não foi possível escrever o tema em %1: %2. Nenhum ficheiro foi escrito.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Não foi possível carregar o PONTEIRO %1. Verifique se as dimensões estão corretas e se é RGBA</translation>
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
        <translation>Selecione 2 ficheiros JPG para carregar</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Não foi possível ler o ficheiro de imagem %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Não pode selecionar 2 imagens HD</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Não pode selecionar 2 imagens SD</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Não foi possível criar um som a partir de %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Memória insuficiente para carregar o VAG no tema</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Não foi possível ler o ficheiro de som %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Uma das imagens tem dimensões incorretas. A imagem HD deve ter 1920x1080 e a imagem SD 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Não foi possível carregar o ÍCONE DO AUTOR. Verifique se as dimensões estão corretas e se é RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Não foi possível carregar o ÍCONE DO TEMA. Verifique se as dimensões estão corretas e se é RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Não foi possível carregar o MODELO DE NOTIFICAÇÃO. Verifique se as dimensões estão corretas e se é RGBA</translation>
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
&lt;h2&gt;Como usar o P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;A pré-visualização&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Clique&lt;/b&gt; numa categoria da fila para a selecionar; os seus itens aparecem na coluna abaixo.
Cada categoria lembra-se do item que nela estava selecionado.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Clique&lt;/b&gt; num item da coluna para o selecionar: passa para logo abaixo da fila.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Botão direito&lt;/b&gt;, ou &lt;b&gt;Ctrl+clique&lt;/b&gt;, numa categoria ou num item para abrir o seu ícone. A
seleção não muda.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Largue&lt;/b&gt; uma imagem numa categoria ou num item para substituir o seu ícone, dois ficheiros JPEG para um
par de fundos, ou um ficheiro de tema para o abrir.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;O painel do ícone&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Carregar imagem&amp;hellip;&lt;/b&gt; (ou um duplo clique na imagem) substitui a imagem por um
ficheiro de imagem de qualquer formato (PNG, JPEG, WebP, TIFF, SVG, ...); o título mostra o seu tamanho.
&lt;b&gt;Limpar&lt;/b&gt; esvazia a caixa.&lt;/li&gt;
&lt;li&gt;Uma imagem sem transparência é proposta como imagem opaca. Uma imagem de um tamanho que o tema
não pode conter, ou maior do que a consola mostra, é proposta redimensionada (um desenho SVG é desenhado
nesse tamanho), mantendo a forma sobre margens transparentes. Cancelar mantém o que lá estava; um ficheiro
que não pode ser lido é recusado de imediato e a imagem anterior fica.&lt;/li&gt;
&lt;li&gt;Fechar o painel guarda a imagem no tema. Uma caixa vazia remove o ícone.&lt;/li&gt;
&lt;li&gt;Fechar o painel sem carregar nem limpar mantém o ícone exatamente como estava.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Comandos&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Ficheiro&lt;/b&gt;: Novo (Ctrl+N), Abrir (Ctrl+O), Abrir recentes, Guardar (Ctrl+S, no ficheiro
do tema), Guardar como (Ctrl+Shift+S), Exportar o tema para uma pasta a partir da qual &lt;code&gt;p3t build&lt;/code&gt; o
volta a criar (Ctrl+E), Sair (Ctrl+Q).
Novo, Abrir e Sair perguntam primeiro quando há alterações não guardadas (um &lt;b&gt;*&lt;/b&gt; no título).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Editar&lt;/b&gt;: Anular (Ctrl+Z) e Refazer (Ctrl+Shift+Z ou Ctrl+Y) de cada alteração; as alterações de um painel são
um só passo.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ver&lt;/b&gt;: Ajustar à janela (Ctrl+0), 1x, 2x, 3x (Ctrl+1 a Ctrl+3), Ampliar e Reduzir
(Ctrl+mais, Ctrl+menos); Experimentar tema (F11) mostra o tema em ecrã inteiro como a consola o reproduz
(as setas movem, Enter, Retrocesso e Tab ou a tecla Menu reproduzem os sons do tema, Page Up
e Page Down mudam o par de fundos, Esc sai); Ponteiro do tema mostra o ponteiro em seta do tema
sobre a pré-visualização; Sons do menu reproduz o som de cursor do tema quando as setas movem a
seleção da pré-visualização.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tema&lt;/b&gt;: Informações do tema (textos por idioma, ícones do autor e do tema, notificação,
ponteiros), Sons, e as imagens de fundo: Adicionar (escolha juntas uma imagem JPEG HD e uma SD),
Adicionar a partir de uma imagem (uma imagem de qualquer tamanho, recortada com uma moldura 16:9 e uma 4:3), Remover, Seguinte e
Anterior. A etiqueta ao lado da pré-visualização indica o par mostrado e se é mostrada a sua imagem HD ou
SD.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ajuda&lt;/b&gt;: esta página (F1) e Acerca.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Fundo %1 de %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Sem título (exemplo)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Não foi possível carregar o tema
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>A tabela de elementos de %1 está cortada na posição 0x%2 do ficheiro: os elementos seguintes foram omitidos. Guardar o tema irá omiti-los.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Não foi possível exportar o tema para %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>O tema foi exportado para %1, mas:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>O tema está em %1: as suas imagens e sons, e theme.json, a partir do qual p3t build volta a criar o tema.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Alterar ícone…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Limpar ícone</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Limpar ícone %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Abrir pasta de tema</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Não foi possível abrir a pasta de tema %1:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Escolher a pasta a importar</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Lendo os arquivos de %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar pasta</translation>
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
        <translation>Limpar espaços</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Nenhum outro idioma tem textos para copiar.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Copiar textos de</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Preencher os textos de %1 com os de:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Copiar textos</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>A cancelar…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>O lugar selecionado não tem imagem para copiar.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>A imagem de %1 foi copiada.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>A área de transferência não tem imagem para colar: copie primeiro uma imagem ou um ficheiro de imagem.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>A exportar o tema para %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>A exportação foi cancelada; %1 está como estava.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Abrir o &amp;original</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Recuperar as alterações não guardadas</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>O P3T Theme Studio terminou sem guardar as alterações de %1. Foi mantida uma cópia delas de %2: restaure-a, ou deixe as alterações.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Não foi possível ler a cópia de recuperação %1: %2. É mantida; abra-a com Ficheiro &gt; Abrir para tentar de novo, ou remova-a.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 foi alterado por outro programa desde que foi aberto. Guardar escreve o tema por cima dessas alterações; Guardar como mantém ambos.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 foi removido ou mudou de nome por outro programa desde que foi aberto. Guardar escreve o tema aí de novo.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Ficheiro alterado no disco</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar mesmo assim</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>A criar um som a partir de %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>A guardar o tema em %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>A gravação foi cancelada; %1 está como estava.</translation>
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
&lt;h3&gt;Preencher um tema a partir de uma pasta&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Ficheiro &amp;gt; Importar pasta&lt;/b&gt; (Ctrl+I), ou uma pasta largada na janela, preenche cada espaço cujo nome um arquivo da pasta tem, sem contar maiúsculas nem extensão: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Um resumo mostra o que vai mudar antes de qualquer mudança. Um arquivo de outro nome recebe ali uma escolha de espaço, os mais prováveis primeiro, e &lt;b&gt;Atribuir por ordem&lt;/b&gt; dá aos arquivos escolhidos os espaços vazios de uma categoria; as escolhas ficam junto aos arquivos em &lt;code&gt;p3t-names.json&lt;/code&gt;, e a importação seguinte não pergunta nada.&lt;/li&gt;
&lt;li&gt;Um par de fundos é &lt;code&gt;bg_hd01.jpg&lt;/code&gt; com &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; uma imagem de outro tamanho, ou &lt;code&gt;bg01.jpg&lt;/code&gt; sozinha, é recortada ao centro para os dois (clique duplo na sua linha para mudar o recorte). Os arquivos de ponteiro (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, cursores X) trazem o seu ponto ativo.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ficheiro &amp;gt; Abrir pasta de tema&lt;/b&gt; abre como tema uma pasta que Exportar ou &lt;code&gt;p3t export&lt;/code&gt; escreveu, com o seu &lt;code&gt;theme.json&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ver &amp;gt; Espaços&lt;/b&gt; mostra cada espaço com o seu estado; uma imagem largada num espaço preenche-o.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Os nomes dos espaços&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Ícones&lt;/b&gt;, por categoria: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Ponteiros&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Imagens de informação&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sons&lt;/b&gt; (o nome do efeito sozinho preenche os dois lados): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Fundos&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>ícones de %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>ponteiros</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sons</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Os espaços escolhidos não puderam ser guardados em %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD e SD recortados de %1 em %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>recortado de %1 em %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, ponto ativo %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Editar textos</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Atualizar a partir da pasta</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Da pasta: %1 atualizado</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Da pasta: %1 removido</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Não foi possível ler %1</translation>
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
        <translation>não foi possível reamostrá-lo: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>dura mais do que os %1 que um som pode durar</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>não foi possível lê-lo até ao fim (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>não contém nenhum som</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>não é um ficheiro de áudio que possa ser lido (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>não contém canais de som</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>tem %n canal; um som é feito de um (mono) ou dois (estéreo)</numerusform>
            <numerusform>tem %n canais; um som é feito de um (mono) ou dois (estéreo)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>a sua frequência, %1 Hz, não pode ser reamostrada para %2 Hz (no máximo %3 vezes mais alta ou mais baixa)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>dura %n segundo, mais do que os %1 que um som pode durar</numerusform>
            <numerusform>dura %n segundos, mais do que os %1 que um som pode durar</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>não há memória suficiente para o ler</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>não é possível usar uma frequência de %1 Hz; escolha uma de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>é demasiado longo para um som</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>não há memória suficiente para o codificar</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>não há memória suficiente para o escrever</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>uma frequência de amostragem de %1 Hz não pode ser escrita num ficheiro WAV</translation>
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
        <translation>Molduras de recorte</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 em %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>A moldura HD é %1, a SD %2; as setas movem a moldura escolhida.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Adicionar fundo a partir de uma imagem</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Arraste uma moldura para a mover e um canto para a redimensionar; as setas movem-na um píxel (dez com Shift)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>Moldura &amp;HD (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>A imagem HD tal como será guardada</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>Moldura &amp;SD (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>A imagem SD tal como será guardada</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Qualidade JPEG:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Centrar molduras</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Arraste uma moldura para a mover e os seus cantos para a redimensionar. Cada moldura torna-se uma imagem do par, sem os metadados da fotografia.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Adicionar fundo</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>O que fazer a seguir</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>não pode ser escrito: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>não pode ser escrito: %1 (%n ficheiro)</numerusform>
            <numerusform>não pode ser escrito: %1 (%n ficheiros)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>não pode ser lido de volta: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>não pode ser removido: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>sobrou de uma exportação anterior: não pode ser removido: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>não pode ser descodificado: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>não pode ser codificado: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>já é um ficheiro VAG; &quot;p3t sound decode&quot; faz dele um ficheiro WAV</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>é uma pasta, não um ficheiro de tema</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>não pode ser aberto para leitura: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>não pode ser descodificado: é maior do que o som mais longo (%1 minutos a %2 Hz, %3 bytes)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>um GIM que uma exportação guarda ao lado da sua imagem; a imagem é importada</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>o manifesto da pasta (Arquivo &gt; Abrir pasta de tema o lê)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>a imagem de pré-visualização é desenhada ao salvar o tema</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>o nome não é o de nenhum espaço</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>o nome não é o de nenhum espaço: quis dizer %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 já preenche este espaço</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>os lados do efeito têm arquivos próprios</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>não pode ser convertida em GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>uma ligação simbólica, que uma importação não segue</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>não é um ficheiro normal (um pipe, um socket ou um dispositivo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>os espaços escolhidos para os arquivos desta pasta</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>o seu par tem arquivos próprios</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>não é um arquivo de ponteiro legível</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Não foi possível carregar %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Imagem sem transparência</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Nenhuma parte desta imagem é transparente, por isso irá cobrir tudo o que está por trás. Usá-la tal como está?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Moldura de imagem</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vazio</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: uma imagem de %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>a imagem colada</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Faça duplo clique para carregar uma imagem</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>A imagem é guardada ao fechar este painel. Uma caixa vazia remove o ícone.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Carregar imagem…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Lim&amp;par</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Escolher imagem do ícone</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>Espaço &amp;anterior</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Guardar este ícone e passar ao espaço anterior do menu (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Pró&amp;ximo espaço</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Guardar este ícone e passar ao próximo espaço do menu (Alt+Direita)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Importar pasta</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Espaço ou arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>Imagens &amp;opacas</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Ajustar</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Espaços a preencher (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Arquivos sem espaço (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Arquivos que não podem ser lidos (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Espaços que ficam vazios (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Imagens sem transparência (%1): usá-las como imagens &amp;opacas</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Imagens que não cabem no seu espaço (%1): usá-las &amp;ajustadas</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>De %1: %n espaço a preencher. Nada muda antes de OK.</numerusform>
            <numerusform>De %1: %n espaços a preencher. Nada muda antes de OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Ignorados, não são ficheiros normais (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Vagas vazias de:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Categoria a preencher em ordem</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Atribuir por o&amp;rdem</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Dá aos arquivos escolhidos, por ordem de nome, os espaços vazios da categoria</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Recortado ao centro; clique duplo para mudar o recorte</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Arquivos a atribuir (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Espaço para %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(nenhum espaço)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n vazio)</numerusform>
            <numerusform>%1 (%n vazios)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Informações do tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Os textos abaixo são os deste idioma</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Textos do idioma</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versão:</translation>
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
        <translation>&amp;Comentário:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Ícone do autor</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Ícone do tema</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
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
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Os textos mudam à medida que escreve. Ao fechar este painel, o tema toma os seus
textos do idioma mostrado e guarda as imagens e os ponteiros. Uma caixa vazia
remove a sua imagem; clique com o botão direito numa caixa para a carregar ou limpar.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Escolher imagem do ponteiro</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Escolher imagem do ícone do autor</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Escolher imagem do ícone do tema</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Escolher imagem de notificação</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Duplo clique para carregar uma imagem; botão direito para um menu para a carregar ou limpar</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Clique para definir o ponto ativo; duplo clique para carregar uma imagem; botão direito para um menu para a carregar ou limpar</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>C&amp;opiar textos de…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Preencher os textos deste idioma com os de outro (os idiomas a negrito têm textos)</translation>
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
        <translation>Clique para selecionar; botão direito ou Ctrl+clique para mudar um ícone; largue uma imagem numa posição, duas imagens JPEG para um fundo, ou um ficheiro de tema</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recentes</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Começar um tema vazio</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Abrir um ficheiro de tema P3T</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Guardar o tema no seu ficheiro</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Guardar o tema como um novo ficheiro P3T</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Mostrar a pré-visualização um passo maior</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Mostrar a pré-visualização um passo menor</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Mostrar a pré-visualização tão grande quanto a janela permite, em passos inteiros</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Um píxel do ecrã por cada píxel do menu</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Dois píxeis do ecrã por cada píxel do menu</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Três píxeis do ecrã por cada píxel do menu</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Exportar todas as imagens e sons do tema para uma pasta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Sair do P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>&amp;Informações do tema…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Textos, ícones do autor e do tema, notificação e ponteiros</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Sons…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Os cinco efeitos sonoros</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Adicionar fundo…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Adicionar um par de uma imagem JPEG HD e uma SD</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Adicionar fundo a partir de uma i&amp;magem…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Recortar uma imagem HD e uma SD de uma imagem de qualquer tamanho e formato</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Remover fundo</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Remover o par de fundos mostrado</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>Fundo se&amp;guinte</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Mostrar a imagem de fundo seguinte</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>Fundo a&amp;nterior</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Mostrar a imagem de fundo anterior</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Ajuda do P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Como usar o editor</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>A&amp;cerca do P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Acerca deste editor</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Sem ficheiros recentes</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Remover ficheiros em &amp;falta</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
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
        <translation>&amp;Experimentar tema</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Mostrar o tema em ecrã inteiro como a consola o reproduz; as teclas controlam o menu, Esc sai</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Pon&amp;teiro do tema</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Mostrar o ponteiro em seta do tema como cursor do rato sobre a pré-visualização</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>&amp;Sons do menu</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Reproduzir os sons do menu do tema quando as teclas percorrem a pré-visualização</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Que par de fundos é mostrado, e se a sua imagem HD ou SD</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>Es&amp;paços</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Todos os espaços do tema de uma vez, ao lado da pré-visualização</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>&amp;Nomes dos espaços</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Os espaços vazios da pré-visualização mostram o seu nome</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Importar pasta…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Preencher os espaços do tema com os arquivos de uma pasta com os seus nomes</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Abrir pasta de &amp;tema…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Abrir como tema uma pasta escrita por uma exportação, com o seu theme.json</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Fechar o tema e começar um vazio</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Copiar a imagem do lugar selecionado</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Pôr a imagem copiada no lugar selecionado</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Manter a minha</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 foi removido ou mudou de nome por outro programa. Mantenha o seu tema e guarde-o de novo, ou guarde-o noutro lugar com Guardar como.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 foi alterado por outro programa. Recarregue-o para ver essas alterações (as suas perdem-se), ou mantenha as suas.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>&amp;Vigiar pasta</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Manter ligada a pasta importada ou aberta: um arquivo alterado lá atualiza o seu espaço</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Textos…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Os textos de todos os idiomas numa tabela</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Abra um tema (Ctrl+O), preencha-o a partir de uma pasta de arquivos com os nomes dos espaços (Ctrl+I; F1 dá os nomes) ou clique com o botão direito num espaço do menu para adicionar um ícone</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>A saída de áudio não conseguiu iniciar o som.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Os sons estão desligados: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>Ficheiros %1 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>um ícone</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>um ícone de autor</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>um ícone de tema</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>um modelo de notificação</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>um ponteiro</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>uma imagem</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Tamanho do desenho</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagem é um desenho (SVG), que pode ser desenhado em qualquer tamanho. Desenhá-lo neste tamanho, mantendo a forma, e preencher o resto com espaço transparente?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagem tem %1 píxeis, mas cada lado de uma imagem de um tema deve ter de %2 a %3 píxeis. Redimensioná-la para este tamanho, mantendo a forma, e preencher o resto com espaço transparente?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Esta imagem tem %1 píxeis, mais do que %2 mostra (%3). Redimensioná-la para este tamanho, mantendo a forma, e preencher o resto com espaço transparente?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>é um desenho com mais de %1 MiB</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>é um desenho com mais de %1 elementos</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>desenhá-lo exigiria mais de %1 MiB de memória</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>não há nenhuma imagem</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>o seu tamanho, %1, não tem cabeçalho GIM: cada lado deve ter de %2 a %3 píxeis</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>não tem canal alfa</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>não pode ser desenhado a %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>não há memória suficiente para o desenhar a %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>não pode ser descomprimido</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>é um desenho com mais de %1 MiB depois de descomprimido</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>os seus dados comprimidos estão danificados</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>contém um desenho dentro do desenho, que não é desenhado</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>refere-se a “%1” fora do desenho; só são desenhadas as imagens contidas no próprio ficheiro (data:)</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>o seu estilo importa outro ficheiro (@import), que não é desenhado</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>declara uma entidade de fora do desenho (“%1”), que não é lida</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>usa a entidade “%1”, que não está definida dentro do desenho</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>os seus elementos estão aninhados a mais de 1024 níveis</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>não é um desenho que possa ser lido: %1 (linha %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>a imagem GIM do tema para isto está danificada</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>o recorte %1 %2 não está dentro da imagem (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>a qualidade JPEG %1 não está entre 1 e 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>não foi possível criar as imagens JPEG (falta de memória?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>não é uma imagem que possa ser lida: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 é mais do que os %3x%3 de que se pode fazer uma imagem</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>o ficheiro não existe</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é uma ligação simbólica</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>excede o limite</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>foi cortado durante a leitura</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>as suas ligações simbólicas formam um ciclo</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, ponto ativo %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Procurar espaços por nome</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Só &amp;vazios</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1 de %2 ícones, %3 de %4 ponteiros, %5 de %6 sons, %7 de %8 idiomas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>tal como lido</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>preenchido</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Imagens de informação</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Lugares</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Não foi encontrado nenhum dispositivo de saída de áudio, por isso os sons não podem ser reproduzidos.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 não consegue reproduzir um som de %2 Hz.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Cada efeito reproduz um som esquerdo e um direito. Carregar aceita um ficheiro VAG tal como está, ou um ficheiro de áudio (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), que é convertido num som VAG; um ficheiro estéreo preenche os dois lados do seu efeito. Carregar ou limpar um som altera o tema de imediato.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menu de opções</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>O som esquerdo de «Menu de opções»</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Tamanho do som esquerdo de «Menu de opções»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Reproduzir o som esquerdo de «Menu de opções»</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Carregar…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som esquerdo de «Menu de opções»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Remover o som esquerdo de «Menu de opções»</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>O som direito de «Menu de opções»</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Tamanho do som direito de «Menu de opções»</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Reproduzir o som direito de «Menu de opções»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som direito de «Menu de opções»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Remover o som direito de «Menu de opções»</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>OK do sistema</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>O som esquerdo de «OK do sistema»</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Tamanho do som esquerdo de «OK do sistema»</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Reproduzir o som esquerdo de «OK do sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som esquerdo de «OK do sistema»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Remover o som esquerdo de «OK do sistema»</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>O som direito de «OK do sistema»</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Tamanho do som direito de «OK do sistema»</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Reproduzir o som direito de «OK do sistema»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som direito de «OK do sistema»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Remover o som direito de «OK do sistema»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>O som esquerdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Tamanho do som esquerdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Reproduzir o som esquerdo de «Cancelar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som esquerdo de «Cancelar»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Remover o som esquerdo de «Cancelar»</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>O som direito de «Cancelar»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Tamanho do som direito de «Cancelar»</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Reproduzir o som direito de «Cancelar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som direito de «Cancelar»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Remover o som direito de «Cancelar»</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>O som esquerdo de «Cursor»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Tamanho do som esquerdo de «Cursor»</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Reproduzir o som esquerdo de «Cursor»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som esquerdo de «Cursor»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Remover o som esquerdo de «Cursor»</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>O som direito de «Cursor»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Tamanho do som direito de «Cursor»</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Reproduzir o som direito de «Cursor»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som direito de «Cursor»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Remover o som direito de «Cursor»</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>O som esquerdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Tamanho do som esquerdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Reproduzir o som esquerdo de «Confirmar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som esquerdo de «Confirmar»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Remover o som esquerdo de «Confirmar»</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>O som direito de «Confirmar»</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Tamanho do som direito de «Confirmar»</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Reproduzir o som direito de «Confirmar»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Carregar um ficheiro VAG ou de áudio como som direito de «Confirmar»; um ficheiro estéreo preenche os dois lados</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Remover o som direito de «Confirmar»</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Frequência dos sons criados a partir de ficheiros de áudio:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>A frequência de amostragem com que um ficheiro de áudio é convertido num som VAG; os ficheiros VAG são usados tal como estão</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>A do ficheiro, no máximo 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Forma de onda de %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>sem som</translation>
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
        <translation>não pode ser aberto para leitura</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>as suas tabelas são demasiado grandes para caber na memória</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>é mais curto do que o cabeçalho de 64 bytes de um tema</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>a sua tabela de cadeias está cortada</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>a sua tabela de identificadores está cortada</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>não é um ficheiro de tema (não começa por &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>não pode ser lido (estado %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>o tema precisa de mais de 4 GiB, mais do que um ficheiro de tema consegue endereçar</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>a gravação foi cancelada</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; tem de ser um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; não é uma chave do manifesto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; tem de ser uma matriz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; tem de ser um texto, ou um objeto que guarde os seus bytes como &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; contém um byte zero, que um texto de um tema não pode conter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; tem de ser um número inteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; tem de ser um nome de ficheiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; indica &quot;%2&quot;, que não é um nome de ficheiro dentro da pasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; tem de indicar o seu ficheiro &quot;gim&quot; e o &quot;png_sha256&quot; da sua imagem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; tem de ser %2, cada um um número inteiro de %3 a %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; vai além da maior imagem (x + largura e y + altura no máximo %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; contém &quot;picture&quot; ao lado de &quot;hd&quot; ou &quot;sd&quot;: um par vem de um ou do outro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; tem de ser uma qualidade JPEG de 1 a 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; é uma versão de manifesto que este programa não conhece (conhece a 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; contém um recorte ou uma qualidade sem a &quot;picture&quot; a que se aplicam</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; aparece duas vezes: cada chave só pode aparecer uma vez</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>erro de JSON: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>é maior do que um tema consegue guardar (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>é maior do que um manifesto pode ser (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>não pode ser usado como som: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>não pode ser descodificado como imagem: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>não pode ser descodificado como imagem: %1 (o descodificador diz: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>tem %1, um tamanho sem modelo de cabeçalho GIM (&quot;fit&quot;: [largura, altura] redimensiona-o para um)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>não pode ser transformado numa imagem do tema: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>não pode ser transformado num par de fundos: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Experimentar tema</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>As setas movem; Enter, Retrocesso e Tab reproduzem os sons do tema; Page Up e Page Down mudam o fundo; Esc sai</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>é mais curto do que o cabeçalho de 48 bytes de um ficheiro VAG</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>não começa por &quot;VAGp&quot;, portanto não é um ficheiro VAG</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>o cabeçalho indica %1 bytes de dados onde se seguem %2; são descodificados %3</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>a frequência de amostragem é 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>não há memória suficiente para o descodificar</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>o bloco %1 tem o filtro %2, que não existe; é reproduzido como silêncio</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>o bloco %1 tem o deslocamento %2, reproduzido como deslocamento 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… e mais %1 deste tipo</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>os dados terminam a meio de um bloco; a descodificação parou aqui</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>os dados terminam sem um último bloco (indicadores 1 ou 7); a descodificação parou aqui</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>posição %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Pré-visualização do menu</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>O menu do tema tal como a consola o mostra: os seus lugares são as categorias da fila e os itens da selecionada. As setas movem a seleção; Enter muda o ícone do lugar selecionado, Delete esvazia-o.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>preenchido: um ícone de %1x%2</translation>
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
        <translation>Os textos de todos os idiomas. Um idioma em cinzento ainda não tem textos próprios: mostra o inglês, e o primeiro texto escrito na sua linha dá-lhe a linha como se vê. Ctrl+Enter toma a tabela.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Textos de todos os idiomas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Os textos do tema &amp;seguem:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Idioma cujos textos os textos do tema seguem</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Verifique o nome e a pasta do ficheiro, ou escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Escolha um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Escolha um ficheiro de tema (.p3t); uma pasta escrita por uma exportação abre-se com Ficheiro &gt; Abrir pasta de tema.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Escolha um ficheiro normal, não uma ligação, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Faça a ligação apontar para um ficheiro, ou escolha o próprio ficheiro.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Aguarde que o programa que escreve o ficheiro termine e tente de novo.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Verifique se pode ler o ficheiro, ou escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Feche outros programas para libertar memória e tente de novo.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Copie novamente o ficheiro a partir da origem, ou abra outra cópia dele.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Guarde o tema com outro nome (Ficheiro &gt; Guardar como) para manter o ficheiro original como está.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Guarde o tema noutra pasta ou com outro nome (Ficheiro &gt; Guardar como).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Use menos imagens e sons, ou mais pequenos, e guarde de novo.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Verifique se a pasta existe e se pode escrever nela, ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Remova esses ficheiros à mão, ou exporte para uma pasta vazia.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Substitua ou limpe essa imagem no seu espaço e tente de novo.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Corrija o theme.json como a linha indica e abra a pasta de novo.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Escolha a pasta escrita por uma exportação, com o seu theme.json, ou volte a pôr nela o ficheiro em falta.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Substitua o ficheiro por um que possa ser lido, ou retire a sua entrada do theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Escolha um ficheiro PNG, JPEG, WebP, TIFF ou SVG.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Guarde novamente o ficheiro no programa que o criou, ou escolha outro.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Reduza a imagem num editor de imagens, ou escolha uma mais pequena.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Exporte o desenho como imagem PNG no programa que o criou e escolha essa imagem.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Redimensione a imagem num editor de imagens para que cada lado tenha de %2 a %3 píxeis, ou escolha outra.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Guarde a imagem com canal alfa (RGBA), ou escolha outra.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Escolha uma imagem JPEG de 1920x1080 (HD) e outra de 640x480 (SD), ou recorte um par de qualquer imagem com Tema &gt; Adicionar fundo a partir de uma imagem.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Escolha um ficheiro WAV, FLAC, Ogg, MP3 ou VAG.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Encurte o som num editor de áudio, ou escolha um mais curto.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Misture o som para mono ou estéreo num editor de áudio.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Escolha outra frequência no painel Efeitos sonoros, ou reamostre o som num editor de áudio.</translation>
    </message>
</context>
</TS>
