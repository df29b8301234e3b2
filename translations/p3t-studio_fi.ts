<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1, %2 — %3x%4</source>
        <translation>%1, %2 — %3x%4</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Lataa kuva…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Tyhjennä</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pikseliä</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Leveys:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Korkeus:</translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
    <message>
        <source>About P3T Theme Studio</source>
        <translation>Tietoja: P3T Theme Studio</translation>
    </message>
    <message>
        <source>P3T Theme Studio Help</source>
        <translation>P3T Theme Studion ohje</translation>
    </message>
    <message>
        <source>no icon</source>
        <translation>ei kuvaketta</translation>
    </message>
    <message>
        <source>right-click to change the icon, or drop a picture on it</source>
        <translation>vaihda kuvake napsauttamalla hiiren oikealla, tai pudota kuva sen päälle</translation>
    </message>
    <message>
        <source>right-click to add an icon, or drop a picture on it</source>
        <translation>lisää kuvake napsauttamalla hiiren oikealla, tai pudota kuva sen päälle</translation>
    </message>
    <message>
        <source>Change Icon %1</source>
        <translation>Vaihda kuvake %1</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Poista tausta</translation>
    </message>
    <message>
        <source>Choose Background Pictures (HD and SD)</source>
        <translation>Valitse taustakuvat (HD ja SD)</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Lisää tausta</translation>
    </message>
    <message>
        <source>Choose Background Picture</source>
        <translation>Valitse taustakuva</translation>
    </message>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kohteen %1 lataaminen epäonnistui: %2.</translation>
    </message>
    <message>
        <source>Could not make the background pair: %1.</source>
        <translation>Taustaparin luominen epäonnistui: %1.</translation>
    </message>
    <message>
        <source>Open Theme</source>
        <translation>Avaa teema</translation>
    </message>
    <message>
        <source>The new theme</source>
        <translation>Uusi teema</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Tallentamattomat muutokset</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>Kohteessa %1 on tallentamattomia muutoksia. Tallennetaanko ne?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Hylkää</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Save Theme As</source>
        <translation>Tallenna teema nimellä</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Valitse vientikansio</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Vienti valmis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Avaa kansio</translation>
    </message>
    <message>
        <source>Edit Theme Information</source>
        <translation>Muokkaa teeman tietoja</translation>
    </message>
    <message>
        <source>Change Pointer %1</source>
        <translation>Vaihda osoitin %1</translation>
    </message>
    <message>
        <source>There is no sound to play</source>
        <translation>Toistettavaa ääntä ei ole</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound: %1</source>
        <translation>Nämä tavut eivät ole VAG-ääni: %1</translation>
    </message>
    <message>
        <source>These bytes are no VAG sound and cannot be played</source>
        <translation>Nämä tavut eivät ole VAG-ääni, eikä niitä voi toistaa</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Muuta ääniä</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Valitse ääni</translation>
    </message>
    <message>
        <source>Load Sound</source>
        <translation>Lataa ääni</translation>
    </message>
    <message>
        <source>Clear Sound</source>
        <translation>Tyhjennä ääni</translation>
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
&lt;p&gt;Muokkain pelikonsolin valikkoteemoille, jotka tallennetaan P3T-tiedostoina.&lt;/p&gt;
&lt;p&gt;Ikkuna näyttää 480&amp;times;270-esikatselun konsolin ristinmuotoisesta valikosta: kymmenen luokan
rivin ja valitun luokan alla sen kohteiden sarakkeen, piirrettyinä teeman omilla
kuvakkeilla sen taustakuvan päälle.&lt;/p&gt;
&lt;p&gt;Kuvakkeiden lisäksi teemassa on tekstit kuudellatoista kielellä, tekijän kuvake, teeman kuvake,
ilmoituspohja, kuusi osoitinta aktiivisine pisteineen, taustapareja, joissa on yksi HD-
(1920&amp;times;1080) ja yksi SD-JPEG-kuva (640&amp;times;480), sekä viisi äänitehostetta, joissa kussakin on vasen ja
oikea VAG-ääni. Muokkain avaa ja tallentaa P3T-tiedostoja ja vie teeman kaikki kuvat ja
äänet kansioon.&lt;/p&gt;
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
        <translation>KUVAKKEEN lataaminen epäonnistui. Varmista, että sen mitat ovat oikeat ja että se on RGBA-muodossa</translation>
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
        <translation>Joitakin tämän teeman kuvia tai ääniä ei voitu lukea (vioittuneet, katkenneet tai liian suuret), ja ne jätettiin pois: %1. Teemaa tallennettaessa ne jäävät pois.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. The earlier file is unchanged.</source>
        <translation>Teeman tallentaminen oikein epäonnistui. Teemaa ei voitu kirjoittaa kohteeseen %1. Aiempi tiedosto on ennallaan.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1. No file was written.</source>
        <translation>Teeman tallentaminen oikein epäonnistui. Teemaa ei voitu kirjoittaa kohteeseen %1. Tiedostoa ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. The earlier file is unchanged.</source>
        <translation>Teeman tallentaminen oikein epäonnistui. Teemaa ei voitu kirjoittaa kohteeseen %1: %2. Aiempi tiedosto on ennallaan.</translation>
    </message>
    <message>
        <source>Could not save theme correctly. The theme could not be written to %1: %2. No file was written.</source>
        <translation>Teeman tallentaminen oikein epäonnistui. Teemaa ei voitu kirjoittaa kohteeseen %1: %2. Tiedostoa ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Could not load POINTER %1. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>OSOITTIMEN %1 lataaminen epäonnistui. Varmista, että mitat ovat oikeat ja että se on RGBA-muodossa</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n kehys</numerusform>
            <numerusform>%1 Hz, %n kehystä</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Please select 2 JPG files to load</source>
        <translation>Valitse ladattavaksi 2 JPG-tiedostoa</translation>
    </message>
    <message>
        <source>Could not read the picture file %1</source>
        <translation>Kuvatiedoston %1 lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>You cannot select 2 HD pictures</source>
        <translation>Et voi valita 2 HD-kuvaa</translation>
    </message>
    <message>
        <source>You cannot select 2 SD pictures</source>
        <translation>Et voi valita 2 SD-kuvaa</translation>
    </message>
    <message>
        <source>Could not make a sound of %1: %2</source>
        <translation>Äänen luominen tiedostosta %1 epäonnistui: %2</translation>
    </message>
    <message>
        <source>Not enough memory to load VAG into theme</source>
        <translation>Muisti ei riitä VAG-äänen lataamiseen teemaan</translation>
    </message>
    <message>
        <source>Could not read the sound file %1</source>
        <translation>Äänitiedoston %1 lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480</source>
        <translation>Jonkin kuvan mitat ovat väärät. HD-kuvan on oltava 1920x1080 ja SD-kuvan 640x480</translation>
    </message>
    <message>
        <source>Could not load AUTHOR ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>TEKIJÄN KUVAKKEEN lataaminen epäonnistui. Varmista, että mitat ovat oikeat ja että se on RGBA-muodossa</translation>
    </message>
    <message>
        <source>Could not load THEME ICON. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>TEEMAN KUVAKKEEN lataaminen epäonnistui. Varmista, että mitat ovat oikeat ja että se on RGBA-muodossa</translation>
    </message>
    <message>
        <source>Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it&apos;s RGBA</source>
        <translation>ILMOITUSPOHJAN lataaminen epäonnistui. Varmista, että mitat ovat oikeat ja että se on RGBA-muodossa</translation>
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
&lt;h2&gt;P3T Theme Studion käyttö&lt;/h2&gt;
&lt;h3&gt;Esikatselu&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Napsauta&lt;/b&gt; rivin luokkaa valitaksesi sen; sen kohteet näkyvät alla olevassa sarakkeessa.
Jokainen luokka muistaa siinä valittuna olleen kohteen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Napsauta&lt;/b&gt; sarakkeen kohdetta valitaksesi sen: se siirtyy heti rivin alle.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Napsauta hiiren oikealla&lt;/b&gt; tai &lt;b&gt;Ctrl+napsauta&lt;/b&gt; luokkaa tai kohdetta avataksesi sen kuvakkeen.
Valinta ei muutu.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pudota&lt;/b&gt; kuva luokan tai kohteen päälle korvataksesi sen kuvakkeen, kaksi JPEG-tiedostoa
taustapariksi tai teematiedosto avataksesi sen.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Kuvakepaneeli&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Lataa kuva&amp;hellip;&lt;/b&gt; (tai kuvan kaksoisnapsautus) korvaa kuvan
minkä tahansa muotoisella kuvatiedostolla (PNG, JPEG, WebP, TIFF, SVG, ...); otsikko näyttää sen koon.
&lt;b&gt;Tyhjennä&lt;/b&gt; tyhjentää ruudun.&lt;/li&gt;
&lt;li&gt;Kuva, jossa ei ole läpinäkyvyyttä, tarjotaan peittävänä kuvana. Kuva, jonka kokoa teema
ei voi sisältää tai joka on suurempi kuin konsoli näyttää, tarjotaan skaalattuna (SVG-piirros piirretään
siihen kokoon) muodon säilyttäen läpinäkyvin reunuksin. Peruuta säilyttää entisen; tiedosto,
jota ei voi lukea, hylätään heti ja vanha kuva jää.&lt;/li&gt;
&lt;li&gt;Paneelin sulkeminen tallentaa kuvan teemaan. Tyhjä ruutu poistaa kuvakkeen.&lt;/li&gt;
&lt;li&gt;Jos paneeli suljetaan lataamatta tai tyhjentämättä, kuvake säilyy täsmälleen ennallaan.&lt;/li&gt;
&lt;/ul&gt;
&lt;h3&gt;Komennot&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Tiedosto&lt;/b&gt;: Uusi (Ctrl+N), Avaa (Ctrl+O), Avaa viimeaikainen, Tallenna (Ctrl+S, teeman omaan
tiedostoon), Tallenna nimellä (Ctrl+Vaihto+S), Vie teema kansioon, josta &lt;code&gt;p3t build&lt;/code&gt; tekee
sen uudelleen (Ctrl+E), Lopeta (Ctrl+Q).
Uusi, Avaa ja Lopeta kysyvät ensin, jos muutoksia ei ole tallennettu (&lt;b&gt;*&lt;/b&gt; otsikossa).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Muokkaa&lt;/b&gt;: Kumoa (Ctrl+Z) ja Tee uudelleen (Ctrl+Vaihto+Z tai Ctrl+Y) jokaiselle muutokselle; paneelin muutokset ovat
yksi askel.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Näytä&lt;/b&gt;: Sovita ikkunaan (Ctrl+0), 1x, 2x, 3x (Ctrl+1–Ctrl+3), Lähennä ja Loitonna
(Ctrl+plus, Ctrl+miinus); Kokeile teemaa (F11) näyttää teeman koko näytöllä niin kuin konsoli sen toistaa
(nuolinäppäimet liikuttavat, Enter, askelpalautin ja sarkain tai valikkonäppäin toistavat teeman ääniä, Page Up
ja Page Down vaihtavat taustaparia, Esc poistuu); Teeman osoitin näyttää teeman nuoliosoittimen
esikatselun päällä; Valikon äänet toistaa teeman kohdistinäänen, kun nuolinäppäimet siirtävät
esikatselun valintaa.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Teema&lt;/b&gt;: Teeman tiedot (tekstit kielittäin, tekijän ja teeman kuvakkeet, ilmoitus,
osoittimet), Äänet ja taustakuvat: Lisää (valitse yksi HD- ja yksi SD-JPEG yhdessä),
Lisää kuvasta (yksi minkä kokoinen tahansa kuva, rajattuna 16:9- ja 4:3-kehyksellä), Poista, Seuraava ja
Edellinen. Esikatselun vieressä oleva teksti kertoo näytetyn parin ja sen, näytetäänkö sen HD- vai SD-kuva.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ohje&lt;/b&gt;: tämä sivu (F1) ja Tietoja.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ei taustaa</translation>
    </message>
    <message>
        <source>Background %1 of %2 · %3</source>
        <translation>Tausta %1/%2 · %3</translation>
    </message>
    <message>
        <source>Untitled (sample)</source>
        <translation>Nimetön (esimerkki)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Could not load theme
