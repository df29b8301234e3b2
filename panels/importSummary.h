// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QTreeWidget;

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
    };
    // `unmatched` and `unreadable` as "file: reason"; `opaque` and `fit` count the pictures
    // that each question concerns (a question concerning none is hidden).
    void setContent(const QString &folder, const std::vector<fill> &fills, const QStringList &unmatched,
                    const QStringList &unreadable, const QStringList &empty, int opaque, int fit);

    // After setContent: the folder's entries that were left out for not being plain files
    // ("file: reason"), under a heading of their own; none adds nothing.
    void showSkipped(const QStringList &skipped);

    // The answers: take pictures without transparency as opaque ones; take the pictures
    // that do not fit scaled to fit.
    bool takeOpaque() const;
    bool takeFitted() const;

    QTreeWidget *entries;
    QCheckBox *opaque_box;
    QCheckBox *fit_box;

private:
    std::unique_ptr<Ui::importSummary> ui;
};
