<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>画像を読み込む(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>P3T Theme Studio について</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>P3T Theme Studio ヘルプ</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>アイコンなし</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>右クリックでアイコンを変更、または画像をドロップ</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>右クリックでアイコンを追加、または画像をドロップ</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>アイコン %1 の変更</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>背景の削除</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>背景画像を選択 (HD と SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>背景の追加</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>背景画像を選択</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>背景のペアを作成できませんでした: %1。</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>テーマを開く</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>新しいテーマ</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 には保存されていない変更があります。保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>名前を付けてテーマを保存</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>エクスポート先のフォルダーを選択</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>テーマ情報の編集</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>ポインター %1 の変更</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>再生するサウンドがありません</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>このデータは VAG サウンドではありません: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>このデータは VAG サウンドではないため再生できません</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>サウンドの変更</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>サウンドを選択</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>サウンドの読み込み</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>サウンドのクリア</translation>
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
&lt;p&gt;ゲーム機のメニューテーマ (P3T ファイルとして保存) を編集するエディターです。&lt;/p&gt;
&lt;p&gt;ウィンドウには、ゲーム機の十字型メニューの 480&amp;times;270 のプレビューが表示されます。
10 個のカテゴリーの横の列と、選択したカテゴリーの下に並ぶ項目の縦の列が、
テーマ自身のアイコンで背景画像の上に描かれます。&lt;/p&gt;
&lt;p&gt;テーマにはアイコンのほか、16 の言語のテキスト、作成者のアイコン、テーマのアイコン、
通知のテンプレート、ホットスポット付きの 6 つのポインター、HD (1920&amp;times;1080) と
SD (640&amp;times;480) の JPEG 画像 1 枚ずつからなる背景のペア、そして左右 1 つずつの
VAG サウンドからなる 5 つの効果音が含まれます。このエディターは P3T ファイルを開いて保存し、
テーマのすべての画像とサウンドをフォルダーにエクスポートします。&lt;/p&gt;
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
        <translation>アイコンを読み込めませんでした。正しいサイズで RGBA であることを確認してください</translation>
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
        <translation>このテーマの一部の画像またはサウンドを読み込めなかったため (破損、途中で切れている、または大きすぎる)、除外しました: %1。テーマを保存すると、これらは含まれません。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>テーマを正しく保存できませんでした。%1 にテーマを書き込めませんでした。以前のファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>テーマを正しく保存できませんでした。%1 にテーマを書き込めませんでした。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>テーマを正しく保存できませんでした。%1 にテーマを書き込めませんでした: %2。以前のファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>テーマを正しく保存できませんでした。%1 にテーマを書き込めませんでした: %2。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>ポインター %1 を読み込めませんでした。正しいサイズで RGBA であることを確認してください</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz、%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>読み込む JPG ファイルを 2 つ選択してください</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>画像ファイル %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>HD 画像を 2 枚選択することはできません</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>SD 画像を 2 枚選択することはできません</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>%1 からサウンドを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>VAG をテーマに読み込むためのメモリーが足りません</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>サウンドファイル %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>いずれかの画像のサイズが正しくありません。HD 画像は 1920×1080、SD 画像は 640×480 である必要があります</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>作成者のアイコンを読み込めませんでした。正しいサイズで RGBA であることを確認してください</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>テーマのアイコンを読み込めませんでした。正しいサイズで RGBA であることを確認してください</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>通知のテンプレートを読み込めませんでした。正しいサイズで RGBA であることを確認してください</translation>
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
&lt;h2&gt;P3T Theme Studio の使い方&lt;/h2&gt;
&lt;h3&gt;プレビュー&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;横の列のカテゴリーを&lt;b&gt;クリック&lt;/b&gt;すると選択され、その項目が下の縦の列に表示されます。
各カテゴリーは、そこで選択されていた項目を覚えています。&lt;/li&gt;
&lt;li&gt;縦の列の項目を&lt;b&gt;クリック&lt;/b&gt;すると選択され、横の列のすぐ下に移動します。&lt;/li&gt;
&lt;li&gt;カテゴリーや項目を&lt;b&gt;右クリック&lt;/b&gt;または &lt;b&gt;Ctrl+クリック&lt;/b&gt;すると、そのアイコンが開きます。
選択は変わりません。&lt;/li&gt;
&lt;li&gt;カテゴリーや項目に画像を&lt;b&gt;ドロップ&lt;/b&gt;するとアイコンを置き換えます。2 つの JPEG ファイルを
ドロップすると背景のペアになり、テーマファイルをドロップするとそれを開きます。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;アイコンパネル&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;画像を読み込む&amp;hellip;&lt;/b&gt; (または画像をダブルクリック) で、任意の形式 (PNG、JPEG、WebP、
TIFF、SVG など) の画像ファイルに置き換えます。タイトルにそのサイズが表示されます。
&lt;b&gt;クリア&lt;/b&gt;で枠を空にします。&lt;/li&gt;
&lt;li&gt;透明部分のない画像は、不透明な画像として使うかどうか確認されます。テーマが扱えないサイズの画像や、
ゲーム機が表示するより大きい画像は、縮小して収めるかどうか確認されます (SVG の図形はそのサイズで
描かれます)。形は保たれ、余白は透明になります。キャンセルすると元のままです。読み込めないファイルは
すぐに拒否され、元の画像が残ります。&lt;/li&gt;
&lt;li&gt;パネルを閉じると画像がテーマに保存されます。枠が空の場合はアイコンを削除します。&lt;/li&gt;
&lt;li&gt;読み込みもクリアもせずにパネルを閉じると、アイコンはまったく元のままです。&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;コマンド&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;ファイル&lt;/b&gt;: 新規 (Ctrl+N)、開く (Ctrl+O)、最近使ったファイル、保存 (Ctrl+S、テーマ自身の
ファイルへ)、名前を付けて保存 (Ctrl+Shift+S)、&lt;code&gt;p3t build&lt;/code&gt; でテーマに戻せるフォルダーにテーマをエクスポート (Ctrl+E)、
終了 (Ctrl+Q)。未保存の変更がある場合 (タイトルに &lt;b&gt;*&lt;/b&gt;)、新規、開く、終了の前に確認します。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;編集&lt;/b&gt;: すべての変更を元に戻す (Ctrl+Z)、やり直す (Ctrl+Shift+Z または Ctrl+Y)。パネルでの変更は
1 つの操作になります。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;表示&lt;/b&gt;: ウィンドウに合わせる (Ctrl+0)、等倍、2 倍、3 倍 (Ctrl+1～Ctrl+3)、拡大と縮小
(Ctrl+プラス、Ctrl+マイナス)。テーマを試す (F11) は、ゲーム機での表示どおりにテーマを全画面で表示します
(矢印キーで移動し、Enter、Backspace、Tab またはメニューキーでテーマのサウンドを再生し、Page Up と
Page Down で背景のペアを切り替え、Escape で戻ります)。テーマのポインターは、プレビューの上にテーマの
矢印ポインターを表示します。メニューのサウンドは、矢印キーでプレビューの選択を動かすときにテーマの
カーソルのサウンドを再生します。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;テーマ&lt;/b&gt;: テーマ情報 (言語ごとのテキスト、作成者とテーマのアイコン、通知、ポインター)、
サウンド、背景画像: 追加 (HD と SD の JPEG を 1 枚ずつ一緒に選択)、画像から追加 (任意のサイズの
画像 1 枚を 16:9 と 4:3 の枠で切り出し)、削除、次へ、前へ。プレビュー横のラベルに、
表示中の背景ペアと、その HD と SD のどちらの画像を表示しているかが示されます。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ヘルプ&lt;/b&gt;: このページ (F1) とバージョン情報。&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>背景 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>無題 (サンプル)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>テーマを読み込めませんでした
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>%1 の要素テーブルはファイルオフセット 0x%2 で途切れています。それ以降の要素は除外されました。テーマを保存すると、それらは含まれません。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>テーマを %1 にエクスポートできませんでした:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>テーマを %1 にエクスポートしましたが、次の問題があります:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>テーマは %1 にあります: 画像とサウンド、そして p3t build がテーマを作り直すための theme.json です。</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>アイコンを変更(&amp;C)…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>アイコンをクリア(&amp;L)</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>アイコン %1 のクリア</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>テーマフォルダーを開く</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>テーマフォルダー %1 を開けませんでした:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>インポートするフォルダーを選択</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>%1 のファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>フォルダーのインポート</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (元は %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>スロットのクリア</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>コピーできるテキストを持つ言語がほかにありません。</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>テキストのコピー元</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>%1 のテキストを次の言語のテキストで埋めます:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>テキストのコピー</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>選択中のスロットにはコピーする画像がありません。</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>%1 の画像をコピーしました。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>クリップボードに貼り付ける画像がありません。先に画像か画像ファイルをコピーしてください。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>テーマを %1 にエクスポートしています…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>エクスポートはキャンセルされました。%1 は元のままです。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>元のファイルを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>保存されていない変更の復元</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio は %1 の変更を保存せずに終了しました。%2 時点のコピーが残っています。復元するか、変更を破棄してください。</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>復元用のコピー %1 を読み込めませんでした: %2。コピーは残してあります。「ファイル」&gt;「開く」で開いてもう一度試すか、削除してください。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1 は開いた後で別のプログラムによって変更されました。保存するとその変更の上にテーマを書き込みます。「名前を付けて保存」なら両方残ります。</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1 は開いた後で別のプログラムによって削除されたか名前が変更されました。保存するとテーマをもう一度そこに書き込みます。</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>ディスク上のファイルが変更されました</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>それでも保存(&amp;S)</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>%1 からサウンドを作成しています…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>テーマを %1 に保存しています…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>保存はキャンセルされました。%1 は元のままです。</translation>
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
&lt;h3&gt;フォルダーからテーマを埋める&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;ファイル &amp;gt; フォルダーをインポート&lt;/b&gt; (Ctrl+I)、またはウィンドウにドロップしたフォルダーは、フォルダー内のファイルが名前を持つスロットをすべて埋めます。大文字小文字と拡張子は問いません: &lt;code&gt;icon_user.png&lt;/code&gt;、&lt;code&gt;pointer_arrow.cur&lt;/code&gt;、&lt;code&gt;se_cursor.wav&lt;/code&gt;。何かが変わる前に、概要が変更内容を示します。ほかの名前のファイルにはそこでスロットの選択肢が付き、可能性の高いスロットが先に並びます。&lt;b&gt;順に割り当て&lt;/b&gt; は選んだファイルにカテゴリの空きスロットを割り当てます。選択はファイルの横の &lt;code&gt;p3t-names.json&lt;/code&gt; に保存され、次のインポートでは何も尋ねません。&lt;/li&gt;
&lt;li&gt;背景のペアは &lt;code&gt;bg_hd01.jpg&lt;/code&gt; と &lt;code&gt;bg_sd01.jpg&lt;/code&gt; です。ほかのサイズの画像、または &lt;code&gt;bg01.jpg&lt;/code&gt; だけの場合は、中央で両方に切り抜かれます (行をダブルクリックすると切り抜きを変更できます)。ポインターファイル (&lt;code&gt;.cur&lt;/code&gt;、&lt;code&gt;.ani&lt;/code&gt;、X カーソル) はホットスポットも持ち込みます。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ファイル &amp;gt; テーマフォルダーを開く&lt;/b&gt; は、エクスポートまたは &lt;code&gt;p3t export&lt;/code&gt; が &lt;code&gt;theme.json&lt;/code&gt; とともに書いたフォルダーをテーマとして開きます。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;表示 &amp;gt; スロット&lt;/b&gt; はすべてのスロットを状態とともに表示します。スロットに画像をドロップするとそこを埋めます。&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;スロットの名前&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;アイコン&lt;/b&gt; (カテゴリ別): %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;ポインター&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;情報画像&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;サウンド&lt;/b&gt; (エフェクト名だけで両側を埋めます): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;背景&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>%1 のアイコン</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>選んだスロットを %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD と SD を %1 の %2,%3 から切り抜き (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>%1 の %2,%3 から切り抜き (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1、ホットスポット %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>テキストの編集</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>フォルダーから更新</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>フォルダーから: %1 を更新</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>フォルダーから: %1 を削除</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 を読み込めませんでした</translation>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>リサンプリングできませんでした: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>サウンドの長さの上限 (%1) を超えています</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>最後まで読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>サウンドが含まれていません</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>読み込めるオーディオファイルではありません (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>サウンドのチャンネルが含まれていません</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>チャンネルが %n 個あります。サウンドは 1 チャンネル (モノラル) か 2 チャンネル (ステレオ) です</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>サンプルレート %1 Hz を %2 Hz にリサンプリングできません (上げ下げできるのは最大 %3 倍です)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>長さが %n 秒あり、サウンドの長さの上限 (%1) を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>%1 Hz のサンプルレートは使えません。%2 ～ %3 Hz から選んでください</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>サウンドとしては長すぎます</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>エンコードするためのメモリが足りません</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>書き込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>%1 Hz のサンプルレートは WAV ファイルに書き込めません</translation>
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
        <translation>切り抜き枠</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%3, %4 の %1x%2</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD の枠は %1、SD の枠は %2 です。矢印キーで選択中の枠を移動します。</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>画像から背景を追加</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>枠をドラッグすると移動、角をドラッグするとサイズを変更します。矢印キーで 1 ピクセルずつ移動します (Shift キーを押しながらで 10 ピクセル)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>HD の枠 (1920×1080)(&amp;H)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>保存される HD 画像</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>SD の枠 (640×480)(&amp;S)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>保存される SD 画像</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG の画質(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>枠を中央に配置(&amp;C)</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>枠をドラッグすると移動、角をドラッグするとサイズを変更します。それぞれの枠がペアの 1 枚の画像になり、写真のメタデータは含まれません。</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>背景を追加(&amp;A)</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>次にすること</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>書き込めません: %1 (%n 個のファイル)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>読み戻せません: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>削除できません: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>以前の書き出しの残りです: 削除できません: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>デコードできません: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>エンコードできません: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>すでに VAG ファイルです。&quot;p3t sound decode&quot; で WAV ファイルにできます</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>フォルダーであり、テーマファイルではありません</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>読み取り用に開けません: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>デコードできません: 最長のサウンドより大きいです (%2 Hz で %1 分、%3 バイト)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>エクスポートが画像の横に残す GIM です。画像の方を取り込みます</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>フォルダーのマニフェストです (ファイル &gt; テーマフォルダーを開く で読み込めます)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>プレビュー画像はテーマの保存時に描かれます</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>名前がどのスロットの名前でもありません</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>名前がどのスロットの名前でもありません。%1 のことですか?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>このスロットには %1 がすでに入ります</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>この効果音の左右にはそれぞれ専用のファイルがあります</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>読み込める画像ではありません</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>GIM に変換できません</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>シンボリックリンク (インポートはたどりません)</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>通常のファイルではありません (パイプ、ソケット、デバイス)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>このフォルダーのファイルに選んだスロット</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>そのペアには専用のファイルがあります</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>読み込めるポインターファイルではありません</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>透明部分のない画像</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>この画像には透明な部分がないため、背後のものをすべて覆います。このまま使いますか?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>画像ウェル</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: 空</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: %2 の画像</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>貼り付けた画像</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>ダブルクリックで画像を読み込みます</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>画像はこのパネルを閉じたときに保存されます。枠が空の場合はアイコンを削除します。</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>画像を読み込む(&amp;L)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>クリア(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>アイコンの画像を選択</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>前のスロット(&amp;P)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>このアイコンを保存して、メニューで一つ前のスロットに進みます (Alt+←)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>次のスロット(&amp;N)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>このアイコンを保存して、メニューの次のスロットに進みます (Alt+→)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>フォルダーのインポート</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>スロットまたはファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>不透明な画像(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>収まるように縮小(&amp;S)</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>埋めるスロット (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>どのスロットにも合わないファイル (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>読み込めないファイル (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>空のまま残るスロット (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>透明部分のない画像 (%1): 不透明な画像として取り込む(&amp;O)</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>スロットに収まらない画像 (%1): 収まるように縮小して取り込む(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>%1 から: 埋めるスロットは %n 個です。OK を押すまで何も変わりません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>スキップ (通常のファイルではありません) (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>空きスロット(&amp;E):</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>順に埋めるカテゴリ</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>順に割り当て(&amp;R)</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>選んだファイルに、名前順でカテゴリの空きスロットを割り当てます</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>中央で切り抜き。ダブルクリックで切り抜きを変更</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>割り当てるファイル (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>%1 のスロット</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(スロットなし)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (空き %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>テーマ情報</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>以下のテキストはこの言語のものです</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>この言語のテキスト</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>作成者(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>バージョン(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>ジャンル(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>URL(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>コメント(&amp;C):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>作成者のアイコン</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>テーマのアイコン</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>つかむ</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>テキストは入力と同時に変わります。このパネルを閉じると、テーマは表示中の言語から
自身のテキストを取り、画像とポインターを保存します。空の枠はその画像を削除します。
枠を右クリックすると、読み込みやクリアができます。</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>閉じる(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>ポインターの画像を選択</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>作成者のアイコンの画像を選択</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>テーマのアイコンの画像を選択</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>通知の画像を選択</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>ダブルクリックで画像を読み込み、右クリックで読み込みと消去のメニューを開きます</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>クリックでホットスポットを設定、ダブルクリックで画像を読み込み、右クリックで読み込みと消去のメニューを開きます</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>テキストをコピー(&amp;Y)…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>この言語のテキストを別の言語のテキストで埋めます (太字の言語にはテキストがあります)</translation>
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
        <translation>クリックで選択、右クリックまたは Ctrl+クリックでアイコンを変更します。スロットには画像を、背景には 2 枚の JPEG 画像を、またはテーマファイルをドロップできます</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>テーマ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>空のテーマを作成します</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>P3T テーマファイルを開きます</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>テーマをそのファイルに保存します</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>テーマを新しい P3T ファイルとして保存します</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>プレビューを 1 段階大きく表示します</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>プレビューを 1 段階小さく表示します</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>ウィンドウに収まる最大の整数倍でプレビューを表示します</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>等倍(&amp;1)</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>メニューの 1 ピクセルを画面の 1 ピクセルで表示します</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>2 倍(&amp;2)</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>メニューの 1 ピクセルを画面の 2 ピクセルで表示します</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>3 倍(&amp;3)</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>メニューの 1 ピクセルを画面の 3 ピクセルで表示します</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>テーマのすべての画像とサウンドをフォルダーにエクスポートします</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>P3T Theme Studio を終了します</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>テーマ情報(&amp;I)…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>テキスト、作成者とテーマのアイコン、通知、ポインター</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>サウンド(&amp;S)…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>5 つの効果音</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>背景を追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>HD と SD の JPEG 画像 1 枚ずつのペアを追加します</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>画像から背景を追加(&amp;C)…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>任意のサイズと形式の 1 枚の画像から HD と SD の画像を切り出します</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>背景を削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>表示中の背景のペアを削除します</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>次の背景(&amp;N)</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>次の背景画像を表示します</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>前の背景(&amp;P)</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>前の背景画像を表示します</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>P3T Theme Studio ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>エディターの使い方</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>P3T Theme Studio について(&amp;A)</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>このエディターについて</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>見つからないファイルを削除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>一覧をクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>システムの設定(&amp;S)</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1 倍 (ウィンドウに合わせる)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1 倍</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>テーマを試す(&amp;T)</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>ゲーム機での表示どおりにテーマを全画面で表示します。キーでメニューを操作し、Escape で戻ります</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>テーマのポインター(&amp;P)</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>プレビューの上でテーマの矢印ポインターをマウスカーソルとして表示します</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>メニューのサウンド(&amp;S)</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>キーでプレビューの選択を動かすときにテーマのメニューのサウンドを再生します</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>表示中の背景ペアと、その HD と SD のどちらの画像か</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>スロット(&amp;L)</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>テーマのすべてのスロットをプレビューの横に一覧します</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>スロット名(&amp;N)</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>プレビューの空のスロットに名前を表示します</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>フォルダーをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>スロット名を付けたフォルダー内のファイルでテーマのスロットを埋めます</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>テーマフォルダーを開く(&amp;F)…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>エクスポートで書き出したフォルダー (theme.json 付き) をテーマとして開きます</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>スロット</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>テーマを閉じて空のテーマを始めます</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>選択中のスロットの画像をコピーします</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;V)</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>コピーした画像を選択中のスロットに入れます</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>自分の版を保持(&amp;K)</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1 は別のプログラムによって削除されたか名前が変更されました。テーマを保持してもう一度保存するか、「名前を付けて保存」で別の場所に保存してください。</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1 は別のプログラムによって変更されました。再読み込みしてその変更を表示する (自分の変更は失われます) か、自分の版を保持してください。</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>フォルダーを監視(&amp;W)</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>インポートまたは開いたフォルダーをリンクしたままにします: そこで変更されたファイルがそのスロットを更新します</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>テキスト(&amp;T)…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>すべてのロケールのテキストを一つの表で</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>テーマを開く (Ctrl+O)、スロット名のファイルがあるフォルダーから埋める (Ctrl+I。名前は F1 に一覧)、またはメニューのスロットを右クリックしてアイコンを追加</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>オーディオ出力でサウンドを開始できませんでした。</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>サウンドはオフです: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1 ファイル (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>作成者のアイコン</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>テーマのアイコン</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>通知のテンプレート</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>描画サイズ</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>この画像は描画 (SVG) なので、どのサイズでも描けます。形を保ったままこのサイズで描き、残りを透明にしますか?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>この画像は %1 ピクセルですが、テーマの画像の各辺は %2～%3 ピクセルでなければなりません。形を保ったままこのサイズに収め、残りを透明にしますか?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>この画像は %1 ピクセルで、%2 が表示する大きさ (%3) より大きいです。形を保ったままこのサイズに収め、残りを透明にしますか?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>%1 MiB より大きい図形です</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>%1 個を超える要素を含む図形です</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>描画には %1 MiB を超えるメモリが必要です</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>読み込める画像ではありません</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>サイズ %1 には GIM ヘッダーがありません。各辺は %2～%3 ピクセルである必要があります</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>アルファチャンネルがありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB より大きいファイルです</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>%1 で描画できません</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>%1 で描画するためのメモリが足りません</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>展開できません</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>展開すると %1 MiB より大きい図形です</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>圧縮データが壊れています</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>図形の中に図形が含まれており、それは描画されません</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>図形の外にある「%1」を参照しています。描画されるのはファイル内に含まれる画像 (data:) だけです</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>スタイルが別のファイルを読み込んでいます (@import)。それは描画されません</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>図形の外にあるエンティティ (「%1」) を宣言しています。それは読み込まれません</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>図形の中で定義されていないエンティティ「%1」を使っています</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>要素の入れ子が 1024 段より深くなっています</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>読み込める図形ではありません: %1 (%2 行目)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>これに対応するテーマの GIM 画像が壊れています</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1 の切り抜き %2 が画像 (%3) の内側にありません</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG 品質 %1 は 1 から 100 の範囲にありません</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG 画像を作成できませんでした (メモリ不足?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>読み込める画像ではありません: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 は画像にできる %3x%3 を超えています</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>上限より大きいファイルです</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>読み込み中に途切れました</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>シンボリックリンクがループしています</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1、ホットスポット %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>スロットを名前で検索</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>空のみ(&amp;E)</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>スロット</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>アイコン %1/%2、ポインター %3/%4、サウンド %5/%6、言語 %7/%8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>読み込んだまま</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>設定済み</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>カテゴリー %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>情報の画像</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>スロット</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>オーディオ出力デバイスが見つからないため、サウンドを再生できません。</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 では %2 Hz のサウンドを再生できません。</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>それぞれの効果音は左と右のサウンドを再生します。「読み込む」は VAG ファイルをそのまま取り込むか、オーディオファイル (WAV、FLAC、Ogg Vorbis、AIFF、MP3 など) を VAG サウンドに変換します。ステレオファイルはその効果音の左右両方に入ります。サウンドの読み込みやクリアはすぐにテーマに反映されます。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>オプションメニュー</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>「オプションメニュー」の左のサウンド</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>「オプションメニュー」の左のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>「オプションメニュー」の左のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>読み込む…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「オプションメニュー」の左のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>「オプションメニュー」の左のサウンドを削除します</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>「オプションメニュー」の右のサウンド</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>「オプションメニュー」の右のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>「オプションメニュー」の右のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「オプションメニュー」の右のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>「オプションメニュー」の右のサウンドを削除します</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>システム OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>「システム OK」の左のサウンド</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>「システム OK」の左のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>「システム OK」の左のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「システム OK」の左のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>「システム OK」の左のサウンドを削除します</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>「システム OK」の右のサウンド</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>「システム OK」の右のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>「システム OK」の右のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「システム OK」の右のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>「システム OK」の右のサウンドを削除します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>「キャンセル」の左のサウンド</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>「キャンセル」の左のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>「キャンセル」の左のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「キャンセル」の左のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>「キャンセル」の左のサウンドを削除します</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>「キャンセル」の右のサウンド</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>「キャンセル」の右のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>「キャンセル」の右のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「キャンセル」の右のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>「キャンセル」の右のサウンドを削除します</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>「カーソル」の左のサウンド</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>「カーソル」の左のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>「カーソル」の左のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「カーソル」の左のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>「カーソル」の左のサウンドを削除します</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>「カーソル」の右のサウンド</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>「カーソル」の右のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>「カーソル」の右のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「カーソル」の右のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>「カーソル」の右のサウンドを削除します</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>「決定」の左のサウンド</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>「決定」の左のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>「決定」の左のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「決定」の左のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>「決定」の左のサウンドを削除します</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>「決定」の右のサウンド</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>「決定」の右のサウンドのサイズ</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>「決定」の右のサウンドを再生します</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>VAG ファイルまたはオーディオファイルを「決定」の右のサウンドとして読み込みます。ステレオファイルは左右両方に入ります</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>「決定」の右のサウンドを削除します</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>オーディオファイルから作るサウンドのサンプリングレート(&amp;R):</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>オーディオファイルを VAG サウンドに変換するときのサンプリングレート。VAG ファイルはそのまま取り込みます</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>ファイルのレート (最大 48000 Hz)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>%1 の波形</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>サウンドなし</translation>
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
        <translation>読み取り用に開けません</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>テーブルが大きすぎてメモリに保持できません</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>テーマの 64 バイトのヘッダーより短いです</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>文字列テーブルが途中で切れています</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>ID テーブルが途中で切れています</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>テーマファイルではありません (&quot;P3TF&quot; で始まっていません)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>読み取れません (ステータス %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>テーマに 4 GiB を超える容量が必要です。テーマファイルで扱える量を超えています</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>保存はキャンセルされました</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; はマニフェストのキーではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; は配列でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; はテキストか、そのバイトを &quot;base64&quot; として持つオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; にはゼロバイトが含まれています。テーマのテキストには含められません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; は 0 から 4294967295 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; はファイル名でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; が指す &quot;%2&quot; はフォルダー内のファイル名ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; には &quot;gim&quot; ファイルと画像の &quot;png_sha256&quot; を指定する必要があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; は %2 でなければなりません (それぞれ %3 から %4 までの整数)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; が最大の画像を超えています (x + 幅と y + 高さは最大 %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; に &quot;hd&quot; または &quot;sd&quot; と並んで &quot;picture&quot; があります。ペアはどちらか一方から作られます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; は 1 から 100 までの JPEG 品質でなければなりません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; はこのプログラムが知らないマニフェストのバージョンです (知っているのは 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; に、適用先の &quot;picture&quot; がないまま切り抜きまたは品質があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; が 2 回指定されています。各キーは 1 回だけ指定できます</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON エラー: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>テーマに収まる大きさ (4 GiB) を超えています</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>マニフェストの上限 (%1 MiB) を超えています</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>サウンドとして使えません: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>画像としてデコードできません: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>画像としてデコードできません: %1 (デコーダーの出力: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>%1 です。GIM ヘッダーのテンプレートがないサイズです (&quot;fit&quot;: [幅, 高さ] で対応するサイズに拡大縮小できます)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>テーマの画像にできません: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>背景ペアにできません: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>テーマを試す</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>矢印キーで移動、Enter、Backspace、Tab でテーマのサウンドを再生、Page Up と Page Down で背景を切り替え、Escape で戻ります</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>VAG ファイルの 48 バイトのヘッダーより短いです</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>&quot;VAGp&quot; で始まっていないため、VAG ファイルではありません</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>ヘッダーでは %1 バイトのデータとされていますが、続くのは %2 バイトです。%3 バイトをデコードします</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>サンプルレートが 0 です</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>デコードするためのメモリが足りません</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>フレーム %1 のフィルター %2 は存在しません。無音として再生されます</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>フレーム %1 のシフト %2 はシフト 9 として再生されます</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… ほかに同様のものが %1 件</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>データがフレームの途中で終わっています。ここでデコードを止めました</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>最後のフレーム (フラグ 1 または 7) がないままデータが終わっています。ここでデコードを止めました</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>オフセット %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>メニューのプレビュー</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>コンソールが表示するとおりのテーマのメニュー。スロットは行のカテゴリーと、選択中のカテゴリーの項目です。矢印キーで選択を移動し、Enter で選択中のスロットのアイコンを変更、Delete で消去します。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>使用中: %1x%2 のアイコン</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>すべてのロケールのテキスト。灰色のロケールにはまだ独自のテキストがなく、英語を表示します。その行に最初に入力すると、表示どおりの行がそのロケールのものになります。Ctrl+Enter で表を確定します。</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>すべてのロケールのテキスト</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>テーマ全体のテキストの基準(&amp;F):</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>テーマ全体のテキストが従うロケール</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>ファイルの名前とフォルダーを確認するか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>フォルダーではなくファイルを選んでください。</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>テーマファイル (.p3t) を選んでください。エクスポートで書き出したフォルダーは「ファイル」&gt;「テーマフォルダーを開く」で開けます。</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>リンク、パイプ、デバイスではなく、通常のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>リンクの先をファイルにするか、ファイルそのものを選んでください。</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>ファイルを書き込んでいるプログラムが終わるまで待ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>ファイルを読む権限があるか確認するか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>ほかのプログラムを閉じてメモリーを空けてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>ファイルを元の場所からもう一度コピーするか、別のコピーを開いてください。</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>元のファイルをそのまま残すには、テーマを別の名前で保存してください (「ファイル」&gt;「名前を付けて保存」)。</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>テーマを別のフォルダーか別の名前で保存してください (「ファイル」&gt;「名前を付けて保存」)。</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>画像やサウンドを減らすか小さくしてから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>フォルダーが存在し、書き込む権限があるか確認するか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>それらのファイルを手で削除するか、空のフォルダーにエクスポートしてください。</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>そのスロットの画像を置き換えるか消してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>その行の指摘どおりに theme.json を直してから、フォルダーをもう一度開いてください。</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>エクスポートで書き出したフォルダー (theme.json のあるもの) を選ぶか、足りないファイルをそこに戻してください。</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>ファイルを読めるものに置き換えるか、theme.json からその項目を削除してください。</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>PNG、JPEG、WebP、TIFF、SVG のいずれかのファイルを選んでください。</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>そのファイルを作ったプログラムで保存し直すか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>画像編集ソフトで画像を小さくするか、もっと小さい画像を選んでください。</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>図形を作ったプログラムで PNG 画像として書き出し、それを選んでください。</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>各辺が %2～%3 ピクセルになるよう画像編集ソフトで拡大縮小するか、別の画像を選んでください。</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>アルファチャンネル付き (RGBA) で画像を保存し直すか、別の画像を選んでください。</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>1920x1080 (HD) と 640x480 (SD) の JPEG 画像を 1 枚ずつ選ぶか、「テーマ」&gt;「画像から背景を追加」で任意の画像から 1 組を切り出してください。</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>WAV、FLAC、Ogg、MP3、VAG のいずれかのファイルを選んでください。</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>オーディオエディターでサウンドを短くするか、もっと短いサウンドを選んでください。</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>オーディオエディターでサウンドをモノラルかステレオにミックスダウンしてください。</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>「効果音」パネルで別のサンプリングレートを選ぶか、オーディオエディターでサウンドをリサンプリングしてください。</translation>
    </message>
</context>
</TS>
