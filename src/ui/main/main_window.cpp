#include "ui/main/main_window.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/main/accessibility.h"
#include "ui/main/choice_list.h"
#include "ui/main/client_area.h"
#include "ui/main/control_builder.h"
#include "ui/main/main_layout.h"
#include "ui/main/named_control.h"
#include "ui/shared/artwork.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"
#include "ui/shared/message_box.h"
#include "ui/shared/screen_place.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {
namespace {

// Category k (1..6) is bound to the k-th entry of each of these.
constexpr std::array kCategoryOptions = {"Option3", "Option4", "Option5", "Option6", "Option7", "Option8"};
constexpr std::array kCalculateButtons = {"cat1", "cat2", "cat3", "cat4", "cat5", "cat6"};
constexpr std::array kSpeciesLists = {"List7", "List8", "List9", "List10", "List11", "List12"};

// The site label comes last, so that the calculators keep their order and the home page opens without a mouse.
constexpr std::array kTabOrder = {"Text1",   "cat1",    "Text3",   "Text4",    "Option3", "Option4", "Option5",
                                  "Option6", "Option7", "Option8", "calhours", "List7",   "List8",   "List9",
                                  "List10",  "List11",  "List12",  "Option2",  "Option1", "cat2",    "cat3",
                                  "cat4",    "cat5",    "cat6",    "Option9",  "List13",  "Label32"};

// The rows of `panel`'s controls, or of those every calculator shows.
std::vector<ControlRow> rowsOf(std::optional<ProgramOption> panel) {
    std::vector<ControlRow> rows;
    for (const ControlRow& row : mainLayout()) {
        if (panelOf(row) == panel) {
            rows.push_back(row);
        }
    }
    return rows;
}

const char* labelName(Control control) {
    switch (control) {
        case Control::Label1:
            return "Label1";
        case Control::Label4:
            return "Label4";
        case Control::Label8:
            return "Label8";
        case Control::Label11:
            return "Label11";
        case Control::Label20:
            return "Label20";
        case Control::Label21:
            return "Label21";
        case Control::Label24:
            return "Label24";
        case Control::Text2:
            break;
    }
    return nullptr;
}

// Tab enters an option group at its checked button (at any button while none is checked); Qt itself keeps the
// Tab stop on the button that last had the focus, which at start is not the checked one.
void tabIntoCheckedOption(const QButtonGroup* group) {
    const QAbstractButton* checked = group->checkedButton();
    for (QAbstractButton* button : group->buttons()) {
        button->setFocusPolicy(!checked || button == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace

template <class Widget>
Widget* MainWindow::control(const char* name) const {
    return namedControl<Widget>(m_client, name);
}

MainWindow::MainWindow(NumberFormat format, QWidget* parent)
    : QMainWindow(parent), m_format(std::move(format)), m_client(new ClientArea(this)) {
    setObjectName(QStringLiteral("Tavrin"));
    setWindowTitle(QStringLiteral("Tavrin"));
    setWindowIcon(appIcon());
    applyDesignedPalette(this);
    setCentralWidget(m_client);
    buildMenus();
    buildControls(m_client, rowsOf(std::nullopt));
    connectControls();
    control<QRadioButton>("Option1")->setChecked(true);  // builds and shows the by-hours panel, as the option does
    control<QLineEdit>("Text1")->setFocus();
    placeClientArea();
    menuBar()->installEventFilter(this);
}

// An open help window outlives the main window and keeps the program running.
void MainWindow::closeEvent(QCloseEvent* event) {
    releaseHelpWindows();
    QMainWindow::closeEvent(event);
}

// The menu bar keeps the desktop's font, which a theme may change once the window shows: the window then grows or
// shrinks with the menu bar, so that the client area keeps its size.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::Resize && isVisible()) {
        const auto* resized = static_cast<const QResizeEvent*>(event);
        const int grown = resized->size().height() - resized->oldSize().height();
        if (resized->oldSize().isValid() && grown != 0) {
            resize(width(), height() + grown);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Each calculator's panel is built when it is first shown: start-up builds what the first screen shows, and the
// by-level and hatching panels, most of it their 571 list entries, wait until they are asked for.
void MainWindow::buildPanel(ProgramOption panel) {
    buildControls(m_client, rowsOf(panel));
    switch (panel) {
        case ProgramOption::ByHours:
            connect(control<QPushButton>("calhours"), &QPushButton::clicked, this, &MainWindow::calculateByHours);
            break;
        case ProgramOption::ByLevel:
            fillSpeciesLists();
            connectByLevelControls();
            break;
        case ProgramOption::Hatching:
            fillHatchList();
            connectHatchList();
            break;
    }
    describeControls(m_client);
    setTabOrderOfControls();
    m_panels.emplace(m_client);
    m_built[static_cast<std::size_t>(panel)] = true;
}

bool MainWindow::isBuilt(ProgramOption panel) const {
    return m_built[static_cast<std::size_t>(panel)];
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    m_fireRed = file->addAction(QStringLiteral("FR / &LG"));
    m_ruby = file->addAction(QStringLiteral("&R / S"));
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
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("menuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    buildHelpMenu();
}

void MainWindow::buildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* instructions = help->addAction(QStringLiteral("&Instructions"));
    instructions->setObjectName(QStringLiteral("menuInstructions"));
    connect(instructions, &QAction::triggered, this, [this] { showInstructionsWindow(this); });
    QAction* report = help->addAction(QStringLiteral("&Bug Report"));
    report->setObjectName(QStringLiteral("menuReport"));
    connect(report, &QAction::triggered, this,
            [this] { openInNewBrowserWindow(this, QString::fromLatin1(bugReportUrl)); });
    QAction* about = help->addAction(QStringLiteral("&About Tavrin"));
    about->setObjectName(QStringLiteral("menuAbout"));
    connect(about, &QAction::triggered, this, [this] { showAboutWindow(this); });
}

// In the core's order, which is already sorted: Qt's locale-aware sorting would break the pairing with the steps.
// Each list is filled in one insertion, which the view handles once rather than once per entry.
void MainWindow::fillSpeciesLists() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        QStringList names;
        for (std::string_view name : categorySpecies(k)) {
            names.append(QString::fromUtf8(name));
        }
        control<ChoiceList>(kSpeciesLists[k - 1])->addItems(names);
    }
}

void MainWindow::fillHatchList() {
    auto* hatchList = control<ChoiceList>("List13");
    QStringList names;
    for (const HatchRow& row : hatchTable()) {
        names.append(QString::fromUtf8(row.name));
    }
    hatchList->addItems(names);
    for (int row = 0; row < hatchList->count(); ++row) {
        hatchList->item(row)->setData(Qt::UserRole, row);
    }
}

// The options of Frame2 and the site label; the categories' group fills once the by-level panel is built.
void MainWindow::connectControls() {
    m_programOptions = new QButtonGroup(this);
    m_programOptions->addButton(control<QRadioButton>("Option1"), static_cast<int>(ProgramOption::ByHours));
    m_programOptions->addButton(control<QRadioButton>("Option2"), static_cast<int>(ProgramOption::ByLevel));
    m_programOptions->addButton(control<QRadioButton>("Option9"), static_cast<int>(ProgramOption::Hatching));
    connect(m_programOptions, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            tabIntoCheckedOption(m_programOptions);
            selectProgramOption(static_cast<ProgramOption>(id));
        }
    });

    m_categories = new QButtonGroup(this);
    connect(m_categories, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        if (checked) {
            tabIntoCheckedOption(m_categories);
            selectCategory(k);
        }
    });

