// SPDX-License-Identifier: MIT
#include "editor/panelPlaces.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace {
QString keyOf(const QObject *panel) { return QStringLiteral("panels/") + panel->objectName(); }
}  // namespace

void panelPlaces::follow(QWidget *panel) {
    if (panel->objectName().isEmpty())
        return;
    // Placed before it is first shown: a dialog that was moved is not centred again.
    panel->restoreGeometry(QSettings().value(keyOf(panel)).toByteArray());
    panel->installEventFilter(this);
}

bool panelPlaces::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        QSettings().setValue(keyOf(watched), static_cast<QWidget *>(watched)->saveGeometry());
    return QObject::eventFilter(watched, event);
}