%1: %2</source>
        <translation>Teeman lataaminen epäonnistui
%1: %2</translation>
    </message>
    <message>
        <source>The element table of %1 is cut short at file offset 0x%2: the elements after it were left out. Saving the theme will leave them out.</source>
        <translation>Tiedoston %1 elementtitaulukko katkeaa tiedoston kohdassa 0x%2: sen jälkeiset elementit jätettiin pois. Teemaa tallennettaessa ne jäävät pois.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ja %n muu</numerusform>
            <numerusform>ja %n muuta</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export the theme into %1:
%2</source>
        <translation>Teeman vieminen kansioon %1 epäonnistui:
%2</translation>
    </message>
    <message>
        <source>The theme was exported into %1, but:
%2</source>
        <translation>Teema vietiin kansioon %1, mutta:
%2</translation>
    </message>
    <message>
        <source>The theme is in %1: its pictures and sounds, and theme.json, from which p3t build makes the theme again.</source>
        <translation>Teema on kansiossa %1: sen kuvat ja äänet sekä theme.json, josta p3t build tekee teeman uudelleen.</translation>
    </message>
    <message>
        <source>&amp;Change Icon…</source>
        <translation>&amp;Vaihda kuvake…</translation>
    </message>
    <message>
        <source>C&amp;lear Icon</source>
        <translation>&amp;Tyhjennä kuvake</translation>
    </message>
    <message>
        <source>Clear Icon %1</source>
        <translation>Tyhjennä kuvake %1</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Avaa teemakansio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not open the theme folder %1:
%2</source>
        <translation>Teemakansiota %1 ei voitu avata:
%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Choose Folder to Import</source>
        <translation>Valitse tuotava kansio</translation>
    </message>
    <message>
        <source>Reading the files of %1...</source>
        <translation>Luetaan kansion %1 tiedostoja...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Tuo kansio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (kohteesta %2)</translation>
    </message>
    <message>
        <source>Clear Slots</source>
        <translation>Tyhjennä paikat</translation>
    </message>
    <message>
        <source>No other locale has texts to copy.</source>
        <translation>Millään muulla kielellä ei ole kopioitavia tekstejä.</translation>
    </message>
    <message>
        <source>Copy Texts From</source>
        <translation>Kopioi tekstit kielestä</translation>
    </message>
    <message>
        <source>Fill the texts of %1 from those of:</source>
        <translation>Täytä kielen %1 tekstit kielen tekstein:</translation>
    </message>
    <message>
        <source>Copy Texts</source>
        <translation>Kopioi tekstit</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Perutaan…</translation>
    </message>
    <message>
        <source>The selected slot has no picture to copy.</source>
        <translation>Valitussa paikassa ei ole kopioitavaa kuvaa.</translation>
    </message>
    <message>
        <source>Copied the picture of %1.</source>
        <translation>Kohteen %1 kuva kopioitiin.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste: copy a picture, or a picture file, first.</source>
        <translation>Leikepöydällä ei ole liitettävää kuvaa: kopioi ensin kuva tai kuvatiedosto.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vienti</translation>
    </message>
    <message>
        <source>Exporting the theme into %1…</source>
        <translation>Viedään teemaa kansioon %1…</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is as it was.</source>
        <translation>Vienti peruttiin; %1 on ennallaan.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Palauta</translation>
    </message>
    <message>
        <source>Open &amp;Original</source>
        <translation>Avaa &amp;alkuperäinen</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Palauta tallentamattomat muutokset</translation>
    </message>
    <message>
        <source>P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore it, or let the changes go.</source>
        <translation>P3T Theme Studio päättyi tallentamatta tiedoston %1 muutoksia. Niistä säilytettiin kopio ajalta %2: palauta se tai hylkää muutokset.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read: %2. It is kept; open it with File &gt; Open to try again, or remove it.</source>
        <translation>Palautuskopiota %1 ei voitu lukea: %2. Se säilytetään; avaa se komennolla Tiedosto &gt; Avaa yrittääksesi uudelleen, tai poista se.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Saving writes the theme over those changes; Save As keeps both.</source>
        <translation>Toinen ohjelma on muuttanut tiedostoa %1 sen avaamisen jälkeen. Tallennus kirjoittaa teeman niiden muutosten päälle; Tallenna nimellä säilyttää molemmat.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since it was opened. Saving writes the theme there again.</source>
        <translation>Toinen ohjelma on poistanut tai nimennyt uudelleen tiedoston %1 sen avaamisen jälkeen. Tallennus kirjoittaa teeman sinne uudelleen.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Tiedosto muuttui levyllä</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Tallenna silti</translation>
    </message>
    <message>
        <source>Making a sound of %1…</source>
        <translation>Tehdään ääntä tiedostosta %1…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Saving the theme to %1…</source>
        <translation>Tallennetaan teemaa tiedostoon %1…</translation>
    </message>
    <message>
        <source>The save was cancelled; %1 is as it was.</source>
        <translation>Tallennus peruttiin; %1 on ennallaan.</translation>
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
&lt;h3&gt;Teeman täyttäminen kansiosta&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Tiedosto &amp;gt; Tuo kansio&lt;/b&gt; (Ctrl+I) tai ikkunaan pudotettu kansio täyttää jokaisen paikan, jonka nimeä jokin kansion tiedosto kantaa, kirjainkoosta ja päätteestä välittämättä: &lt;code&gt;icon_user.png&lt;/code&gt;, &lt;code&gt;pointer_arrow.cur&lt;/code&gt;, &lt;code&gt;se_cursor.wav&lt;/code&gt;. Yhteenveto näyttää, mikä muuttuu, ennen kuin mikään muuttuu. Muun niminen tiedosto saa siellä paikan valinnan, todennäköisimmät ensin, ja &lt;b&gt;Anna järjestyksessä&lt;/b&gt; antaa valituille tiedostoille luokan tyhjät paikat; valinnat säilytetään tiedostojen vieressä tiedostossa &lt;code&gt;p3t-names.json&lt;/code&gt;, joten seuraava tuonti ei kysy mitään.&lt;/li&gt;
&lt;li&gt;Taustapari on &lt;code&gt;bg_hd01.jpg&lt;/code&gt; ja &lt;code&gt;bg_sd01.jpg&lt;/code&gt;; muun kokoinen kuva tai pelkkä &lt;code&gt;bg01.jpg&lt;/code&gt; rajataan keskeltä kumpaankin (kaksoisnapsauta sen riviä muuttaaksesi rajausta). Osoitintiedostot (&lt;code&gt;.cur&lt;/code&gt;, &lt;code&gt;.ani&lt;/code&gt;, X-osoittimet) tuovat kohdistuspisteensä.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tiedosto &amp;gt; Avaa teemakansio&lt;/b&gt; avaa teemana kansion, jonka Vie tai &lt;code&gt;p3t export&lt;/code&gt; kirjoitti &lt;code&gt;theme.json&lt;/code&gt;-tiedostoineen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Näytä &amp;gt; Paikat&lt;/b&gt; näyttää jokaisen paikan tiloineen; paikkaan pudotettu kuva täyttää sen.&lt;/li&gt;
&lt;/ul&gt;
&lt;h4&gt;Paikkojen nimet&lt;/h4&gt;
&lt;p&gt;&lt;b&gt;Kuvakkeet&lt;/b&gt; luokittain: %1&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Osoittimet&lt;/b&gt;: %2&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tietokuvat&lt;/b&gt;: %3&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Äänet&lt;/b&gt; (pelkkä tehosteen nimi täyttää molemmat puolet): %4&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Taustat&lt;/b&gt;: &lt;code&gt;bg_hd01&lt;/code&gt;, &lt;code&gt;bg_sd01&lt;/code&gt;, &lt;code&gt;bg01&lt;/code&gt;, &lt;code&gt;bg_hd02&lt;/code&gt;, ...&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>icons of %1</source>
        <translation>luokan %1 kuvakkeet</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>osoittimet</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>äänet</translation>
    </message>
    <message>
        <source>The slots chosen could not be kept in %1</source>
        <translation>Valittuja paikkoja ei voitu tallentaa kansioon %1</translation>
    </message>
    <message>
        <source>HD and SD cut from %1 at %2,%3 (%4)</source>
        <translation>HD ja SD rajattu kuvasta %1 kohdasta %2,%3 (%4)</translation>
    </message>
    <message>
        <source>cut from %1 at %2,%3 (%4)</source>
        <translation>rajattu kuvasta %1 kohdasta %2,%3 (%4)</translation>
    </message>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, kohdistuspiste %2,%3</translation>
    </message>
    <message>
        <source>Edit Texts</source>
        <translation>Muokkaa tekstejä</translation>
    </message>
    <message>
        <source>Update from Folder</source>
        <translation>Päivitä kansiosta</translation>
    </message>
    <message>
        <source>From the folder: %1 updated</source>
        <translation>Kansiosta: %1 päivitetty</translation>
    </message>
    <message>
        <source>From the folder: %1 removed</source>
        <translation>Kansiosta: %1 poistettu</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Tiedostoa %1 ei voitu lukea</translation>
    </message>
