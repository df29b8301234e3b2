<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>載入圖片(&amp;L)…</translation>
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
        <translation>寬度(&amp;W):</translation>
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
        <translation>關於 P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>P3T Theme Studio 說明</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>無圖示</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>按右鍵以變更圖示，或將圖片拖放到此處</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>按右鍵以新增圖示，或將圖片拖放到此處</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>變更圖示 %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>移除背景</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>選擇背景圖片（HD 和 SD）</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>新增背景</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>選擇背景圖片</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>無法載入 %1：%2。</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>無法建立背景組：%1。</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>開啟主題</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>新主題</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 有尚未儲存的變更。是否儲存？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>捨棄(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>另存主題</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>選擇匯出資料夾</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>開啟資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>編輯主題資訊</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>變更指標 %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>沒有可播放的聲音</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>這些資料不是 VAG 聲音：%1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>這些資料不是 VAG 聲音，無法播放</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>變更聲音</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>選擇聲音</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>載入聲音</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>清除聲音</translation>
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
&lt;p&gt;用於編輯遊戲主機選單主題（以 P3T 檔案儲存）的編輯器。&lt;/p&gt;
&lt;p&gt;視窗中顯示主機十字形選單的 480&amp;times;270 預覽：橫排的十個類別，
以及所選類別下方由其項目組成的豎列，均以主題自己的圖示繪製在其背景圖片上。&lt;/p&gt;
&lt;p&gt;除圖示外，主題還包含十六種語言的文字、作者圖示、主題圖示、
通知範本、六個帶熱點的指標、由一張 HD（1920&amp;times;1080）和一張 SD（640&amp;times;480）
JPEG 圖片組成的背景組，以及五個音效（每個音效各有一個左聲道和一個右聲道 VAG 聲音）。
本編輯器可開啟和儲存 P3T 檔案，並將主題的所有圖片和聲音匯出到資料夾。&lt;/p&gt;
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
        <translation>無法載入圖示。請確認其尺寸正確且為 RGBA 格式</translation>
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
        <translation>此主題的部分圖片或聲音無法讀取（已損壞、被截斷或過大），已被略過：%1。儲存主題時將不包含它們。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>無法正確儲存主題。無法將主題寫入 %1。原有檔案未被變更。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>無法正確儲存主題。無法將主題寫入 %1。未寫入任何檔案。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>無法正確儲存主題。無法將主題寫入 %1：%2。原有檔案未被變更。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>無法正確儲存主題。無法將主題寫入 %1：%2。未寫入任何檔案。</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>無法載入指標 %1。請確認其尺寸正確且為 RGBA 格式</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz，%n 影格</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>請選擇 2 個要載入的 JPG 檔案</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>無法讀取圖片檔案 %1</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>不能選擇 2 張 HD 圖片</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>不能選擇 2 張 SD 圖片</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>無法用 %1 建立聲音：%2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>記憶體不足，無法將 VAG 載入主題</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>無法讀取聲音檔案 %1</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>其中一張圖片的尺寸不正確。HD 圖片必須為 1920×1080，SD 圖片必須為 640×480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>無法載入作者圖示。請確認其尺寸正確且為 RGBA 格式</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>無法載入主題圖示。請確認其尺寸正確且為 RGBA 格式</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>無法載入通知範本。請確認其尺寸正確且為 RGBA 格式</translation>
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
&lt;h3&gt;預覽&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;按一下&lt;/b&gt;橫排中的類別即可選中它；其項目顯示在下方的豎列中。
每個類別都會記住在其中選中的項目。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;按一下&lt;/b&gt;豎列中的項目即可選中它：它會移到橫排的正下方。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;按右鍵&lt;/b&gt;或 &lt;b&gt;Ctrl+按一下&lt;/b&gt;類別或項目可開啟其圖示。
選取範圍不會改變。&lt;/li&gt;
&lt;li&gt;將圖片&lt;b&gt;拖放&lt;/b&gt;到類別或項目上可替換其圖示；拖放兩個 JPEG 檔案可作為
背景組；拖放主題檔案則開啟該主題。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;圖示面板&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;載入圖片&amp;hellip;&lt;/b&gt;（或按兩下圖片）可用任意格式（PNG、JPEG、WebP、TIFF、SVG 等）的
圖片檔案替換圖片；標題顯示其尺寸。
&lt;b&gt;清除&lt;/b&gt;可清空框。&lt;/li&gt;
&lt;li&gt;沒有透明部分的圖片會詢問是否作為不透明圖片使用。主題無法容納的尺寸的圖片，或大於主機顯示尺寸的圖片，
會詢問是否縮放以符合（SVG 向量圖按該尺寸繪製），並保持其形狀、以透明區域填充邊緣。選擇「取消」則保持原樣；
無法讀取的檔案會立即被拒絕，原圖片保留。&lt;/li&gt;
&lt;li&gt;關閉面板時圖片將儲存到主題中。框為空時將移除圖示。&lt;/li&gt;
&lt;li&gt;未載入也未清除就關閉面板時，圖示完全保持原樣。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;命令&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;檔案&lt;/b&gt;：新增（Ctrl+N）、開啟（Ctrl+O）、最近開啟、儲存（Ctrl+S，儲存到主題自己的
檔案）、另存為（Ctrl+Shift+S）、將主題匯出到 &lt;code&gt;p3t build&lt;/code&gt; 可據此重新產生主題的資料夾
（Ctrl+E）、結束（Ctrl+Q）。
有未儲存的變更時（標題中有 &lt;b&gt;*&lt;/b&gt;），新增、開啟和結束會先詢問。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;編輯&lt;/b&gt;：復原（Ctrl+Z）和重做（Ctrl+Shift+Z 或 Ctrl+Y）每一項變更；面板中的變更算作
一步。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;檢視&lt;/b&gt;：符合視窗（Ctrl+0）、1 倍、2 倍、3 倍（Ctrl+1 至 Ctrl+3）、放大和縮小
（Ctrl+加號、Ctrl+減號）；試用主題（F11）像在主機上一樣全螢幕顯示主題
（方向鍵移動，Enter、Backspace、Tab 或選單鍵播放主題的聲音，Page Up
和 Page Down 切換背景組，Escape 結束）；主題指標在預覽上方顯示主題的箭頭
指標；選單聲音在用方向鍵移動預覽中的選擇時播放主題的游標聲音。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;主題&lt;/b&gt;：主題資訊（各語言的文字、作者圖示和主題圖示、通知、
指標）、聲音，以及背景圖片：新增（同時選擇一張 HD 和一張 SD JPEG 圖片）、
從圖片新增（一張任意尺寸的圖片，用 16:9 和 4:3 的框裁切）、移除、下一個和
上一個。預覽旁的標籤顯示目前顯示的背景組，以及顯示的是其 HD 還是 SD
圖片。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;說明&lt;/b&gt;：本頁面（F1）和關於。&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>背景 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>未命名（範例）</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>無法載入主題
%1：%2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>%1 的元素表在檔案位移 0x%2 處被截斷：其後的元素已被略過。儲存主題時將不包含它們。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及另外 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>無法將主題匯出到 %1：
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>主題已匯出到 %1，但是：
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>主題位於 %1：包括其圖片和聲音，以及 theme.json（p3t build 可據此重新產生主題）。</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>變更圖示(&amp;C)…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>清除圖示(&amp;L)</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>清除圖示 %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>開啟主題資料夾</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>無法開啟主題資料夾 %1：
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>選擇要匯入的資料夾</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>正在讀取 %1 中的檔案...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>匯入資料夾</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1（原為 %2）</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>清除欄位</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>沒有其他語言有可複製的文字。</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>複製文字來源</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>用以下語言的文字填寫 %1 的文字：</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>所選欄位沒有可複製的圖片。</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>已複製 %1 的圖片。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>剪貼簿中沒有可貼上的圖片：請先複製一張圖片或一個圖片檔案。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>正在將主題匯出到 %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>匯出已取消；%1 保持原樣。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>開啟原始檔案(&amp;O)</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>還原未儲存的變更</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio 結束時未儲存對 %1 的變更。保留了一份 %2 的副本：還原它，或捨棄這些變更。</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>無法讀取還原副本 %1：%2。它仍被保留；用「檔案 &gt; 開啟」開啟它再試一次，或移除它。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 在開啟後已被其他程式變更。儲存會用主題覆寫這些變更；「另存為」可同時保留兩者。</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 在開啟後已被其他程式移除或重新命名。儲存會將主題再次寫到那裡。</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>磁碟上的檔案已變更</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍然儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>正在用 %1 製作聲音…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>正在將主題儲存到 %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>儲存已取消；%1 保持原樣。</translation>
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
&lt;h3&gt;從資料夾填入主題&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;檔案 &amp;gt; 匯入資料夾&lt;/b&gt; (Ctrl+I)，或拖放到視窗上的資料夾，會填入資料夾中有檔案與其同名的每個欄位，不分大小寫與副檔名：&lt;code&gt;icon_user.png&lt;/code&gt;、&lt;code&gt;pointer_arrow.cur&lt;/code&gt;、&lt;code&gt;se_cursor.wav&lt;/code&gt;。在任何變更之前，摘要會顯示將要變更的內容。其他名稱的檔案在那裡會有欄位選擇框，最可能的欄位排在前面；&lt;b&gt;依序指派&lt;/b&gt; 把類別的空欄位指派給選定的檔案；所做的選擇保存在檔案旁的 &lt;code&gt;p3t-names.json&lt;/code&gt; 中，下次匯入無需再選。&lt;/li&gt;
&lt;li&gt;背景配對是 &lt;code&gt;bg_hd01.jpg&lt;/code&gt; 加 &lt;code&gt;bg_sd01.jpg&lt;/code&gt;；其他尺寸的圖片，或單獨的 &lt;code&gt;bg01.jpg&lt;/code&gt;，會置中裁切成兩者（按兩下其列可變更裁切）。指標檔案（&lt;code&gt;.cur&lt;/code&gt;、&lt;code&gt;.ani&lt;/code&gt;、X 游標）會帶來其熱點。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;檔案 &amp;gt; 開啟主題資料夾&lt;/b&gt; 把匯出或 &lt;code&gt;p3t export&lt;/code&gt; 連同其 &lt;code&gt;theme.json&lt;/code&gt; 寫出的資料夾當作主題開啟。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;檢視 &amp;gt; 欄位&lt;/b&gt; 顯示每個欄位及其狀態；拖放到欄位上的圖片會填入它。&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;欄位的名稱&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;圖示&lt;/b&gt;（依類別）：%1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;指標&lt;/b&gt;：%2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;資訊圖片&lt;/b&gt;：%3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;音效&lt;/b&gt;（只用效果名稱即填入兩側）：%4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;背景&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>%1 的圖示</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>無法在 %1 中保存選定的欄位</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>從 %1 的 %2,%3 處裁切出 HD 和 SD (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>從 %1 的 %2,%3 處裁切 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1，熱點 %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>從資料夾更新</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>來自資料夾：已更新 %1</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>來自資料夾：已移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>無法讀取 %1</translation>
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
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>無法對它重新取樣：%1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>它的長度超過了聲音允許的 %1</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>無法將它讀到結尾（%1）</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>它不含任何聲音</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>它不是可讀取的音訊檔（%1）</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>它不含任何聲道</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>它有 %n 個聲道；聲音只能由一個（單聲道）或兩個（立體聲）聲道組成</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>它的取樣率 %1 Hz 無法重新取樣為 %2 Hz（最多只能提高或降低 %3 倍）</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>它長 %n 秒，超過了聲音允許的 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>記憶體不足，無法讀取它</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>不能使用 %1 Hz 的取樣率；請在 %2 到 %3 Hz 之間選擇</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>它作為聲音太長了</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>記憶體不足，無法對它編碼</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>記憶體不足，無法寫入</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>%1 Hz 的取樣率無法寫入 WAV 檔案</translation>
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
        <translation>裁切框</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2，位於 %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD 框為 %1，SD 框為 %2；方向鍵移動所選的框。</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>從圖片新增背景</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>拖曳框可移動，拖曳角可調整大小；方向鍵每次移動一個像素（按住 Shift 則為十個像素）</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>HD 框（1920×1080）(&amp;H)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>將要儲存的 HD 圖片</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>SD 框（640×480）(&amp;S)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>將要儲存的 SD 圖片</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG 品質(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>框置中(&amp;C)</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>拖曳框可移動，拖曳其角可調整大小。每個框成為背景組中的一張圖片，不含照片的中繼資料。</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>新增背景(&amp;A)</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>接下來怎麼做</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>無法寫入：%1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>無法寫入：%1（%n 個檔案）</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>無法讀回：%1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>無法刪除：%1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>是先前匯出留下的：無法刪除：%1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>無法解碼：%1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>無法編碼：%1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>已經是 VAG 檔案；&quot;p3t sound decode&quot; 可將其轉為 WAV 檔案</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>是資料夾，不是主題檔案</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>無法開啟以讀取：%1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>無法解碼：它比最長的聲音還大（%2 Hz 下 %1 分鐘，%3 位元組）</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>匯出時保存在圖片旁的 GIM；匯入的是圖片</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>資料夾的清單（檔案 &gt; 開啟主題資料夾 會讀取它）</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>預覽圖片在儲存主題時繪製</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>名稱不是任何欄位的名稱</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>名稱不是任何欄位的名稱：您是指 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 已填入此欄位</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>該音效的左右兩側各有自己的檔案</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>這不是可讀取的圖片</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>無法轉換為 GIM</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>符號連結，匯入不會跟隨它</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>不是一般檔案（管道、通訊端或裝置）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>為此資料夾的檔案選定的欄位</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>它的配對有自己的檔案</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>這不是可讀取的指標檔案</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>無法載入 %1：%2。</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>無透明部分的圖片</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>此圖片沒有任何透明部分，因此會遮住其後方的一切。是否按原樣使用？</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>圖片框</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1：%2 的圖片</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>貼上的圖片</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>按兩下以載入圖片</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>關閉此面板時將儲存圖片。框為空時將移除圖示。</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>載入圖片(&amp;L)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>清除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>選擇圖示圖片</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>上一個欄位(&amp;P)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>儲存此圖示並前往選單中的上一個欄位 (Alt+←)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>下一個欄位(&amp;N)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>儲存此圖示並前往選單中的下一個欄位 (Alt+→)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>匯入資料夾</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>欄位或檔案</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>不透明圖片(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>縮放以符合(&amp;S)</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>要填入的欄位 (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>無相符欄位的檔案 (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>無法讀取的檔案 (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>保持空白的欄位 (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>無透明部分的圖片 (%1)：作為不透明圖片匯入(&amp;O)</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>不符合其欄位的圖片 (%1)：縮放以符合後匯入(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>來自 %1：要填入 %n 個欄位。按「確定」之前不會有任何變更。</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>已略過，不是一般檔案（%1）</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>空欄位(&amp;E):</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>依序填入的類別</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>依序指派(&amp;R)</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>依名稱順序把類別的空欄位指派給選定的檔案</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>置中裁切；按兩下可變更裁切</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>待指派的檔案 (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>%1 的欄位</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(無欄位)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n 個空)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>主題資訊</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>語言(&amp;L):</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>以下文字屬於此語言</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>此語言的文字</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N):</translation>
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
        <translation>類型(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>URL(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>註解(&amp;C):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>作者圖示</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>主題圖示</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>點擊</translation>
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
        <translation>筆</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>文字隨輸入即時變更。關閉此面板時，主題將採用目前所顯示語言的文字作為
自身文字，並儲存圖片和指標。空框會移除其圖片；
在框上按右鍵可載入或清除圖片。</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>關閉(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>選擇指標圖片</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>選擇作者圖示圖片</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>選擇主題圖示圖片</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>選擇通知圖片</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>按兩下以載入圖片；按右鍵可開啟載入或清除選單</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>按一下以設定熱點；按兩下以載入圖片；按右鍵可開啟載入或清除選單</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>複製文字(&amp;Y)…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>用另一種語言的文字填寫此語言的文字（粗體語言有文字）</translation>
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
        <translation>按一下以選取；按右鍵或 Ctrl+按一下以變更圖示；可將圖片拖放到欄位上，拖放兩張 JPEG 圖片作為背景，或拖放主題檔案</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>語言(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟的檔案(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>主題(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>新增一個空主題</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>開啟 P3T 主題檔案</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>將主題儲存到其檔案</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存為(&amp;A)…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>將主題另存為新的 P3T 檔案</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>將預覽放大一級</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>將預覽縮小一級</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>符合視窗(&amp;F)</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>以視窗所能容納的最大整數倍顯示預覽</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>1 倍(&amp;1)</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>選單的每個像素對應一個螢幕像素</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>2 倍(&amp;2)</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>選單的每個像素對應兩個螢幕像素</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>3 倍(&amp;3)</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>選單的每個像素對應三個螢幕像素</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>匯出(&amp;E)…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>將主題的所有圖片和聲音匯出到資料夾</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>結束 P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>主題資訊(&amp;I)…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>文字、作者圖示和主題圖示、通知及指標</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>聲音(&amp;S)…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>五個音效</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>新增背景(&amp;A)…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>新增由一張 HD 和一張 SD JPEG 圖片組成的背景組</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>從圖片新增背景(&amp;C)…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>從一張任意尺寸和格式的圖片中裁出一張 HD 圖片和一張 SD 圖片</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>移除背景(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>移除目前顯示的背景組</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>下一個背景(&amp;N)</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>顯示下一張背景圖片</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>上一個背景(&amp;P)</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>顯示上一張背景圖片</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>P3T Theme Studio 說明(&amp;H)</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>如何使用本編輯器</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>關於 P3T Theme Studio(&amp;A)</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>關於本編輯器</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>沒有最近使用的檔案</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>移除不存在的檔案(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除清單(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系統(&amp;S)</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1 倍（符合）</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1 倍</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>試用主題(&amp;T)</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>像在主機上一樣全螢幕顯示主題；用按鍵操作選單，按 Escape 結束</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>主題指標(&amp;P)</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>在預覽上方將主題的箭頭指標用作滑鼠指標</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>選單聲音(&amp;S)</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>用按鍵在預覽中移動時播放主題的選單聲音</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>目前顯示的背景組，以及顯示的是其 HD 還是 SD 圖片</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>欄位(&amp;L)</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>在預覽旁一次顯示主題的所有欄位</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>欄位名稱(&amp;N)</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>預覽中的空欄位顯示其名稱</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>匯入資料夾(&amp;I)…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>用以欄位命名的資料夾檔案填入主題的欄位</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>開啟主題資料夾(&amp;F)…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>將匯出寫入的資料夾（含 theme.json）作為主題開啟</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>欄位</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>關閉主題並開始一個空白主題</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>複製所選欄位的圖片</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;V)</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>將複製的圖片放入所選欄位</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>保留我的(&amp;K)</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 已被其他程式移除或重新命名。保留您的主題並再次儲存，或用「另存為」儲存到別處。</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 已被其他程式變更。重新載入以檢視這些變更（您的變更將捨棄），或保留您的。</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>監看資料夾(&amp;W)</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>讓匯入或開啟的資料夾保持連結：其中變更的檔案會更新其欄位</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>文字(&amp;T)…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>所有地區設定的文字在一張表中</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>開啟主題 (Ctrl+O)，從以欄位命名檔案的資料夾填入 (Ctrl+I；F1 列出名稱)，或在選單的欄位上按右鍵以加入圖示</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>音訊輸出無法開始播放聲音。</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>聲音已關閉：%1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1 檔案 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>作者圖示</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>主題圖示</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>通知範本</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>繪製尺寸</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此圖片是向量圖（SVG），可以按任意尺寸繪製。是否保持其形狀按此尺寸繪製，並以透明區域填充其餘部分？</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>圖片尺寸</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此圖片為 %1 像素，但主題中圖片的每條邊必須在 %2 到 %3 像素之間。是否保持其形狀縮放至此尺寸，並以透明區域填充其餘部分？</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>此圖片為 %1 像素，大於%2的顯示尺寸（%3）。是否保持其形狀縮放至此尺寸，並以透明區域填充其餘部分？</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>它是大於 %1 MiB 的向量圖</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>這是一個包含超過 %1 個元素的繪圖</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>繪製它需要超過 %1 MiB 的記憶體</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>它不是可讀取的圖片</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>沒有圖片</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>其尺寸 %1 沒有對應的 GIM 標頭：每條邊必須在 %2 到 %3 像素之間</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>它沒有 Alpha 色版</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>它大於 %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>無法以 %1 繪製它</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>記憶體不足，無法以 %1 繪製它</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>無法解壓縮它</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>它是解壓縮後大於 %1 MiB 的向量圖</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>它的壓縮資料已損毀</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>它在向量圖中包含另一個向量圖，該向量圖不會被繪製</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>它參照了向量圖之外的「%1」；只會繪製檔案本身包含的圖片（data:）</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>它的樣式匯入了另一個檔案（@import），該檔案不會被繪製</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>它宣告了來自向量圖之外的實體（「%1」），該實體不會被讀取</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>它使用了實體「%1」，該實體未在向量圖中定義</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>它的元素巢狀超過 1024 層</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>它不是可讀取的向量圖：%1（第 %2 行）</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>主題中它的 GIM 圖像已損壞</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1 裁切區域 %2 不在圖片（%3）之內</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG 品質 %1 不在 1 到 100 之間</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>無法產生 JPEG 圖片（記憶體不足？）</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>這不是可讀取的圖片：%1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 超過了可製成圖片的 %3x%3</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>沒有這個檔案</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符號連結</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是資料夾</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>它超過了上限</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>讀取時它被截斷了</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>其符號連結形成迴圈</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1，熱點 %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>依名稱搜尋欄位</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>僅空欄位(&amp;E)</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>欄位</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>圖示 %1/%2，指標 %3/%4，聲音 %5/%6，語言 %7/%8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>保持讀取時原樣</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>已填入</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>類別 %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>資訊圖片</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>欄位</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>未找到音訊輸出裝置，無法播放聲音。</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 無法播放 %2 Hz 的聲音。</translation>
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
        <translation>每個音效播放一個左聲道和一個右聲道聲音。「載入」會按原樣採用 VAG 檔案，或將音訊檔案（WAV、FLAC、Ogg Vorbis、AIFF、MP3 等）轉換為 VAG 聲音；立體聲檔案會同時填入該音效的左右兩側。載入或清除聲音會立即變更主題。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>選項選單</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>「選項選單」的左聲道聲音</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>「選項選單」的左聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>播放「選項選單」的左聲道聲音</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>載入…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「選項選單」的左聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>移除「選項選單」的左聲道聲音</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>「選項選單」的右聲道聲音</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>「選項選單」的右聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>播放「選項選單」的右聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「選項選單」的右聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>移除「選項選單」的右聲道聲音</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>系統確定</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>「系統確定」的左聲道聲音</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>「系統確定」的左聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>播放「系統確定」的左聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「系統確定」的左聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>移除「系統確定」的左聲道聲音</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>「系統確定」的右聲道聲音</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>「系統確定」的右聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>播放「系統確定」的右聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「系統確定」的右聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>移除「系統確定」的右聲道聲音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>「取消」的左聲道聲音</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>「取消」的左聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>播放「取消」的左聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「取消」的左聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>移除「取消」的左聲道聲音</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>「取消」的右聲道聲音</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>「取消」的右聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>播放「取消」的右聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「取消」的右聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>移除「取消」的右聲道聲音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>「游標」的左聲道聲音</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>「游標」的左聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>播放「游標」的左聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「游標」的左聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>移除「游標」的左聲道聲音</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>「游標」的右聲道聲音</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>「游標」的右聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>播放「游標」的右聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「游標」的右聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>移除「游標」的右聲道聲音</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>「決定」的左聲道聲音</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>「決定」的左聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>播放「決定」的左聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「決定」的左聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>移除「決定」的左聲道聲音</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>「決定」的右聲道聲音</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>「決定」的右聲道聲音的大小</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>播放「決定」的右聲道聲音</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>載入 VAG 檔案或音訊檔案作為「決定」的右聲道聲音；立體聲檔案會同時填入左右兩側</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>移除「決定」的右聲道聲音</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>由音訊檔案產生的聲音的取樣率(&amp;R):</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>將音訊檔案轉換為 VAG 聲音時使用的取樣率；VAG 檔案按原樣採用</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>檔案自身的取樣率（最高 48000 Hz）</translation>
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
        <translation>無聲音</translation>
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
        <translation>無法開啟以讀取</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>其表格太大，無法放入記憶體</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>比主題的 64 位元組檔頭還短</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>其字串表被截斷</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>其 ID 表被截斷</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>不是主題檔案（不以 &quot;P3TF&quot; 開頭）</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>無法讀取（狀態 %1）</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>主題需要超過 4 GiB，超出主題檔案可定址的範圍</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>儲存已取消</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; 必須是物件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; 不是清單的鍵</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; 必須是陣列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; 必須是文字，或以 &quot;base64&quot; 保存其位元組的物件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; 含有零位元組，主題的文字不能含有零位元組</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; 必須是 0 到 4294967295 之間的整數</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; 必須是檔案名稱</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; 指向的 &quot;%2&quot; 不是資料夾內的檔案名稱</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; 必須指明其 &quot;gim&quot; 檔案及其圖片的 &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; 必須是 %2，每個都是 %3 到 %4 之間的整數</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; 超出了最大圖片的範圍（x + 寬度和 y + 高度最多為 %2）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; 在 &quot;hd&quot; 或 &quot;sd&quot; 旁還含有 &quot;picture&quot;：一對背景只能來自其中之一</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; 必須是 1 到 100 之間的 JPEG 品質</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; 是本程式不認識的清單版本（它認識 1）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; 含有裁切或品質，卻沒有它們所適用的 &quot;picture&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; 出現了兩次：每個鍵只能出現一次</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON 錯誤：%1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>超出主題所能容納的大小（4 GiB）</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>超出清單所能達到的大小（%1 MiB）</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>無法用作聲音：%1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>無法解碼為圖片：%1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>無法解碼為圖片：%1（解碼器提示：%2）</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>尺寸為 %1，沒有對應的 GIM 檔頭範本（&quot;fit&quot;: [寬度, 高度] 可將其縮放到合適尺寸）</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>無法做成主題的圖片：%1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>無法做成背景對：%1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>試用主題</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>方向鍵移動；Enter、Backspace 和 Tab 播放主題的聲音；Page Up 和 Page Down 切換背景；Escape 結束</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>比 VAG 檔案 48 位元組的檔頭還短</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>不以 &quot;VAGp&quot; 開頭，因此不是 VAG 檔案</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>檔頭宣告有 %1 位元組資料，實際後面有 %2 位元組；解碼 %3 位元組</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>取樣率為 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>記憶體不足，無法解碼</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>第 %1 幀的濾波器 %2 不存在；以靜音播放</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>第 %1 幀的位移 %2 以位移 9 播放</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>……另有 %1 處類似問題</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>資料在一幀中間結束；解碼在此停止</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>資料結束時沒有最後一幀（旗標 1 或 7）；解碼在此停止</translation>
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
        <translation>選單預覽</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>主題選單在主機上的樣子：它的欄位是這一列的類別和所選類別的項目。方向鍵移動選取；Enter 變更所選欄位的圖示，Delete 清除它。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>已填入：%1x%2 的圖示</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>所有地區設定的文字。灰色的地區設定還沒有自己的文字：它顯示英文，在其列中輸入的第一段文字會讓該列依所示內容歸它所有。Ctrl+Enter 接受表格。</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>所有地區設定的文字</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>類型</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>主題通用文字跟隨(&amp;F):</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>主題通用文字所跟隨的地區設定</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>請檢查檔案的名稱與所在資料夾，或選擇另一個檔案。</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>請選擇檔案，而不是資料夾。</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>請選擇主題檔案（.p3t）；匯出寫出的資料夾用「檔案 &gt; 開啟主題資料夾」開啟。</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>請選擇一般檔案，而不是連結、管線或裝置。</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>請讓連結指向一個檔案，或直接選擇該檔案。</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>請等寫入該檔案的程式完成後再試一次。</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>請檢查您是否有權讀取該檔案，或選擇另一個檔案。</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>請關閉其他程式以釋放記憶體，然後再試一次。</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>請從檔案的來源處重新複製，或開啟它的另一份副本。</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>請用另一個名稱儲存主題（「檔案 &gt; 另存為」），以保持原檔案不變。</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>請將主題儲存到另一個資料夾或用另一個名稱儲存（「檔案 &gt; 另存為」）。</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>請使用更少或更小的圖片與聲音，然後再次儲存。</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>請檢查該資料夾是否存在以及您是否有權寫入，或選擇另一個資料夾。</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>請手動移除這些檔案，或匯出到一個空資料夾。</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>請替換或清除該欄位中的圖片，然後再試一次。</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>請依該行所述修正 theme.json，然後再次開啟該資料夾。</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>請選擇匯出寫出的、帶有 theme.json 的資料夾，或把缺少的檔案放回其中。</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>請將該檔案替換為可以讀取的檔案，或從 theme.json 中移除它的項目。</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>請選擇 PNG、JPEG、WebP、TIFF 或 SVG 檔案。</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>請在建立該檔案的程式中重新儲存，或選擇另一個檔案。</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>請在圖片編輯器中縮小圖片，或選擇一張更小的圖片。</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>請在建立該向量圖的程式中將其匯出為 PNG 圖片，然後選擇該圖片。</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>請在圖片編輯器中縮放圖片，使每邊為 %2 到 %3 像素，或選擇另一張圖片。</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>請以帶 Alpha 色版（RGBA）的格式儲存圖片，或選擇另一張圖片。</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>請選擇一張 1920x1080（HD）與一張 640x480（SD）的 JPEG 圖片，或用「主題 &gt; 從圖片新增背景」從任意圖片裁出一對。</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>請選擇 WAV、FLAC、Ogg、MP3 或 VAG 檔案。</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>請在音訊編輯器中縮短聲音，或選擇更短的聲音。</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>請在音訊編輯器中將聲音混音為單聲道或立體聲。</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>請在「音效」面板中選擇另一個取樣率，或在音訊編輯器中重新取樣聲音。</translation>
    </message>
</context>
</TS>
