#include "ui/help/help_rows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QtMath>

#include "ui/help/white_line.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"
#include "ui/shared/set_line.h"
#include "ui/shared/whole_text_tip.h"

namespace tavrin::ui {
namespace {

// A font that lends a caption glyphs its own lacks, Noto CJK for kana and kanji, lends its taller line too, which
// sets the text lower than the window was drawn for: a topic over a separator would sit on it. Lifted by half the
// difference, the text keeps the middle of its font's own line, and a Latin caption stays where it is.
void keepLineMiddle(QLabel* label) {
    const qreal taller = setLineHeight(label->text(), label->font()) - QFontMetricsF(label->font()).height();
    label->move(label->x(), label->y() - qRound(taller / 2));
}

QLabel* addLabel(QWidget* window, const HelpRow& row, const char* context) {
    // A view of a caption, such as the home page's address without its slash, need not end where the text does.
    const QByteArray source(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
    const QString caption = QCoreApplication::translate(context, source.constData());
    QLabel* label = row.look == HelpLook::Topic ? new ClickableLabel(caption, window) : new QLabel(caption, window);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(twipsRect(std::get<TwipsRect>(row.place)));
    applyLabelLook(label);
    switch (row.look) {
        case HelpLook::Title:
        case HelpLook::Caption:
            label->setFont(arialFont(9.75, row.look == HelpLook::Title));
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setAutoFillBackground(row.look == HelpLook::Caption);
            break;
        case HelpLook::Topic:
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            keepLineMiddle(label);
            break;
        case HelpLook::TopicText:
        case HelpLook::Line:
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
    }
    label->setWordWrap(row.look == HelpLook::TopicText);  // and is cut off below by design
    return label;
}

}  // namespace

std::vector<BuiltLabel> addHelpRows(QWidget* window, std::span<const HelpRow> rows, const char* context) {
    showWholeTextsWhenClipped(window);
    std::vector<BuiltLabel> labels;
    for (const HelpRow& row : rows) {
        if (row.look == HelpLook::Line) {
            addWhiteLine(window, row.name, std::get<TwipsLine>(row.place));
        } else {
            labels.push_back({&row, addLabel(window, row, context)});
        }
    }
    return labels;
}

}  // namespace tavrin::ui