</context>
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message>
        <source>it could not be resampled: %1</source>
        <translation>sitä ei voitu uudelleennäytteistää: %1</translation>
    </message>
    <message>
        <source>it lasts longer than the %1 a sound may last</source>
        <translation>se kestää kauemmin kuin äänen enimmäiskesto %1</translation>
    </message>
    <message>
        <source>it could not be read to its end (%1)</source>
        <translation>sitä ei voitu lukea loppuun asti (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>siinä ei ole ääntä</translation>
    </message>
    <message>
        <source>it is not an audio file that can be read (%1)</source>
        <translation>se ei ole luettava äänitiedosto (%1)</translation>
    </message>
    <message>
        <source>it holds no sound channels</source>
        <translation>siinä ei ole äänikanavia</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>siinä on %n kanava; ääni koostuu yhdestä (mono) tai kahdesta (stereo) kanavasta</numerusform>
            <numerusform>siinä on %n kanavaa; ääni koostuu yhdestä (mono) tai kahdesta (stereo) kanavasta</numerusform>
        </translation>
    </message>
    <message>
        <source>its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)</source>
        <translation>sen näytetaajuutta %1 Hz ei voi muuntaa taajuudeksi %2 Hz (enintään %3 kertaa suuremmaksi tai pienemmäksi)</translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>se kestää %n sekunnin, kauemmin kuin äänen enimmäiskesto %1</numerusform>
            <numerusform>se kestää %n sekuntia, kauemmin kuin äänen enimmäiskesto %1</numerusform>
        </translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>muisti ei riitä sen lukemiseen</translation>
    </message>
    <message>
        <source>a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz</source>
        <translation>näytetaajuutta %1 Hz ei voi käyttää; valitse taajuus väliltä %2–%3 Hz</translation>
    </message>
    <message>
        <source>it is too long for a sound</source>
        <translation>se on liian pitkä ääneksi</translation>
    </message>
    <message>
        <source>not enough memory to encode it</source>
        <translation>muisti ei riitä sen koodaamiseen</translation>
    </message>
    <message>
        <source>not enough memory to write it</source>
        <translation>muisti ei riitä sen kirjoittamiseen</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be written into a WAV file</source>
        <translation>näytteenottotaajuutta %1 Hz ei voi kirjoittaa WAV-tiedostoon</translation>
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
        <translation>Rajauskehykset</translation>
    </message>
    <message>
        <source>%1x%2 at %3, %4</source>
        <translation>%1x%2 kohdassa %3, %4</translation>
    </message>
    <message>
        <source>The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.</source>
        <translation>HD-kehys on %1, SD-kehys %2; nuolinäppäimet siirtävät valittua kehystä.</translation>
    </message>
</context>
<context>
    <name>cropWindow</name>
    <message>
        <source>Add Background from Picture</source>
        <translation>Lisää tausta kuvasta</translation>
    </message>
    <message>
        <source>Drag a frame to move it, drag a corner to resize it; the arrow keys move it by a pixel (ten with Shift)</source>
        <translation>Siirrä kehystä vetämällä sitä ja muuta kokoa vetämällä kulmasta; nuolinäppäimet siirtävät sitä pikselin (Vaihto-näppäimellä kymmenen)</translation>
    </message>
    <message>
        <source>&amp;HD frame (1920x1080)</source>
        <translation>&amp;HD-kehys (1920x1080)</translation>
    </message>
    <message>
        <source>The HD picture as it will be stored</source>
        <translation>HD-kuva sellaisena kuin se tallennetaan</translation>
    </message>
    <message>
        <source>&amp;SD frame (640x480)</source>
        <translation>&amp;SD-kehys (640x480)</translation>
    </message>
    <message>
        <source>The SD picture as it will be stored</source>
        <translation>SD-kuva sellaisena kuin se tallennetaan</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;laatu:</translation>
    </message>
    <message>
        <source>&amp;Centre Frames</source>
        <translation>&amp;Keskitä kehykset</translation>
    </message>
    <message>
        <source>Drag a frame to move it and its corners to resize it. Each frame becomes one picture of the pair, without the photograph&apos;s metadata.</source>
        <translation>Siirrä kehystä vetämällä sitä ja muuta kokoa vetämällä kulmista. Jokaisesta kehyksestä tulee parin yksi kuva ilman valokuvan metatietoja.</translation>
    </message>
    <message>
        <source>&amp;Add Background</source>
        <translation>&amp;Lisää tausta</translation>
    </message>
</context>
<context>
    <name>editHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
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
        <translation>Virhe</translation>
    </message>
    <message>
        <source>What to do next</source>
        <translation>Mitä tehdä seuraavaksi</translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message>
        <source>there is not enough memory</source>
        <translation>muisti ei riitä</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>ei voi kirjoittaa: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>ei voi kirjoittaa: %1 (%n tiedosto)</numerusform>
            <numerusform>ei voi kirjoittaa: %1 (%n tiedostoa)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ei voi lukea: %1</translation>
    </message>
    <message>
        <source>cannot be read back: %1</source>
        <translation>ei voi lukea takaisin: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>ei voi poistaa: %1</translation>
    </message>
    <message>
        <source>is left from an earlier export: it cannot be removed: %1</source>
        <translation>on jäänyt aiemmasta viennistä: sitä ei voi poistaa: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>kansiota ei voi luoda: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>ei voi purkaa: %1</translation>
    </message>
    <message>
        <source>cannot be encoded: %1</source>
        <translation>ei voi koodata: %1</translation>
    </message>
    <message>
        <source>is a VAG file already; &quot;p3t sound decode&quot; makes a WAV file of it</source>
        <translation>on jo VAG-tiedosto; &quot;p3t sound decode&quot; tekee siitä WAV-tiedoston</translation>
    </message>
    <message>
        <source>is a folder, not a theme file</source>
        <translation>on kansio eikä teematiedosto</translation>
    </message>
    <message>
        <source>cannot be opened for reading: %1</source>
        <translation>ei voi avata luettavaksi: %1</translation>
    </message>
    <message>
        <source>cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)</source>
        <translation>ei voi purkaa: se on suurempi kuin pisin ääni (%1 minuuttia taajuudella %2 Hz, %3 tavua)</translation>
    </message>
</context>
<context>
    <name>folderImport</name>
    <message>
        <source>a GIM that an export keeps beside its picture; the picture is imported</source>
        <translation>GIM, jonka vienti säilyttää kuvansa vieressä; kuva tuodaan</translation>
    </message>
    <message>
        <source>the folder&apos;s manifest (File &gt; Open Theme Folder reads it)</source>
        <translation>kansion luettelo (Tiedosto &gt; Avaa teemakansio lukee sen)</translation>
    </message>
    <message>
        <source>the preview picture is drawn when the theme is saved</source>
        <translation>esikatselukuva piirretään, kun teema tallennetaan</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name</source>
        <translation>nimi ei ole minkään paikan nimi</translation>
    </message>
    <message>
        <source>its name is no slot&apos;s name: did you mean %1?</source>
        <translation>nimi ei ole minkään paikan nimi: tarkoititko %1?</translation>
    </message>
    <message>
        <source>%1 fills this slot already</source>
        <translation>%1 täyttää jo tämän paikan</translation>
    </message>
    <message>
        <source>the effect&apos;s sides have files of their own</source>
        <translation>tehosteen puolilla on omat tiedostonsa</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>se ei ole luettava kuva</translation>
    </message>
    <message>
        <source>it cannot be made into a GIM</source>
        <translation>siitä ei voi tehdä GIM-kuvaa</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>a symbolic link, which an import does not follow</source>
        <translation>symbolinen linkki, jota tuonti ei seuraa</translation>
    </message>
    <message>
        <source>not a plain file (a pipe, a socket or a device)</source>
        <translation>ei tavallinen tiedosto (putki, pistoke tai laite)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the slots chosen for this folder&apos;s files</source>
        <translation>tämän kansion tiedostoille valitut paikat</translation>
    </message>
    <message>
        <source>its pair has files of its own</source>
        <translation>sen parilla on omat tiedostonsa</translation>
    </message>
    <message>
        <source>it is not a cursor file that can be read</source>
        <translation>se ei ole luettava osoitintiedosto</translation>
    </message>
