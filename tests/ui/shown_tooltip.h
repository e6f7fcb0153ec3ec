#pragma once

// What the user sees when resting the mouse on a widget.
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

/** The text of the tooltip that `widget` shows for the mouse resting at its top left, or nothing. */
inline QString tooltipOf(QWidget* widget) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("an earlier tooltip stays");
    }
    const QPoint inside(2, 2);
    QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
