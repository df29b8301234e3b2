// SPDX-License-Identifier: MIT
#include "media/libraryMessages.h"

#include <QString>
#include <QtGlobal>

namespace {

// Qt's messages go to the innermost capture open on the printing thread. Each capture remembers
// the one it displaced and puts it back when destroyed, so captures must close in the reverse
// order of opening.
thread_local std::vector<std::string> *current = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    // Lines after the twentieth are dropped.
    if (current && current->size() < 20)
        current->push_back(message.trimmed().toStdString());
}

}  // namespace

void takeOverLibraryMessages() { qInstallMessageHandler(keepMessage); }

libraryMessagesCapture::libraryMessagesCapture() : outer_(current) { current = &lines_; }

libraryMessagesCapture::~libraryMessagesCapture() { current = outer_; }

std::string libraryMessagesCapture::text() const {
    std::string joined;
    for (const std::string &line : lines_)
        joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}
