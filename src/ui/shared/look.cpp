#include "ui/shared/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

namespace tavrin::ui {
namespace {

constexpr QRgba64 rgb(QRgb colour) {
    return QRgba64::fromArgb32(colour);
}

// Fusion works out its shades of grey in 16 bits a channel; kept so, its gradients round as they always have.
constexpr QRgba64 grey(quint16 level) {
    return QRgba64::fromRgba64(level, level, level, 0xffff);
}

// Fusion's selection blue, darkened until white text on it reaches 4.9:1.
constexpr QRgba64 kSelectionColour = rgb(0xff2977a8);

struct DesignedColour {
    QPalette::ColorRole role;
    QRgba64 enabled;  // the active and the inactive window alike
    QRgba64 disabled;
};

// The Fusion style's light standard colours, written out: the style's own palette follows the desktop's dark
// setting, and building a style only to read it would cost every start.
constexpr DesignedColour kDesignedColours[] = {
    {QPalette::WindowText, rgb(0xff000000), rgb(0xffbebebe)},
    {QPalette::Button, rgb(0xffefefef), rgb(0xffefefef)},
    {QPalette::Light, rgb(0xffffffff), rgb(0xffffffff)},
    {QPalette::Midlight, grey(51972), grey(51972)},
    {QPalette::Dark, grey(40948), rgb(0xffbebebe)},
    {QPalette::Mid, grey(47248), grey(47248)},
    {QPalette::Text, rgb(0xff000000), rgb(0xffbebebe)},
    {QPalette::BrightText, rgb(0xffffffff), rgb(0xffffffff)},
    {QPalette::ButtonText, rgb(0xff000000), rgb(0xffbebebe)},
    {QPalette::Base, rgb(0xffffffff), rgb(0xffefefef)},
    {QPalette::Window, rgb(0xffefefef), rgb(0xffefefef)},
    {QPalette::Shadow, grey(30331), grey(45496)},
    // Fusion's own selection blue gives white text 3.7:1, short of the 4.5:1 that text needs.
    {QPalette::Highlight, kSelectionColour, rgb(0xff919191)},
    {QPalette::HighlightedText, rgb(0xffffffff), rgb(0xffffffff)},
    {QPalette::Link, rgb(0xff0000ff), rgb(0xff0000ff)},
    {QPalette::LinkVisited, rgb(0xffff00ff), rgb(0xffff00ff)},
    {QPalette::AlternateBase, rgb(0xfff7f7f7), rgb(0xfff7f7f7)},
    {QPalette::ToolTipBase, rgb(0xffffffdc), rgb(0xffffffdc)},
    {QPalette::ToolTipText, rgb(0xff000000), rgb(0xff000000)},
    {QPalette::PlaceholderText, rgb(0x80000000), rgb(0x80000000)},
};

// The window look and the labels' look, each made once, so that every window and label shares one palette.
const QPalette& windowPalette() {
    static const QPalette kWindow = [] {
        QPalette palette = designedPalette();
        palette.setColor(QPalette::Window, kWindowColour);
        palette.setColor(QPalette::WindowText, kTextColour);
        return palette;
    }();
    return kWindow;
}

const QPalette& labelPalette() {
    static const QPalette kLabel = [] {
        QPalette palette = windowPalette();
        // Text stays the toolkit's: it draws the dot of a checked option button, white on white otherwise.
        palette.setColor(QPalette::ButtonText, kTextColour);
        return palette;
    }();
    return kLabel;
}

}  // namespace

void applyProgramStyle() {
    // Fusion as it is: a proxy of it would build a second style and forward every call of every paint.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Menus and message boxes are windows of their own, which take the application's colours.
    QApplication::setPalette(designedPalette());
}

const QPalette& designedPalette() {
    static const QPalette kDesigned = [] {
        QPalette palette{QColor(Qt::black)};  // not QPalette(), which copies the application's
        for (const auto& [role, enabled, disabled] : kDesignedColours) {
            palette.setColor(QPalette::Active, role, QColor::fromRgba64(enabled));
            palette.setColor(QPalette::Inactive, role, QColor::fromRgba64(enabled));
            palette.setColor(QPalette::Disabled, role, QColor::fromRgba64(disabled));
        }
        // Every colour counts as set outright, so that none of the desktop's comes through.
        palette.setResolveMask(~QPalette::ResolveMask{0});
        return palette;
    }();
    return kDesigned;
}

void applyDesignedPalette(QWidget* window) {
    window->setPalette(designedPalette());
}

void applyWindowLook(QWidget* window) {
    window->setPalette(windowPalette());
    window->setAutoFillBackground(true);
    window->setFont(defaultControlFont());
}

void applyLabelLook(QWidget* widget) {
    widget->setPalette(labelPalette());
    widget->setBackgroundRole(QPalette::Window);  // buttons would fill with the Button colour
}

// Inside a dark window, the designed colours as they are: only Window and WindowText differ there.
void keepToolkitLook(QWidget* control) {
    control->setPalette(designedPalette());
}

namespace {

// The family for the script of the interface's language, where the Latin fonts lack it; empty for Latin scripts.
QString& scriptFamily() {
    static QString family;
    return family;
}

// Every text here is Latin script, or kana and kanji, which need no OpenType shaping: laying them out without (and
// so without kerning) is several times cheaper, and a script that does need it, pasted into a text box say, still
// gets it.
QFont sansSerif(const QString& family, double points) {
    QFont font(family);
    if (!scriptFamily().isEmpty()) {
        font.setFamilies({family, scriptFamily()});
    }
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Arial, or its metric-compatible stand-in.
const QString& arialFamily() {
    static const QString kFamily =
        firstInstalledFamily({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    return kFamily;
}

// Liberation Sans, or where it is missing, as on Windows, Arial, whose widths it shares: every text fits as it does
// on Linux.
const QString& controlFamily() {
    static const QString kFamily =
        firstInstalledFamily({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo")});
    return kFamily;
}

}  // namespace

QString firstInstalledFamily(std::initializer_list<QString> candidates) {
    // The installed families as they are: hasFamily() would first resolve aliases, which is that same search.
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            return candidate;
        }
    }
    return *candidates.begin();
}

QFont defaultControlFont() {
    return sansSerif(controlFamily(), 8.0);
}

QFont arialFont(double points, bool bold) {
    QFont font = sansSerif(arialFamily(), points);
    font.setBold(bold);
    return font;
}

void setScriptFamily(const QString& family) {
    scriptFamily() = family;
    // Menus and message boxes take the application's font, whose family may be an alias such as "Sans Serif": the
    // family it stands for is named, as an alias would not be found before the CJK family.
    QFont font = QApplication::font();
    font.setFamilies({QFontInfo(font).family(), family});
    QApplication::setFont(font);
}

}  // namespace tavrin::ui
