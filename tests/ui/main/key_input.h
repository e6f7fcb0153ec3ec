#pragma once

// Keys as a keyboard and an input method deliver them, for the window tests, the random session and the benchmarks.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

/** Where a key for `field` goes: to an open popup, which hands keys on to its field; else to `field`, or the focus. */
inline QWidget* keyTarget(QWidget* field = nullptr) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return field ? field : QApplication::focusWidget();
}

/** One key for `character` (one code point): ASCII with its key code, the rest with its text alone. */
inline void typeCharacter(QWidget* target, const QString& character) {
    if (character.size() == 1 && character.at(0).unicode() < 0x80) {
        QTest::keyClick(target, character.at(0).toLatin1());
    } else {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

/** `text` typed key by key where keys go at each moment, as a popup that opens on the way takes them. */
inline void typeAsKeys(const QString& text, QWidget* field = nullptr) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        typeCharacter(keyTarget(field), text.mid(i, length));
        i += length - 1;
    }
}