    connect(control<ClickableLabel>("Label32"), &ClickableLabel::clicked, this,
            [this] { openInNewBrowserWindow(this, QString::fromLatin1(homePageUrl)); });
}

void MainWindow::connectByLevelControls() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        m_categories->addButton(control<QRadioButton>(kCategoryOptions[k - 1]), k);
        connect(control<QPushButton>(kCalculateButtons[k - 1]), &QPushButton::clicked, this,
                [this, k] { calculateByLevel(k); });
        connect(control<ChoiceList>(kSpeciesLists[k - 1]), &ChoiceList::chosen, this, [this, k] { chooseSpecies(k); });
    }
    connect(control<QLineEdit>("Text4"), &QLineEdit::textEdited, this, &MainWindow::updateRequiredExp);
}

void MainWindow::connectHatchList() {
    auto* hatchList = control<ChoiceList>("List13");
    connect(hatchList, &ChoiceList::chosen, this,
            [this, hatchList](int row) { calculateHatching(hatchList->item(row)->data(Qt::UserRole).toInt()); });
}

// The order among the controls built so far.
void MainWindow::setTabOrderOfControls() {
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        if (QWidget* control = builtControl(m_client, name)) {
            if (previous) {
                setTabOrder(previous, control);
            }
            previous = control;
        }
    }
}

