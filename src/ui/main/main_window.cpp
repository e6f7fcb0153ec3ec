#include "ui/main/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>
#include <string>
#include <utility>

#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/main/accessibility.h"
#include "ui/main/choice_list.h"
#include "ui/main/client_area.h"
#include "ui/main/control_builder.h"
#include "ui/main/logo_view.h"
#include "ui/main/main_controls.h"
#include "ui/main/main_window_text.h"
#include "ui/main/phrase_text.h"
#include "ui/main/species_finder.h"
#include "ui/shared/artwork.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"
#include "ui/shared/message_box.h"
#include "ui/shared/screen_place.h"
#include "ui/shared/site_settings.h"
#include "ui/shared/translations.h"
#include "ui/shared/whole_text_tip.h"

namespace tavrin::ui {
namespace {

// Tab enters an option group at its checked button (at any button while none is checked); Qt itself keeps the
// Tab stop on the button that last had the focus, which at start is not the checked one.
void tabIntoCheckedOption(const QButtonGroup* group) {
    const QAbstractButton* checked = group->checkedButton();
    for (QAbstractButton* button : group->buttons()) {
        button->setFocusPolicy(!checked || button == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace

MainWindow::MainWindow(NumberFormat format, QWidget* parent)
    : QMainWindow(parent),
      m_format(std::move(format)),
      m_naming(interfaceLanguage()),
      m_client(new QWidget),
      m_programOptions(new QButtonGroup(this)),
      m_categories(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Tavrin"));
    setWindowTitle(QStringLiteral("Tavrin"));
    setWindowIcon(appIcon());
    applyDesignedPalette(this);
    applyWindowLook(m_client);
    m_client->installEventFilter(this);
    showWholeTextsWhenClipped(m_client);
    buildMenus();
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &MainWindow::findSpecies);
    // The window's last child, so that each repaint of a control finds no sibling above the client area to clip.
    setCentralWidget(m_client);
    connect(m_programOptions, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            tabIntoCheckedOption(m_programOptions);
            selectProgramOption(static_cast<ProgramOption>(id));
        }
    });
    connect(m_categories, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        if (checked) {
            tabIntoCheckedOption(m_categories);
            selectCategory(k);
        }
    });
    buildPanel(std::nullopt);
    // Builds and shows the by-hours panel, as the option does.
    m_programOptions->button(static_cast<int>(ProgramOption::ByHours))->setChecked(true);
    m_hours->setFocus();
    placeClientArea();
    menuBar()->installEventFilter(this);
}

// An open help window outlives the main window and keeps the program running.
void MainWindow::closeEvent(QCloseEvent* event) {
    releaseHelpWindows();
    QMainWindow::closeEvent(event);
}

// The client area and the logo are plain widgets painted here. The menu bar keeps the desktop's font, which a theme
// may change once the window shows: the window then grows or shrinks with the menu bar, so that the client area
// keeps its size.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (watched == m_client) {
            paintDividingLines(m_client);
        } else if (watched == m_logoView) {
            paintLogo(m_logoView, m_logo);
        }
    }
    if (watched == menuBar() && event->type() == QEvent::Resize && isVisible()) {
        const auto* resized = static_cast<const QResizeEvent*>(event);
        const int grown = resized->size().height() - resized->oldSize().height();
        if (resized->oldSize().isValid() && grown != 0) {
            resize(width(), height() + grown);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Each calculator's panel is built when it is first shown: start-up builds what the first screen shows (the
// controls of every panel, then the by-hours panel), and the by-level and hatching panels, most of it their 571
// list entries, wait until they are asked for.
void MainWindow::buildPanel(std::optional<ProgramOption> panel) {
    QWidget* frame = nullptr;  // the frame that the framed rows below it go into
    QLabel* pendingLabel = nullptr;
    for (const ControlRow& row : mainControls()) {
        if (row.panel != panel) {
            continue;
        }
        QWidget* control = buildControl(row, row.inFrame ? frame : m_client);
        if (row.kind == ControlKind::Frame) {
            frame = control;
        }
        if (pendingLabel != nullptr) {
            pairWithLabel(control, pendingLabel);
        }
        pendingLabel = row.labelsNext ? static_cast<QLabel*>(control) : nullptr;
        describeControl(row, control);
        attach(row, control);
        m_panels.add(row, control);
        if (const auto place = tabPlace(row)) {
            m_tabStops.emplace_back(*place, control);
        }
    }
    setTabOrderOfControls();
    if (panel) {
        m_built[static_cast<std::size_t>(*panel)] = true;
    }
}

bool MainWindow::isBuilt(ProgramOption panel) const {
    return m_built[static_cast<std::size_t>(panel)];
}

// What the code does with the control of `row`: the typed pointer it keeps, the handler it connects.
void MainWindow::attach(const ControlRow& row, QWidget* control) {
    if (row.kind == ControlKind::Logo) {
        m_logoView = control;
        control->installEventFilter(this);
    }
    switch (row.role) {
        case Role::ProgramOption:
            m_programOptions->addButton(static_cast<QRadioButton*>(control), static_cast<int>(row.selects));
            break;
        case Role::HoursInput:
            m_hours = static_cast<QLineEdit*>(control);
            break;
        case Role::CurrentExpInput:
            m_currentExp = static_cast<QLineEdit*>(control);
            break;
        case Role::DesiredLevelInput:
            m_desiredLevel = static_cast<QLineEdit*>(control);
            connect(m_desiredLevel, &QLineEdit::textEdited, this, &MainWindow::updateRequiredExp);
            break;
        case Role::CalculateByHours:
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &MainWindow::calculateByHours);
            break;
        case Role::CalculateByLevel:
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                    [this, k = row.category] { calculateByLevel(k); });
            break;
        case Role::CategoryOption:
            m_categories->addButton(static_cast<QRadioButton*>(control), row.category);
            break;
        case Role::SpeciesList: {
            auto* species = static_cast<ChoiceList*>(control);
            m_speciesLists[static_cast<std::size_t>(row.category - 1)] = species;
            fillSpeciesList(species, row.category);
            connect(species, &ChoiceList::chosen, this, [this, k = row.category] { chooseSpecies(k); });
            break;
        }
        case Role::HatchList:
            m_hatchList = static_cast<ChoiceList*>(control);
            fillHatchList(m_hatchList);
            connect(m_hatchList, &ChoiceList::chosen, this, &MainWindow::calculateHatching);
            break;
        case Role::Result:
            m_results[static_cast<std::size_t>(*row.result)] = static_cast<QLabel*>(control);
            if (row.panel == ProgramOption::Hatching) {
                m_hatchResults.emplace_back(static_cast<QLabel*>(control), static_cast<QLabel*>(control)->text());
            }
            break;
        case Role::GameVersionLabel:
            m_gameVersionLabel = static_cast<QLabel*>(control);
            break;
        case Role::VersionCaption:
            //: The footer, 137 px wide; %1 is the version, as "1.0". Two blanks follow the program's name.
            static_cast<QLabel*>(control)->setText(
                MainWindowText::tr("Tavrin  Version %1").arg(QLatin1String(kShortVersion)));
            break;
        case Role::SiteLink:
            connect(static_cast<ClickableLabel*>(control), &ClickableLabel::clicked, this,
                    [this] { openInNewBrowserWindow(this, QString::fromLatin1(homePageUrl)); });
            break;
        case Role::Prompt:
        case Role::None:
            break;
    }
}

