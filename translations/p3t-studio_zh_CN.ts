<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>载入图片(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H):</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>关于 P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>P3T Theme Studio 帮助</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>无图标</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>右键单击以更改图标，或将图片拖放到此处</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>右键单击以添加图标，或将图片拖放到此处</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>更改图标 %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>移除背景</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>选择背景图片（HD 和 SD）</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>添加背景</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>无法载入 %1：%2。</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>无法创建背景组：%1。</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>打开主题</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>新主题</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 有尚未保存的更改。是否保存？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>主题另存为</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>选择导出文件夹</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>编辑主题信息</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>更改指针 %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>没有可播放的声音</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>这些数据不是 VAG 声音：%1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>这些数据不是 VAG 声音，无法播放</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>更改声音</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>选择声音</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>载入声音</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>清除声音</translation>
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
&lt;p&gt;用于编辑游戏主机菜单主题（以 P3T 文件保存）的编辑器。&lt;/p&gt;
&lt;p&gt;窗口中显示主机十字形菜单的 480&amp;times;270 预览：横排的十个类别，
以及所选类别下方由其项目组成的竖列，均以主题自己的图标绘制在其背景图片上。&lt;/p&gt;
&lt;p&gt;除图标外，主题还包含十六种语言的文字、作者图标、主题图标、
通知模板、六个带热点的指针、由一张 HD（1920&amp;times;1080）和一张 SD（640&amp;times;480）
JPEG 图片组成的背景组，以及五个音效（每个音效各有一个左声道和一个右声道 VAG 声音）。
本编辑器可打开和保存 P3T 文件，并将主题的所有图片和声音导出到文件夹。&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>Could not load ICON. Make sure it has the correct dimensions and it&apos;s RGBA</source>
        <translation>无法载入图标。请确认其尺寸正确且为 RGBA 格式</translation>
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
        <translation>此主题的部分图片或声音无法读取（已损坏、被截断或过大），已被略去：%1。保存主题时将不包含它们。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>无法正确保存主题。无法将主题写入 %1。原有文件未被更改。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>无法正确保存主题。无法将主题写入 %1。未写入任何文件。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>无法正确保存主题。无法将主题写入 %1：%2。原有文件未被更改。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>无法正确保存主题。无法将主题写入 %1：%2。未写入任何文件。</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>无法载入指针 %1。请确认其尺寸正确且为 RGBA 格式</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz，%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>请选择 2 个要载入的 JPG 文件</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>无法读取图片文件 %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>不能选择 2 张 HD 图片</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>不能选择 2 张 SD 图片</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>无法用 %1 创建声音：%2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>内存不足，无法将 VAG 载入主题</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>无法读取声音文件 %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>其中一张图片的尺寸不正确。HD 图片必须为 1920×1080，SD 图片必须为 640×480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>无法载入作者图标。请确认其尺寸正确且为 RGBA 格式</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>无法载入主题图标。请确认其尺寸正确且为 RGBA 格式</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>无法载入通知模板。请确认其尺寸正确且为 RGBA 格式</translation>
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
&lt;h2&gt;使用 P3T Theme Studio&lt;/h2&gt;
&lt;h3&gt;预览&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;单击&lt;/b&gt;横排中的类别即可选中它；其项目显示在下方的竖列中。
每个类别都会记住在其中选中的项目。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;单击&lt;/b&gt;竖列中的项目即可选中它：它会移到横排的正下方。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;右键单击&lt;/b&gt;或 &lt;b&gt;Ctrl+单击&lt;/b&gt;类别或项目可打开其图标。
选择不会改变。&lt;/li&gt;
&lt;li&gt;将图片&lt;b&gt;拖放&lt;/b&gt;到类别或项目上可替换其图标；拖放两个 JPEG 文件可作为
背景组；拖放主题文件则打开该主题。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;图标面板&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;载入图片&amp;hellip;&lt;/b&gt;（或双击图片）可用任意格式（PNG、JPEG、WebP、TIFF、SVG 等）的
图片文件替换图片；标题显示其尺寸。
&lt;b&gt;清除&lt;/b&gt;可清空框。&lt;/li&gt;
&lt;li&gt;没有透明部分的图片会询问是否作为不透明图片使用。主题无法容纳的尺寸的图片，或大于主机显示尺寸的图片，
会询问是否缩放以适应（SVG 矢量图按该尺寸绘制），并保持其形状、以透明区域填充边缘。选择“取消”则保持原样；
无法读取的文件会立即被拒绝，原图片保留。&lt;/li&gt;
&lt;li&gt;关闭面板时图片将保存到主题中。框为空时将移除图标。&lt;/li&gt;
&lt;li&gt;未载入也未清除就关闭面板时，图标完全保持原样。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;命令&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;文件&lt;/b&gt;：新建（Ctrl+N）、打开（Ctrl+O）、最近打开、保存（Ctrl+S，保存到主题自己的
文件）、另存为（Ctrl+Shift+S）、将主题导出到 &lt;code&gt;p3t build&lt;/code&gt; 可据此重新生成主题的文件夹
（Ctrl+E）、退出（Ctrl+Q）。
有未保存的更改时（标题中有 &lt;b&gt;*&lt;/b&gt;），新建、打开和退出会先询问。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;编辑&lt;/b&gt;：撤销（Ctrl+Z）和重做（Ctrl+Shift+Z 或 Ctrl+Y）每一项更改；面板中的更改算作
一步。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;视图&lt;/b&gt;：适应窗口（Ctrl+0）、1 倍、2 倍、3 倍（Ctrl+1 至 Ctrl+3）、放大和缩小
（Ctrl+加号、Ctrl+减号）；试用主题（F11）像在主机上一样全屏显示主题
（方向键移动，Enter、Backspace、Tab 或菜单键播放主题的声音，Page Up
和 Page Down 切换背景组，Escape 退出）；主题指针在预览上方显示主题的箭头
指针；菜单声音在用方向键移动预览中的选择时播放主题的光标声音。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;主题&lt;/b&gt;：主题信息（各语言的文字、作者图标和主题图标、通知、
指针）、声音，以及背景图片：添加（同时选择一张 HD 和一张 SD JPEG 图片）、
从图片添加（一张任意尺寸的图片，用 16:9 和 4:3 的框裁切）、移除、下一个和
上一个。预览旁的标签显示当前显示的背景组，以及显示的是其 HD 还是 SD
图片。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;帮助&lt;/b&gt;：本页面（F1）和关于。&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>背景 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>未命名（示例）</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>无法载入主题
%1：%2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>%1 的元素表在文件偏移 0x%2 处被截断：其后的元素已被略去。保存主题时将不包含它们。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>无法将主题导出到 %1：
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>主题已导出到 %1，但是：
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>主题位于 %1：包括其图片和声音，以及 theme.json（p3t build 可据此重新生成主题）。</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>更改图标(&amp;C)…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>清除图标(&amp;L)</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>清除图标 %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>打开主题文件夹</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>无法打开主题文件夹 %1：
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>选择要导入的文件夹</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>正在读取 %1 中的文件...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>导入文件夹</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1（原为 %2）</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>清除槽位</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>没有其他语言有可复制的文本。</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>复制文本来源</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>用以下语言的文本填写 %1 的文本：</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>所选槽位没有可复制的图片。</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>已复制 %1 的图片。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>剪贴板中没有可粘贴的图片：请先复制一张图片或一个图片文件。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>正在将主题导出到 %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>导出已取消；%1 保持原样。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>打开原文件(&amp;O)</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>恢复未保存的更改</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio 结束时未保存对 %1 的更改。保留了一份 %2 的副本：恢复它，或放弃这些更改。</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>无法读取恢复副本 %1：%2。它仍被保留；用“文件 &gt; 打开”打开它再试一次，或删除它。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 在打开后已被其他程序更改。保存会用主题覆盖这些更改；“另存为”可同时保留两者。</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 在打开后已被其他程序删除或重命名。保存会将主题再次写到那里。</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>磁盘上的文件已更改</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍然保存(&amp;S)</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>正在用 %1 制作声音…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>正在将主题保存到 %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>保存已取消；%1 保持原样。</translation>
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
&lt;h3&gt;从文件夹填充主题&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;文件 &amp;gt; 导入文件夹&lt;/b&gt; (Ctrl+I)，或拖放到窗口上的文件夹，会填充文件夹中有文件与其同名的每个槽位，不区分大小写和扩展名：&lt;code&gt;icon_user.png&lt;/code&gt;、&lt;code&gt;pointer_arrow.cur&lt;/code&gt;、&lt;code&gt;se_cursor.wav&lt;/code&gt;。在任何更改之前，摘要会显示将要更改的内容。其他名称的文件在那里会有一个槽位选择框，最可能的槽位排在前面；&lt;b&gt;按顺序分配&lt;/b&gt; 把类别的空槽位分配给选定的文件；所做的选择保存在文件旁的 &lt;code&gt;p3t-names.json&lt;/code&gt; 中，下次导入无需再选。&lt;/li&gt;
&lt;li&gt;背景对是 &lt;code&gt;bg_hd01.jpg&lt;/code&gt; 加 &lt;code&gt;bg_sd01.jpg&lt;/code&gt;；其他尺寸的图片，或单独的 &lt;code&gt;bg01.jpg&lt;/code&gt;，会居中裁剪成两者（双击其行可更改裁剪）。指针文件（&lt;code&gt;.cur&lt;/code&gt;、&lt;code&gt;.ani&lt;/code&gt;、X 光标）会带来其热点。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;文件 &amp;gt; 打开主题文件夹&lt;/b&gt; 把导出或 &lt;code&gt;p3t export&lt;/code&gt; 连同其 &lt;code&gt;theme.json&lt;/code&gt; 写出的文件夹作为主题打开。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;视图 &amp;gt; 槽位&lt;/b&gt; 显示每个槽位及其状态；拖放到槽位上的图片会填充它。&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;槽位的名称&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;图标&lt;/b&gt;（按类别）：%1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;指针&lt;/b&gt;：%2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;信息图片&lt;/b&gt;：%3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;声音&lt;/b&gt;（只用效果名即填充两侧）：%4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;背景&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>%1 的图标</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>无法在 %1 中保存选定的槽位</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>从 %1 的 %2,%3 处裁剪出 HD 和 SD (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>从 %1 的 %2,%3 处裁剪 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1，热点 %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>从文件夹更新</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>来自文件夹：已更新 %1</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>来自文件夹：已移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>无法读取 %1</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>无法对它重新采样：%1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>它的时长超过了声音允许的 %1</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>无法将它读到末尾（%1）</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>它不含任何声音</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>它不是可读取的音频文件（%1）</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>它不含任何声道</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>它有 %n 个声道；声音只能由一个（单声道）或两个（立体声）声道组成</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>它的采样率 %1 Hz 无法重新采样为 %2 Hz（最多只能提高或降低 %3 倍）</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>它长 %n 秒，超过了声音允许的 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>内存不足，无法读取它</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>不能使用 %1 Hz 的采样率；请在 %2 到 %3 Hz 之间选择</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>它作为声音太长了</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>内存不足，无法对它编码</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>内存不足，无法写入</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>%1 Hz 的采样率无法写入 WAV 文件</translation>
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
        <translation>裁剪框</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2，位于 %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD 框为 %1，SD 框为 %2；方向键移动所选的框。</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>从图片添加背景</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>拖动框可移动，拖动角可调整大小；方向键每次移动一个像素（按住 Shift 则为十个像素）</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>HD 框（1920×1080）(&amp;H)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>将要保存的 HD 图片</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>SD 框（640×480）(&amp;S)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>将要保存的 SD 图片</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG 质量(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>框居中(&amp;C)</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>拖动框可移动，拖动其角可调整大小。每个框成为背景组中的一张图片，不含照片的元数据。</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>添加背景(&amp;A)</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>errorWindow</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>接下来怎么做</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>无法写入：%1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>无法写入：%1（%n 个文件）</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>无法读回：%1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>无法删除：%1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>是之前导出留下的：无法删除：%1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>无法解码：%1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>无法编码：%1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>已经是 VAG 文件；&quot;p3t sound decode&quot; 可将其转为 WAV 文件</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>是文件夹，不是主题文件</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>无法打开以读取：%1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>无法解码：它比最长的声音还大（%2 Hz 下 %1 分钟，%3 字节）</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>导出时保存在图片旁的 GIM；导入的是图片</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>文件夹的清单（文件 &gt; 打开主题文件夹 会读取它）</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>预览图片在保存主题时绘制</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>名称不是任何槽位的名称</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>名称不是任何槽位的名称：您是指 %1 吗？</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 已填入此槽位</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>该音效的左右两侧各有自己的文件</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>这不是可读取的图片</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>无法转换为 GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>符号链接，导入不会跟随它</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>不是普通文件（管道、套接字或设备）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>为此文件夹的文件选定的槽位</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>它的配对有自己的文件</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>这不是可读取的指针文件</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>无法载入 %1：%2。</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>无透明部分的图片</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>此图片没有任何透明部分，因此会遮住其后方的一切。是否按原样使用？</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>图片框</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1：%2 的图片</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>粘贴的图片</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>双击以载入图片</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>关闭此面板时将保存图片。框为空时将移除图标。</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>载入图片(&amp;L)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>清除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>选择图标图片</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>上一个槽位(&amp;P)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>保存此图标并转到菜单中的上一个槽位 (Alt+←)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>下一个槽位(&amp;N)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>保存此图标并转到菜单中的下一个槽位 (Alt+→)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>导入文件夹</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>槽位或文件</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>不透明图片(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>缩放以适合(&amp;S)</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>要填入的槽位 (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>无匹配槽位的文件 (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>无法读取的文件 (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>保持为空的槽位 (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>无透明部分的图片 (%1)：作为不透明图片导入(&amp;O)</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>不适合其槽位的图片 (%1)：缩放以适合后导入(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>来自 %1：要填入 %n 个槽位。按“确定”之前不会有任何更改。</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>已跳过，不是普通文件（%1）</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>空槽位(&amp;E):</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>按顺序填充的类别</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>按顺序分配(&amp;R)</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>按名称顺序把类别的空槽位分配给选定的文件</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>居中裁剪；双击可更改裁剪</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>待分配的文件 (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>%1 的槽位</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(无槽位)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n 个空)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>主题信息</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>语言(&amp;L):</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>以下文字属于此语言</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>此语言的文字</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作者(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>版本(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>类型(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>URL(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>说明(&amp;C):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>作者图标</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>主题图标</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>抓取</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>文字随输入即时更改。关闭此面板时，主题将采用当前所显示语言的文字作为
自身文字，并保存图片和指针。空框会移除其图片；
右键单击框可载入或清除图片。</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>选择指针图片</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>选择作者图标图片</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>选择主题图标图片</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>选择通知图片</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>双击以载入图片；右键单击可打开载入或清除菜单</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>单击以设置热点；双击以载入图片；右键单击可打开载入或清除菜单</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>复制文本(&amp;Y)…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>用另一种语言的文本填写此语言的文本（粗体语言有文本）</translation>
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
        <translation>单击以选择；右键单击或 Ctrl+单击以更改图标；可将图片拖放到栏位上，拖放两张 JPEG 图片作为背景，或拖放主题文件</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>语言(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>主题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>新建一个空主题</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>打开 P3T 主题文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>将主题保存到其文件</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>将主题另存为新的 P3T 文件</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>将预览放大一级</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>将预览缩小一级</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>适应窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>以窗口所能容纳的最大整数倍显示预览</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>1 倍(&amp;1)</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>菜单的每个像素对应一个屏幕像素</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>2 倍(&amp;2)</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>菜单的每个像素对应两个屏幕像素</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>3 倍(&amp;3)</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>菜单的每个像素对应三个屏幕像素</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>将主题的所有图片和声音导出到文件夹</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>退出 P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>主题信息(&amp;I)…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>文字、作者图标和主题图标、通知及指针</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>声音(&amp;S)…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>五个音效</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>添加背景(&amp;A)…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>添加由一张 HD 和一张 SD JPEG 图片组成的背景组</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>从图片添加背景(&amp;C)…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>从一张任意尺寸和格式的图片中裁出一张 HD 图片和一张 SD 图片</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>移除背景(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>移除当前显示的背景组</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>下一个背景(&amp;N)</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>显示下一张背景图片</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>上一个背景(&amp;P)</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>显示上一张背景图片</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>P3T Theme Studio 帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>如何使用本编辑器</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>关于 P3T Theme Studio(&amp;A)</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>关于本编辑器</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>无最近文件</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>移除不存在的文件(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1 倍（适应）</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1 倍</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>试用主题(&amp;T)</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>像在主机上一样全屏显示主题；用按键操作菜单，按 Escape 退出</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>主题指针(&amp;P)</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>在预览上方将主题的箭头指针用作鼠标指针</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>菜单声音(&amp;S)</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>用按键在预览中移动时播放主题的菜单声音</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>当前显示的背景组，以及显示的是其 HD 还是 SD 图片</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>槽位(&amp;L)</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>在预览旁一次显示主题的所有槽位</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>槽位名称(&amp;N)</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>预览中的空槽位显示其名称</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>导入文件夹(&amp;I)…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>用以槽位命名的文件夹文件填入主题的槽位</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>打开主题文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>将导出写入的文件夹（含 theme.json）作为主题打开</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>关闭主题并开始一个空主题</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>复制所选槽位的图片</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;V)</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>将复制的图片放入所选槽位</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新载入(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>保留我的(&amp;K)</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 已被其他程序删除或重命名。保留您的主题并再次保存，或用“另存为”保存到别处。</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 已被其他程序更改。重新载入以查看这些更改（您的更改将丢弃），或保留您的。</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>监视文件夹(&amp;W)</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>保持导入或打开的文件夹关联：其中更改的文件会更新其槽位</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>文本(&amp;T)…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>所有语言区域的文本在一张表中</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>打开主题 (Ctrl+O)，从按槽位命名文件的文件夹填充 (Ctrl+I；F1 列出名称)，或右键单击菜单中的槽位以添加图标</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>音频输出无法开始播放声音。</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>声音已关闭：%1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1 文件 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>作者图标</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>主题图标</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>通知模板</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>绘制尺寸</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此图片是矢量图（SVG），可以按任意尺寸绘制。是否保持其形状按此尺寸绘制，并以透明区域填充其余部分？</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>图片尺寸</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此图片为 %1 像素，但主题中图片的每条边必须在 %2 到 %3 像素之间。是否保持其形状缩放至此尺寸，并以透明区域填充其余部分？</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此图片为 %1 像素，大于%2的显示尺寸（%3）。是否保持其形状缩放至此尺寸，并以透明区域填充其余部分？</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>它是大于 %1 MiB 的矢量图</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>这是一个包含超过 %1 个元素的绘图</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>绘制它需要超过 %1 MiB 的内存</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>它不是可读取的图片</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>其尺寸 %1 没有对应的 GIM 头：每条边必须在 %2 到 %3 像素之间</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>它没有 Alpha 通道</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>它大于 %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>无法以 %1 绘制它</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>内存不足，无法以 %1 绘制它</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>无法解压缩它</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>它是解压后大于 %1 MiB 的矢量图</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>它的压缩数据已损坏</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>它在矢量图中包含另一个矢量图，该矢量图不会被绘制</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>它引用了矢量图之外的“%1”；只会绘制文件自身包含的图片（data:）</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>它的样式导入了另一个文件（@import），该文件不会被绘制</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>它声明了来自矢量图之外的实体（“%1”），该实体不会被读取</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>它使用了实体“%1”，该实体未在矢量图中定义</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>它的元素嵌套超过 1024 层</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>它不是可读取的矢量图：%1（第 %2 行）</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>主题中它的 GIM 图像已损坏</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1 裁剪区域 %2 不在图片（%3）之内</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG 质量 %1 不在 1 到 100 之间</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>无法生成 JPEG 图片（内存不足？）</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>这不是可读取的图片：%1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 超过了可制成图片的 %3x%3</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>它超过了上限</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>读取时它被截断了</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>其符号链接形成循环</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1，热点 %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>按名称搜索槽位</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>仅空槽位(&amp;E)</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>图标 %1/%2，指针 %3/%4，声音 %5/%6，语言 %7/%8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>保持读取时原样</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>已填入</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>类别 %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>信息图片</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>槽位</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>未找到音频输出设备，无法播放声音。</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 无法播放 %2 Hz 的声音。</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>每个音效播放一个左声道和一个右声道声音。“载入”会按原样采用 VAG 文件，或将音频文件（WAV、FLAC、Ogg Vorbis、AIFF、MP3 等）转换为 VAG 声音；立体声文件会同时填入该音效的左右两侧。载入或清除声音会立即更改主题。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>“选项菜单”的左声道声音</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>“选项菜单”的左声道声音的大小</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>播放“选项菜单”的左声道声音</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>载入…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“选项菜单”的左声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>移除“选项菜单”的左声道声音</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>“选项菜单”的右声道声音</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>“选项菜单”的右声道声音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>播放“选项菜单”的右声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“选项菜单”的右声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>移除“选项菜单”的右声道声音</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>系统确定</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>“系统确定”的左声道声音</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>“系统确定”的左声道声音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>播放“系统确定”的左声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“系统确定”的左声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>移除“系统确定”的左声道声音</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>“系统确定”的右声道声音</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>“系统确定”的右声道声音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>播放“系统确定”的右声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“系统确定”的右声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>移除“系统确定”的右声道声音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>“取消”的左声道声音</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>“取消”的左声道声音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>播放“取消”的左声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“取消”的左声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>移除“取消”的左声道声音</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>“取消”的右声道声音</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>“取消”的右声道声音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>播放“取消”的右声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“取消”的右声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>移除“取消”的右声道声音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>“光标”的左声道声音</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>“光标”的左声道声音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>播放“光标”的左声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“光标”的左声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>移除“光标”的左声道声音</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>“光标”的右声道声音</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>“光标”的右声道声音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>播放“光标”的右声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“光标”的右声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>移除“光标”的右声道声音</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>决定</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>“决定”的左声道声音</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>“决定”的左声道声音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>播放“决定”的左声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“决定”的左声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>移除“决定”的左声道声音</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>“决定”的右声道声音</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>“决定”的右声道声音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>播放“决定”的右声道声音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>载入 VAG 文件或音频文件作为“决定”的右声道声音；立体声文件会同时填入左右两侧</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>移除“决定”的右声道声音</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>由音频文件生成的声音的采样率(&amp;R):</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>将音频文件转换为 VAG 声音时使用的采样率；VAG 文件按原样采用</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>文件自身的采样率（最高 48000 Hz）</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>%1 的波形</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>无声音</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>themeFile</name>
    <message>
        <source>cannot be opened for reading</source>
        <translation>无法打开以读取</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>其表太大，无法放入内存</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>比主题的 64 字节文件头还短</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>其字符串表被截断</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>其 ID 表被截断</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>不是主题文件（不以 &quot;P3TF&quot; 开头）</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>无法读取（状态 %1）</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>主题需要超过 4 GiB，超出主题文件可寻址的范围</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>保存已取消</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; 必须是对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; 不是清单的键</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; 必须是数组</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; 必须是文本，或以 &quot;base64&quot; 保存其字节的对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; 含有零字节，主题的文本不能含有零字节</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; 必须是 0 到 4294967295 之间的整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; 必须是文件名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; 指向的 &quot;%2&quot; 不是文件夹内的文件名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; 必须指明其 &quot;gim&quot; 文件及其图片的 &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; 必须是 %2，每个都是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; 超出了最大图片的范围（x + 宽度和 y + 高度最多为 %2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; 在 &quot;hd&quot; 或 &quot;sd&quot; 旁还含有 &quot;picture&quot;：一对背景只能来自其中之一</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; 必须是 1 到 100 之间的 JPEG 质量</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; 是本程序不认识的清单版本（它认识 1）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; 含有裁剪或质量，却没有它们所适用的 &quot;picture&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; 出现了两次：每个键只能出现一次</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON 错误：%1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>超出主题所能容纳的大小（4 GiB）</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>超出清单所能达到的大小（%1 MiB）</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>无法用作声音：%1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>无法解码为图片：%1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>无法解码为图片：%1（解码器提示：%2）</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>尺寸为 %1，没有对应的 GIM 文件头模板（&quot;fit&quot;: [宽度, 高度] 可将其缩放到合适尺寸）</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>无法做成主题的图片：%1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>无法做成背景对：%1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>试用主题</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>方向键移动；Enter、Backspace 和 Tab 播放主题的声音；Page Up 和 Page Down 切换背景；Escape 退出</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>比 VAG 文件 48 字节的文件头还短</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>不以 &quot;VAGp&quot; 开头，因此不是 VAG 文件</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>文件头声明有 %1 字节数据，实际后面有 %2 字节；解码 %3 字节</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>采样率为 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>内存不足，无法解码</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>第 %1 帧的滤波器 %2 不存在；按静音播放</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>第 %1 帧的移位 %2 按移位 9 播放</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>……另有 %1 处类似问题</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>数据在一帧中间结束；解码在此停止</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>数据结束时没有最后一帧（标志 1 或 7）；解码在此停止</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>偏移 %1：%2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>菜单预览</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>主题菜单在主机上的样子：它的槽位是这一行的类别和所选类别的项目。方向键移动选择；Enter 更改所选槽位的图标，Delete 清除它。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>已填充：%1x%2 的图标</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>所有语言区域的文本。灰色的语言区域还没有自己的文本：它显示英文，在其行中输入的第一个文本会使该行按所示内容归它所有。Ctrl+Enter 接受表格。</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>所有语言区域的文本</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>主题通用文本跟随(&amp;F):</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>主题通用文本所跟随的语言区域</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>请检查文件的名称和所在文件夹，或选择另一个文件。</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>请选择文件，而不是文件夹。</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>请选择主题文件（.p3t）；导出写出的文件夹用“文件 &gt; 打开主题文件夹”打开。</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>请选择普通文件，而不是链接、管道或设备。</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>请让链接指向一个文件，或直接选择该文件。</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>请等写入该文件的程序完成后再试一次。</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>请检查您是否有权读取该文件，或选择另一个文件。</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>请关闭其他程序以释放内存，然后再试一次。</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>请从文件的来源处重新复制，或打开它的另一份副本。</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>请用另一个名称保存主题（“文件 &gt; 另存为”），以保持原文件不变。</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>请将主题保存到另一个文件夹或用另一个名称保存（“文件 &gt; 另存为”）。</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>请使用更少或更小的图片和声音，然后再次保存。</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>请检查该文件夹是否存在以及您是否有权写入，或选择另一个文件夹。</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>请手动删除这些文件，或导出到一个空文件夹。</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>请替换或清除该槽位中的图片，然后再试一次。</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>请按该行所述修正 theme.json，然后再次打开该文件夹。</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>请选择导出写出的、带有 theme.json 的文件夹，或把缺少的文件放回其中。</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>请将该文件替换为可以读取的文件，或从 theme.json 中删除它的条目。</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>请选择 PNG、JPEG、WebP、TIFF 或 SVG 文件。</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>请在创建该文件的程序中重新保存，或选择另一个文件。</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>请在图片编辑器中缩小图片，或选择一张更小的图片。</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>请在创建该矢量图的程序中将其导出为 PNG 图片，然后选择该图片。</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>请在图片编辑器中缩放图片，使每条边为 %2 到 %3 像素，或选择另一张图片。</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>请以带 Alpha 通道（RGBA）的格式保存图片，或选择另一张图片。</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>请选择一张 1920x1080（HD）和一张 640x480（SD）的 JPEG 图片，或用“主题 &gt; 从图片添加背景”从任意图片中裁出一对。</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>请选择 WAV、FLAC、Ogg、MP3 或 VAG 文件。</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>请在音频编辑器中缩短声音，或选择更短的声音。</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>请在音频编辑器中将声音混缩为单声道或立体声。</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>请在“音效”面板中选择另一个采样率，或在音频编辑器中对声音重新采样。</translation>
    </message>
</context>
</TS>