// The client area opens at its place on the screen, or as near as keeps the window on it; the menu bar sits above.
void MainWindow::placeClientArea() {
    const QRect client = twipsRect(kMainClientTwips);
    const int menuHeight = menuBar()->sizeHint().height();
    placeOnScreen(this, client.adjusted(0, -menuHeight, 0, 0));
}

void MainWindow::calculateByHours() {
    apply(tavrin::calculateByHours(text("Text1").toStdString(), gameVersion(), m_format));
}

void MainWindow::calculateByLevel(int category) {
    apply(tavrin::calculateByLevel(category, text("Text3").toStdString(), text("Text4").toStdString(),
                                   m_requiredExp.valueBoxes[static_cast<std::size_t>(category - 1)], gameVersion(),
                                   m_format));
}

void MainWindow::calculateHatching(int hatchRow) {
    const HatchRow& species = hatchTable()[static_cast<std::size_t>(hatchRow)];
    apply(tavrin::calculateHatching(species.name, std::to_string(species.steps), gameVersion(), m_format));
}

void MainWindow::updateRequiredExp() {
    tavrin::updateRequiredExp(m_requiredExp, text("Text4").toStdString(), m_format);
}

void MainWindow::selectProgramOption(ProgramOption option) {
    if (!isBuilt(option)) {
        buildPanel(option);
    }
    if (option != ProgramOption::ByLevel) {
        clearCategory();
    }
    m_panels->show(option);
}

void MainWindow::selectCategory(int category) {
    m_panels->showCategoryButton(category);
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

void MainWindow::selectGameVersion(GameVersion version) {
    m_fireRed->setChecked(version == GameVersion::FireRedLeafGreen);
    m_ruby->setChecked(version == GameVersion::RubySapphire);
    if (isBuilt(ProgramOption::Hatching)) {  // unbuilt, they will show these anyway
        control<QLabel>("Label20")->setText(QStringLiteral("takes"));
        control<QLabel>("Label21")->setText(QStringLiteral("steps"));
        control<QLabel>("Label24")->setText(QStringLiteral("hours."));
    }
    control<QLabel>("themode")->setText(version == GameVersion::FireRedLeafGreen ? QStringLiteral("FR/LG Mode")
                                                                                 : QStringLiteral("R/S Mode"));
}

GameVersion MainWindow::gameVersion() const {
    return m_fireRed->isChecked() ? GameVersion::FireRedLeafGreen : GameVersion::RubySapphire;
}

void MainWindow::apply(const CalcOutcome& outcome) {
    for (const TextUpdate& update : outcome.updates) {
        if (update.control == Control::Text2) {
            m_minutes = update.text;
        } else {
            control<QLabel>(labelName(update.control))->setText(QString::fromStdString(update.text));
        }
    }
    if (outcome.message) {
        showMessage(this, QString::fromStdString(*outcome.message));
    }
}

QString MainWindow::text(const char* name) const {
    return control<QLineEdit>(name)->text();
}

}  // namespace tavrin::ui
