#pragma once

#include <QString>
#include <QStringList>

/** Whether `context` holds texts of the program's own, which its translations word, rather than the toolkit's. */
inline bool isProgramContext(const char* context) {
    static const QStringList kProgramContexts{"About",          "ByHoursResult", "ByLevelResult",
                                              "HatchingResult", "Instructions",  "MainWindow",
                                              "Messages",       "SpeciesFinder", "WebLinks"};
    return kProgramContexts.contains(QString::fromLatin1(context));
}
