// SPDX-License-Identifier: MIT
#include "editor/recoveryStore.h"
#include "fuzz/checks.h"

#include <QByteArray>

// An empty string means the check passed; any other text names the broken rule. Bytes that
// parseRecoveryNote refuses pass too.
std::string checkRecoveryNoteBytes(const std::uint8_t *data, std::size_t size) {
    // fromRawData wraps the bytes without copying them, so `data` has to outlive `bytes`.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<recoveryNote> note = parseRecoveryNote(bytes);
    if (!note)
        return {};
    if (!note->saved.isValid())
        return "a note was taken without a valid time";
    // What is taken is written back as the same note.
    const std::optional<recoveryNote> again = parseRecoveryNote(recoveryNoteBytes(*note));
    if (!again)
        return "a note written from a note read is no note";
    // The notes are compared field by field, since the same note may be written in other bytes.
    if (again->original != note->original || again->title != note->title || again->saved != note->saved)
        return "a note written from a note read reads back otherwise";
    return {};
}
