/*
 * Holds the table of random user actions, each with a weight, a test of whether it is available
 * and a function that runs it. A run function draws its choices from the session's `Random`,
 * records a description, works the real window through simulated input and makes the matching
 * change in the model. Recording before acting means that the log already names an action that
 * fails midway. The availability tests are the preconditions of the run functions, which do not
 * check them again. Whatever is done to the window must also be told to the model, or the two
 * drift apart.
 */
#include "user_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "hostile_texts.h"
#include "key_input.h"
#include "main_window_driver.h"
#include "session.h"
#include "tavrin/species_names.h"
#include "tavrin/species_search.h"
#include "typed_texts.h"
#include "ui/shared/site_settings.h"

namespace {

using tavrin::GameVersion;

// Ties a box of the model to the object name of the real line edit and to the kind of number that
// suits it.
struct BoxControl {
    InputBox box;
    const char* name;
    Quantity quantity;
};
// The order matters: `pickShownBox` takes entry 0 for the hours panel and entries 1 and 2 for the
// level panel.
constexpr std::array<BoxControl, 3> kBoxes = {{
    {InputBox::Text1, "Text1", Quantity::Hours},
    {InputBox::Text3, "Text3", Quantity::ExpPoints},
    {InputBox::Text4, "Text4", Quantity::Level},
}};

// `topic` is the label that gets clicked; `text` is the label it brings up, which is also what the
// model stores.
struct TopicControl {
    const char* topic;
    const char* text;
};
constexpr std::array<TopicControl, 6> kTopics = {{
    {"Label1", "general"},
    {"Label3", "versions"},
    {"Label4", "hours"},
    {"Label5", "level"},
    {"Label6", "hatch"},
    {"Label7", "bugreport"},
}};

const char* helpWindowName(HelpWindow window) {
    return window == HelpWindow::Instructions ? "instructions2" : "errorfix";
}

// Availability.

bool mainWindowOpen(const Session& session) {
    return session.model().mainWindowOpen();
}

// The model keeps its panel after the program has exited, so the panel alone does not show that
// its controls are there. That is why the test of the main window comes first here and in the
// tests below.
bool byLevel(const Session& session) {
    return mainWindowOpen(session) && session.model().panel() == Panel::ByLevel;
}

bool hatching(const Session& session) {
    return mainWindowOpen(session) && session.model().panel() == Panel::Hatching;
}

bool aBoxShown(const Session& session) {
    return mainWindowOpen(session) && session.model().panel() != Panel::Hatching;
}

// On the by-level panel the spot can hold the prompt Label13, which is no button, and on the
// hatching panel it is empty. `clickCalculate` dereferences the spot and the model asserts a
// category, so both rely on this test.
bool aCalculateButtonShown(const Session& session) {
    const std::optional<QString> spot = session.model().calculateSpot();
    return mainWindowOpen(session) && spot && *spot != "Label13";
}

bool instructionsOpen(const Session& session) {
    return session.model().helpOpen(HelpWindow::Instructions);
}

bool aHelpWindowOpen(const Session& session) {
    return instructionsOpen(session) || session.model().helpOpen(HelpWindow::About);
}

// The count is of recorded actions: at 9,999 the program may still exit, at 10,000 no longer.
bool mayExit(const Session& session) {
    return mainWindowOpen(session) && session.log().count() < kLastRunStartsBefore;
}

// The other actions need the main window or a help window, so when this holds, starting the
// program is the one action left.
bool everyWindowClosed(const Session& session) {
    return !mainWindowOpen(session) && !aHelpWindowOpen(session);
}

// The main window's controls, used as a user would.

void click(Session& session, const QString& name) {
    // An earlier action may have left a help window active, so the main window is activated
    // explicitly before the simulated click.
    session.activateMainWindow();
    session.driver().click(name);
}

void chooseMenuEntry(Session& session, const QString& name) {
    session.activateMainWindow();
    session.driver().chooseMenuEntry(name);
}

// Needs a panel with boxes, as `aBoxShown` ensures; on the hatching panel it would pick a hidden
// box. The reference points into a constant table, so callers may keep it.
const BoxControl& pickShownBox(Session& session) {
    if (session.model().panel() == Panel::ByHours) {
        return kBoxes[0];
    }
    return kBoxes[static_cast<std::size_t>(session.random().between(1, 2))];
}

// Into the box with the mouse, then the key that puts the cursor where the action wants it.
enum class Where { Over, AtTheEnd, AtTheStart };

// Does each step on the line edit and on the model's box alike, so that both have the same cursor
// and selection before the action goes on. The mouse click gives the focus but leaves the cursor
// at a place the model does not know; the key after it settles that. With `Over` the whole text is
// selected, so the next input replaces it.
QLineEdit* placeCursor(Session& session, const BoxControl& box, Where where) {
    session.activateMainWindow();
    auto* edit = session.driver().find<QLineEdit>(box.name);
    QTest::mouseClick(edit, Qt::LeftButton);
    BoxText& text = session.model().box(box.box);
    switch (where) {
        case Where::Over:
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            text.selectAll();
            break;
        case Where::AtTheEnd:
            QTest::keyClick(edit, Qt::Key_End);
            text.end();
            break;
        case Where::AtTheStart:
            QTest::keyClick(edit, Qt::Key_Home);
            text.home();
            break;
    }
    return edit;
}

// The phrases complete the log's sentences, as in: type "12" at the end of Text1.
const char* whereText(Where where) {
    switch (where) {
        case Where::Over:
            return "over";
        case Where::AtTheEnd:
            return "at the end of";
        case Where::AtTheStart:
            break;
    }
    return "at the start of";
}

// `changed` is what the model's own box reported, not the line edit. An edit without effect must
// not update the values derived from Text4.
void edited(Session& session, const BoxControl& box, bool changed) {
    if (changed) {
        session.model().edited(box.box);
    }
}

// One key per character, a character outside the Basic Multilingual Plane included, as keyboards and input
// methods deliver them.
void typeCharacters(Session& session, const BoxControl& box, QLineEdit* edit, const QString& text) {
    // A pair takes two units, and `i` skips its second half. For a letter, a pair and a letter,
    // four units in all, the loop stops at 0, 1 and 3. A high half without its partner would
    // swallow the next character, which is why hostile texts go through `typableText` first.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        typeCharacter(edit, character);
        // The model follows after each character, so the values derived from Text4 pass through
        // the same intermediate texts as in the window.
        edited(session, box, session.model().box(box.box).insert(character));
    }
}