</context>
<context>
    <name>iconView</name>
    <message>
        <source>Could not load %1: %2.</source>
        <translation>Kohteen %1 lataaminen epäonnistui: %2.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Picture Without Transparency</source>
        <translation>Kuva ilman läpinäkyvyyttä</translation>
    </message>
    <message>
        <source>No part of this picture is transparent, so it will cover everything behind it. Use it as it is?</source>
        <translation>Mikään osa tästä kuvasta ei ole läpinäkyvä, joten se peittää kaiken taakseen. Käytetäänkö sitä sellaisenaan?</translation>
    </message>
    <message>
        <source>Picture well</source>
        <translation>Kuvakenttä</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: tyhjä</translation>
    </message>
    <message>
        <source>%1: a picture of %2</source>
        <translation>%1: kuva %2</translation>
    </message>
    <message>
        <source>the pasted picture</source>
        <translation>liitetty kuva</translation>
    </message>
</context>
<context>
    <name>iconWindow</name>
    <message>
        <source>Icon</source>
        <translation>Kuvake</translation>
    </message>
    <message>
        <source>Double-click to load a picture</source>
        <translation>Lataa kuva kaksoisnapsauttamalla</translation>
    </message>
    <message>
        <source>The picture is stored when you close this panel. An empty well removes the icon.</source>
        <translation>Kuva tallennetaan, kun suljet tämän paneelin. Tyhjä ruutu poistaa kuvakkeen.</translation>
    </message>
    <message>
        <source>&amp;Load Picture…</source>
        <translation>&amp;Lataa kuva…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>T&amp;yhjennä</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Choose Icon Picture</source>
        <translation>Valitse kuvakkeen kuva</translation>
    </message>
    <message>
        <source>&amp;Previous Slot</source>
        <translation>&amp;Edellinen paikka</translation>
    </message>
    <message>
        <source>Store this icon and go on to the slot before it in the menu (Alt+Left)</source>
        <translation>Tallenna kuvake ja siirry valikossa edelliseen paikkaan (Alt+Vasen)</translation>
    </message>
    <message>
        <source>&amp;Next Slot</source>
        <translation>Se&amp;uraava paikka</translation>
    </message>
    <message>
        <source>Store this icon and go on to the next slot of the menu (Alt+Right)</source>
        <translation>Tallenna kuvake ja siirry valikon seuraavaan paikkaan (Alt+Oikea)</translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message>
        <source>Import Folder</source>
        <translation>Tuo kansio</translation>
    </message>
    <message>
        <source>Slot or file</source>
        <translation>Paikka tai tiedosto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nyt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>&amp;Opaque pictures</source>
        <translation>&amp;Peittävät kuvat</translation>
    </message>
    <message>
        <source>&amp;Scale to fit</source>
        <translation>&amp;Skaalaa sopivaksi</translation>
    </message>
    <message>
        <source>Slots to fill (%1)</source>
        <translation>Täytettävät paikat (%1)</translation>
    </message>
    <message>
        <source>Files that match no slot (%1)</source>
        <translation>Tiedostot, jotka eivät vastaa mitään paikkaa (%1)</translation>
    </message>
    <message>
        <source>Files that cannot be read (%1)</source>
        <translation>Tiedostot, joita ei voi lukea (%1)</translation>
    </message>
    <message>
        <source>Slots left empty (%1)</source>
        <translation>Tyhjiksi jäävät paikat (%1)</translation>
    </message>
    <message>
        <source>Pictures without transparency (%1): take them as &amp;opaque pictures</source>
        <translation>Kuvat ilman läpinäkyvyyttä (%1): ota ne &amp;peittävinä kuvina</translation>
    </message>
    <message>
        <source>Pictures that do not fit their slot (%1): take them &amp;scaled to fit</source>
        <translation>Kuvat, jotka eivät mahdu paikkaansa (%1): ota ne &amp;skaalattuina sopiviksi</translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>Kansiosta %1: %n täytettävä paikka. Mikään ei muutu ennen OK:ta.</numerusform>
            <numerusform>Kansiosta %1: %n täytettävää paikkaa. Mikään ei muutu ennen OK:ta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped, not plain files (%1)</source>
        <translation>Ohitettu, eivät tavallisia tiedostoja (%1)</translation>
    </message>
    <message>
        <source>&amp;Empty slots of:</source>
        <translation>&amp;Tyhjät paikat:</translation>
    </message>
    <message>
        <source>Category to fill in order</source>
        <translation>Järjestyksessä täytettävä luokka</translation>
    </message>
    <message>
        <source>Assign in O&amp;rder</source>
        <translation>Anna &amp;järjestyksessä</translation>
    </message>
    <message>
        <source>Gives the selected files, in name order, the empty slots of the category</source>
        <translation>Antaa valituille tiedostoille nimijärjestyksessä luokan tyhjät paikat</translation>
    </message>
    <message>
        <source>Cut centred; double-click to change the cut</source>
        <translation>Rajattu keskeltä; kaksoisnapsauta muuttaaksesi rajausta</translation>
    </message>
    <message>
        <source>Files to assign (%1)</source>
        <translation>Annettavat tiedostot (%1)</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Paikka tiedostolle %1</translation>
    </message>
    <message>
        <source>(no slot)</source>
        <translation>(ei paikkaa)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n tyhjä)</numerusform>
            <numerusform>%1 (%n tyhjää)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>infoWindow</name>
    <message>
        <source>Theme Information</source>
        <translation>Teeman tiedot</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>The texts below are those of this locale</source>
        <translation>Alla olevat tekstit ovat tämän kielen tekstejä</translation>
    </message>
    <message>
        <source>Texts of the locale</source>
        <translation>Kielen tekstit</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Tekijä:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versio:</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Lajityyppi:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>Ko&amp;mmentti:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Author icon</source>
        <translation>Tekijän kuvake</translation>
    </message>
    <message>
        <source>Theme icon</source>
        <translation>Teeman kuvake</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Osoittimet</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Nuoli</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Napsautus</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Käsi</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Tartunta</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Sormi</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Texts change as you type. When you close this panel, the theme takes its own
texts from the locale shown and stores the pictures and pointers. An empty well
removes its picture; right-click a well to load or clear it.</source>
        <translation>Tekstit muuttuvat kirjoittaessasi. Kun suljet tämän paneelin, teema ottaa omat
