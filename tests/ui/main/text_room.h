#pragma once

// Whether a control's text fits the room its style gives it: the width of the text in the control's font against
// the width inside it, and the font's height against the height. A word-wrapped label's text is laid out in its
// width, as the label lays it out, and must fit its height.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <climits>
#include <vector>

namespace text_room {

/** A text that does not fit: the window and control it is in, and its size against the room. */
struct Misfit {
    QString control;  // "window/control"
    QString text;
    QSize needed;
    QSize room;

    QString describe() const {
        return QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
            .arg(control, text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }
};

/** "window/control", the control by its class where it has no name. */
inline QString nameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    return widget->window()->objectName() + QLatin1Char('/') +
           (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name);
}

/** Whether `widget` is one of the window's own controls, named and visible, rather than one of the toolkit's. */
inline bool isShownControl(const QWidget* widget) {
    return widget->isVisible() && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
}

class Measure {
  public:
    /** Measures word-wrapped labels too, which the looks let cut off what a larger font pushes out. */
    explicit Measure(bool wrappedLabels = false) : m_wrappedLabels(wrappedLabels) {}

    const std::vector<Misfit>& misfits() const { return m_misfits; }

    /** Every visible text of `root`'s named controls. */
    void controlsOf(const QWidget* root) {
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!isShownControl(widget)) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                labelText(label);
            } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
                optionText(option);
            } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                frameTitle(frame);
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                buttonText(button);
            } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                textBox(box, box->text());
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                listEntries(list);
            }
        }
    }

    /** `text` shown in `box`, as its text or its placeholder. */
    void textBox(const QLineEdit* box, const QString& text) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
        fitsIn(box, text, room.marginsRemoved(box->textMargins()));
    }

  private:
    void fitsIn(const QWidget* widget, const QString& text, const QRect& room) {
        const QFontMetrics metrics = widget->fontMetrics();
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            m_misfits.push_back({nameOf(widget), text, needed, room.size()});
        }
    }

    void labelText(const QLabel* label) {
        if (label->text().isEmpty()) {
            return;
        }
        if (!label->wordWrap()) {
            fitsIn(label, label->text(), label->contentsRect());
        } else if (m_wrappedLabels) {
            const QRect room = label->contentsRect();
            const QSize needed =
                label->fontMetrics()
                    .boundingRect(QRect(0, 0, room.width(), INT_MAX / 2),
                                  static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text())
                    .size();
            if (needed.width() > room.width() || needed.height() > room.height()) {
                m_misfits.push_back({nameOf(label), label->text(), needed, room.size()});
            }
        }
    }

    void optionText(const QRadioButton* option) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        fitsIn(option, option->text(), option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option));
    }

    void frameTitle(const QGroupBox* frame) {
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.lineWidth = 1;
        opt.textAlignment = frame->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        fitsIn(frame, frame->title(), label.intersected(frame->rect()));
    }

    void buttonText(const QPushButton* button) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        fitsIn(button, button->text(), button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button));
    }

    void listEntries(const QListWidget* list) {
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            fitsIn(list, text, QRect(0, 0, list->viewport()->width(), list->visualItemRect(list->item(row)).height()));
        }
    }

    bool m_wrappedLabels;
    std::vector<Misfit> m_misfits;
};

}  // namespace text_room