// Out of a hundred texts, about 50 are numbers, 15 loose pieces of numbers, 20 printable runs and
// 15 hostile texts cut down to what keys can type.
QString textToType(Session& session, Quantity quantity) {
    Random& random = session.random();
    const int kind = random.below(100);
    if (kind < 50) {
        return regionalNumber(random, session.model().format(), quantity);
    }
    if (kind < 65) {
        return numberPieces(random, session.model().format());
    }
    if (kind < 85) {
        return printableRun(random);
    }
    return typableText(random.pick(hostileTexts()).text);
}

void typeText(Session& session) {
    const BoxControl& box = pickShownBox(session);
    const int place = session.random().below(100);
    // Half of the texts replace the old one, 35 in a hundred go to its end and 15 to its start.
    const Where where = place < 50 ? Where::Over : place < 85 ? Where::AtTheEnd : Where::AtTheStart;
    const QString text = textToType(session, box.quantity);
    session.describe(QString("type %1 %2 %3").arg(quoted(text), whereText(where), box.name));
    // `placeCursor` runs as an argument, so the cursor is in place before the first character is
    // typed, and the action is already in the log.
    typeCharacters(session, box, placeCursor(session, box, where), text);
}

void deleteText(Session& session) {
    const BoxControl& box = pickShownBox(session);
    // Refers to the box whose selection and cursor `placeCursor` sets below, so the deletions act
    // on that state.
    BoxText& text = session.model().box(box.box);
    if (session.random().chance(0.3)) {
        session.describe(QString("select all of %1 and press Delete").arg(box.name));
        QLineEdit* edit = placeCursor(session, box, Where::Over);
        QTest::keyClick(edit, Qt::Key_Delete);
        edited(session, box, text.deleteForward());
        return;
    }
    const int count = session.random().between(1, 3);
    session.describe(QString("press Backspace %1 times at the end of %2").arg(count).arg(box.name));
    QLineEdit* edit = placeCursor(session, box, Where::AtTheEnd);
    // The model is told of each press separately, since Text4 is evaluated again after each one
    // that changes it.
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        edited(session, box, text.backspace());
    }
}