tekstinsä näytetystä kielestä ja tallentaa kuvat ja osoittimet. Tyhjä ruutu
poistaa kuvansa; lataa tai tyhjennä ruutu napsauttamalla sitä hiiren oikealla.</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Sul&amp;je</translation>
    </message>
    <message>
        <source>Choose Pointer Picture</source>
        <translation>Valitse osoittimen kuva</translation>
    </message>
    <message>
        <source>Choose Author Icon Picture</source>
        <translation>Valitse tekijän kuvakkeen kuva</translation>
    </message>
    <message>
        <source>Choose Theme Icon Picture</source>
        <translation>Valitse teeman kuvakkeen kuva</translation>
    </message>
    <message>
        <source>Choose Notification Picture</source>
        <translation>Valitse ilmoituksen kuva</translation>
    </message>
    <message>
        <source>Double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Lataa kuva kaksoisnapsauttamalla; hiiren oikealla avautuu valikko sen lataamiseen tai tyhjentämiseen</translation>
    </message>
    <message>
        <source>Click to set the hot spot; double-click to load a picture; right-click for a menu to load or clear it</source>
        <translation>Aseta aktiivinen piste napsauttamalla; lataa kuva kaksoisnapsauttamalla; hiiren oikealla avautuu valikko sen lataamiseen tai tyhjentämiseen</translation>
    </message>
    <message>
        <source>Cop&amp;y Texts From…</source>
        <translation>Kopioi tekst&amp;it kielestä…</translation>
    </message>
    <message>
        <source>Fill the texts of this locale from those of another locale (locales in bold have texts)</source>
        <translation>Täytä tämän kielen tekstit toisen kielen teksteillä (lihavoiduilla kielillä on tekstejä)</translation>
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
        <translation>Valitse napsauttamalla; vaihda kuvake napsauttamalla hiiren oikealla tai Ctrl+napsautuksella; pudota kuva paikan päälle, kaksi JPEG-kuvaa taustaksi tai teematiedosto</translation>
    </message>
    <message>
        <source>&amp;Locale:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Avaa &amp;viimeaikainen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>T&amp;eema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Kieli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>Start an empty theme</source>
        <translation>Aloita tyhjä teema</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Avaa…</translation>
    </message>
    <message>
        <source>Open a P3T theme file</source>
        <translation>Avaa P3T-teematiedosto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save the theme to its file</source>
        <translation>Tallenna teema sen tiedostoon</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Tallenna &amp;nimellä…</translation>
    </message>
    <message>
        <source>Save the theme as a new P3T file</source>
        <translation>Tallenna teema uutena P3T-tiedostona</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Lähennä</translation>
    </message>
    <message>
        <source>Show the preview one step larger</source>
        <translation>Näytä esikatselu askeleen suurempana</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>L&amp;oitonna</translation>
    </message>
    <message>
        <source>Show the preview one step smaller</source>
        <translation>Näytä esikatselu askeleen pienempänä</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Sovita ikkunaan</translation>
    </message>
    <message>
        <source>Show the preview as large as the window allows, in whole steps</source>
        <translation>Näytä esikatselu niin suurena kuin ikkuna sallii, kokonaisin askelin</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>One screen pixel per pixel of the menu</source>
        <translation>Yksi näytön pikseli valikon pikseliä kohden</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>Two screen pixels per pixel of the menu</source>
        <translation>Kaksi näytön pikseliä valikon pikseliä kohden</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Three screen pixels per pixel of the menu</source>
        <translation>Kolme näytön pikseliä valikon pikseliä kohden</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>V&amp;ie…</translation>
    </message>
    <message>
        <source>Export every picture and sound of the theme into a folder</source>
        <translation>Vie teeman kaikki kuvat ja äänet kansioon</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Quit P3T Theme Studio</source>
        <translation>Lopeta P3T Theme Studio</translation>
    </message>
    <message>
        <source>Theme &amp;Information…</source>
        <translation>Teeman &amp;tiedot…</translation>
    </message>
    <message>
        <source>Texts, author and theme icons, notification and pointers</source>
        <translation>Tekstit, tekijän ja teeman kuvakkeet, ilmoitus ja osoittimet</translation>
    </message>
    <message>
        <source>&amp;Sounds…</source>
        <translation>Ä&amp;änet…</translation>
    </message>
    <message>
        <source>The five sound effects</source>
        <translation>Viisi äänitehostetta</translation>
    </message>
    <message>
        <source>&amp;Add Background…</source>
        <translation>&amp;Lisää tausta…</translation>
    </message>
    <message>
        <source>Add a pair of one HD and one SD JPEG picture</source>
        <translation>Lisää pari, jossa on yksi HD- ja yksi SD-JPEG-kuva</translation>
    </message>
    <message>
        <source>Add Background from Pi&amp;cture…</source>
        <translation>Lisää tausta &amp;kuvasta…</translation>
    </message>
    <message>
        <source>Cut an HD and an SD picture from one picture of any size and format</source>
        <translation>Leikkaa HD- ja SD-kuva yhdestä minkä tahansa kokoisesta ja muotoisesta kuvasta</translation>
    </message>
    <message>
        <source>&amp;Remove Background</source>
        <translation>&amp;Poista tausta</translation>
    </message>
    <message>
        <source>Remove the background pair shown</source>
        <translation>Poista näytetty taustapari</translation>
    </message>
    <message>
        <source>&amp;Next Background</source>
        <translation>&amp;Seuraava tausta</translation>
    </message>
    <message>
        <source>Show the next background picture</source>
        <translation>Näytä seuraava taustakuva</translation>
    </message>
    <message>
        <source>&amp;Previous Background</source>
        <translation>&amp;Edellinen tausta</translation>
    </message>
    <message>
        <source>Show the previous background picture</source>
        <translation>Näytä edellinen taustakuva</translation>
    </message>
    <message>
        <source>P3T Theme Studio &amp;Help</source>
        <translation>P3T Theme Studion &amp;ohje</translation>
    </message>
    <message>
        <source>How to use the editor</source>
        <translation>Muokkaimen käyttö</translation>
    </message>
    <message>
        <source>&amp;About P3T Theme Studio</source>
        <translation>&amp;Tietoja: P3T Theme Studio</translation>
    </message>
    <message>
        <source>About this editor</source>
        <translation>Tietoja tästä muokkaimesta</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Ei viimeaikaisia tiedostoja</translation>
    </message>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>Poista &amp;puuttuvat tiedostot</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Tyhjennä luettelo</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Järjestelmä</translation>
    </message>
    <message>
        <source>%1x (fit)</source>
        <translation>%1x (sovitettu)</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;Try Theme</source>
        <translation>&amp;Kokeile teemaa</translation>
    </message>
    <message>
        <source>Show the theme full screen as the console plays it; the keys drive the menu, Escape leaves</source>
        <translation>Näytä teema koko näytöllä niin kuin konsoli sen toistaa; näppäimet ohjaavat valikkoa, Esc poistuu</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Theme &amp;Pointer</source>
        <translation>Teeman osoi&amp;tin</translation>
    </message>
    <message>
        <source>Show the theme&apos;s arrow pointer as the mouse cursor over the preview</source>
        <translation>Näytä teeman nuoliosoitin hiiren osoittimena esikatselun päällä</translation>
    </message>
    <message>
        <source>Menu &amp;Sounds</source>
        <translation>Valikon ä&amp;änet</translation>
    </message>
    <message>
        <source>Play the theme&apos;s menu sounds as the keys move through the preview</source>
        <translation>Toista teeman valikkoäänet, kun näppäimillä liikutaan esikatselussa</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ei taustaa</translation>
    </message>
    <message>
        <source>Which background pair is shown, and whether its HD or its SD picture</source>
        <translation>Mikä taustapari näytetään, ja sen HD- vai SD-kuva</translation>
    </message>
    <message>
        <source>S&amp;lots</source>
        <translation>&amp;Paikat</translation>
    </message>
    <message>
        <source>Every slot of the theme at once, beside the preview</source>
        <translation>Teeman kaikki paikat kerralla esikatselun vieressä</translation>
    </message>
    <message>
        <source>Slot &amp;Names</source>
        <translation>Paikkojen &amp;nimet</translation>
    </message>
    <message>
        <source>Empty slots of the preview show their names</source>
        <translation>Esikatselun tyhjät paikat näyttävät nimensä</translation>
    </message>
    <message>
        <source>&amp;Import Folder…</source>
        <translation>Tu&amp;o kansio…</translation>
    </message>
    <message>
        <source>Fill the slots of the theme from the files of a folder named after them</source>
        <translation>Täytä teeman paikat kansion tiedostoilla, jotka on nimetty paikkojen mukaan</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Open Theme &amp;Folder…</source>
        <translation>Avaa teema&amp;kansio…</translation>
    </message>
    <message>
        <source>Open a folder that an export wrote, with its theme.json, as a theme</source>
        <translation>Avaa viennin kirjoittama kansio theme.json-tiedostoineen teemana</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Paikat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Close the theme and start an empty one</source>
        <translation>Sulje teema ja aloita tyhjä</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>Copy the picture of the selected slot</source>
        <translation>Kopioi valitun paikan kuva</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liitä</translation>
    </message>
    <message>
        <source>Put the copied picture into the selected slot</source>
        <translation>Aseta kopioitu kuva valittuun paikkaan</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Lataa uudelleen</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Pidä omani</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. Keep your theme and save it again, or save it elsewhere with Save As.</source>
        <translation>Toinen ohjelma poisti tai nimesi uudelleen tiedoston %1. Pidä teemasi ja tallenna se uudelleen, tai tallenna se muualle komennolla Tallenna nimellä.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it to see those changes (yours are let go), or keep yours.</source>
        <translation>Toinen ohjelma muutti tiedostoa %1. Lataa se uudelleen nähdäksesi muutokset (omasi hylätään), tai pidä omasi.</translation>
    </message>
    <message>
        <source>&amp;Watch Folder</source>
        <translation>S&amp;euraa kansiota</translation>
    </message>
    <message>
        <source>Keep the imported or opened folder linked: a file changed there updates its slot</source>
        <translation>Pidä tuotu tai avattu kansio kytkettynä: siellä muutettu tiedosto päivittää paikkansa</translation>
    </message>
    <message>
        <source>&amp;Texts…</source>
        <translation>Tekst&amp;it…</translation>
    </message>
    <message>
        <source>The texts of every locale in one table</source>
        <translation>Kaikkien kielten tekstit yhdessä taulukossa</translation>
    </message>
    <message>
        <source>Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists the names), or right-click a slot of the menu to add an icon</source>
        <translation>Avaa teema (Ctrl+O), täytä se kansiosta, jonka tiedostot on nimetty paikkojen mukaan (Ctrl+I; F1 luettelee nimet), tai lisää kuvake napsauttamalla valikon paikkaa hiiren oikealla painikkeella</translation>
    </message>
</context>
<context>
    <name>menuSounds</name>
    <message>
        <source>The audio output could not start the sound.</source>
        <translation>Äänilähtö ei voinut käynnistää ääntä.</translation>
    </message>
    <message>
        <source>Sounds are off: %1</source>
        <translation>Äänet ovat pois päältä: %1</translation>
    </message>
</context>
<context>
    <name>p3tPlatform</name>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>%1 files (*.%2 *.%3)</source>
        <translation>%1-tiedostot (*.%2 *.%3)</translation>
    </message>
</context>
<context>
    <name>pictureIntake</name>
    <message>
        <source>an icon</source>
        <translation>kuvake</translation>
    </message>
    <message>
        <source>an author icon</source>
        <translation>tekijän kuvake</translation>
    </message>
    <message>
        <source>a theme icon</source>
        <translation>teeman kuvake</translation>
    </message>
    <message>
        <source>a notification template</source>
        <translation>ilmoituspohja</translation>
    </message>
    <message>
        <source>a pointer</source>
        <translation>osoitin</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>kuva</translation>
    </message>
    <message>
        <source>Drawing Size</source>
        <translation>Piirroksen koko</translation>
    </message>
    <message>
        <source>This picture is a drawing (SVG), which can be drawn at any size. Draw it at this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Tämä kuva on piirros (SVG), jonka voi piirtää minkä kokoisena tahansa. Piirretäänkö se tämän kokoisena muodon säilyttäen ja täytetäänkö loput läpinäkyvällä alueella?</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Kuvan koko</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, but each side of a picture in a theme must be from %2 to %3 pixels. Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Tämä kuva on %1 pikseliä, mutta teeman kuvan kunkin sivun on oltava %2–%3 pikseliä. Skaalataanko se tähän kokoon muodon säilyttäen ja täytetäänkö loput läpinäkyvällä alueella?</translation>
    </message>
    <message>
        <source>This picture is %1 pixels, larger than %2 shows (%3). Scale it to fit this size, keeping its shape, and fill the rest with transparent space?</source>
        <translation>Tämä kuva on %1 pikseliä, suurempi kuin %2 näyttää (%3). Skaalataanko se tähän kokoon muodon säilyttäen ja täytetäänkö loput läpinäkyvällä alueella?</translation>
    </message>
