#include "ui/shared/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace tavrin::ui {
namespace {

// Fusion's selection blue, darkened until white text on it reaches 4.9:1.
const QColor kSelectionColour{41, 119, 168};

}  // namespace

void applyProgramStyle() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

QPalette designedPalette() {
    static const QPalette designed = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = fusion->standardPalette();
        // Fusion's own selection blue gives white text 3.7:1, short of the 4.5:1 that text needs.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, kSelectionColour);
        }
        // Every colour counts as set outright, so that none of the desktop's comes through.
        palette.setResolveMask(~QPalette::ResolveMask{0});
        return palette;
    }();
    return designed;
}

void applyDesignedPalette(QWidget* window) {
    window->setPalette(designedPalette());
}

void applyWindowLook(QWidget* window) {
    QPalette palette = designedPalette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, kTextColour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(defaultControlFont());
}

void applyLabelLook(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, kTextColour);
    // Text stays the toolkit's: it draws the dot of a checked option button, white on white otherwise.
    palette.setColor(QPalette::ButtonText, kTextColour);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);  // buttons would fill with the Button colour
}

void keepToolkitLook(QWidget* control) {
    const QPalette toolkit = designedPalette();
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
            palette.setBrush(group, role, toolkit.brush(group, role));
        }
    }
    control->setPalette(palette);
}

namespace {

// Every text here is Latin script, which needs no OpenType shaping: laying it out without (and so without kerning)
// is several times cheaper, and a script that does need it, pasted into a text box say, still gets it.
QFont sansSerif(const QString& family, double points) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Arial, or its metric-compatible stand-in named outright: left to the font matcher, a missing Arial costs a
// search through every installed font before it settles on the same stand-in.
const QString& arialFamily() {
    static const QString family = [] {
        // The installed families as they are: hasFamily() would first resolve aliases, which is that same search.
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate :
             {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                return candidate;
            }
        }
        return QStringLiteral("Arial");
    }();
    return family;
}

}  // namespace

QFont defaultControlFont() {
    return sansSerif(QStringLiteral("Liberation Sans"), 8.0);
}

QFont arialFont(double points, bool bold) {
    QFont font = sansSerif(arialFamily(), points);
    font.setBold(bold);
    return font;
}

}  // namespace tavrin::ui
