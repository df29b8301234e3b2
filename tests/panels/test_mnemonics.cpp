// SPDX-License-Identifier: MIT
#include "panels/cropWindow.h"
#include "panels/iconWindow.h"
#include "panels/infoWindow.h"
#include "panels/soundWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {
// The Alt key of a text: the character after a lone "&", none for a text without one.
QChar mnemonic(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every Alt key of the panel with the controls that carry it.
QMultiMap<QChar, QString> mnemonicsOf(const QWidget &panel) {
    QMultiMap<QChar, QString> keys;
    const auto add = [&keys](const QString &text, const QString &name) {
        if (const QChar key = mnemonic(text); !key.isNull())
            keys.insert(key, name + " \"" + text + "\"");
    };
    for (const QAbstractButton *button : panel.findChildren<QAbstractButton *>())
        add(button->text(), button->objectName());
    for (const QLabel *label : panel.findChildren<QLabel *>())
        if (label->buddy())
            add(label->text(), label->objectName());
    for (const QGroupBox *group : panel.findChildren<QGroupBox *>())
        add(group->title(), group->objectName());
    return keys;
}
}  // namespace

// Regression: Alt+C was both Comment and Close in the information panel, Alt+L both
// Load and Clear in the icon panel. Within one panel each Alt key reaches one control.
class TestMnemonics : public QObject {
    Q_OBJECT

private slots:
    void eachKeyReachesOneControl_data() {
        QTest::addColumn<QString>("panel");
        for (const char *panel : {"infoWindow", "iconWindow", "soundWindow", "cropWindow"})
            QTest::newRow(panel) << QString(panel);
    }

    void eachKeyReachesOneControl() {
        QFETCH(QString, panel);
        std::unique_ptr<QWidget> shown;
        if (panel == "infoWindow")
            shown = std::make_unique<infoWindow>();
        else if (panel == "iconWindow")
            shown = std::make_unique<iconWindow>();
        else if (panel == "soundWindow")
            shown = std::make_unique<soundWindow>();
        else
            shown = std::make_unique<cropWindow>();
        const QMultiMap<QChar, QString> keys = mnemonicsOf(*shown);
        QVERIFY(!keys.isEmpty() || panel == "soundWindow");
        for (const QChar key : keys.uniqueKeys())
            QVERIFY2(keys.count(key) == 1, qPrintable(QStringList(keys.values(key)).join(", ")));
    }
};

QTEST_MAIN(TestMnemonics)
#include "test_mnemonics.moc"