</context>
<context>
    <name>pictureSource</name>
    <message>
        <source>it is a drawing larger than %1 MiB</source>
        <translation>se on yli %1 MiB:n piirros</translation>
    </message>
    <message>
        <source>it is a drawing of more than %1 elements</source>
        <translation>se on piirros, jossa on yli %1 elementtiä</translation>
    </message>
    <message>
        <source>drawing it would take more than %1 MiB of memory</source>
        <translation>sen piirtäminen veisi yli %1 MiB muistia</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>se ei ole luettava kuva</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>kuvaa ei ole</translation>
    </message>
    <message>
        <source>its size, %1, has no GIM header: each side must be from %2 to %3 pixels</source>
        <translation>sen koolle %1 ei ole GIM-otsaketta: kunkin sivun on oltava %2–%3 pikseliä</translation>
    </message>
    <message>
        <source>it has no alpha channel</source>
        <translation>siinä ei ole alfakanavaa</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>se on yli %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be drawn at %1</source>
        <translation>sitä ei voi piirtää kokoon %1</translation>
    </message>
    <message>
        <source>there is not enough memory to draw it at %1</source>
        <translation>muisti ei riitä sen piirtämiseen kokoon %1</translation>
    </message>
    <message>
        <source>it cannot be uncompressed</source>
        <translation>sen pakkausta ei voi purkaa</translation>
    </message>
    <message>
        <source>it is a drawing larger than %1 MiB once uncompressed</source>
        <translation>se on piirros, joka on purettuna yli %1 MiB</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>sen pakatut tiedot ovat vioittuneet</translation>
    </message>
    <message>
        <source>it holds a drawing inside the drawing, which is not drawn</source>
        <translation>siinä on piirros piirroksen sisällä, eikä sitä piirretä</translation>
    </message>
    <message>
        <source>it refers to &quot;%1&quot; outside the drawing; only pictures held inside the file (data:) are drawn</source>
        <translation>se viittaa piirroksen ulkopuolelle kohteeseen ”%1”; vain tiedoston sisältämät kuvat (data:) piirretään</translation>
    </message>
    <message>
        <source>its style imports another file (@import), which is not drawn</source>
        <translation>sen tyyli tuo toisen tiedoston (@import), jota ei piirretä</translation>
    </message>
    <message>
        <source>it declares an entity from outside the drawing (&quot;%1&quot;), which is not read</source>
        <translation>se esittelee piirroksen ulkopuolisen entiteetin (”%1”), jota ei lueta</translation>
    </message>
    <message>
        <source>it uses the entity &quot;%1&quot;, which is not defined inside the drawing</source>
        <translation>se käyttää entiteettiä ”%1”, jota ei ole määritelty piirroksessa</translation>
    </message>
    <message>
        <source>its elements are nested more than 1024 deep</source>
        <translation>sen elementit on sisäkkäistetty yli 1024 tason syvyyteen</translation>
    </message>
    <message>
        <source>it is not a drawing that can be read: %1 (line %2)</source>
        <translation>se ei ole luettava piirros: %1 (rivi %2)</translation>
    </message>
    <message>
        <source>the theme&apos;s GIM image for it is damaged</source>
        <translation>teeman GIM-kuva sille on vioittunut</translation>
    </message>
    <message>
        <source>the %1 crop %2 does not lie inside the picture (%3)</source>
        <translation>%1-rajaus %2 ei ole kuvan sisällä (%3)</translation>
    </message>
    <message>
        <source>the JPEG quality %1 is not from 1 to 100</source>
        <translation>JPEG-laatu %1 ei ole väliltä 1–100</translation>
    </message>
    <message>
        <source>the JPEG pictures could not be made (out of memory?)</source>
        <translation>JPEG-kuvia ei voitu tehdä (muisti loppui?)</translation>
    </message>
    <message>
        <source>it is not a picture that can be read: %1</source>
        <translation>se ei ole luettava kuva: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>se on tyhjä</translation>
    </message>
    <message>
        <source>%1x%2 is more than the %3x%3 that a picture can be made from</source>
        <translation>%1x%2 on enemmän kuin %3x%3, josta kuva voidaan tehdä</translation>
    </message>
</context>
<context>
    <name>plainFile</name>
    <message>
        <source>no such file</source>
        <translation>tiedostoa ei ole</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>se on symbolinen linkki</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>it is larger than the limit</source>
        <translation>se ylittää rajan</translation>
    </message>
    <message>
        <source>it was cut short while it was read</source>
        <translation>se katkesi kesken lukemisen</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sen symboliset linkit kiertävät kehää</translation>
    </message>
</context>
<context>
    <name>pointerView</name>
    <message>
        <source>%1, hot spot %2,%3</source>
        <translation>%1, aktiivinen piste %2,%3</translation>
    </message>
</context>
<context>
    <name>slotBoard</name>
    <message>
        <source>Search slots by name</source>
        <translation>Hae paikkoja nimellä</translation>
    </message>
    <message>
        <source>&amp;Empty only</source>
        <translation>Vain &amp;tyhjät</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Paikka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales</source>
        <translation>%1/%2 kuvaketta, %3/%4 osoitinta, %5/%6 ääntä, %7/%8 kieltä</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>kept as read</source>
        <translation>luettuna</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>täytetty</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Luokka %1</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Osoittimet</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Äänitehosteet</translation>
    </message>
    <message>
        <source>Information pictures</source>
        <translation>Tietokuvat</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Taustat</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Paikat</translation>
    </message>
</context>
<context>
    <name>soundPlayer</name>
    <message>
        <source>No audio output device was found, so sounds cannot be played.</source>
        <translation>Äänilähtölaitetta ei löytynyt, joten ääniä ei voi toistaa.</translation>
    </message>
    <message>
        <source>%1 cannot play a sound of %2 Hz.</source>
        <translation>%1 ei voi toistaa %2 Hz:n ääntä.</translation>
    </message>