// Hostile texts make up 45 in a hundred here, against 15 for typing. They do not pass through
// `typableText`, because a clipboard can hold characters that no key produces.
QString textToPaste(Session& session, Quantity quantity, int limit) {
    Random& random = session.random();
    const int kind = random.below(100);
    if (kind < 40) {
        return regionalNumber(random, session.model().format(), quantity);
    }
    if (kind < 55) {
        return printableRun(random);
    }
    return hostileTextToPaste(random.pick(hostileTexts()), limit);
}

void pasteText(Session& session) {
    const BoxControl& box = pickShownBox(session);
    const Where where = session.random().chance(0.7) ? Where::Over : Where::AtTheEnd;
    // The limit is read from the real line edit, so that hostile texts can be made to suit the
    // length it accepts.
    const int limit = session.driver().find<QLineEdit>(box.name)->maxLength();
    const QString text = textToPaste(session, box.quantity, limit);
    session.describe(QString("paste %1 %2 %3").arg(quoted(text), whereText(where), box.name));
    QGuiApplication::clipboard()->setText(text);
    QLineEdit* edit = placeCursor(session, box, where);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A paste is one edit: the model inserts the whole text at once and Text4 is evaluated at most
    // once, unlike typing, where that happens per character. The model's box has to apply its
    // length limit by itself.
    edited(session, box, session.model().box(box.box).insert(text));
}

// Enter and Esc press no button.
void pressEnterOrEscape(Session& session) {
    const BoxControl& box = pickShownBox(session);
    static constexpr std::array<std::pair<Qt::Key, const char*>, 3> kKeys = {
        {{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Escape, "Esc"}}};
    const auto& [key, name] = session.random().pick(kKeys);
    session.describe(QString("press %1 in %2").arg(name, box.name));
    session.activateMainWindow();
    // The key goes straight to the box without a click into it. The model is not touched, so a
    // calculation set off by the key would show up as a difference.
    QTest::keyClick(session.driver().find(box.name), key);
}

void chooseProgramOption(Session& session) {
    static constexpr std::array<std::pair<const char*, Panel>, 3> kOptions = {
        {{"Option1", Panel::ByHours}, {"Option2", Panel::ByLevel}, {"Option9", Panel::Hatching}}};
    // The option already checked can be picked too; the model then returns early and keeps the
    // category. Option3 onwards are the categories, hence the jump to Option9.
    const auto& [option, panel] = session.random().pick(kOptions);
    session.describe(QString("click %1").arg(option));
    click(session, option);
    session.model().selectProgramOption(panel);
}

void chooseCategoryOption(Session& session) {
    const int category = session.random().between(1, tavrin::kCategoryCount);
    // Category 1 is Option3, because Option1 and Option2 choose the panel.
    const QString option = QString("Option%1").arg(category + 2);
    session.describe("click " + option);
    click(session, option);
    session.model().selectCategory(category);
}

void chooseSpecies(Session& session) {
    // The list is drawn without regard to the category now checked, so a choice often has to
    // switch the category as well.
    const int category = session.random().between(1, tavrin::kCategoryCount);
    const QString name = QString::fromUtf8(session.random().pick(tavrin::categorySpecies(category)));
    const QString list = QString("List%1").arg(category + 6);
    session.describe(QString("choose %1 in %2").arg(quoted(name), list));
    session.activateMainWindow();
    session.driver().chooseEntry(list, name);
    session.model().chooseSpecies(category, name);
}

