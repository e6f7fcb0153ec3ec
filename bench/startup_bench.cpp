// Start-up harness: builds the main window in the desktop's language, or with --language CODE in that one (or, with
// --empty, a bare QMainWindow of the same size with two menus), shows it and quits at its first paint, then prints
// its peak resident memory. scripts/bench.sh times whole runs.
#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/program_application.h"
#include "ui/shared/translations.h"

namespace {

// The main window's client area in logical pixels, below its menu bar.
constexpr int kClientWidth = 578;
constexpr int kClientHeight = 282;

class QuitAtFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued, so the paint that has begun finishes first.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_painted = false;
};

// As the program starts.
std::unique_ptr<QMainWindow> mainWindow(const QString& language) {
    tavrin::ui::setUpApplication();
    tavrin::ui::installTranslations(language.isEmpty() ? tavrin::ui::desktopInterfaceLanguage() : language);
    return std::make_unique<tavrin::ui::MainWindow>();
}

// The code after --language, or an empty text.
QString languageAsked(const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--language"));
    return option >= 0 && option + 1 < arguments.size() ? arguments.at(option + 1) : QString();
}

std::unique_ptr<QMainWindow> emptyWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu("&File");
    window->menuBar()->addMenu("&Help");
    window->setCentralWidget(new QWidget);
    window->centralWidget()->setFixedSize(kClientWidth, kClientHeight);
    return window;
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
    tavrin::ui::ProgramApplication app(argc, argv);
    const bool empty = app.arguments().contains("--empty");
    std::unique_ptr<QMainWindow> window = empty ? emptyWindow() : mainWindow(languageAsked(app.arguments()));
    QuitAtFirstPaint quitAtFirstPaint;
    window->installEventFilter(&quitAtFirstPaint);
    window->show();
    const int status = QApplication::exec();
    std::printf("peak_rss_kb %ld\n", peakResidentKilobytes());
    std::fflush(stdout);
    std::_Exit(status);  // what follows the first paint, the teardown, is no part of the start-up
}
