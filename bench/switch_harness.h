#pragma once

// What the switch harnesses share, so that Tavrin and the bare program are counted alike: the clicks, the warm-up
// of a later switch, the one switch counted, and the grab of the two screens compared.
#include <valgrind/callgrind.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

/** A click as the user gives it, and the events it leaves, the repaint among them. */
inline void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
}

/** Writes `client` as it first shows and once on the by-level panel, to `folder`'s start.png and by-level.png. */
inline void grabStartAndByLevel(QWidget* client, QAbstractButton* byLevel, const char* folder) {
    const QDir place(QString::fromLocal8Bit(folder));
    client->grab().save(place.filePath(QStringLiteral("start.png")));
    click(byLevel);
    client->grab().save(place.filePath(QStringLiteral("by-level.png")));
}

/**
 * Collects for callgrind the instructions of one switch from by hours to by level: the first, which builds the
 * panel, or with `later` one after the panel has been shown and left three times. Its exit status: 0 where the
 * switch took.
 */
inline int countOneSwitch(QAbstractButton* byHours, QAbstractButton* byLevel, bool later) {
    if (later) {
        for (int run = 0; run < 3; ++run) {
            click(byLevel);
            click(byHours);
        }
    }
    CALLGRIND_TOGGLE_COLLECT;
    click(byLevel);
    CALLGRIND_TOGGLE_COLLECT;
    return byLevel->isChecked() ? 0 : 1;
}
