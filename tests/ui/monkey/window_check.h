#pragma once

#include <QStringList>

#include "session_model.h"

class MainWindowDriver;

/** The windows, and what the last action showed or opened besides them. */
struct Observed {
    const MainWindowDriver& driver;
    QStringList messages;     // shown by the last action
    QStringList openedPages;  // handed to the browser by the last action
};

/**
 * Every difference between what the windows show and what the model says they should: the panel's controls,
 * the version's check mark and mode label, each shown label and text box, the highlighted species, the messages
 * and pages of the last action, no dialog left open, and the help windows, each open at most once.
 */
QStringList differences(const Observed& observed, SessionModel& model);
