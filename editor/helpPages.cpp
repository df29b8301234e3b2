// SPDX-License-Identifier: MIT
#include "editor/helpPages.h"

#include "media/folderImport.h"
#include "theme/slots.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>

namespace {
// The macro only marks the text for translation; folderHelpPage looks it up at run time, so the
// context "themeEditor" must be the same in both places. The markers %1 to %4 are filled there by
// position, and a translation has to keep all four.
const char folder_help[] = QT_TRANSLATE_NOOP("themeEditor", R"(
<h3>Filling a theme from a folder</h3>
<ul>
<li><b>File &gt; Import Folder</b> (Ctrl+I), or a folder dropped on the window, fills every slot
whose name a file of the folder bears, letter case and extension aside: <code>icon_user.png</code>,
<code>pointer_arrow.cur</code>, <code>se_cursor.wav</code>. A summary shows what will change before
anything does. A file of another name gets a slot chooser there, its likeliest slots first, and
<b>Assign in Order</b> gives the selected files the empty slots of a category; the choices are
kept beside the files in <code>p3t-names.json</code>, so the next import asks nothing.</li>
<li>A background pair is <code>bg_hd01.jpg</code> with <code>bg_sd01.jpg</code>; a picture of
another size, or <code>bg01.jpg</code> alone, is cut centred into both (double-click its row to
change the cut). Pointer files (<code>.cur</code>, <code>.ani</code>, X cursors) bring their hot spot.</li>
<li><b>File &gt; Open Theme Folder</b> opens a folder that Export or <code>p3t export</code>
wrote, with its <code>theme.json</code>, as a theme.</li>
<li><b>View &gt; Slots</b> shows every slot with its state; a picture dropped on a slot fills it.</li>
</ul>
<h4>The slots' names</h4>
<p><b>Icons</b>, by category: %1</p>
<p><b>Pointers</b>: %2</p>
<p><b>Information pictures</b>: %3</p>
<p><b>Sounds</b> (an effect's own name fills both sides): %4</p>
<p><b>Backgrounds</b>: <code>bg_hd01</code>, <code>bg_sd01</code>, <code>bg01</code>, <code>bg_hd02</code>, ...</p>
)");

QString code(std::string_view name) {
    // A string_view need not end in a zero byte, so the length is passed along. The name goes into
    // the page unescaped and must hold no HTML characters.
    return QStringLiteral("<code>%1</code>").arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
}
}  // namespace

QString folderHelpPage() {
    // The map puts the categories in ascending number however the table is sorted; within a
    // category the names keep the table's order.
    std::map<int, QStringList> categories;
    for (const iconSlot &slot : icon_slot_table)
        categories[slot.category] << code(slot.id);
    QStringList icons;
    for (const auto &[number, names] : categories)
        icons << names.join(QStringLiteral(", "));
    QStringList pointers, pictures, sounds;
    for (const std::string_view pointer : pointer_slot_table)
        pointers << code(pointer);
    // The dereference relies on slotNamed knowing each name that folderSlotNames lists.
    for (const std::string &name : folderSlotNames())
        if (slotNamed(name)->kind == folderSlot::slotKind::picture)
            pictures << code(name);
    // An id "se_x" gives "se_x (se_x_left, se_x_right)". The joined strings are temporaries, which
    // is fine because code() copies them into a QString.
    for (const soundSlot &sound : sound_slot_table)
        sounds << QStringLiteral("%1 (%2, %3)")
                      .arg(code(sound.id), code(std::string(sound.id) + "_left"),
                           code(std::string(sound.id) + "_right"));
    // One call with four arguments fills the markers in a single pass, so a percent sign within a
    // list is not taken for a marker. Semicolons part the icon categories, commas the names inside
    // them.
    return QCoreApplication::translate("themeEditor", folder_help)
        .arg(icons.join(QStringLiteral("; ")), pointers.join(QStringLiteral(", ")), pictures.join(QStringLiteral(", ")),
             sounds.join(QStringLiteral(", ")));
}
