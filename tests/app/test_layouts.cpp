// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/mainWindow.h"
#include "panels/aboutBox.h"
#include "panels/cropWindow.h"
#include "panels/errorWindow.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "panels/importSummary.h"
#include "panels/infoWindow.h"
#include "panels/soundWindow.h"
#include "tests/support/support.h"

#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The text a label shows: its access key's & taken out, rich text as plain.
QString shownText(const QLabel &label) {
    // For AutoText, Qt::mightBeRichText makes the same guess that QLabel makes when it draws, so
    // the text is measured as it appears. A label set to PlainText keeps its tags, because they
    // are shown as typed.
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        QTextDocument document;
        document.setHtml(label.text());
        return document.toPlainText();
    }
    QString text = label.text();
    // A doubled & stands for one visible &, so it is parked as \x1f before the single ones go.
    // "R&&D &View" becomes "R\x1fD &View", then "R\x1fD View", then "R&D View". Removing single
    // ones first would lose both.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x1f"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
}

// Every visible label of `panel` whose text does not fit it: a single line wider than the
// label, or wrapped lines taller than it; and every picture well whose caption does not fit
// its band.
QStringList cutTexts(QWidget &panel) {
    QStringList cut;
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&panel) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QString text = shownText(*label);
        const QString name = label->objectName().isEmpty() ? QStringLiteral("a label") : label->objectName();
        if (label->wordWrap()) {
            // The height needed depends on the width that the layout gave, so the panel must be
            // laid out before this runs.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                cut << QString("%1 \"%2\": %3 px tall in %4").arg(name, text).arg(needed).arg(label->height());
        } else {
            // A label without word wrap still breaks at newlines, so its widest line decides and
            // not the length of the whole text.
            int widest = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            if (widest > room.width())
                cut << QString("%1 \"%2\": %3 px wide in %4").arg(name, text).arg(widest).arg(room.width());
        }
    }
    for (const iconView *well : panel.findChildren<iconView *>()) {
        const QString caption = well->caption();
        if (!well->isVisibleTo(&panel) || caption.isEmpty())
            continue;
        const QRect band = well->captionRect();
        // The rectangle returned may reach beyond the band when the wrapped caption is too large,
        // which the next test detects. The band itself must also lie inside the well.
        const QRect needed = well->fontMetrics().boundingRect(band, Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (!band.contains(needed) || !well->rect().contains(band))
            cut << QString("%1's caption \"%2\": %3x%4 px in %5x%6")
                       .arg(well->objectName(), caption)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(band.width())
                       .arg(band.height());
    }
    return cut;
}
}  // namespace

// Every panel in the languages with the longest words (German, Finnish, Russian) and the
// widest script (Japanese): no label's text is cut.
class TestLayouts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { usePrivateSettings(); }
    // Runs after each row, so a language does not carry over into the next one.
    void cleanup() { removeTranslations(); }

    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("panel");
        // Four languages times eight panels give 32 rows, named like "de cropWindow". A panel name
        // must also be a key of the makers in textsFit, where at() throws for an unknown one.
        for (const char *language : {"ja", "de", "ru", "fi"})
            for (const char *panel : {"mainWindow", "infoWindow", "soundWindow", "iconWindow", "cropWindow", "aboutBox",
                                      "errorWindow", "importSummary"})
                QTest::addRow("%s %s", language, panel) << QString(language) << QString(panel);
    }
    void textsFit() {
        QFETCH(QString, language);
        QFETCH(QString, panel);
        // Translations go in before the panel is built, since texts set in a constructor are
        // translated at that moment. The comparison stops the row if another language was
        // installed.
        QCOMPARE(installTranslations(QLocale(language)), language);
        const std::map<QString, std::function<QWidget *()>> makers = {
            {"mainWindow", [] { return new mainWindow; }},   {"infoWindow", [] { return new infoWindow; }},
            {"soundWindow", [] { return new soundWindow; }}, {"iconWindow", [] { return new iconWindow; }},
            {"cropWindow", [] { return new cropWindow; }},   {"aboutBox", [] { return new aboutBox; }},
            {"errorWindow", [] { return new errorWindow; }}, {"importSummary", [] { return new importSummary; }},
        };
        std::unique_ptr<QWidget> shown(makers.at(panel)());
        // Every well holds a picture, so that its caption (size and hot spot) is drawn.
        QImage picture(64, 64, QImage::Format_RGBA8888);
        picture.fill(Qt::red);
        for (iconView *well : shown->findChildren<iconView *>())
            well->setImage(picture);
        shown->show();
        // Sizes are final only after the window is exposed and its pending layout events have run;
        // measuring earlier would compare texts with provisional sizes.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts(*shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(TestLayouts)
#include "test_layouts.moc"