void chooseHatchSpecies(Session& session) {
    const QString name = QString::fromUtf8(session.random().pick(tavrin::hatchTable()).name);
    session.describe(QString("choose %1 in List13").arg(quoted(name)));
    session.activateMainWindow();
    session.driver().chooseEntry("List13", name);
    // This is where the model calculates: the hatching results change with the choice itself.
    session.model().chooseHatchSpecies(name);
}

void chooseGameVersion(Session& session) {
    // The version already checked may be chosen again on purpose, since that also puts the
    // hatching captions back.
    const bool ruby = session.random().chance(0.5);
    const QString entry = ruby ? "menuRuby" : "menuFireRed";
    session.describe("choose " + entry);
    chooseMenuEntry(session, entry);
    session.model().selectGameVersion(ruby ? GameVersion::RubySapphire : GameVersion::FireRedLeafGreen);
}

void clickCalculate(Session& session) {
    // The model says which button is in the spot, so a wrong button in the window shows up here or
    // in the comparison afterwards.
    const QString button = *session.model().calculateSpot();
    session.describe("click " + button);
    click(session, button);
    session.model().clickCalculate();
}

// ---- The species finder (Ctrl+F). What Enter chooses is the first entry that the core's search can pick.

const tavrin::SpeciesSearch& speciesSearch(Panel panel) {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid and the searches are not set up again for each action.
    static const tavrin::SpeciesSearch kByLevel(tavrin::SpeciesPanel::ByLevel);
    static const tavrin::SpeciesSearch kHatching(tavrin::SpeciesPanel::Hatching);
    return panel == Panel::ByLevel ? kByLevel : kHatching;
}

// A name of a species of the shown panel's lists as a player types it: in any of the languages, whole or its start,
// sometimes in capitals.
QString nameToFind(Session& session) {
    Random& random = session.random();
    const std::string_view listName =
        session.model().panel() == Panel::ByLevel
            ? random.pick(tavrin::categorySpecies(random.between(1, tavrin::kCategoryCount)))
            : random.pick(tavrin::hatchTable()).name;
    // Number 0 means that the entry has no row in the table of names, so the list's own name is
    // used. Other numbers count from 1, hence the subtraction for the index.
    const int dexNumber = tavrin::dexNumberOf(listName);
    const std::string_view name =
        dexNumber == 0 ? listName
                       : tavrin::speciesNames()[static_cast<std::size_t>(dexNumber - 1)].name(
                             static_cast<tavrin::NameLanguage>(random.below(tavrin::kNameLanguageCount)));
    QString typed = QString::fromUtf8(name);
    // Cuts to at least two units and at least one short of the whole: a name of five units keeps 2
    // to 4. One of two units is left whole, since the range would run from 2 to 1.
    if (random.chance(0.3) && typed.size() > 2) {
        typed.truncate(random.between(2, static_cast<int>(typed.size()) - 1));
    }
    return random.chance(0.1) ? typed.toUpper() : typed;
}

// With no focused widget this gives "nothing", which also avoids a call through a null pointer.
QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("nothing");
}

// Ctrl+F in the main window; gives the control that had the focus there.
QString pressFind(Session& session) {
    session.activateMainWindow();
    // Has to be read after the activation, which can move the focus into the main window, and
    // before Ctrl+F, which moves it to the finder.
    QString before = focusName();
    session.driver().pressFind();
    return before;
}

// Enter chooses the best match in its list as a click would; with none to choose, Esc closes the field.
void findSpecies(Session& session) {
    const QString typed = nameToFind(session);
    session.describe(QString("find %1 with Ctrl+F and Enter").arg(quoted(typed)));
    const QString before = pressFind(session);
    typeAsKeys(typed);
    // The target is looked up anew for each key, because a key can move the focus.
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    const Panel panel = session.model().panel();
    // Matches come in the core's order and the first one with a `pick` decides; those without are
    // passed over, as Enter does. On the by-level panel `list` counts from 0, so list 0 is
    // category 1 and the focus is expected on List7.
    for (const tavrin::SpeciesMatch& match : speciesSearch(panel).find(typed.toStdString())) {
        if (match.pick) {
            const auto row = static_cast<std::size_t>(match.pick->row);
            if (panel == Panel::ByLevel) {
                const int category = match.pick->list + 1;
                session.model().chooseSpecies(category, QString::fromUtf8(tavrin::categorySpecies(category)[row]));
                session.model().expectFocus(QString("List%1").arg(category + 6));
            } else {
                session.model().chooseHatchSpecies(QString::fromUtf8(tavrin::hatchTable()[row].name));
                session.model().expectFocus("List13");
            }
            return;
        }
    }
    // Enter had nothing to choose and the field is still open. It must be closed here, or the next
    // action would start with the finder in the way.
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
    session.model().expectFocus(before);
}

