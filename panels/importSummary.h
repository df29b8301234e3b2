// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class importSummary;
}

// What an import of a folder will do, shown before anything changes: the slots it fills,
// the files that fill nothing, the files that cannot be read and the slots left empty.
// The questions that the pictures raise are asked here once for all of them.
class importSummary : public QDialog {
    Q_OBJECT

public:
    explicit importSummary(QWidget *parent = nullptr);
    ~importSummary() override;

    struct fill {
        QImage thumbnail;
        QString slot;
        QString file;
        QString now;  // what the slot holds now ("256x256", "empty")
        QString next;
        // A background cut from a picture: a double-click asks to change the cut.
        bool cut = false;
    };
    // A file that cannot be read: "file: reason", and what the user can do about it
    // (empty where there is nothing to do), shown beneath it.
    struct unreadableFile {
        QString line;
        QString advice;
    };
    // `unmatched` as "file: reason"; `opaque` and `fit` count the pictures that each
    // question concerns (a question concerning none is hidden).
    void setContent(const QString &folder, const std::vector<fill> &fills, const QStringList &unmatched,
                    const std::vector<unreadableFile> &unreadable, const QStringList &empty, int opaque, int fit);

    // After setContent: the folder's entries that were left out for not being plain files
    // ("file: reason"), under a heading of their own; none adds nothing.
    void showSkipped(const QStringList &skipped);

    // A file that matches no slot by its name, and the slots it may be given: `choices`
    // by name, its first `suggested` ones the likeliest; `chosen` is given already.
    struct unassigned {
        QString file;
        QString reason;
        QStringList choices;
        int suggested = 0;
        QString chosen;
    };
    // The empty slots of one category, in menu order, for "Assign in Order".
    struct category {
        QString title;
        QStringList empty;
    };
    // Lists `files` with a slot chooser each, after setContent; `categories` fill the
    // chooser of "Assign in Order".
    void setUnassigned(const std::vector<unassigned> &files, const std::vector<category> &categories);
    // Gives the file at `path`, when it is one of the files to assign, the slot named
    // `slot` (a row dragged onto a slot of the preview or the slot board); false when it is
    // none of them or cannot take that slot.
    bool assignDropped(const QString &path, const QString &slot);
    // The slots chosen for the files of setUnassigned: file and slot name, in their order.
    std::vector<std::pair<QString, QString>> assignments() const;
    // Gives the row `index` of the slots to fill (in the order setContent had them) `entry`.
    void setFill(int index, const fill &entry);

    // The answers: take pictures without transparency as opaque ones; take the pictures
    // that do not fit scaled to fit.
    bool takeOpaque() const;
    bool takeFitted() const;

    QTreeWidget *entries;
    QCheckBox *opaque_box;
    QCheckBox *fit_box;

signals:
    // The user asks to change the cut of the background of row `index` of the slots to fill.
    void cropRequested(int index);

protected:
    // A row of a file to assign is dragged away as that file.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    // Gives the selected files, in name order, the empty slots of the chosen category.
    void assignInOrder();

    std::unique_ptr<Ui::importSummary> ui;
    QTreeWidgetItem *filled_ = nullptr;
    // A sound has no thumbnail; it keeps the room of one.
    QIcon blank_;
    std::vector<std::pair<QString, QComboBox *>> choosers_;
    std::vector<category> categories_;
    QString folder_;
    QPoint press_;
};
