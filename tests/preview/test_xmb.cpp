#include "preview/xmb.h"
#include "theme/iterators.h"

#include <QtTest>

#include <set>

class TestXMB : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { buildXMBLayout(); }

    void menuTiesEveryEntryToItsOwnCursor() {
        QCOMPARE(horizontal_icons.size(), std::size_t(10));
        const int item_counts[10] = {2, 17, 2, 2, 2, 5, 6, 9, 3, 9};
        std::set<const p3tIconPosition *> cursors;
        int entries = 0;
        for (int c = 0; c < 10; ++c) {
            const horizontalIcon &category = horizontal_icons[c];
            QCOMPARE(category.vertical_icons.size(), std::size_t(item_counts[c]));
            QCOMPARE(category.icon_iterator, iconIteratorFor(category.id));
            cursors.insert(category.icon_iterator);
            ++entries;
            for (const verticalIcon &item : category.vertical_icons) {
                QVERIFY(item.icon_iterator);
                QCOMPARE(item.icon_iterator, iconIteratorFor(item.id));
                cursors.insert(item.icon_iterator);
                ++entries;
            }
        }
        QCOMPARE(entries, 67);
        QCOMPARE(cursors.size(), std::size_t(67));
        QCOMPARE(horizontal_icons[1].id, std::string("icon_setting"));
        QCOMPARE(horizontal_icons[1].vertical_icons[0].id, std::string("icon_update"));
        QCOMPARE(horizontal_icons[1].vertical_icons[16].id, std::string("icon_setting_item"));
        // Menu order, not the cursors' order.
        QCOMPARE(horizontal_icons[5].vertical_icons[2].id, std::string("icon_trophy"));
        QCOMPARE(horizontal_icons[6].vertical_icons[3].id, std::string("icon_inet_search"));
        QCOMPARE(horizontal_icons[9].vertical_icons[8].id, std::string("icon_usbaad"));
        QCOMPARE(selected_horizontal_icon, 1);
        for (const horizontalIcon &category : horizontal_icons)
            QCOMPARE(category.selected_vertical_icon, 0);
    }

    void localesInSelectorOrder() {
        const char *expected[16] = {"en", "jp", "fr", "es", "de", "it", "nl", "pt",
                                    "ru", "ko", "zh_t", "zh_s", "fi", "sv", "da", "no"};
        for (int i = 0; i < 16; ++i)
            QCOMPARE(locales[i], std::string(expected[i]));
    }

    void copiesShareCursorsButNotSelection() {
        horizontalIcon copy = horizontal_icons[7];
        copy.selected_vertical_icon = 4;
        copy.vertical_icons[0].id = "changed";
        QCOMPARE(horizontal_icons[7].selected_vertical_icon, 0);
        QCOMPARE(horizontal_icons[7].vertical_icons[0].id, std::string("icon_blocklist"));
        QCOMPARE(copy.icon_iterator, horizontal_icons[7].icon_iterator);
        QCOMPARE(copy.vertical_icons[1].icon_iterator, horizontal_icons[7].vertical_icons[1].icon_iterator);
    }

    void rebuildingResetsTheItemSelection() {
        horizontal_icons[3].selected_vertical_icon = 1;
        buildXMBLayout();
        QCOMPARE(horizontal_icons[3].selected_vertical_icon, 0);
        QCOMPARE(horizontal_icons.size(), std::size_t(10));
    }
};

QTEST_APPLESS_MAIN(TestXMB)
#include "test_xmb.moc"