// Esc closes the field, whatever was typed, and gives the focus back.
void findAndLeave(Session& session) {
    // Half of the texts would find a species and half are arbitrary. Neither may change the model
    // beyond the expected focus, since Enter is not pressed.
    const QString typed = session.random().chance(0.5) ? nameToFind(session) : printableRun(session.random());
    session.describe(QString("type %1 in the finder and press Esc").arg(quoted(typed)));
    const QString before = pressFind(session);
    typeAsKeys(typed);
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
    session.model().expectFocus(before);
}

bool aSpeciesListShown(const Session& session) {
    return byLevel(session) || hatching(session);
}

// Labels and the logo run nothing when clicked.
void clickAControlThatRunsNothing(Session& session) {
    QStringList idle;
    for (const QString& name : session.model().visibleControls()) {
        // Label32 is left out because clicking it opens the home page. The names come from the
        // model, so hidden controls are not clicked; at least one must remain for the pick below.
        if ((name.startsWith("Label") && name != "Label32") || name == "themode" || name == "Image1") {
            idle << name;
        }
    }
    const QString name = idle.at(session.random().below(static_cast<int>(idle.size())));
    session.describe("click " + name);
    click(session, name);
}

void openPage(Session& session, const QString& how, bool menuEntry, const char* url) {
    const bool starts = session.random().chance(0.8);
    session.describe(QString("%1, the browser %2").arg(how, starts ? "starting" : "failing to start"));
    // Must be set before the click, because the page is opened while the click is handled and the
    // outcome is decided then.
    session.setBrowserStarts(starts);
    // `menuEntry` chooses between two fixed controls, while `how` goes just into the log and `url`
    // just into the model. Callers must pass three values that belong together.
    menuEntry ? chooseMenuEntry(session, "menuReport") : click(session, "Label32");
    session.model().openPage(QString::fromUtf8(url), starts);
}

void openHomePage(Session& session) {
    openPage(session, "click Label32", false, tavrin::ui::homePageUrl);
}

void openBugReportPage(Session& session) {
    openPage(session, "choose menuReport", true, tavrin::ui::bugReportUrl);
}

void openHelpWindow(Session& session, HelpWindow window, const char* entry) {
    session.describe(QString("choose ") + entry);
    chooseMenuEntry(session, entry);
    // The window may be open already. The model then keeps the topic and expects the window at the
    // front.
    session.model().openHelp(window);
}

void openInstructions(Session& session) {
    openHelpWindow(session, HelpWindow::Instructions, "menuInstructions");
}

void openAbout(Session& session) {
    openHelpWindow(session, HelpWindow::About, "menuAbout");
}

void chooseTopic(Session& session) {
    const TopicControl& topic = session.random().pick(kTopics);
    session.describe(QString("click %1 in instructions2").arg(topic.topic));
    QTest::mouseClick(session.helpWindow("instructions2")->findChild<QLabel*>(topic.topic), Qt::LeftButton);
    // The model keeps the name of the text label, which `clickHelpTextThatRunsNothing` later uses
    // to find the text on show.
    session.model().showTopic(topic.text);
}