</context>
<context>
    <name>soundWindow</name>
    <message>
        <source>Sound Effects</source>
        <translation>Äänitehosteet</translation>
    </message>
    <message>
        <source>Each effect plays a left and a right sound. Load takes a VAG file as it is, or an audio file (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), which is made into a VAG sound; a stereo file fills both sides of its effect. Loading or clearing a sound changes the theme at once.</source>
        <translation>Jokainen tehoste toistaa vasemman ja oikean äänen. Lataa ottaa VAG-tiedoston sellaisenaan tai äänitiedoston (WAV, FLAC, Ogg Vorbis, AIFF, MP3, ...), josta tehdään VAG-ääni; stereotiedosto täyttää tehosteensa molemmat puolet. Äänen lataaminen tai tyhjentäminen muuttaa teemaa heti.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Asetusvalikko</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>The left sound of Option menu</source>
        <translation>Vasen ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>Size of the left sound of Option menu</source>
        <translation>Vasemman äänen koko: Asetusvalikko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Play the left sound of Option menu</source>
        <translation>Toista vasemman ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Lataa…</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Option menu; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto vasemman äänen paikalle: Asetusvalikko; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Remove the left sound of Option menu</source>
        <translation>Poista vasemman ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>The right sound of Option menu</source>
        <translation>Oikea ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>Size of the right sound of Option menu</source>
        <translation>Oikean äänen koko: Asetusvalikko</translation>
    </message>
    <message>
        <source>Play the right sound of Option menu</source>
        <translation>Toista oikean ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Option menu; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto oikean äänen paikalle: Asetusvalikko; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the right sound of Option menu</source>
        <translation>Poista oikean ääni: Asetusvalikko</translation>
    </message>
    <message>
        <source>System OK</source>
        <translation>Järjestelmän OK</translation>
    </message>
    <message>
        <source>The left sound of System OK</source>
        <translation>Vasen ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Size of the left sound of System OK</source>
        <translation>Vasemman äänen koko: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Play the left sound of System OK</source>
        <translation>Toista vasemman ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of System OK; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto vasemman äänen paikalle: Järjestelmän OK; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the left sound of System OK</source>
        <translation>Poista vasemman ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>The right sound of System OK</source>
        <translation>Oikea ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Size of the right sound of System OK</source>
        <translation>Oikean äänen koko: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Play the right sound of System OK</source>
        <translation>Toista oikean ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of System OK; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto oikean äänen paikalle: Järjestelmän OK; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the right sound of System OK</source>
        <translation>Poista oikean ääni: Järjestelmän OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The left sound of Cancel</source>
        <translation>Vasen ääni: Peruuta</translation>
    </message>
    <message>
        <source>Size of the left sound of Cancel</source>
        <translation>Vasemman äänen koko: Peruuta</translation>
    </message>
    <message>
        <source>Play the left sound of Cancel</source>
        <translation>Toista vasemman ääni: Peruuta</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cancel; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto vasemman äänen paikalle: Peruuta; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the left sound of Cancel</source>
        <translation>Poista vasemman ääni: Peruuta</translation>
    </message>
    <message>
        <source>The right sound of Cancel</source>
        <translation>Oikea ääni: Peruuta</translation>
    </message>
    <message>
        <source>Size of the right sound of Cancel</source>
        <translation>Oikean äänen koko: Peruuta</translation>
    </message>
    <message>
        <source>Play the right sound of Cancel</source>
        <translation>Toista oikean ääni: Peruuta</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cancel; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto oikean äänen paikalle: Peruuta; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the right sound of Cancel</source>
        <translation>Poista oikean ääni: Peruuta</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kohdistin</translation>
    </message>
    <message>
        <source>The left sound of Cursor</source>
        <translation>Vasen ääni: Kohdistin</translation>
    </message>
    <message>
        <source>Size of the left sound of Cursor</source>
        <translation>Vasemman äänen koko: Kohdistin</translation>
    </message>
    <message>
        <source>Play the left sound of Cursor</source>
        <translation>Toista vasemman ääni: Kohdistin</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Cursor; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto vasemman äänen paikalle: Kohdistin; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the left sound of Cursor</source>
        <translation>Poista vasemman ääni: Kohdistin</translation>
    </message>
    <message>
        <source>The right sound of Cursor</source>
        <translation>Oikea ääni: Kohdistin</translation>
    </message>
    <message>
        <source>Size of the right sound of Cursor</source>
        <translation>Oikean äänen koko: Kohdistin</translation>
    </message>
    <message>
        <source>Play the right sound of Cursor</source>
        <translation>Toista oikean ääni: Kohdistin</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Cursor; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto oikean äänen paikalle: Kohdistin; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the right sound of Cursor</source>
        <translation>Poista oikean ääni: Kohdistin</translation>
    </message>
    <message>
        <source>Decide</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>The left sound of Decide</source>
        <translation>Vasen ääni: Vahvista</translation>
    </message>
    <message>
        <source>Size of the left sound of Decide</source>
        <translation>Vasemman äänen koko: Vahvista</translation>
    </message>
    <message>
        <source>Play the left sound of Decide</source>
        <translation>Toista vasemman ääni: Vahvista</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the left sound of Decide; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto vasemman äänen paikalle: Vahvista; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the left sound of Decide</source>
        <translation>Poista vasemman ääni: Vahvista</translation>
    </message>
    <message>
        <source>The right sound of Decide</source>
        <translation>Oikea ääni: Vahvista</translation>
    </message>
    <message>
        <source>Size of the right sound of Decide</source>
        <translation>Oikean äänen koko: Vahvista</translation>
    </message>
    <message>
        <source>Play the right sound of Decide</source>
        <translation>Toista oikean ääni: Vahvista</translation>
    </message>
    <message>
        <source>Load a VAG or audio file as the right sound of Decide; a stereo file fills both sides</source>
        <translation>Lataa VAG- tai äänitiedosto oikean äänen paikalle: Vahvista; stereotiedosto täyttää molemmat puolet</translation>
    </message>
    <message>
        <source>Remove the right sound of Decide</source>
        <translation>Poista oikean ääni: Vahvista</translation>
    </message>
    <message>
        <source>&amp;Rate of sounds made from audio files:</source>
        <translation>Äänitiedostoista tehtyjen äänten &amp;taajuus:</translation>
    </message>
    <message>
        <source>The sample rate at which an audio file is made into a VAG sound; VAG files are taken as they are</source>
        <translation>Näytteenottotaajuus, jolla äänitiedostosta tehdään VAG-ääni; VAG-tiedostot otetaan sellaisinaan</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>The file&apos;s own, at most 48000 Hz</source>
        <translation>Tiedoston oma, enintään 48000 Hz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Waveform of %1</source>
        <translation>Aaltomuoto: %1</translation>
    </message>
    <message>
        <source>no sound</source>
        <translation>ei ääntä</translation>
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
        <translation>ei voi avata luettavaksi</translation>
    </message>
    <message>
        <source>its tables are too large to be held in memory</source>
        <translation>sen taulukot ovat liian suuria muistiin</translation>
    </message>
    <message>
        <source>is shorter than the 64-byte header of a theme</source>
        <translation>on lyhyempi kuin teeman 64 tavun otsake</translation>
    </message>
    <message>
        <source>its string table is cut short</source>
        <translation>sen merkkijonotaulukko katkeaa kesken</translation>
    </message>
    <message>
        <source>its id table is cut short</source>
        <translation>sen tunnistetaulukko katkeaa kesken</translation>
    </message>
    <message>
        <source>is not a theme file (it does not begin with &quot;P3TF&quot;)</source>
        <translation>ei ole teematiedosto (se ei ala merkeillä &quot;P3TF&quot;)</translation>
    </message>
    <message>
        <source>cannot be read (status %1)</source>
        <translation>ei voi lukea (tila %1)</translation>
    </message>
    <message>
        <source>the theme needs more than 4 GiB, more than a theme file can address</source>
        <translation>teema tarvitsee yli 4 GiB, enemmän kuin teematiedosto voi osoittaa</translation>
    </message>
    <message>
        <source>the save was cancelled</source>
        <translation>tallennus peruttiin</translation>
    </message>
