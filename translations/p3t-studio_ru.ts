<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Загрузить изображение…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>О программе P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>Справка P3T Theme Studio</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>нет значка</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>щёлкните правой кнопкой, чтобы изменить значок, или перетащите сюда изображение</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>щёлкните правой кнопкой, чтобы добавить значок, или перетащите сюда изображение</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Изменить значок %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Удалить фон</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Выбор фоновых изображений (HD и SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Добавить фон</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Выбор фонового изображения</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Не удалось загрузить %1: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Не удалось создать пару фонов: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Открыть тему</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Новая тема</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Сохранить тему как</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Выбор папки для экспорта</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Изменение сведений о теме</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Изменить указатель %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Нет звука для воспроизведения</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Эти данные не являются звуком VAG: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Эти данные не являются звуком VAG, воспроизвести их нельзя</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Изменить звуки</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Выбор звука</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Загрузить звук</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Очистить звук</translation>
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
&lt;p&gt;Редактор тем меню игровой консоли, хранящихся в файлах P3T.&lt;/p&gt;
&lt;p&gt;В окне показан предпросмотр 480&amp;times;270 крестообразного меню консоли: строка из
десяти категорий и под выбранной из них столбец её пунктов, нарисованные собственными
значками темы поверх её фонового изображения.&lt;/p&gt;
&lt;p&gt;Помимо значков, тема содержит тексты на шестнадцати языках, значок автора, значок темы,
шаблон уведомления, шесть указателей с их активными точками, пары фонов из одного изображения
JPEG HD (1920&amp;times;1080) и одного SD (640&amp;times;480), а также пять звуковых эффектов, каждый из
одного левого и одного правого звука VAG. Редактор открывает и сохраняет файлы P3T и экспортирует
все изображения и звуки темы в папку.&lt;/p&gt;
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
        <translation>Не удалось загрузить ЗНАЧОК. Убедитесь, что размеры верны и изображение в формате RGBA</translation>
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
        <translation>Некоторые изображения или звуки этой темы не удалось прочитать (они повреждены, обрезаны или слишком велики), и они пропущены: %1. При сохранении темы они не войдут в неё.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Не удалось правильно сохранить тему. Тему не удалось записать в %1. Прежний файл не изменён.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Не удалось правильно сохранить тему. Тему не удалось записать в %1. Файл не записан.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Не удалось правильно сохранить тему. Тему не удалось записать в %1: %2. Прежний файл не изменён.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Не удалось правильно сохранить тему. Тему не удалось записать в %1: %2. Файл не записан.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Не удалось загрузить УКАЗАТЕЛЬ %1. Убедитесь, что размеры верны и изображение в формате RGBA</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Гц, %n кадр</numerusform>
            <numerusform>%1 Гц, %n кадра</numerusform>
            <numerusform>%1 Гц, %n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Выберите 2 файла JPG для загрузки</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Не удалось прочитать файл изображения %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Нельзя выбрать 2 изображения HD</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Нельзя выбрать 2 изображения SD</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Не удалось создать звук из %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Недостаточно памяти, чтобы загрузить VAG в тему</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Не удалось прочитать звуковой файл %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>У одного из изображений неверные размеры. Изображение HD должно быть 1920×1080, а изображение SD — 640×480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Не удалось загрузить ЗНАЧОК АВТОРА. Убедитесь, что размеры верны и изображение в формате RGBA</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Не удалось загрузить ЗНАЧОК ТЕМЫ. Убедитесь, что размеры верны и изображение в формате RGBA</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>Не удалось загрузить ШАБЛОН УВЕДОМЛЕНИЯ. Убедитесь, что размеры верны и изображение в формате RGBA</translation>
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
&lt;h2&gt;Как пользоваться P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;Предпросмотр&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Щёлкните&lt;/b&gt; категорию в строке, чтобы выбрать её; её пункты появятся в столбце ниже.
Каждая категория запоминает пункт, который был в ней выбран.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Щёлкните&lt;/b&gt; пункт столбца, чтобы выбрать его: он переместится сразу под строку.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Щелчок правой кнопкой&lt;/b&gt; или &lt;b&gt;Ctrl+щелчок&lt;/b&gt; по категории или пункту открывает его значок.
Выбор при этом не меняется.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Перетащите&lt;/b&gt; изображение на категорию или пункт, чтобы заменить значок, два файла JPEG — для
пары фонов, или файл темы — чтобы открыть его.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Панель значка&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Загрузить изображение&amp;hellip;&lt;/b&gt; (или двойной щелчок по изображению) заменяет изображение
файлом любого формата (PNG, JPEG, WebP, TIFF, SVG, ...); в заголовке показан его размер.
&lt;b&gt;Очистить&lt;/b&gt; освобождает поле.&lt;/li&gt;
&lt;li&gt;Изображение без прозрачности предлагается как непрозрачное. Изображение такого размера, который
тема не может вместить, или больше того, что показывает консоль, предлагается масштабировать по размеру
(рисунок SVG отрисовывается в этом размере) с сохранением пропорций на прозрачных полях. «Отмена»
оставляет всё как было; файл, который нельзя прочитать, сразу отклоняется, и прежнее изображение остаётся.&lt;/li&gt;
&lt;li&gt;При закрытии панели изображение сохраняется в теме. Пустое поле удаляет значок.&lt;/li&gt;
&lt;li&gt;Если закрыть панель, ничего не загрузив и не очистив, значок остаётся в точности прежним.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Команды&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Файл&lt;/b&gt;: Создать (Ctrl+N), Открыть (Ctrl+O), Недавние файлы, Сохранить (Ctrl+S, в собственный
файл темы), Сохранить как (Ctrl+Shift+S), Экспорт темы в папку, из которой &lt;code&gt;p3t build&lt;/code&gt; собирает
её обратно (Ctrl+E), Выход (Ctrl+Q).
Создать, Открыть и Выход сначала спрашивают, если есть несохранённые изменения (&lt;b&gt;*&lt;/b&gt; в заголовке).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Правка&lt;/b&gt;: Отменить (Ctrl+Z) и Повторить (Ctrl+Shift+Z или Ctrl+Y) любое изменение; изменения на панели —
один шаг.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Вид&lt;/b&gt;: По размеру окна (Ctrl+0), 1x, 2x, 3x (от Ctrl+1 до Ctrl+3), Увеличить и Уменьшить
(Ctrl+плюс, Ctrl+минус); Опробовать тему (F11) показывает тему на весь экран так, как её показывает консоль
(клавиши со стрелками перемещают, Enter, Backspace и Tab или клавиша меню воспроизводят звуки темы, Page Up
и Page Down меняют пару фонов, Escape — выход); Указатель темы показывает указатель-стрелку темы
над предпросмотром; Звуки меню воспроизводят звук курсора темы, когда клавиши со стрелками перемещают
выбор в предпросмотре.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Тема&lt;/b&gt;: Сведения о теме (тексты по языкам, значки автора и темы, уведомление,
указатели), Звуки и фоновые изображения: Добавить (выберите вместе одно изображение JPEG HD и одно SD),
Добавить из изображения (одно изображение любого размера, вырезанное рамками 16:9 и 4:3), Удалить, Следующий и
Предыдущий. Надпись рядом с предпросмотром называет показанную пару и то, какое её изображение показано —
HD или SD.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Справка&lt;/b&gt;: эта страница (F1) и О программе.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Нет фона</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Фон %1 из %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Без имени (пример)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Не удалось загрузить тему
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Таблица элементов %1 обрывается на смещении 0x%2 в файле: элементы после него пропущены. При сохранении темы они не войдут в неё.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Не удалось экспортировать тему в %1:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Тема экспортирована в %1, но:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Тема находится в %1: её изображения и звуки, а также theme.json, по которому p3t build снова собирает тему.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Сменить значок…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Очистить значок</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Очистить значок %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Открыть папку темы</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Не удалось открыть папку темы %1:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Выбор папки для импорта</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Чтение файлов из %1...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (из %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Очистить ячейки</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Ни в одном другом языке нет текстов для копирования.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Копировать тексты из</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Заполнить тексты для %1 текстами из:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Копирование текстов</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>В выбранной ячейке нет изображения для копирования.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Изображение %1 скопировано.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>В буфере обмена нет изображения для вставки: сначала скопируйте изображение или файл изображения.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Экспорт темы в %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>Экспорт отменён; %1 осталась как была.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Открыть &amp;оригинал</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Восстановление несохранённых изменений</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio завершился, не сохранив изменения в %1. Их копия от %2 сохранена: восстановите её или откажитесь от изменений.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Не удалось прочитать копию для восстановления %1: %2. Она сохранена; откройте её через «Файл &gt; Открыть», чтобы попробовать снова, или удалите её.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 изменён другой программой после открытия. Сохранение запишет тему поверх этих изменений; «Сохранить как» сохранит оба варианта.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 удалён или переименован другой программой после открытия. Сохранение снова запишет тему туда.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Файл изменён на диске</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Создание звука из %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Сохранение темы в %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Сохранение отменено; %1 остался как был.</translation>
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
&lt;h3&gt;Заполнение темы из папки&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Файл &amp;gt; Импорт папки&lt;/b&gt; (Ctrl+I) или папка, брошенная на окно, заполняет каждую ячейку, имя которой носит файл папки, без учёта регистра и расширения: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Сводка показывает, что изменится, прежде чем что-либо изменится. Файл с другим именем получает там выбор ячейки, самые вероятные первыми, а &lt;b&gt;Распределить по порядку&lt;/b&gt; даёт выбранным файлам пустые ячейки категории; выбор хранится рядом с файлами в &lt;code&gt;p3t-names.json&lt;/code&gt;, так что следующий импорт ни о чём не спрашивает.&lt;/li&gt;
&lt;li&gt;Пара фонов — это &lt;code&gt;bg_hd01.jpg&lt;/code&gt; с &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; изображение другого размера или один &lt;code&gt;bg01.jpg&lt;/code&gt; обрезается по центру для обоих (двойной щелчок по его строке меняет обрезку). Файлы указателей (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, курсоры X) приносят свою активную точку.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Файл &amp;gt; Открыть папку темы&lt;/b&gt; открывает как тему папку, записанную экспортом или &lt;code&gt;p3t export&lt;/code&gt;, с её &lt;code&gt;theme.json&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Вид &amp;gt; Ячейки&lt;/b&gt; показывает каждую ячейку с её состоянием; изображение, брошенное на ячейку, заполняет её.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Имена ячеек&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Значки&lt;/b&gt; по категориям: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Указатели&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Информационные изображения&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Звуки&lt;/b&gt; (одно имя эффекта заполняет обе стороны): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Фоны&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>значки категории %1</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>указатели</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>звуки</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Выбранные ячейки не удалось сохранить в %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD и SD вырезаны из %1 в точке %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>вырезано из %1 в точке %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, активная точка %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Изменение текстов</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Обновление из папки</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Из папки: %1 обновлено</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Из папки: %1 удалено</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Не удалось прочитать %1</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>его не удалось передискретизировать: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>он длится дольше %1, допустимых для звука</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>его не удалось прочитать до конца (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>в нём нет звука</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>это не аудиофайл, который можно прочитать (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>в нём нет звуковых каналов</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>в нём %n канал; звук состоит из одного (моно) или двух (стерео)</numerusform>
            <numerusform>в нём %n канала; звук состоит из одного (моно) или двух (стерео)</numerusform>
            <numerusform>в нём %n каналов; звук состоит из одного (моно) или двух (стерео)</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>его частоту дискретизации, %1 Гц, нельзя преобразовать в %2 Гц (не более чем в %3 раз выше или ниже)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>он длится %n секунду, дольше %1, допустимых для звука</numerusform>
            <numerusform>он длится %n секунды, дольше %1, допустимых для звука</numerusform>
            <numerusform>он длится %n секунд, дольше %1, допустимых для звука</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>недостаточно памяти, чтобы прочитать его</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>частоту %1 Гц использовать нельзя; выберите от %2 до %3 Гц</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>он слишком длинный для звука</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>недостаточно памяти, чтобы закодировать его</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>недостаточно памяти, чтобы записать его</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>частоту дискретизации %1 Гц нельзя записать в файл WAV</translation>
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
        <translation>Рамки обрезки</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 в точке %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>Рамка HD — %1, рамка SD — %2; стрелки перемещают выбранную рамку.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Добавить фон из изображения</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Перетащите рамку, чтобы переместить её, или угол, чтобы изменить размер; клавиши со стрелками сдвигают её на пиксель (с Shift — на десять)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>Рамка &amp;HD (1920×1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>Изображение HD в том виде, в каком оно будет сохранено</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>Рамка &amp;SD (640×480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>Изображение SD в том виде, в каком оно будет сохранено</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>&amp;Качество JPEG:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Рамки по центру</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Перетаскивайте рамку, чтобы переместить её, и её углы, чтобы изменить размер. Каждая рамка становится одним изображением пары, без метаданных фотографии.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Добавить фон</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Что делать дальше</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>не удаётся записать: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>не удаётся записать: %1 (%n файл)</numerusform>
            <numerusform>не удаётся записать: %1 (%n файла)</numerusform>
            <numerusform>не удаётся записать: %1 (%n файлов)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>не удаётся прочитать обратно: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>не удаётся удалить: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>остался от прежнего экспорта: его не удаётся удалить: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>не удаётся создать папку: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>не удаётся декодировать: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>не удаётся закодировать: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>уже является файлом VAG; &quot;p3t sound decode&quot; делает из него файл WAV</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>это папка, а не файл темы</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>не удаётся открыть для чтения: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>не удаётся декодировать: он больше самого длинного звука (%1 минут при %2 Гц, %3 байт)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>GIM, который экспорт хранит рядом с его изображением; импортируется изображение</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>манифест папки (его читает Файл &gt; Открыть папку темы)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>изображение предпросмотра рисуется при сохранении темы</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>имя не совпадает ни с одной ячейкой</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>имя не совпадает ни с одной ячейкой: может быть, %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 уже заполняет эту ячейку</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>у сторон эффекта есть свои файлы</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>это не читаемое изображение</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>из него нельзя сделать GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>символическая ссылка, по которой импорт не переходит</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>не обычный файл (канал, сокет или устройство)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>ячейки, выбранные для файлов этой папки</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>у его пары есть свои файлы</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>это не файл указателя, который можно прочитать</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Не удалось загрузить %1: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Изображение без прозрачности</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>В этом изображении нет прозрачных участков, поэтому оно закроет всё, что находится за ним. Использовать его как есть?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Поле изображения</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: пусто</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: изображение %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>вставленное изображение</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Дважды щёлкните, чтобы загрузить изображение</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Изображение сохраняется при закрытии этой панели. Пустое поле удаляет значок.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Загрузить изображение…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крыть</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Выбор изображения значка</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Предыдущая ячейка</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Сохранить значок и перейти к предыдущей ячейке меню (Alt+Влево)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>&amp;Следующая ячейка</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Сохранить значок и перейти к следующей ячейке меню (Alt+Вправо)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Ячейка или файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Непрозрачные изображения</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Вписать</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Ячейки для заполнения (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Файлы без ячейки (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Нечитаемые файлы (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Ячейки, оставшиеся пустыми (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Изображения без прозрачности (%1): взять как &amp;непрозрачные</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Изображения, не помещающиеся в ячейку (%1): взять &amp;вписанными</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Из %1: %n ячейка для заполнения. До OK ничего не меняется.</numerusform>
            <numerusform>Из %1: %n ячейки для заполнения. До OK ничего не меняется.</numerusform>
            <numerusform>Из %1: %n ячеек для заполнения. До OK ничего не меняется.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Пропущено, не обычные файлы (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Пустые ячейки в:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Категория для заполнения по порядку</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>&amp;Распределить по порядку</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Даёт выбранным файлам по порядку имён пустые ячейки категории</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Обрезано по центру; двойной щелчок меняет обрезку</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Файлы для назначения (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Ячейка для %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(нет ячейки)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n пустая)</numerusform>
            <numerusform>%1 (%n пустые)</numerusform>
            <numerusform>%1 (%n пустых)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Сведения о теме</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Тексты ниже относятся к этому языку</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Тексты языка</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Автор:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Версия:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Жанр:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Комментарий:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Значок автора</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Значок темы</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Указатели</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Тексты меняются по мере ввода. При закрытии этой панели тема берёт свои
тексты из показанного языка и сохраняет изображения и указатели. Пустое поле
удаляет своё изображение; щёлкните поле правой кнопкой, чтобы загрузить или очистить его.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Выбор изображения указателя</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Выбор изображения значка автора</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Выбор изображения значка темы</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Выбор изображения уведомления</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Дважды щёлкните, чтобы загрузить изображение; щелчок правой кнопкой открывает меню загрузки и очистки</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Щёлкните, чтобы задать активную точку; дважды щёлкните, чтобы загрузить изображение; щелчок правой кнопкой открывает меню загрузки и очистки</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Копировать &amp;тексты из…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Заполнить тексты этого языка текстами другого (у языков, выделенных жирным, есть тексты)</translation>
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
        <translation>Щелчок — выбор; щелчок правой кнопкой или Ctrl+щелчок — смена значка; перетащите изображение на ячейку, два изображения JPEG для фона или файл темы</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Начать пустую тему</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Открыть файл темы P3T</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Сохранить тему в её файл</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Сохранить тему как новый файл P3T</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Показать предпросмотр на шаг крупнее</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Показать предпросмотр на шаг мельче</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>По размеру &amp;окна</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Показать предпросмотр настолько крупно, насколько позволяет окно, целыми шагами</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Один пиксель экрана на пиксель меню</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Два пикселя экрана на пиксель меню</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Три пикселя экрана на пиксель меню</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Экспортировать все изображения и звуки темы в папку</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Выйти из P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>&amp;Сведения о теме…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Тексты, значки автора и темы, уведомление и указатели</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>&amp;Звуки…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Пять звуковых эффектов</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Добавить фон…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Добавить пару из одного изображения JPEG HD и одного SD</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Добавить фон из &amp;изображения…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Вырезать изображения HD и SD из одного изображения любого размера и формата</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Удалить фон</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Удалить показанную пару фонов</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>С&amp;ледующий фон</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Показать следующее фоновое изображение</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>&amp;Предыдущий фон</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Показать предыдущее фоновое изображение</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>&amp;Справка P3T Theme Studio</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Как пользоваться редактором</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;О программе P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Об этом редакторе</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Удалить &amp;отсутствующие файлы</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>О&amp;чистить список</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системный</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (по размеру)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>Оп&amp;робовать тему</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Показать тему на весь экран так, как её показывает консоль; клавиши управляют меню, Escape — выход</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>У&amp;казатель темы</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Показывать указатель-стрелку темы как курсор мыши над предпросмотром</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>&amp;Звуки меню</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Воспроизводить звуки меню темы при перемещении по предпросмотру клавишами</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Нет фона</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Какая пара фонов показана и какое из её изображений — HD или SD</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>&amp;Ячейки</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Все ячейки темы сразу, рядом с предпросмотром</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>&amp;Имена ячеек</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Пустые ячейки предпросмотра показывают свои имена</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>&amp;Импорт папки…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Заполнить ячейки темы файлами папки, названными по ним</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Открыть &amp;папку темы…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Открыть как тему папку, записанную экспортом, с её theme.json</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Зак&amp;рыть</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Закрыть тему и начать пустую</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Копировать изображение выбранной ячейки</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Поместить скопированное изображение в выбранную ячейку</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>П&amp;ерезагрузить</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Оставить мою</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 удалён или переименован другой программой. Оставьте свою тему и сохраните её снова или сохраните в другом месте через «Сохранить как».</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 изменён другой программой. Перезагрузите его, чтобы увидеть эти изменения (ваши будут потеряны), или оставьте свои.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>Сл&amp;едить за папкой</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Держать импортированную или открытую папку связанной: изменённый там файл обновляет свою ячейку</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>&amp;Тексты…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Тексты всех языков в одной таблице</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Откройте тему (Ctrl+O), заполните её из папки с файлами, названными по ячейкам (Ctrl+I; F1 перечисляет имена), или щёлкните правой кнопкой по ячейке меню, чтобы добавить значок</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Аудиовыход не смог начать воспроизведение звука.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Звуки отключены: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>Файлы %1 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>значок</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>значок автора</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>значок темы</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>шаблон уведомления</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>указатель</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Размер рисунка</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Это изображение — векторный рисунок (SVG), его можно отрисовать в любом размере. Отрисовать его в этом размере с сохранением пропорций и заполнить остальное прозрачностью?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Размер изображения — %1 пикселей, но каждая сторона изображения в теме должна быть от %2 до %3 пикселей. Масштабировать его под этот размер с сохранением пропорций и заполнить остальное прозрачностью?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Размер изображения — %1 пикселей, больше, чем показывает %2 (%3). Масштабировать его под этот размер с сохранением пропорций и заполнить остальное прозрачностью?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>это рисунок размером больше %1 МиБ</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>это рисунок из более чем %1 элементов</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>для его отрисовки потребовалось бы более %1 МиБ памяти</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>это не изображение, которое можно прочитать</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>изображения нет</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>для его размера, %1, нет заголовка GIM: каждая сторона должна быть от %2 до %3 пикселей</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>у него нет альфа-канала</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>его размер больше %1 МиБ</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>его нельзя нарисовать в размере %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>недостаточно памяти, чтобы нарисовать его в размере %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>его не удаётся распаковать</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>это рисунок размером больше %1 МиБ после распаковки</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>его сжатые данные повреждены</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>он содержит рисунок внутри рисунка, который не рисуется</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>он ссылается на «%1» за пределами рисунка; рисуются только изображения, хранящиеся в самом файле (data:)</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>его стиль импортирует другой файл (@import), который не рисуется</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>он объявляет сущность вне рисунка («%1»), которая не читается</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>он использует сущность «%1», которая не определена в рисунке</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>его элементы вложены глубже 1024 уровней</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>это не рисунок, который можно прочитать: %1 (строка %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>изображение GIM темы для него повреждено</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>кадр %1 %2 не лежит внутри изображения (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>качество JPEG %1 не входит в диапазон от 1 до 100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>не удалось создать изображения JPEG (не хватает памяти?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>это не читаемое изображение: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 больше, чем %3x%3, из которых можно сделать изображение</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>он превышает ограничение</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>он оборвался во время чтения</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>его символические ссылки образуют петлю</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, активная точка %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Поиск ячеек по имени</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Только &amp;пустые</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>значков: %1 из %2, указателей: %3 из %4, звуков: %5 из %6, языков: %7 из %8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>как прочитано</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>заполнено</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Категория %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Указатели</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Информационные изображения</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Фоны</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Ячейки</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Устройство вывода звука не найдено, поэтому звуки воспроизвести нельзя.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 не может воспроизвести звук с частотой %2 Гц.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Каждый эффект воспроизводит левый и правый звук. «Загрузить» берёт файл VAG как есть или аудиофайл (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), который превращается в звук VAG; стереофайл заполняет обе стороны своего эффекта. Загрузка или очистка звука сразу изменяет тему.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Меню параметров</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Левый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Размер левого звука эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Воспроизвести левый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Загрузить…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как левый звук эффекта «Меню параметров»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Удалить левый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Правый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Размер правого звука эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Воспроизвести правый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как правый звук эффекта «Меню параметров»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Удалить правый звук эффекта «Меню параметров»</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>Системное OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Левый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Размер левого звука эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Воспроизвести левый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как левый звук эффекта «Системное OK»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Удалить левый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Правый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Размер правого звука эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Воспроизвести правый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как правый звук эффекта «Системное OK»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Удалить правый звук эффекта «Системное OK»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Левый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Размер левого звука эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Воспроизвести левый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как левый звук эффекта «Отмена»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Удалить левый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Правый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Размер правого звука эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Воспроизвести правый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как правый звук эффекта «Отмена»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Удалить правый звук эффекта «Отмена»</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Левый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Размер левого звука эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Воспроизвести левый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как левый звук эффекта «Курсор»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Удалить левый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Правый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Размер правого звука эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Воспроизвести правый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как правый звук эффекта «Курсор»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Удалить правый звук эффекта «Курсор»</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Левый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Размер левого звука эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Воспроизвести левый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как левый звук эффекта «Подтверждение»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Удалить левый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Правый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Размер правого звука эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Воспроизвести правый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Загрузить файл VAG или аудиофайл как правый звук эффекта «Подтверждение»; стереофайл заполняет обе стороны</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Удалить правый звук эффекта «Подтверждение»</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>&amp;Частота звуков, создаваемых из аудиофайлов:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Частота дискретизации, с которой аудиофайл превращается в звук VAG; файлы VAG берутся как есть</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Собственная частота файла, не более 48000 Гц</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Форма волны %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>нет звука</translation>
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
        <translation>не удаётся открыть для чтения</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>его таблицы слишком велики, чтобы держать их в памяти</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>короче 64-байтового заголовка темы</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>его таблица строк обрывается</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>его таблица идентификаторов обрывается</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>это не файл темы (он не начинается с &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>не удаётся прочитать (состояние %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>теме нужно больше 4 ГиБ — больше, чем может адресовать файл темы</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>сохранение отменено</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; должен быть объектом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; не является ключом манифеста</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; должен быть массивом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; должен быть текстом или объектом, хранящим его байты как &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; содержит нулевой байт, которого не может быть в тексте темы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; должен быть целым числом от 0 до 4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; должен быть именем файла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; называет &quot;%2&quot;, а это не имя файла внутри папки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; должен называть свой файл &quot;gim&quot; и &quot;png_sha256&quot; своего изображения</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; должен быть %2, каждое — целое число от %3 до %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; выходит за пределы самого большого изображения (x + ширина и y + высота не больше %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; содержит &quot;picture&quot; рядом с &quot;hd&quot; или &quot;sd&quot;: пара берётся либо из одного, либо из другого</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; должен быть качеством JPEG от 1 до 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; — версия манифеста, которую эта программа не знает (она знает 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; содержит кадр или качество без &quot;picture&quot;, к которому они относятся</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; указан дважды: каждый ключ может встречаться только один раз</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>ошибка JSON: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>больше, чем может вместить тема (4 ГиБ)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>больше, чем может быть манифест (%1 МиБ)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>нельзя использовать как звук: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>не удаётся декодировать как изображение: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>не удаётся декодировать как изображение: %1 (декодер сообщает: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>имеет размер %1, для которого нет шаблона заголовка GIM (&quot;fit&quot;: [ширина, высота] приводит его к такому)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>не удаётся превратить в изображение темы: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>не удаётся превратить в пару фонов: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Опробовать тему</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Стрелки — перемещение; Enter, Backspace и Tab воспроизводят звуки темы; Page Up и Page Down меняют фон; Escape — выход</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>он короче 48-байтового заголовка файла VAG</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>он не начинается с &quot;VAGp&quot;, значит, это не файл VAG</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>заголовок указывает %1 байт данных, а за ним следует %2; декодируется %3</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>частота дискретизации равна 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>недостаточно памяти, чтобы декодировать его</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>у кадра %1 фильтр %2, которого не существует; кадр звучит как тишина</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>у кадра %1 сдвиг %2, который воспроизводится как сдвиг 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… и ещё таких: %1</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>данные обрываются внутри кадра; декодирование остановлено здесь</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>данные кончаются без последнего кадра (флаги 1 или 7); декодирование остановлено здесь</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>смещение %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Предпросмотр меню</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Меню темы в том виде, в каком его показывает консоль: его ячейки — категории строки и пункты выбранной категории. Стрелки перемещают выбор; Enter меняет значок выбранной ячейки, Delete очищает её.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>заполнено: значок %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Тексты всех языков. У языка, показанного серым, ещё нет своих текстов: он показывает английские, и первый текст, набранный в его строке, даёт ему строку в показанном виде. Ctrl+Enter принимает таблицу.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Тексты всех языков</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Общие тексты темы &amp;следуют:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Язык, текстам которого следуют общие тексты темы</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Проверьте имя и папку файла или выберите другой файл.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Выберите файл, а не папку.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Выберите файл темы (.p3t); папку, записанную экспортом, открывает команда «Файл &gt; Открыть папку темы».</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Выберите обычный файл, а не ссылку, канал или устройство.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Направьте ссылку на файл или выберите сам файл.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Дождитесь, пока программа, записывающая файл, закончит работу, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Проверьте, есть ли у вас право читать файл, или выберите другой файл.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Закройте другие программы, чтобы освободить память, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Скопируйте файл заново оттуда, откуда он взят, или откройте другую его копию.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Сохраните тему под другим именем («Файл &gt; Сохранить как»), чтобы исходный файл остался как есть.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Сохраните тему в другую папку или под другим именем («Файл &gt; Сохранить как»).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Используйте меньше изображений и звуков или более мелкие, затем сохраните снова.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Проверьте, что папка существует и у вас есть право записи в неё, или выберите другую папку.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Удалите эти файлы вручную или экспортируйте в пустую папку.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Замените или очистите это изображение в его ячейке и попробуйте снова.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Исправьте theme.json, как указано в строке, и откройте папку снова.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Выберите папку, записанную экспортом, с её theme.json, или верните в неё недостающий файл.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Замените файл на читаемый или удалите его запись из theme.json.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Выберите файл PNG, JPEG, WebP, TIFF или SVG.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Сохраните файл заново в программе, которая его создала, или выберите другой.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Уменьшите изображение в графическом редакторе или выберите изображение поменьше.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Экспортируйте рисунок в изображение PNG в программе, которая его создала, и выберите его.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Масштабируйте изображение в графическом редакторе так, чтобы каждая сторона была от %2 до %3 пикселей, или выберите другое.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Сохраните изображение с альфа-каналом (RGBA) или выберите другое.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Выберите одно изображение JPEG 1920x1080 (HD) и одно 640x480 (SD) или вырежьте пару из любого изображения командой «Тема &gt; Добавить фон из изображения».</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Выберите файл WAV, FLAC, Ogg, MP3 или VAG.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Сократите звук в звуковом редакторе или выберите звук покороче.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Сведите звук в моно или стерео в звуковом редакторе.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Выберите другую частоту в окне «Звуковые эффекты» или передискретизируйте звук в звуковом редакторе.</translation>
    </message>
</context>
</TS>
