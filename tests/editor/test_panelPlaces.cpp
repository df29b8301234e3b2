// SPDX-License-Identifier: MIT
#include "editor/panelPlaces.h"
#include "tests/support/support.h"

#include <QDialog>
#include <QSettings>
#include <QtTest>

// A panel opens where it was when it last closed, also in a later run.
class TestPanelPlaces : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test function, so it comes ahead of every panelPlaces created
    // here.
    void initTestCase() { usePrivateSettings(); }

    void panelOpensWhereItClosed() {
        const QRect placed(QPoint(70, 60), QSize(320, 210));
        {
            // The scope destroys the first follower and its panel before the second pair exists,
            // so the geometry has to survive outside these objects.
            panelPlaces places;
            QDialog panel;
            panel.setObjectName("some_panel");
            places.follow(&panel);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            panel.setGeometry(placed);
            // The window system may apply a geometry late, so the test waits for it; hiding
            // earlier could close the panel at another place.
            QTRY_COMPARE(panel.geometry(), placed);
            panel.hide();
        }
        panelPlaces places;
        QDialog again;
        again.setObjectName("some_panel");
        places.follow(&again);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.geometry(), placed);
        // Another panel has its own place.
        QDialog other;
        // Only the object name sets this dialog apart from the one above.
        other.setObjectName("other_panel");
        places.follow(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(other.geometry() != placed);
    }
};

QTEST_MAIN(TestPanelPlaces)
#include "test_panelPlaces.moc"