</context>
<context>
    <name>themeFolder</name>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; on oltava objekti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of the manifest</source>
        <translation>&quot;%1&quot; ei ole manifestin avain</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an array</source>
        <translation>&quot;%1&quot; on oltava taulukko</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text, or an object holding its bytes as &quot;base64&quot;</source>
        <translation>&quot;%1&quot; on oltava teksti tai objekti, jonka tavut ovat kohdassa &quot;base64&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a zero byte, which a text of a theme cannot hold</source>
        <translation>&quot;%1&quot; sisältää nollatavun, jota teeman teksti ei voi sisältää</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 4294967295</source>
        <translation>&quot;%1&quot; on oltava kokonaisluku väliltä 0–4294967295</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a file name</source>
        <translation>&quot;%1&quot; on oltava tiedostonimi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names &quot;%2&quot;, which is not a file name inside the folder</source>
        <translation>&quot;%1&quot; nimeää &quot;%2&quot;, joka ei ole kansion sisäinen tiedostonimi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must name its &quot;gim&quot; file and the &quot;png_sha256&quot; of its picture</source>
        <translation>&quot;%1&quot; on nimettävä &quot;gim&quot;-tiedostonsa ja kuvansa &quot;png_sha256&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, each a whole number from %3 to %4</source>
        <translation>&quot;%1&quot; on oltava %2, kukin kokonaisluku väliltä %3–%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reaches beyond the largest picture (x + width and y + height at most %2)</source>
        <translation>&quot;%1&quot; ulottuu suurimman kuvan yli (x + leveys ja y + korkeus enintään %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;picture&quot; beside &quot;hd&quot; or &quot;sd&quot;: a pair comes from one or the other</source>
        <translation>&quot;%1&quot; sisältää &quot;picture&quot;-kohdan &quot;hd&quot;- tai &quot;sd&quot;-kohdan rinnalla: pari tulee jommastakummasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a JPEG quality from 1 to 100</source>
        <translation>&quot;%1&quot; on oltava JPEG-laatu väliltä 1–100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a manifest version this program does not know (it knows 1)</source>
        <translation>&quot;%1&quot; on manifestiversio, jota tämä ohjelma ei tunne (se tuntee version 1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a crop or a quality without the &quot;picture&quot; they apply to</source>
        <translation>&quot;%1&quot; sisältää rajauksen tai laadun ilman &quot;picture&quot;-kohtaa, johon ne kuuluvat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice: each key may appear once</source>
        <translation>&quot;%1&quot; on annettu kahdesti: kukin avain saa esiintyä kerran</translation>
    </message>
    <message>
        <source>JSON error: %1</source>
        <translation>JSON-virhe: %1</translation>
    </message>
    <message>
        <source>is larger than a theme can hold (4 GiB)</source>
        <translation>on suurempi kuin teemaan mahtuu (4 GiB)</translation>
    </message>
    <message>
        <source>is larger than a manifest can be (%1 MiB)</source>
        <translation>on suurempi kuin manifesti voi olla (%1 MiB)</translation>
    </message>
    <message>
        <source>cannot be used as a sound: %1</source>
        <translation>ei kelpaa ääneksi: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1</source>
        <translation>ei voi purkaa kuvaksi: %1</translation>
    </message>
    <message>
        <source>cannot be decoded as a picture: %1 (the decoder says: %2)</source>
        <translation>ei voi purkaa kuvaksi: %1 (purkaja sanoo: %2)</translation>
    </message>
    <message>
        <source>is %1, a size that has no GIM header template (&quot;fit&quot;: [width, height] scales it to one)</source>
        <translation>on %1, koko jolle ei ole GIM-otsakemallia (&quot;fit&quot;: [leveys, korkeus] skaalaa sen sellaiseen)</translation>
    </message>
    <message>
        <source>cannot be made into a picture of the theme: %1</source>
        <translation>ei voi tehdä teeman kuvaksi: %1</translation>
    </message>
    <message>
        <source>cannot be made into a background pair: %1</source>
        <translation>ei voi tehdä taustapariksi: %1</translation>
    </message>
</context>
<context>
    <name>tryThemeWindow</name>
    <message>
        <source>Try Theme</source>
        <translation>Kokeile teemaa</translation>
    </message>
    <message>
        <source>Arrow keys move; Enter, Backspace and Tab play the theme&apos;s sounds; Page Up and Page Down change the background; Escape leaves</source>
        <translation>Nuolinäppäimet liikuttavat; Enter, askelpalautin ja sarkain toistavat teeman ääniä; Page Up ja Page Down vaihtavat taustaa; Esc poistuu</translation>
    </message>
</context>
<context>
    <name>vagSound</name>
    <message>
        <source>it is shorter than the 48-byte header of a VAG file</source>
        <translation>se on lyhyempi kuin VAG-tiedoston 48 tavun otsake</translation>
    </message>
    <message>
        <source>it does not begin with &quot;VAGp&quot;, so it is no VAG file</source>
        <translation>se ei ala merkeillä &quot;VAGp&quot;, joten se ei ole VAG-tiedosto</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of data where %2 follow it; %3 are decoded</source>
        <translation>otsake ilmoittaa %1 tavua dataa, vaikka sitä seuraa %2; %3 puretaan</translation>
    </message>
    <message>
        <source>the sample rate is 0</source>
        <translation>näytteenottotaajuus on 0</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it</source>
        <translation>muisti ei riitä sen purkamiseen</translation>
    </message>
    <message>
        <source>frame %1 has filter %2, which does not exist; it is played as silence</source>
        <translation>kehyksellä %1 on suodin %2, jota ei ole; se soitetaan hiljaisuutena</translation>
    </message>
    <message>
        <source>frame %1 has shift %2, which is played as shift 9</source>
        <translation>kehyksellä %1 on siirto %2, joka soitetaan siirtona 9</translation>
    </message>
    <message>
        <source>... and %1 more like this</source>
        <translation>… ja %1 muuta samanlaista</translation>
    </message>
    <message>
        <source>the data ends inside a frame; decoding stopped here</source>
        <translation>data päättyy kesken kehyksen; purku pysähtyi tähän</translation>
    </message>
    <message>
        <source>the data ends without a last frame (flags 1 or 7); decoding stopped here</source>
        <translation>data päättyy ilman viimeistä kehystä (liput 1 tai 7); purku pysähtyi tähän</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <translation>kohta %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderView</name>
    <message>
        <source>Menu preview</source>
        <translation>Valikon esikatselu</translation>
    </message>
    <message>
        <source>The theme&apos;s menu as the console shows it: its slots are the categories of the row and the items of the selected one. The arrow keys move the selection; Enter changes the icon of the selected slot, Delete clears it.</source>
        <translation>Teeman valikko sellaisena kuin konsoli sen näyttää: sen paikat ovat rivin luokat ja valitun luokan kohteet. Nuolinäppäimet siirtävät valintaa; Enter vaihtaa valitun paikan kuvakkeen, Delete tyhjentää sen.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>filled: an icon of %1x%2</source>
        <translation>täytetty: kuvake %1x%2</translation>
    </message>
</context>
<context>
    <name>textsWindow</name>
    <message>
        <source>Texts</source>
        <translation>Tekstit</translation>
    </message>
    <message>
        <source>The texts of every locale. A locale in grey has none of its own yet: it shows English, and the first text typed in its row gives it the row as shown. Ctrl+Enter takes the table.</source>
        <translation>Kaikkien kielten tekstit. Harmaalla kielellä ei vielä ole omia tekstejä: se näyttää englannin, ja ensimmäinen sen riville kirjoitettu teksti antaa sille rivin sellaisena kuin se näkyy. Ctrl+Enter ottaa taulukon.</translation>
    </message>
    <message>
        <source>Texts of every locale</source>
        <translation>Kaikkien kielten tekstit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Lajityyppi</translation>
    </message>
    <message>
        <source>Theme-wide texts &amp;follow:</source>
        <translation>Teeman yhteiset tekstit &amp;seuraavat:</translation>
    </message>
    <message>
        <source>Locale whose texts the theme-wide texts follow</source>
        <translation>Kieli, jonka tekstejä teeman yhteiset tekstit seuraavat</translation>
    </message>
</context>
<context>
    <name>windowAdvice</name>
    <message>
        <source>Check the file&apos;s name and folder, or choose another file.</source>
        <translation>Tarkista tiedoston nimi ja kansio, tai valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>Choose a file, not a folder.</source>
        <translation>Valitse tiedosto, ei kansiota.</translation>
    </message>
    <message>
        <source>Choose a theme file (.p3t); a folder that an export wrote opens with File &gt; Open Theme Folder.</source>
        <translation>Valitse teematiedosto (.p3t); viennin kirjoittama kansio avataan komennolla Tiedosto &gt; Avaa teemakansio.</translation>
    </message>
    <message>
        <source>Choose a plain file, not a link, a pipe or a device.</source>
        <translation>Valitse tavallinen tiedosto, ei linkkiä, putkea tai laitetta.</translation>
    </message>
    <message>
        <source>Make the link lead to a file, or choose the file itself.</source>
        <translation>Ohjaa linkki tiedostoon, tai valitse itse tiedosto.</translation>
    </message>
    <message>
        <source>Wait until the program that writes the file has finished, then try again.</source>
        <translation>Odota, kunnes tiedostoa kirjoittava ohjelma on valmis, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Check that you may read the file, or choose another file.</source>
        <translation>Tarkista, että saat lukea tiedoston, tai valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then try again.</source>
        <translation>Sulje muita ohjelmia vapauttaaksesi muistia ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Copy the file again from where it came from, or open another copy of it.</source>
        <translation>Kopioi tiedosto uudelleen sieltä, mistä se tuli, tai avaa siitä toinen kopio.</translation>
    </message>
    <message>
        <source>Save the theme under another name (File &gt; Save As) to keep the original file as it is.</source>
        <translation>Tallenna teema toisella nimellä (Tiedosto &gt; Tallenna nimellä), jotta alkuperäinen tiedosto säilyy ennallaan.</translation>
    </message>
    <message>
        <source>Save the theme in another folder or under another name (File &gt; Save As).</source>
        <translation>Tallenna teema toiseen kansioon tai toisella nimellä (Tiedosto &gt; Tallenna nimellä).</translation>
    </message>
    <message>
        <source>Use fewer or smaller pictures and sounds, then save again.</source>
        <translation>Käytä vähemmän tai pienempiä kuvia ja ääniä ja tallenna sitten uudelleen.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another folder.</source>
        <translation>Tarkista, että kansio on olemassa ja että saat kirjoittaa siihen, tai valitse toinen kansio.</translation>
    </message>
    <message>
        <source>Remove those files by hand, or export into an empty folder.</source>
        <translation>Poista ne tiedostot käsin, tai vie tyhjään kansioon.</translation>
    </message>
    <message>
        <source>Replace or clear that picture in its slot, then try again.</source>
        <translation>Korvaa tai tyhjennä se kuva paikassaan ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Correct theme.json as the line says, then open the folder again.</source>
        <translation>Korjaa theme.json rivin mukaan ja avaa kansio sitten uudelleen.</translation>
    </message>
    <message>
        <source>Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.</source>
        <translation>Valitse kansio, jonka vienti kirjoitti ja jossa on sen theme.json, tai palauta puuttuva tiedosto siihen.</translation>
    </message>
    <message>
        <source>Replace the file with one that can be read, or remove its entry from theme.json.</source>
        <translation>Korvaa tiedosto sellaisella, joka voidaan lukea, tai poista sen kohta theme.json-tiedostosta.</translation>
    </message>
    <message>
        <source>Choose a PNG, JPEG, WebP, TIFF or SVG file.</source>
        <translation>Valitse PNG-, JPEG-, WebP-, TIFF- tai SVG-tiedosto.</translation>
    </message>
    <message>
        <source>Save the file again in the program that made it, or choose another one.</source>
        <translation>Tallenna tiedosto uudelleen ohjelmassa, joka sen teki, tai valitse toinen.</translation>
    </message>
    <message>
        <source>Make the picture smaller in a picture editor, or choose a smaller one.</source>
        <translation>Pienennä kuvaa kuvankäsittelyohjelmassa, tai valitse pienempi kuva.</translation>
    </message>
    <message>
        <source>Export the drawing as a PNG picture in the program that made it, and choose that.</source>
        <translation>Vie piirros PNG-kuvaksi ohjelmassa, joka sen teki, ja valitse se.</translation>
    </message>
    <message>
        <source>Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.</source>
        <translation>Skaalaa kuva kuvankäsittelyohjelmassa niin, että kukin sivu on %2–%3 pikseliä, tai valitse toinen kuva.</translation>
    </message>
    <message>
        <source>Save the picture with an alpha channel (RGBA), or choose another one.</source>
        <translation>Tallenna kuva alfakanavan kanssa (RGBA), tai valitse toinen.</translation>
    </message>
    <message>
        <source>Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with Theme &gt; Add Background from Picture.</source>
        <translation>Valitse yksi JPEG-kuva kokoa 1920x1080 (HD) ja yksi kokoa 640x480 (SD), tai leikkaa pari mistä tahansa kuvasta komennolla Teema &gt; Lisää tausta kuvasta.</translation>
    </message>
    <message>
        <source>Choose a WAV, FLAC, Ogg, MP3 or VAG file.</source>
        <translation>Valitse WAV-, FLAC-, Ogg-, MP3- tai VAG-tiedosto.</translation>
    </message>
    <message>
        <source>Shorten the sound in an audio editor, or choose a shorter one.</source>
        <translation>Lyhennä ääntä äänieditorissa, tai valitse lyhyempi ääni.</translation>
    </message>
    <message>
        <source>Mix the sound down to mono or stereo in an audio editor.</source>
        <translation>Miksaa ääni monoksi tai stereoksi äänieditorissa.</translation>
    </message>
    <message>
        <source>Choose another rate in the sound panel, or resample the sound in an audio editor.</source>
        <translation>Valitse toinen taajuus Äänitehosteet-ikkunassa, tai muunna äänen taajuus äänieditorissa.</translation>
    </message>
</context>
</TS>
