// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/storedStreams.h"

#include <QObject>
#include <QString>

#include <string>

class editHistory;

// The document being edited: the session's theme as one file, with the file it was read
// from or last saved to and the undo history whose clean state is that file's state. It
// reads and writes; telling the user what went wrong is the view's.
class themeDocument : public QObject {
    Q_OBJECT

public:
    explicit themeDocument(QObject *parent = nullptr);

    // The undo history of every edit, owned by the document.
    editHistory *history() const { return history_; }
    // The file the theme was read from or last saved to; empty for a theme never saved.
    const QString &path() const { return path_; }
    // True while the theme is as its file has it (or, without a file, as it was made).
    bool isClean() const;

    // Empties the theme (its cursors first) and forgets the file.
    void makeEmpty();
    // Reads the file at `path` into a theme of its own and, only when it could be read,
    // makes it the session's theme and its file the document's (`as_copy`: the theme comes
    // without a file, as the sample does); `report` says what the reader left out.
    // Returns the reader's status: for a file that cannot be read, the theme and the file
    // stay as they were.
    int read(const QString &path, p3tRipReport &report, bool as_copy = false);
    // Makes `read`, a theme made elsewhere (a folder read as the build reads it), the
    // session's theme, without a file: its first Save asks for one. `read` is left empty;
    // `streams` are the streams its pictures were deflated to, which a save writes.
    void adopt(p3tTheme &read, p3tStoredStreams &streams);
    // Writes the theme to `path` and, when that succeeded, makes it the document's file,
    // saved as it is now. Fails with the writer's reason.
    p3tStatus write(const QString &path);
    // A fresh history: what was done before can no longer be undone.
    void startHistory();
    // Whether a save writes `gim` with the stream it was read or made with, while the
    // opened file still holds that stream as it was read.
    bool keepsStoredStream(const p3tGIM &gim) const;

private:
    // Takes `path` as the document's file and lists it among the recent ones.
    void takePath(const QString &path);

    editHistory *history_;
    QString path_;
    // Where the GIMs' streams lie in the file that was opened, held open: a save reads each
    // again and writes it when it is still the stream the picture was inflated from.
    p3tStreamsInFile streams_in_file_;
    // The streams of a theme read from a folder, in memory.
    p3tStoredStreams streams_;
};