void MainWindow::buildMenus() {
    //: A menu; the letter after & is its access key, Alt+F, unique in the menu bar.
    QMenu* file = menuBar()->addMenu(MainWindowText::tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    //: The FireRed/LeafGreen games, as the game version. The letter after & is the access key, unique in the menu.
    m_fireRed = file->addAction(MainWindowText::tr("FR / &LG"));
    //: The Ruby/Sapphire games, as the game version. The letter after & is the access key, unique in the menu.
    m_ruby = file->addAction(MainWindowText::tr("&R / S"));
    auto* versions = new QActionGroup(this);
    for (QAction* version : {m_fireRed, m_ruby}) {
        version->setCheckable(true);
        versions->addAction(version);
    }
    m_fireRed->setObjectName(QStringLiteral("menuFireRed"));
    m_ruby->setObjectName(QStringLiteral("menuRuby"));
    m_fireRed->setChecked(true);
    connect(m_fireRed, &QAction::triggered, this, [this] { selectGameVersion(GameVersion::FireRedLeafGreen); });
    connect(m_ruby, &QAction::triggered, this, [this] { selectGameVersion(GameVersion::RubySapphire); });
    //: The letter after & is the access key, unique in the menu.
    QAction* exit = file->addAction(MainWindowText::tr("E&xit"));
    exit->setObjectName(QStringLiteral("menuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    buildHelpMenu();
}

void MainWindow::buildHelpMenu() {
    //: A menu; the letter after & is its access key, Alt+H, unique in the menu bar.
    QMenu* help = menuBar()->addMenu(MainWindowText::tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    //: Opens the Instructions window. The letter after & is the access key, unique in the menu.
    QAction* instructions = help->addAction(MainWindowText::tr("&Instructions"));
    instructions->setObjectName(QStringLiteral("menuInstructions"));
    connect(instructions, &QAction::triggered, this, [this] { showInstructionsWindow(this); });
    //: Opens the page for bug reports in the web browser. The letter after & is the access key, unique in the menu.
    QAction* report = help->addAction(MainWindowText::tr("&Bug Report"));
    report->setObjectName(QStringLiteral("menuReport"));
    connect(report, &QAction::triggered, this,
            [this] { openInNewBrowserWindow(this, QString::fromLatin1(bugReportUrl)); });
    //: Opens the About window; Tavrin is the program's name. The letter after & is the access key, unique in the menu.
    QAction* about = help->addAction(MainWindowText::tr("&About Tavrin"));
    about->setObjectName(QStringLiteral("menuAbout"));
    connect(about, &QAction::triggered, this, [this] { showAboutWindow(this); });
}

// In the interface's language and order, which keeps English as the core holds it. Each list is filled in one
// insertion, which the view handles once rather than once per entry.
void MainWindow::fillSpeciesList(ChoiceList* list, int category) {
    ShownSpeciesList& shown = m_shownSpecies[static_cast<std::size_t>(category - 1)];
    shown = m_naming.list(categorySpecies(category));
    list->addItems(shown.names());
}

void MainWindow::fillHatchList(ChoiceList* list) {
    std::vector<std::string_view> names;
    names.reserve(hatchTable().size());
    for (const HatchRow& row : hatchTable()) {
        names.push_back(row.name);
    }
    m_shownHatchList = m_naming.list(names);
    list->addItems(m_shownHatchList.names());
}

// The order among the controls built so far.
void MainWindow::setTabOrderOfControls() {
    std::ranges::sort(m_tabStops);
    for (std::size_t i = 1; i < m_tabStops.size(); ++i) {
        setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    }
}

// The client area opens at its place on the screen, or as near as keeps the window on it; the menu bar sits above.
void MainWindow::placeClientArea() {
    const QRect client = twipsRect(kMainClientTwips);
    const int menuHeight = menuBar()->sizeHint().height();
    placeOnScreen(this, client.adjusted(0, -menuHeight, 0, 0));
}

void MainWindow::calculateByHours() {
    apply(tavrin::calculateByHours(m_hours->text().toStdString(), gameVersion(), m_format));
}

void MainWindow::calculateByLevel(int category) {
    apply(tavrin::calculateByLevel(category, m_currentExp->text().toStdString(), m_desiredLevel->text().toStdString(),
                                   m_requiredExp, gameVersion(), m_format));
}

// The result names the species as the list shows it.
void MainWindow::calculateHatching(int shownRow) {
    const HatchRow& species = hatchTable()[static_cast<std::size_t>(m_shownHatchList.coreRow(shownRow))];
    const QByteArray name = m_shownHatchList.names()[shownRow].toUtf8();
    apply(tavrin::calculateHatching({name.constData(), static_cast<std::size_t>(name.size())},
                                    std::to_string(species.steps), gameVersion(), m_format));
}

void MainWindow::updateRequiredExp() {
    tavrin::updateRequiredExp(m_requiredExp, m_desiredLevel->text().toStdString(), m_format);
}

void MainWindow::selectProgramOption(ProgramOption option) {
    if (!isBuilt(option)) {
        buildPanel(option);
    }
    if (option != ProgramOption::ByLevel) {
        clearCategory();
    }
    m_panels.show(option);
}

void MainWindow::selectCategory(int category) {
    m_panels.showCategoryButton(category);
}

// An exclusive group keeps its checked button; unchecking runs nothing, as only becoming checked does.
void MainWindow::clearCategory() {
    if (QAbstractButton* checked = m_categories->checkedButton()) {
        m_categories->setExclusive(false);
        checked->setChecked(false);
        m_categories->setExclusive(true);
        tabIntoCheckedOption(m_categories);
    }
}

void MainWindow::chooseSpecies(int category) {
    m_categories->button(category)->setChecked(true);
}

// The hatching results go back to their first texts (unbuilt, they show those anyway); the by-hours and by-level
// results keep their figures.
void MainWindow::selectGameVersion(GameVersion version) {
    m_fireRed->setChecked(version == GameVersion::FireRedLeafGreen);
    m_ruby->setChecked(version == GameVersion::RubySapphire);
    for (const auto& [result, firstText] : m_hatchResults) {
        result->setText(firstText);
    }
    //: The game version whose rates are used, in a large font; keep short: the label is 217 px wide.
    m_gameVersionLabel->setText(version == GameVersion::FireRedLeafGreen
                                    ? MainWindowText::tr("FR/LG Mode")
                                    //: The game version whose rates are used, in a large font; keep short: the
                                    //: label is 217 px wide.
                                    : MainWindowText::tr("R/S Mode"));
}

// Ctrl+F on the by-level or hatching panel: a species is found by its name and chosen in its list as a click would.
void MainWindow::findSpecies() {
    const auto shown = static_cast<ProgramOption>(m_programOptions->checkedId());
    if (shown == ProgramOption::ByHours) {
        return;
    }
    if (m_finder == nullptr) {
        m_finder = new SpeciesFinder(m_naming.nameLanguage(), m_client);
        m_finder->setGeometry(twipsRect(kFinderTwips));
        connect(m_finder, &SpeciesFinder::picked, this, &MainWindow::chooseFound);
        connect(m_finder, &SpeciesFinder::cancelled, this, &MainWindow::endFinding);
    }
    if (!m_finder->isVisible()) {
        m_focusBeforeFinding = QApplication::focusWidget();
    }
    m_finder->open(shown == ProgramOption::ByLevel ? SpeciesPanel::ByLevel : SpeciesPanel::Hatching);
}

// The finder answers in the core's rows. The list takes the focus before the field closes: else the toolkit would
// hand it on to the next Tab stop.
void MainWindow::chooseFound(int list, int coreRow) {
    const bool byLevel = m_programOptions->checkedId() == static_cast<int>(ProgramOption::ByLevel);
    ChoiceList* chosenIn = byLevel ? m_speciesLists[static_cast<std::size_t>(list)] : m_hatchList;
    const ShownSpeciesList& shown = byLevel ? m_shownSpecies[static_cast<std::size_t>(list)] : m_shownHatchList;
    chosenIn->setFocus(Qt::OtherFocusReason);
    chosenIn->choose(shown.shownRow(coreRow));
}

void MainWindow::endFinding() {
    if (m_focusBeforeFinding) {
        m_focusBeforeFinding->setFocus(Qt::OtherFocusReason);
    }
}

GameVersion MainWindow::gameVersion() const {
    return m_fireRed->isChecked() ? GameVersion::FireRedLeafGreen : GameVersion::RubySapphire;
}

// Each label shows its phrase in the interface's language, with the core's figures.
void MainWindow::apply(const CalcOutcome& outcome) {
    for (const TextUpdate& update : outcome.updates) {
        m_results[static_cast<std::size_t>(update.control)]->setText(
            phraseText(update.phrase, update.figures, m_format));
    }
    if (outcome.message) {
        showMessage(this, messageText(*outcome.message));
    }
}

}  // namespace tavrin::ui
