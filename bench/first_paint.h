#pragma once

// What the start-up harnesses share: they show a window, quit at its first paint, then print their peak memory.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>

/** Quits the application at the first paint of the object it filters. */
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

/** Prints the process's peak resident memory as scripts/bench.sh reads it: "peak_rss_kb 29144". */
inline void printPeakResidentMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
}
