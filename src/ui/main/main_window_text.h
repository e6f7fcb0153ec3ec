#pragma once

#include <QCoreApplication>

namespace tavrin::ui {

/**
 * The translation context of the main window's texts, named here once: tr() translates in it, and trNoop() marks a
 * text of the control table for it as the table compiles. scripts/update-translations.sh has lupdate read trNoop()
 * as tr(), so that each text written `MainWindowText::trNoop("Calculate")` is found in this context.
 */
class MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    static constexpr const char* trNoop(const char* source) { return source; }
};

}  // namespace tavrin::ui
