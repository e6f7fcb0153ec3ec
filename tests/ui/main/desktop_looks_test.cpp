// The windows look as designed whatever style, palette and font the desktop hands the program: every text whole,
// every list as many rows, the option buttons and the text boxes readable, and every window drawn pixel for pixel
// as under the toolkit's default look.
//
// Each look is tried in a process of its own, started the way users start the program (-style, QT_STYLE_OVERRIDE,
// a qt6ct configuration, GNOME's own theme), that goes through the program's own start-up before it looks at the
// windows.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "text_room.h"
#include "ui/help/help_windows.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/look.h"
#include "ui/shared/message_box.h"
#include "ui/shared/program_application.h"

using namespace tavrin::ui;

namespace {

// ---- What the child process checks ------------------------------------------------------------------------------

// WCAG relative luminance and contrast ratio.
double luminance(QColor colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Checker {
  public:
    void fail(const QString& what) { m_failures << what; }
    const QStringList& failures() const { return m_failures; }

    /** Every visible text of `root`'s controls fits the room the style gives it, and reads against its ground. */
    void checkTextsFit(const QWidget* root) {
        text_room::Measure measure;
        measure.controlsOf(root);
        for (const text_room::Misfit& misfit : measure.misfits()) {
            fail(misfit.describe());
        }
        for (const QLineEdit* box : root->findChildren<QLineEdit*>()) {
            if (text_room::isShownControl(box)) {
                checkTextContrast(box, box->palette().color(QPalette::Text), box->palette().color(QPalette::Base));
            }
        }
        for (const QListWidget* list : root->findChildren<QListWidget*>()) {
            if (text_room::isShownControl(list)) {
                const QPalette& palette = list->palette();
                checkTextContrast(list, palette.color(QPalette::Text), palette.color(QPalette::Base));
                checkTextContrast(list, palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight));
            }
        }
    }

    /** The circles of `root`'s visible option buttons, and the mark of the checked one, stand out. */
    void checkOptionContrast(const QWidget* root) {
        QHash<const QWidget*, QColor> uncheckedFill;  // by frame: what surrounds a checked button's mark
        std::vector<std::pair<const QRadioButton*, QColor>> marks;
        for (QRadioButton* option : root->findChildren<QRadioButton*>()) {
            if (!option->isVisible()) {
                continue;
            }
            QStyleOptionButton opt;
            opt.initFrom(option);
            opt.text = option->text();
            const QImage image = option->grab().toImage();
            const QRect indicator =
                option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option) & image.rect();
            const QColor window = option->palette().color(option->backgroundRole());
            double circle = 1.0;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
                for (int x = indicator.left(); x <= indicator.right(); ++x) {
                    circle = std::max(circle, contrast(image.pixelColor(x, y), window));
                }
            }
            if (circle < 3.0) {
                fail(QStringLiteral("%1: circle contrast %2:1 with the window colour").arg(name(option)).arg(circle));
            }
            const QColor centre = image.pixelColor(indicator.center());
            if (option->isChecked()) {
                marks.emplace_back(option, centre);
            } else {
                uncheckedFill.insert(option->parentWidget(), centre);
            }
        }
        for (const auto& [option, mark] : marks) {
            const QColor fill = uncheckedFill.value(option->parentWidget(), mark);
            if (contrast(mark, fill) < 3.0) {
                fail(QStringLiteral("%1: checked mark contrast %2:1 with its circle")
                         .arg(name(option))
                         .arg(contrast(mark, fill)));
            }
        }
    }

    /** A list shows `rows` whole rows. */
    void checkRowsShown(const QListWidget* list, int rows) {
        int whole = 0;
        for (int row = 0; row < list->count(); ++row) {
            if (list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) {
                ++whole;
            }
        }
        if (whole != rows) {
            fail(QStringLiteral("%1 shows %2 whole rows, not %3").arg(name(list)).arg(whole).arg(rows));
        }
    }

  private:
    static QString name(const QWidget* widget) { return text_room::nameOf(widget); }

    void checkTextContrast(const QWidget* widget, QColor text, QColor background) {
        if (contrast(text, background) < 4.5) {
            fail(QStringLiteral("%1: text contrast %2:1").arg(name(widget)).arg(contrast(text, background)));
        }
    }

    QStringList m_failures;
};

QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// What a platform theme does: its palette and font at start, and again once the event loop runs.
void applyDesktopTheme(const QString& theme) {
    if (theme.contains(QLatin1String("dark"))) {
        QApplication::setPalette(darkPalette());
    }
    if (theme.contains(QLatin1String("large"))) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    }
}

void showPanel(MainWindow& window, const char* option) {
    QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(option)), Qt::LeftButton);
    QApplication::processEvents();
}

void save(QWidget* widget, const QDir& folder, const QString& file, Checker& checker) {
    if (!widget->grab().save(folder.filePath(file))) {
        checker.fail(QStringLiteral("cannot write ") + file);
    }
}

