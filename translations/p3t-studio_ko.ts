<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3×%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>그림 불러오기(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>너비(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>높이(&amp;H):</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>P3T Theme Studio 정보</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>P3T Theme Studio 도움말</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>아이콘 없음</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>마우스 오른쪽 버튼을 클릭하여 아이콘을 변경하거나 그림을 끌어다 놓으십시오</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>마우스 오른쪽 버튼을 클릭하여 아이콘을 추가하거나 그림을 끌어다 놓으십시오</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>아이콘 %1 변경</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>배경 제거</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>배경 그림 선택 (HD 및 SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>배경 추가</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>배경 그림 선택</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1을(를) 불러올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>배경 쌍을 만들 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>테마 열기</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>새 테마</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장하지 않은 변경 사항</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1에 저장하지 않은 변경 사항이 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>버리기(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>다른 이름으로 테마 저장</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>내보낼 폴더 선택</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>테마 정보 편집</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>포인터 %1 변경</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>재생할 사운드가 없습니다</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>이 데이터는 VAG 사운드가 아닙니다: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>이 데이터는 VAG 사운드가 아니므로 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>사운드 변경</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>사운드 선택</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>사운드 불러오기</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>사운드 지우기</translation>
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
&lt;p&gt;P3T 파일로 저장되는 게임기 메뉴 테마의 편집기입니다.&lt;/p&gt;
&lt;p&gt;창에는 게임기 십자형 메뉴의 480&amp;times;270 미리 보기가 표시됩니다. 10개 카테고리의 가로 줄과,
선택한 카테고리 아래에 그 항목들의 세로 줄이 테마 자체의 아이콘으로 배경 그림 위에
그려집니다.&lt;/p&gt;
&lt;p&gt;테마에는 아이콘 외에도 16개 언어의 텍스트, 제작자 아이콘, 테마 아이콘, 알림 템플릿,
핫스폿이 있는 6개의 포인터, HD(1920&amp;times;1080)와 SD(640&amp;times;480) JPEG 그림 한 장씩으로 된
배경 쌍, 그리고 각각 왼쪽과 오른쪽 VAG 사운드 하나씩으로 된 5개의 효과음이 들어 있습니다.
이 편집기는 P3T 파일을 열고 저장하며, 테마의 모든 그림과 사운드를 폴더로 내보냅니다.&lt;/p&gt;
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
        <translation>아이콘을 불러올 수 없습니다. 크기가 올바르고 RGBA인지 확인하십시오</translation>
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
        <translation>이 테마의 일부 그림이나 사운드를 읽을 수 없어(손상됨, 잘림 또는 너무 큼) 제외했습니다: %1. 테마를 저장하면 이들은 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>테마를 올바르게 저장할 수 없습니다. %1에 테마를 쓸 수 없습니다. 이전 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>테마를 올바르게 저장할 수 없습니다. %1에 테마를 쓸 수 없습니다. 파일이 쓰이지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>테마를 올바르게 저장할 수 없습니다. %1에 테마를 쓸 수 없습니다: %2. 이전 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>테마를 올바르게 저장할 수 없습니다. %1에 테마를 쓸 수 없습니다: %2. 파일이 쓰이지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>포인터 %1을(를) 불러올 수 없습니다. 크기가 올바르고 RGBA인지 확인하십시오</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n 프레임</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>불러올 JPG 파일 2개를 선택하십시오</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>그림 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>HD 그림을 2개 선택할 수 없습니다</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>SD 그림을 2개 선택할 수 없습니다</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>%1(으)로 사운드를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>VAG를 테마에 불러올 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>사운드 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>그림 중 하나의 크기가 올바르지 않습니다. HD 그림은 1920×1080, SD 그림은 640×480이어야 합니다</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>제작자 아이콘을 불러올 수 없습니다. 크기가 올바르고 RGBA인지 확인하십시오</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>테마 아이콘을 불러올 수 없습니다. 크기가 올바르고 RGBA인지 확인하십시오</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>알림 템플릿을 불러올 수 없습니다. 크기가 올바르고 RGBA인지 확인하십시오</translation>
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
&lt;h2&gt;P3T Theme Studio 사용 방법&lt;/h2&gt;
&lt;h3&gt;미리 보기&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;가로 줄의 카테고리를 &lt;b&gt;클릭&lt;/b&gt;하면 선택되고, 그 항목들이 아래 세로 줄에 나타납니다.
각 카테고리는 그 안에서 선택했던 항목을 기억합니다.&lt;/li&gt;
&lt;li&gt;세로 줄의 항목을 &lt;b&gt;클릭&lt;/b&gt;하면 선택되어 가로 줄 바로 아래로 이동합니다.&lt;/li&gt;
&lt;li&gt;카테고리나 항목을 &lt;b&gt;마우스 오른쪽 버튼으로 클릭&lt;/b&gt;하거나 &lt;b&gt;Ctrl+클릭&lt;/b&gt;하면 그 아이콘이 열립니다.
선택은 바뀌지 않습니다.&lt;/li&gt;
&lt;li&gt;카테고리나 항목에 그림을 &lt;b&gt;끌어다 놓으면&lt;/b&gt; 아이콘을 바꾸고, JPEG 파일 2개를 놓으면 배경 쌍이 되며,
테마 파일을 놓으면 그 테마를 엽니다.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;아이콘 패널&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;그림 불러오기&amp;hellip;&lt;/b&gt;(또는 그림을 두 번 클릭)는 그림을 모든 형식(PNG, JPEG, WebP, TIFF, SVG 등)의
그림 파일로 바꿉니다. 제목에 그 크기가 표시됩니다.
&lt;b&gt;지우기&lt;/b&gt;는 칸을 비웁니다.&lt;/li&gt;
&lt;li&gt;투명한 부분이 없는 그림은 불투명한 그림으로 쓸지 묻습니다. 테마가 담을 수 없는 크기의 그림이나
게임기가 표시하는 것보다 큰 그림은 맞게 조정할지 묻습니다(SVG 드로잉은 그 크기로 그려집니다).
모양은 유지되고 여백은 투명해집니다. 취소하면 그대로 남고, 읽을 수 없는 파일은
즉시 거부되며 이전 그림이 남습니다.&lt;/li&gt;
&lt;li&gt;패널을 닫으면 그림이 테마에 저장됩니다. 칸이 비어 있으면 아이콘이 제거됩니다.&lt;/li&gt;
&lt;li&gt;불러오거나 지우지 않고 패널을 닫으면 아이콘은 완전히 그대로 유지됩니다.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;명령&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;파일&lt;/b&gt;: 새로 만들기(Ctrl+N), 열기(Ctrl+O), 최근 파일 열기, 저장(Ctrl+S, 테마 자체의
파일로), 다른 이름으로 저장(Ctrl+Shift+S), &lt;code&gt;p3t build&lt;/code&gt;로 다시 테마를 만들 수 있는
폴더로 테마 내보내기(Ctrl+E), 종료(Ctrl+Q).
저장하지 않은 변경 사항이 있으면(제목에 &lt;b&gt;*&lt;/b&gt;) 새로 만들기, 열기, 종료 전에 먼저 묻습니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;편집&lt;/b&gt;: 모든 변경의 실행 취소(Ctrl+Z)와 다시 실행(Ctrl+Shift+Z 또는 Ctrl+Y). 패널에서의 변경은
한 단계입니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;보기&lt;/b&gt;: 창에 맞추기(Ctrl+0), 1배, 2배, 3배(Ctrl+1~Ctrl+3), 확대와 축소
(Ctrl+플러스, Ctrl+마이너스). 테마 체험(F11)은 게임기에서처럼 테마를 전체 화면으로 표시합니다
(방향 키로 이동, Enter, Backspace, Tab 또는 메뉴 키로 테마의 사운드 재생, Page Up과
Page Down으로 배경 쌍 전환, Escape로 나가기). 테마 포인터는 미리 보기 위에 테마의 화살표
포인터를 표시합니다. 메뉴 사운드는 방향 키로 미리 보기의 선택을 움직일 때 테마의 커서 사운드를
재생합니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;테마&lt;/b&gt;: 테마 정보(언어별 텍스트, 제작자 및 테마 아이콘, 알림,
포인터), 사운드, 그리고 배경 그림: 추가(HD와 SD JPEG 한 장씩을 함께 선택),
그림에서 추가(임의 크기의 그림 한 장을 16:9와 4:3 틀로 잘라 냄), 제거, 다음과
이전. 미리 보기 옆의 레이블에 표시된 배경 쌍과, 그 HD 그림과 SD 그림 중 어느 것이
표시되는지가 나타납니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;도움말&lt;/b&gt;: 이 페이지(F1)와 정보.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>배경 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>제목 없음 (샘플)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>테마를 불러올 수 없습니다
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>%1의 요소 테이블이 파일 오프셋 0x%2에서 잘렸습니다. 그 이후의 요소는 제외되었습니다. 테마를 저장하면 이들은 포함되지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>테마를 %1(으)로 내보낼 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>테마를 %1(으)로 내보냈지만 다음 문제가 있습니다:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>테마는 %1에 있습니다: 그림과 사운드, 그리고 p3t build가 테마를 다시 만드는 데 쓰는 theme.json입니다.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>아이콘 변경(&amp;C)…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>아이콘 지우기(&amp;L)</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>아이콘 %1 지우기</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>테마 폴더 열기</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>테마 폴더 %1을(를) 열 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>가져올 폴더 선택</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>%1의 파일을 읽는 중...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>폴더 가져오기</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (원래 %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>슬롯 지우기</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>복사할 텍스트가 있는 다른 언어가 없습니다.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>텍스트 복사 원본</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>%1의 텍스트를 다음 언어의 텍스트로 채웁니다:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>취소하는 중…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>선택한 슬롯에 복사할 그림이 없습니다.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>%1의 그림을 복사했습니다.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>클립보드에 붙여 넣을 그림이 없습니다. 먼저 그림이나 그림 파일을 복사하십시오.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>테마를 %1(으)로 내보내는 중…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>내보내기를 취소했습니다. %1은(는) 그대로입니다.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>원본 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>저장하지 않은 변경 복구</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio가 %1의 변경을 저장하지 않고 끝났습니다. %2의 사본이 남아 있습니다. 복원하거나 변경을 버리십시오.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>복구 사본 %1을(를) 읽을 수 없습니다: %2. 사본은 남겨 둡니다. 파일 &gt; 열기로 열어 다시 시도하거나 제거하십시오.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>%1이(가) 연 뒤에 다른 프로그램에 의해 바뀌었습니다. 저장하면 그 변경 위에 테마를 씁니다. 다른 이름으로 저장하면 둘 다 남습니다.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>%1이(가) 연 뒤에 다른 프로그램에 의해 제거되었거나 이름이 바뀌었습니다. 저장하면 테마를 그곳에 다시 씁니다.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>디스크의 파일이 바뀜</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>그래도 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>%1(으)로 사운드를 만드는 중…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>테마를 %1에 저장하는 중…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>저장을 취소했습니다. %1은(는) 그대로입니다.</translation>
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
&lt;h3&gt;폴더에서 테마 채우기&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;파일 &amp;gt; 폴더 가져오기&lt;/b&gt; (Ctrl+I) 또는 창에 끌어다 놓은 폴더는 폴더의 파일이 이름을 가진 모든 슬롯을 채웁니다. 대소문자와 확장자는 상관없습니다: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. 무엇이든 바뀌기 전에 요약이 바뀔 내용을 보여 줍니다. 다른 이름의 파일은 그곳에서 슬롯 선택 상자를 받으며 가능성 높은 슬롯이 먼저 나옵니다. &lt;b&gt;순서대로 지정&lt;/b&gt;은 고른 파일에 범주의 빈 슬롯을 지정합니다. 선택은 파일 옆 &lt;code&gt;p3t-names.json&lt;/code&gt;에 보관되어 다음 가져오기에서는 아무것도 묻지 않습니다.&lt;/li&gt;
&lt;li&gt;배경 쌍은 &lt;code&gt;bg_hd01.jpg&lt;/code&gt;와 &lt;code&gt;bg_sd01.jpg&lt;/code&gt;입니다. 다른 크기의 그림이나 &lt;code&gt;bg01.jpg&lt;/code&gt; 하나만 있으면 가운데를 잘라 둘 다 만듭니다 (행을 두 번 클릭하면 자르기를 바꿉니다). 포인터 파일(&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X 커서)은 핫스폿도 가져옵니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;파일 &amp;gt; 테마 폴더 열기&lt;/b&gt;은 내보내기나 &lt;code&gt;p3t export&lt;/code&gt;가 &lt;code&gt;theme.json&lt;/code&gt;과 함께 쓴 폴더를 테마로 엽니다.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;보기 &amp;gt; 슬롯&lt;/b&gt;는 모든 슬롯을 상태와 함께 보여 줍니다. 슬롯에 그림을 끌어다 놓으면 그 슬롯을 채웁니다.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;슬롯의 이름&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;아이콘&lt;/b&gt; (범주별): %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;포인터&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;정보 그림&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;사운드&lt;/b&gt; (효과 이름만으로 양쪽을 채움): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;배경&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>%1의 아이콘</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>고른 슬롯을 %1에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>%1의 %2,%3에서 HD와 SD를 잘라냄 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>%1의 %2,%3에서 잘라냄 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, 핫스폿 %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>폴더에서 갱신</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>폴더에서: %1 갱신됨</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>폴더에서: %1 제거됨</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1을(를) 읽지 못했습니다</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>리샘플링할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>사운드가 가질 수 있는 길이(%1)보다 깁니다</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>끝까지 읽을 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>사운드가 들어 있지 않습니다</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>읽을 수 있는 오디오 파일이 아닙니다(%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>사운드 채널이 들어 있지 않습니다</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>채널이 %n개입니다. 사운드는 채널 하나(모노) 또는 둘(스테레오)로 이루어집니다</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>샘플링 레이트 %1Hz를 %2Hz로 리샘플링할 수 없습니다(높이거나 낮출 수 있는 것은 최대 %3배입니다)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>길이가 %n초로, 사운드가 가질 수 있는 길이(%1)보다 깁니다</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>읽을 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>%1Hz 샘플링 레이트는 사용할 수 없습니다. %2~%3Hz 중에서 고르십시오</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>사운드로 쓰기에는 너무 깁니다</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>인코딩할 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>쓰기에 필요한 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>%1 Hz 샘플링 속도는 WAV 파일에 쓸 수 없습니다</translation>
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
        <translation>자르기 틀</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%3, %4 위치의 %1x%2</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD 틀은 %1, SD 틀은 %2입니다. 화살표 키로 선택한 틀을 옮깁니다.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>그림에서 배경 추가</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>틀을 끌어 이동하고 모서리를 끌어 크기를 조정합니다. 방향 키로 1픽셀씩 이동합니다 (Shift를 누르면 10픽셀)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>HD 틀 (1920×1080)(&amp;H)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>저장될 HD 그림</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>SD 틀 (640×480)(&amp;S)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>저장될 SD 그림</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG 품질(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>틀 가운데 맞춤(&amp;C)</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>틀을 끌어 이동하고 모서리를 끌어 크기를 조정합니다. 각 틀은 사진의 메타데이터 없이 쌍의 그림 하나가 됩니다.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>배경 추가(&amp;A)</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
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
        <translation>오류</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>다음에 할 일</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>쓸 수 없습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>쓸 수 없습니다: %1 (파일 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>다시 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>지울 수 없습니다: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>이전 내보내기에서 남은 파일입니다: 지울 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>디코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>인코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>이미 VAG 파일입니다. &quot;p3t sound decode&quot;로 WAV 파일을 만들 수 있습니다</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>테마 파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>읽기용으로 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>디코딩할 수 없습니다: 가장 긴 사운드보다 큽니다(%2 Hz에서 %1분, %3바이트)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>내보내기가 그림 옆에 두는 GIM입니다. 그림을 가져옵니다</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>폴더의 매니페스트입니다 (파일 &gt; 테마 폴더 열기가 읽습니다)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>미리 보기 그림은 테마를 저장할 때 그려집니다</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>이름이 어떤 슬롯의 이름도 아닙니다</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>이름이 어떤 슬롯의 이름도 아닙니다. %1을(를) 뜻했나요?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1이(가) 이미 이 슬롯을 채웁니다</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>효과음의 양쪽에 각각 파일이 있습니다</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>읽을 수 있는 그림이 아닙니다</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>GIM으로 만들 수 없습니다</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>심볼릭 링크 (가져오기는 따라가지 않습니다)</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>일반 파일이 아닙니다 (파이프, 소켓 또는 장치)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>이 폴더의 파일에 고른 슬롯</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>그 쌍에는 자체 파일이 있습니다</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>읽을 수 있는 포인터 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>%1을(를) 불러올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>그림 선택</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>투명한 부분이 없는 그림</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>이 그림에는 투명한 부분이 없으므로 뒤에 있는 모든 것을 가립니다. 그대로 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>그림 칸</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: 비어 있음</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: %2 그림</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>붙여 넣은 그림</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>두 번 클릭하여 그림 불러오기</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>이 패널을 닫으면 그림이 저장됩니다. 칸이 비어 있으면 아이콘이 제거됩니다.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>그림 불러오기(&amp;L)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>지우기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>아이콘 그림 선택</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>이전 슬롯(&amp;P)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>이 아이콘을 저장하고 메뉴의 이전 슬롯으로 갑니다 (Alt+←)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>다음 슬롯(&amp;N)</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>이 아이콘을 저장하고 메뉴의 다음 슬롯으로 갑니다 (Alt+→)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>폴더 가져오기</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>슬롯 또는 파일</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 값</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>불투명한 그림(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>맞게 축소(&amp;S)</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>채울 슬롯 (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>맞는 슬롯이 없는 파일 (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>읽을 수 없는 파일 (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>비어 있게 남는 슬롯 (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>투명 부분이 없는 그림 (%1): 불투명한 그림으로 가져오기(&amp;O)</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>슬롯에 맞지 않는 그림 (%1): 맞게 축소해 가져오기(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>%1에서: 채울 슬롯 %n개. 확인을 누르기 전에는 아무것도 바뀌지 않습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>건너뜀, 일반 파일 아님 (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>빈 슬롯(&amp;E):</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>순서대로 채울 범주</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>순서대로 지정(&amp;R)</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>고른 파일에 이름 순서대로 범주의 빈 슬롯을 지정합니다</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>가운데를 잘라냄. 두 번 클릭하면 자르기를 바꿉니다</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>지정할 파일 (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>%1의 슬롯</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(슬롯 없음)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (빈 슬롯 %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>테마 정보</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>언어(&amp;L):</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>아래 텍스트는 이 언어의 텍스트입니다</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>이 언어의 텍스트</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>제작자(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>버전(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>장르(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>URL(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>설명(&amp;C):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>제작자 아이콘</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>테마 아이콘</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>손</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>잡기</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>텍스트는 입력하는 즉시 바뀝니다. 이 패널을 닫으면 테마는 표시된 언어의
텍스트를 자신의 텍스트로 삼고 그림과 포인터를 저장합니다. 빈 칸은 그 그림을
제거합니다. 칸을 마우스 오른쪽 버튼으로 클릭하면 불러오거나 지울 수 있습니다.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>포인터 그림 선택</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>제작자 아이콘 그림 선택</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>테마 아이콘 그림 선택</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>알림 그림 선택</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>두 번 클릭하면 그림을 불러오고, 마우스 오른쪽 버튼을 클릭하면 불러오기와 지우기 메뉴가 열립니다</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>클릭하면 핫스폿을 설정하고, 두 번 클릭하면 그림을 불러오며, 마우스 오른쪽 버튼을 클릭하면 불러오기와 지우기 메뉴가 열립니다</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>텍스트 복사(&amp;Y)…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>이 언어의 텍스트를 다른 언어의 텍스트로 채웁니다 (굵게 표시된 언어에 텍스트가 있습니다)</translation>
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
        <translation>클릭하여 선택하고, 마우스 오른쪽 버튼 클릭 또는 Ctrl+클릭으로 아이콘을 변경합니다. 슬롯에 그림을, 배경으로 JPEG 그림 2개를, 또는 테마 파일을 끌어다 놓을 수 있습니다</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>언어(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>테마(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>빈 테마를 시작합니다</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>P3T 테마 파일을 엽니다</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>테마를 해당 파일에 저장합니다</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>테마를 새 P3T 파일로 저장합니다</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>미리 보기를 한 단계 크게 표시합니다</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>미리 보기를 한 단계 작게 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>창에 맞추기(&amp;F)</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>창에 들어가는 가장 큰 정수 배율로 미리 보기를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>1배(&amp;1)</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>메뉴의 1픽셀을 화면의 1픽셀로 표시합니다</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>2배(&amp;2)</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>메뉴의 1픽셀을 화면의 2픽셀로 표시합니다</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>3배(&amp;3)</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>메뉴의 1픽셀을 화면의 3픽셀로 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>테마의 모든 그림과 사운드를 폴더로 내보냅니다</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>P3T Theme Studio를 종료합니다</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>테마 정보(&amp;I)…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>텍스트, 제작자 및 테마 아이콘, 알림, 포인터</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>사운드(&amp;S)…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>다섯 가지 효과음</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>배경 추가(&amp;A)…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>HD와 SD JPEG 그림 한 장씩으로 된 쌍을 추가합니다</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>그림에서 배경 추가(&amp;C)…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>임의의 크기와 형식의 그림 한 장에서 HD 그림과 SD 그림을 잘라 냅니다</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>배경 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>표시된 배경 쌍을 제거합니다</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>다음 배경(&amp;N)</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>다음 배경 그림을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>이전 배경(&amp;P)</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>이전 배경 그림을 표시합니다</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>P3T Theme Studio 도움말(&amp;H)</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>편집기 사용 방법</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>P3T Theme Studio 정보(&amp;A)</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>이 편집기에 대한 정보</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>최근 파일 없음</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>없는 파일 제거(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>목록 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>시스템 설정(&amp;S)</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1배 (창에 맞춤)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1배</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>테마 체험(&amp;T)</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>게임기에서처럼 테마를 전체 화면으로 표시합니다. 키로 메뉴를 조작하고 Escape로 나갑니다</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>테마 포인터(&amp;P)</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>미리 보기 위에서 테마의 화살표 포인터를 마우스 커서로 표시합니다</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>메뉴 사운드(&amp;S)</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>키로 미리 보기를 이동할 때 테마의 메뉴 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>표시된 배경 쌍과 그 HD 그림과 SD 그림 중 어느 것이 표시되는지</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>슬롯(&amp;L)</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>테마의 모든 슬롯을 미리 보기 옆에 한 번에 보여 줍니다</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>슬롯 이름(&amp;N)</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>미리 보기의 빈 슬롯에 이름을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>폴더 가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>슬롯 이름을 딴 폴더의 파일로 테마의 슬롯을 채웁니다</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>테마 폴더 열기(&amp;F)…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>내보내기가 쓴 폴더(theme.json 포함)를 테마로 엽니다</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>슬롯</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>테마를 닫고 빈 테마를 시작합니다</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>선택한 슬롯의 그림을 복사합니다</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;V)</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>복사한 그림을 선택한 슬롯에 넣습니다</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>내 것 유지(&amp;K)</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>%1이(가) 다른 프로그램에 의해 제거되었거나 이름이 바뀌었습니다. 테마를 유지하고 다시 저장하거나, 다른 이름으로 저장으로 다른 곳에 저장하십시오.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>%1이(가) 다른 프로그램에 의해 바뀌었습니다. 다시 불러와 그 변경을 보거나 (내 변경은 버려집니다), 내 것을 유지하십시오.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>폴더 감시(&amp;W)</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>가져오거나 연 폴더를 계속 연결합니다: 그곳에서 바뀐 파일이 해당 슬롯을 갱신합니다</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>텍스트(&amp;T)…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>모든 로캘의 텍스트를 하나의 표로</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>테마를 열거나(Ctrl+O), 슬롯 이름으로 된 파일이 있는 폴더에서 채우거나(Ctrl+I, 이름은 F1에 있음), 메뉴의 슬롯을 오른쪽 클릭해 아이콘을 추가하세요</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>오디오 출력에서 사운드를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>사운드가 꺼져 있습니다: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1 파일 (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>제작자 아이콘</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>테마 아이콘</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>알림 템플릿</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>드로잉 크기</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>이 그림은 어떤 크기로든 그릴 수 있는 드로잉(SVG)입니다. 모양을 유지한 채 이 크기로 그리고 나머지를 투명하게 채우시겠습니까?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>그림 크기</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>이 그림은 %1픽셀이지만 테마의 그림은 각 변이 %2~%3픽셀이어야 합니다. 모양을 유지한 채 이 크기에 맞게 조정하고 나머지를 투명하게 채우시겠습니까?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>이 그림은 %1픽셀로, %2이(가) 표시하는 크기(%3)보다 큽니다. 모양을 유지한 채 이 크기에 맞게 조정하고 나머지를 투명하게 채우시겠습니까?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>%1 MiB보다 큰 드로잉입니다</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>%1개가 넘는 요소로 된 그림입니다</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>그리려면 %1MiB가 넘는 메모리가 필요합니다</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>읽을 수 있는 그림이 아닙니다</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>그림이 없습니다</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>크기 %1에는 GIM 헤더가 없습니다. 각 변은 %2~%3픽셀이어야 합니다</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>알파 채널이 없습니다</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1MiB보다 큽니다</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>%1 크기로 그릴 수 없습니다</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>%1 크기로 그릴 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>압축을 풀 수 없습니다</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>압축을 풀면 %1MiB보다 큰 드로잉입니다</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>압축된 데이터가 손상되었습니다</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>드로잉 안에 드로잉이 들어 있으며, 그것은 그려지지 않습니다</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>드로잉 밖의 ‘%1’을(를) 참조합니다. 파일 안에 들어 있는 그림(data:)만 그려집니다</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>스타일이 다른 파일을 가져옵니다(@import). 그것은 그려지지 않습니다</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>드로잉 밖의 엔터티(‘%1’)를 선언합니다. 그것은 읽지 않습니다</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>드로잉 안에 정의되지 않은 엔터티 ‘%1’을(를) 사용합니다</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>요소가 1024단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>읽을 수 있는 드로잉이 아닙니다: %1(%2번째 줄)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>이에 해당하는 테마의 GIM 이미지가 손상되었습니다</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1 자르기 %2가 그림(%3) 안에 있지 않습니다</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG 품질 %1이 1에서 100 사이가 아닙니다</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG 그림을 만들 수 없습니다(메모리 부족?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>읽을 수 있는 그림이 아닙니다: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>비어 있습니다</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2은(는) 그림으로 만들 수 있는 %3x%3보다 큽니다</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>그런 파일이 없습니다</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>제한보다 큽니다</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>읽는 도중에 끊겼습니다</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>심볼릭 링크가 순환합니다</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, 핫스폿 %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>이름으로 슬롯 검색</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>빈 슬롯만(&amp;E)</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>슬롯</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>아이콘 %1/%2, 포인터 %3/%4, 사운드 %5/%6, 언어 %7/%8</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>읽은 그대로</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>채워짐</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>카테고리 %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>정보 그림</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>슬롯</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>오디오 출력 장치를 찾을 수 없어 사운드를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1에서 %2 Hz 사운드를 재생할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>각 효과음은 왼쪽과 오른쪽 사운드를 재생합니다. &apos;불러오기&apos;는 VAG 파일을 그대로 가져오거나 오디오 파일(WAV, FLAC, Ogg Vorbis, AIFF, MP3 등)을 VAG 사운드로 변환합니다. 스테레오 파일은 해당 효과음의 양쪽을 모두 채웁니다. 사운드를 불러오거나 지우면 테마가 즉시 바뀝니다.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>옵션 메뉴</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 왼쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 왼쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 왼쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>불러오기…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;옵션 메뉴&apos;의 왼쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 왼쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 오른쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 오른쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 오른쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;옵션 메뉴&apos;의 오른쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>&apos;옵션 메뉴&apos;의 오른쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>시스템 OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 왼쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 왼쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 왼쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;시스템 OK&apos;의 왼쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 왼쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 오른쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 오른쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 오른쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;시스템 OK&apos;의 오른쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>&apos;시스템 OK&apos;의 오른쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>&apos;취소&apos;의 왼쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>&apos;취소&apos;의 왼쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>&apos;취소&apos;의 왼쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;취소&apos;의 왼쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>&apos;취소&apos;의 왼쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>&apos;취소&apos;의 오른쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>&apos;취소&apos;의 오른쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>&apos;취소&apos;의 오른쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;취소&apos;의 오른쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>&apos;취소&apos;의 오른쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>커서</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>&apos;커서&apos;의 왼쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>&apos;커서&apos;의 왼쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>&apos;커서&apos;의 왼쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;커서&apos;의 왼쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>&apos;커서&apos;의 왼쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>&apos;커서&apos;의 오른쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>&apos;커서&apos;의 오른쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>&apos;커서&apos;의 오른쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;커서&apos;의 오른쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>&apos;커서&apos;의 오른쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>결정</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>&apos;결정&apos;의 왼쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>&apos;결정&apos;의 왼쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>&apos;결정&apos;의 왼쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;결정&apos;의 왼쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>&apos;결정&apos;의 왼쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>&apos;결정&apos;의 오른쪽 사운드</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>&apos;결정&apos;의 오른쪽 사운드 크기</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>&apos;결정&apos;의 오른쪽 사운드를 재생합니다</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>VAG 파일 또는 오디오 파일을 &apos;결정&apos;의 오른쪽 사운드로 불러옵니다. 스테레오 파일은 양쪽을 모두 채웁니다</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>&apos;결정&apos;의 오른쪽 사운드를 제거합니다</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>오디오 파일로 만드는 사운드의 샘플링 레이트(&amp;R):</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>오디오 파일을 VAG 사운드로 변환할 때의 샘플링 레이트입니다. VAG 파일은 그대로 가져옵니다</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>파일 자체의 레이트 (최대 48000 Hz)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>%1의 파형</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>사운드 없음</translation>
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
        <translation>읽기용으로 열 수 없습니다</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>표가 너무 커서 메모리에 담을 수 없습니다</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>테마의 64바이트 헤더보다 짧습니다</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>문자열 표가 잘려 있습니다</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>ID 표가 잘려 있습니다</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>테마 파일이 아닙니다(&quot;P3TF&quot;로 시작하지 않음)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>읽을 수 없습니다(상태 %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>테마에 4GiB보다 많은 공간이 필요합니다. 테마 파일이 다룰 수 있는 크기를 넘습니다</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>저장을 취소했습니다</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot;은(는) 객체여야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot;은(는) 매니페스트의 키가 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot;은(는) 배열이어야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot;은(는) 텍스트이거나 바이트를 &quot;base64&quot;로 담은 객체여야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot;에 0 바이트가 있습니다. 테마의 텍스트에는 담을 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot;은(는) 0에서 4294967295 사이의 정수여야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot;은(는) 파일 이름이어야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot;이(가) 가리키는 &quot;%2&quot;은(는) 폴더 안의 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot;에는 &quot;gim&quot; 파일과 그림의 &quot;png_sha256&quot;이 있어야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot;은(는) %2여야 하며, 각각 %3에서 %4 사이의 정수여야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot;이(가) 가장 큰 그림을 벗어납니다(x + 너비와 y + 높이는 최대 %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot;에 &quot;hd&quot; 또는 &quot;sd&quot;와 함께 &quot;picture&quot;가 있습니다. 쌍은 둘 중 하나에서 만들어집니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot;은(는) 1에서 100 사이의 JPEG 품질이어야 합니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot;은(는) 이 프로그램이 모르는 매니페스트 버전입니다(아는 버전은 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot;에 적용할 &quot;picture&quot; 없이 자르기나 품질이 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot;이(가) 두 번 나옵니다. 각 키는 한 번만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON 오류: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>테마에 담을 수 있는 크기(4GiB)보다 큽니다</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>매니페스트의 최대 크기(%1MiB)보다 큽니다</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>사운드로 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>그림으로 디코딩할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>그림으로 디코딩할 수 없습니다: %1(디코더 메시지: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>%1입니다. GIM 헤더 템플릿이 없는 크기입니다(&quot;fit&quot;: [너비, 높이]로 맞는 크기로 조절할 수 있습니다)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>테마의 그림으로 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>배경 쌍으로 만들 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>테마 체험</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>방향 키로 이동, Enter, Backspace, Tab으로 테마의 사운드 재생, Page Up과 Page Down으로 배경 전환, Escape로 나갑니다</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>VAG 파일의 48바이트 헤더보다 짧습니다</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>&quot;VAGp&quot;로 시작하지 않으므로 VAG 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>헤더에는 데이터가 %1바이트라고 되어 있지만 뒤따르는 것은 %2바이트입니다. %3바이트를 디코딩합니다</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>샘플링 속도가 0입니다</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>디코딩할 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>프레임 %1의 필터 %2는 존재하지 않습니다. 무음으로 재생됩니다</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>프레임 %1의 시프트 %2는 시프트 9로 재생됩니다</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… 그리고 같은 종류 %1개 더</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>데이터가 프레임 도중에 끝납니다. 여기서 디코딩을 멈췄습니다</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>마지막 프레임(플래그 1 또는 7) 없이 데이터가 끝납니다. 여기서 디코딩을 멈췄습니다</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>오프셋 %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>메뉴 미리 보기</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>콘솔이 보여 주는 대로의 테마 메뉴입니다. 슬롯은 줄의 카테고리와 선택한 카테고리의 항목입니다. 화살표 키로 선택을 옮기고, Enter로 선택한 슬롯의 아이콘을 바꾸며, Delete로 비웁니다.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>채워짐: %1x%2 아이콘</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>모든 로캘의 텍스트입니다. 회색 로캘에는 아직 자체 텍스트가 없어 영어를 보여 주며, 그 행에 처음 입력하면 보이는 대로의 행이 그 로캘의 것이 됩니다. Ctrl+Enter로 표를 적용합니다.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>모든 로캘의 텍스트</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>테마 전체 텍스트가 따를 로캘(&amp;F):</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>테마 전체 텍스트가 따르는 로캘</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>파일의 이름과 폴더를 확인하거나 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>폴더가 아닌 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>테마 파일(.p3t)을 선택하십시오. 내보내기로 만든 폴더는 파일 &gt; 테마 폴더 열기로 엽니다.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>링크, 파이프, 장치가 아닌 일반 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>링크가 파일을 가리키게 하거나 파일 자체를 선택하십시오.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>파일을 쓰는 프로그램이 끝날 때까지 기다린 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>파일을 읽을 권한이 있는지 확인하거나 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>다른 프로그램을 닫아 메모리를 확보한 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>파일을 원래 있던 곳에서 다시 복사하거나 다른 사본을 여십시오.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>원래 파일을 그대로 두려면 테마를 다른 이름으로 저장하십시오(파일 &gt; 다른 이름으로 저장).</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>테마를 다른 폴더나 다른 이름으로 저장하십시오(파일 &gt; 다른 이름으로 저장).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>그림과 사운드를 줄이거나 더 작은 것을 쓴 뒤 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>폴더가 있는지, 그 폴더에 쓸 권한이 있는지 확인하거나 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>그 파일들을 직접 제거하거나 빈 폴더로 내보내십시오.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>해당 슬롯의 그림을 바꾸거나 지운 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>그 줄이 알려 주는 대로 theme.json을 고친 뒤 폴더를 다시 여십시오.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>내보내기로 만든 폴더(theme.json이 있는 폴더)를 선택하거나 없는 파일을 그 폴더에 다시 넣으십시오.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>파일을 읽을 수 있는 파일로 바꾸거나 theme.json에서 그 항목을 제거하십시오.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>PNG, JPEG, WebP, TIFF 또는 SVG 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>파일을 만든 프로그램에서 다시 저장하거나 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>그림 편집기에서 그림을 줄이거나 더 작은 그림을 선택하십시오.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>드로잉을 만든 프로그램에서 PNG 그림으로 내보낸 뒤 그 그림을 선택하십시오.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>그림 편집기에서 각 변이 %2~%3 픽셀이 되도록 크기를 조정하거나 다른 그림을 선택하십시오.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>알파 채널(RGBA)이 있는 그림으로 저장하거나 다른 그림을 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>1920x1080(HD) JPEG 그림과 640x480(SD) JPEG 그림을 하나씩 선택하거나, 테마 &gt; 그림에서 배경 추가로 아무 그림에서나 한 쌍을 잘라 내십시오.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>WAV, FLAC, Ogg, MP3 또는 VAG 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>오디오 편집기에서 사운드를 줄이거나 더 짧은 사운드를 선택하십시오.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>오디오 편집기에서 사운드를 모노나 스테레오로 믹스다운하십시오.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>효과음 창에서 다른 샘플링 레이트를 선택하거나 오디오 편집기에서 사운드를 리샘플링하십시오.</translation>
    </message>
</context>
</TS>