// The title, the texts and the About window's labels run nothing when clicked.
void clickHelpTextThatRunsNothing(Session& session) {
    // Pairs of a window and a label in it, gathered from the windows now open; `aHelpWindowOpen`
    // guarantees at least one pair. For the Instructions just the current topic's text is listed,
    // as that is the one shown.
    std::vector<std::pair<const char*, QString>> idle;
    if (session.model().helpOpen(HelpWindow::Instructions)) {
        idle.emplace_back("instructions2", "Label2");
        idle.emplace_back("instructions2", session.model().topic());
    }
    if (session.model().helpOpen(HelpWindow::About)) {
        // The window and one of its labels share this name. `findChild` searches below the window,
        // so it finds the label and not the window itself.
        idle.emplace_back("errorfix", "errorfix");
        idle.emplace_back("errorfix", "Label1");
    }
    const auto& [window, label] =
        idle.at(static_cast<std::size_t>(session.random().below(static_cast<int>(idle.size()))));
    session.describe(QString("click %1 in %2").arg(label, window));
    QTest::mouseClick(session.helpWindow(window)->findChild<QLabel*>(label), Qt::LeftButton);
}

void closeHelpWindow(Session& session) {
    const bool both = instructionsOpen(session) && session.model().helpOpen(HelpWindow::About);
    // A random number is drawn only when both windows are open. The cast relies on `HelpWindow`
    // having exactly the values 0 and 1.
    const HelpWindow window = both                        ? static_cast<HelpWindow>(session.random().below(2))
                              : instructionsOpen(session) ? HelpWindow::Instructions
                                                          : HelpWindow::About;
    session.describe(QString("close %1 by its close box").arg(helpWindowName(window)));
    session.helpWindow(helpWindowName(window))->close();
    session.model().closeHelp(window);
}

// The program goes on while a help window is open, and is started again once every window is closed. Only the first
// runs of a session end: the last one lives on, as a program left open for days.
void exitProgram(Session& session) {
    session.describe("choose menuExit");
    chooseMenuEntry(session, "menuExit");
    // The model leaves the help windows open, so their actions stay available until they are
    // closed one by one. After that `everyWindowClosed` lets the program start again.
    session.model().exit();
}

void startProgram(Session& session) {
    // Unlike the other run functions, this one neither records a description nor changes the model
    // itself; it leaves the new run to the session.
    session.startProgram();
}

// Weights per ten thousand among the actions available.
constexpr std::array kActions = {
    UserAction{"type", 2000, aBoxShown, typeText},
    UserAction{"delete", 600, aBoxShown, deleteText},
    UserAction{"paste", 400, aBoxShown, pasteText},
    UserAction{"press Enter or Esc", 100, aBoxShown, pressEnterOrEscape},
    UserAction{"choose a program option", 800, mainWindowOpen, chooseProgramOption},
    UserAction{"choose a category", 500, byLevel, chooseCategoryOption},
    UserAction{"choose a species", 500, byLevel, chooseSpecies},
    UserAction{"choose an egg", 800, hatching, chooseHatchSpecies},
    UserAction{"choose a version", 500, mainWindowOpen, chooseGameVersion},
    UserAction{"find a species", 300, aSpeciesListShown, findSpecies},
    UserAction{"leave the finder", 100, aSpeciesListShown, findAndLeave},
    UserAction{"calculate", 1500, aCalculateButtonShown, clickCalculate},
    UserAction{"click a label", 200, mainWindowOpen, clickAControlThatRunsNothing},
    UserAction{"open the home page", 80, mainWindowOpen, openHomePage},
    UserAction{"open the bug-report page", 80, mainWindowOpen, openBugReportPage},
    UserAction{"open the Instructions", 200, mainWindowOpen, openInstructions},
    UserAction{"open the About window", 200, mainWindowOpen, openAbout},
    UserAction{"choose a help topic", 400, instructionsOpen, chooseTopic},
    UserAction{"click a help text", 100, aHelpWindowOpen, clickHelpTextThatRunsNothing},
    UserAction{"close a help window", 300, aHelpWindowOpen, closeHelpWindow},
    UserAction{"exit", 20, mayExit, exitProgram},
    UserAction{"start the program", 10000, everyWindowClosed, startProgram},
};

}  // namespace

// The span refers to a constant table that lives as long as the process. Weights count relative to
// the actions available at the time: with just the Instructions open these are 400 for a topic,
// 100 for a text and 300 for closing, 800 in all. A new action needs an availability test that
// covers whatever its run function takes for granted.
std::span<const UserAction> userActions() {
    return kActions;
}