// Drawn closed: an open menu grabs the pointer, which the other looks' menus on the same display would take from it.
void saveFileMenu(const MainWindow& window, const QFont& font, const QDir& folder, Checker& checker) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    menu->setFont(font);  // a closed menu keeps the font it had, not the application's
    menu->adjustSize();
    save(menu, folder, QStringLiteral("menuFile.png"), checker);
}

// The real, modal box, photographed and closed from inside its own event loop.
void saveMessageBox(MainWindow& window, const QDir& folder, Checker& checker) {
    QTimer::singleShot(0, &window, [&folder, &checker] {
        QWidget* box = QApplication::activeModalWidget();
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            if (!button->icon().isNull()) {
                checker.fail(QStringLiteral("the message box's %1 button shows an icon").arg(button->text()));
            }
        }
        save(box, folder, QStringLiteral("message-box.png"), checker);
        box->close();
    });
    showMessage(&window, QStringLiteral("You have inputted too many hours."));
}

int runChild(int argc, char* argv[]) {
    tavrin::ui::ProgramApplication app(argc, argv);
    const QDir folder(qEnvironmentVariable("TAVRIN_LOOK_CHILD"));
    const QString theme = qEnvironmentVariable("TAVRIN_LOOK_THEME");
    if (!theme.contains(QLatin1String("late"))) {
        applyDesktopTheme(theme);
    }
    setUpApplication();
    Checker checker;
    {
        MainWindow window{tavrin::NumberFormat{}};
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            checker.fail(QStringLiteral("the main window did not show"));
        }
        applyDesktopTheme(theme);
        QApplication::processEvents();

        QWidget* client = window.centralWidget();
        const std::pair<const char*, const char*> panels[] = {
            {"Option1", "by-hours.png"}, {"Option2", "by-level.png"}, {"Option9", "hatching.png"}};
        for (const auto& [option, file] : panels) {
            showPanel(window, option);
            if (QLatin1String(option) == QLatin1String("Option2")) {
                checker.checkOptionContrast(client);  // none checked
                showPanel(window, "Option5");
            }
            checker.checkTextsFit(client);
            checker.checkOptionContrast(client);
            save(client, folder, QString::fromLatin1(file), checker);
            for (QListWidget* list : client->findChildren<QListWidget*>()) {
                if (list->isVisible()) {
                    checker.checkRowsShown(list, list->objectName() == QLatin1String("List13") ? 14 : 3);
                }
            }
        }

        window.findChild<QAction*>(QStringLiteral("menuInstructions"))->trigger();
        window.findChild<QAction*>(QStringLiteral("menuAbout"))->trigger();
        for (QWidget* help : {instructionsWindow(), aboutWindow()}) {
            QApplication::processEvents();
            checker.checkTextsFit(help);
            save(help, folder, help->objectName() + QLatin1String(".png"), checker);
            help->close();
        }

        // Menus and message boxes may follow the desktop's font, as the menu bar does; one font for every look
        // lets their colours be compared pixel for pixel.
        const QFont comparedFont(QStringLiteral("DejaVu Sans"), 9);
        QApplication::setFont(comparedFont);
        saveFileMenu(window, comparedFont, folder, checker);
        saveMessageBox(window, folder, checker);
    }
    QTextStream out(stdout);
    for (const QString& failure : checker.failures()) {
        out << failure << '\n';
    }
    return checker.failures().isEmpty() ? 0 : 1;
}

// ---- How the test starts each look ------------------------------------------------------------------------------

struct Look {
    QString name;
    QStringList arguments;
    std::map<QString, QString> environment;
    QString unavailable = {};  // why the look cannot be tried here, if it cannot
};

const QString kShots[] = {QStringLiteral("by-hours.png"),   QStringLiteral("by-level.png"),
                          QStringLiteral("hatching.png"),   QStringLiteral("instructions2.png"),
                          QStringLiteral("errorfix.png"),   QStringLiteral("menuFile.png"),
                          QStringLiteral("message-box.png")};

// GNOME's own platform theme starts GTK, which ends the process where it finds no X display, offscreen too.
QString whyGnomeThemeIsUnavailable() {
    if (!QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).exists(QStringLiteral("platformthemes/libqgtk3.so"))) {
        return QStringLiteral("GNOME's gtk3 platform theme is not installed (qt6-gtk-platformtheme)");
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return QStringLiteral("GNOME's gtk3 platform theme needs an X display, and DISPLAY is not set");
    }
    return {};
}

// A qt6ct configuration as its settings tool writes it: a style, a dark colour scheme and a 14-point font.
void writeQt6ctConfiguration(const QString& configHome, const QString& style) {
    QDir(configHome).mkpath(QStringLiteral("qt6ct"));
    QFile file(configHome + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qFatal("cannot write the qt6ct configuration");
    }
    QTextStream(&file) << "[Appearance]\n"
                       << "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                       << "custom_palette=true\n"
                       << "style=" << style << "\n"
                       << "[Fonts]\n"
                       << "fixed=\"DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                       << "general=\"DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";
}

class DesktopLooksTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void looksAsDesigned_data();
    void looksAsDesigned();

  private:
    struct Run {
        std::unique_ptr<QProcess> process;
        QString folder;
        std::optional<QString> complaints;  // once finished
    };

    void start(const Look& look);
    QString finish(const QString& name);

    QTemporaryDir m_work;
    std::vector<Look> m_looks;
    std::map<QString, Run> m_runs;
};

// All looks start at once; each row then waits for its own.
void DesktopLooksTest::initTestCase() {
    QVERIFY(m_work.isValid());
    m_looks.push_back({QStringLiteral("default look"), {}, {}});
    for (const QString& style : QStyleFactory::keys()) {
        m_looks.push_back({QStringLiteral("-style ") + style, {QStringLiteral("-style"), style}, {}});
        m_looks.push_back({QStringLiteral("-style ") + style + QStringLiteral(", dark palette, 14 pt"),
                           {QStringLiteral("-style"), style},
                           {{QStringLiteral("TAVRIN_LOOK_THEME"), QStringLiteral("dark large")}}});
    }
    m_looks.push_back({QStringLiteral("dark palette, 14 pt once the window shows"),
                       {},
                       {{QStringLiteral("TAVRIN_LOOK_THEME"), QStringLiteral("late dark large")}}});
    m_looks.push_back({QStringLiteral("QT_STYLE_OVERRIDE=Adwaita-Dark"),
                       {},
                       {{"QT_STYLE_OVERRIDE", QStringLiteral("Adwaita-Dark")}}});
    const QString configHome = m_work.filePath(QStringLiteral("config"));
    writeQt6ctConfiguration(configHome, QStringLiteral("Adwaita-Dark"));
    m_looks.push_back({QStringLiteral("qt6ct: Adwaita-Dark, darker colours, 14 pt"),
                       {},
                       {{QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct")},
                        {QStringLiteral("XDG_CONFIG_HOME"), configHome}}});
    const QString gnomeUnavailable = whyGnomeThemeIsUnavailable();
    for (const QString& gtkTheme : {QStringLiteral("Adwaita"), QStringLiteral("Adwaita:dark")}) {
        m_looks.push_back({QStringLiteral("GNOME's gtk3 theme, ") + gtkTheme,
                           {},
                           {{QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME")},
                            {QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3")},
                            {QStringLiteral("GTK_THEME"), gtkTheme},
                            {QStringLiteral("GDK_BACKEND"), QStringLiteral("x11")}},
                           gnomeUnavailable});
    }
    for (const Look& look : m_looks) {
        if (look.unavailable.isEmpty()) {
            start(look);
        }
    }
}

void DesktopLooksTest::start(const Look& look) {
    Run run;
    run.folder = m_work.filePath(QString::number(m_runs.size()));
    QDir().mkpath(run.folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIN_LOOK_CHILD"), run.folder);
    for (const auto& [key, value] : look.environment) {
        environment.insert(key, value);
    }
    run.process = std::make_unique<QProcess>();
    run.process->setProcessEnvironment(environment);
    run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.process->start(QCoreApplication::applicationFilePath(), look.arguments);
    m_runs.emplace(look.name, std::move(run));
}

// The child's complaints, or an empty text.
QString DesktopLooksTest::finish(const QString& name) {
    Run& run = m_runs.at(name);
    if (!run.complaints) {
        QProcess& process = *run.process;
        const bool finished = process.waitForFinished(120000);
        const QString output = QString::fromLocal8Bit(process.readAll());
        const bool passed = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        run.complaints = passed ? QString() : output.isEmpty() ? QStringLiteral("failed without a word") : output;
    }
    return *run.complaints;
}

void DesktopLooksTest::looksAsDesigned_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("unavailable");
    for (const Look& look : m_looks) {
        QTest::newRow(qPrintable(look.name)) << look.name << look.unavailable;
    }
}

void DesktopLooksTest::looksAsDesigned() {
    QFETCH(QString, look);
    QFETCH(QString, unavailable);
    if (!unavailable.isEmpty()) {
        QSKIP(qPrintable(unavailable));
    }
    const QString complaints = finish(look);
    for (const QString& line : complaints.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        qInfo("%s", qPrintable(line));
    }
    QVERIFY2(complaints.isEmpty(), "the look breaks the layout");
    QVERIFY2(finish(m_looks.front().name).isEmpty(), "the default look itself fails");
    for (const QString& file : kShots) {
        const QImage drawn(QDir(m_runs.at(look).folder).filePath(file));
        const QImage designed(QDir(m_runs.at(m_looks.front().name).folder).filePath(file));
        QVERIFY2(!drawn.isNull() && !designed.isNull(), qPrintable(file));
        QVERIFY2(drawn == designed, qPrintable(file + QStringLiteral(" differs from the default look")));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet("TAVRIN_LOOK_CHILD")) {
        return runChild(argc, argv);
    }
    QApplication app(argc, argv);
    DesktopLooksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_looks_test.moc"
