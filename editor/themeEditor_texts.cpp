// SPDX-License-Identifier: MIT
// Theme > Texts: every locale's texts in one table, and the locale that the theme-wide
// texts follow, as one edit step.

#include "editor/themeEditor.h"

#include "editor/session.h"
#include "editor/themeEdit.h"
#include "folder/themeFields.h"
#include "panels/platform.h"
#include "panels/textsWindow.h"

#include <cstring>

namespace {
// The theme-wide text of the field that the locale's field `localized` names, null for none.
std::string p3tInfoElement::*infoFieldOf(const char *localized) {
    for (const auto &[name, member] : infoTexts)
        if (std::strcmp(name, localized) == 0)
            return member;
    return nullptr;
}

bool hasOwnTexts(const p3tLocalizedInfoElement &record) {
    for (const auto &[name, member] : localizedTexts)
        if (!(record.*member).empty())
            return true;
    return false;
}

// Whether the theme-wide texts are those of `record`.
bool followsRecord(const p3tInfoElement &info, const p3tLocalizedInfoElement &record) {
    for (const auto &[name, member] : localizedTexts)
        if (info.*infoFieldOf(name) != record.*member)
            return false;
    return true;
}
}  // namespace

void themeEditor::editTexts() {
    if (!texts_window) {
        texts_window = new textsWindow(view_);
        texts_window->setObjectName(QStringLiteral("texts_window"));
    }
    const p3tInfoElement &info = theme.infotable.info;
    const QStringList names = localeNames();
    std::vector<textsWindow::localeRow> rows;
    int follows = -1;
    for (std::size_t i = 0; i < theme_locale_count; ++i) {
        const auto record = theme.findLocalizedInfo(locales[i]);
        textsWindow::localeRow row{names[int(i)], {}, record && hasOwnTexts(**record)};
        for (const auto &[name, member] : localizedTexts)
            row.texts << (record ? utf8Text((**record).*member) : QString());
        if (follows < 0 && record && followsRecord(info, **record))
            follows = int(i);
        rows.push_back(std::move(row));
    }
    texts_window->setContent(rows, follows < 0 ? 0 : follows);
    platform().runModal(texts_window);
    if (texts_window->result() != QDialog::Accepted)
        return;

    rows = texts_window->rows();
    {
        editStep edit(*this, tr("Edit Texts"));
        for (std::size_t i = 0; i < rows.size() && i < theme_locale_count; ++i) {
            if (!rows[i].own)
                continue;
            auto record = theme.findLocalizedInfo(locales[i]);
            if (!record) {
                p3tLocalizedInfoElement added;
                added.locale = locales[i];
                record = edit->append(theme.infotable.localized_infos, std::move(added));
            }
            for (std::size_t f = 0; f < std::size(localizedTexts); ++f)
                edit->assign((**record).*localizedTexts[f].second, rows[i].texts.value(int(f)).toUtf8().toStdString());
        }
        const std::size_t source = std::size_t(texts_window->follows());
        for (std::size_t f = 0; source < rows.size() && f < std::size(localizedTexts); ++f)
            edit->assign(theme.infotable.info.*infoFieldOf(localizedTexts[f].first),
                         rows[source].texts.value(int(f)).toUtf8().toStdString());
    }
    // The information panel and the locale boxes show the texts as they now are.
    localizationChanged(shown_locale_);
}
