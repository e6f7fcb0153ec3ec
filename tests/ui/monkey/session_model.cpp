#include "session_model.h"

#include <utility>

#include "panel_controls.h"

namespace {

using tavrin::Control;
using tavrin::GameVersion;

constexpr std::array<std::pair<Control, const char*>, 7> kResultLabels = {{
    {Control::Label1, "Label1"},
    {Control::Label4, "Label4"},
    {Control::Label8, "Label8"},
    {Control::Label11, "Label11"},
    {Control::Label20, "Label20"},
    {Control::Label21, "Label21"},
    {Control::Label24, "Label24"},
}};

// What the result labels show at start, and the hatching ones again after each version switch.
const std::map<QString, QString> kStartResults = {
    {"Label1", "0"},      {"Label4", "0 hours."}, {"Label8", "in 0 hours."}, {"Label11", "0"},
    {"Label20", "takes"}, {"Label21", "steps"},   {"Label24", "hours."},
};

const std::map<QString, QString> kFixedCaptions = {
    {"Label2", "You would gain"},     {"Label3", "exp points in"},        {"Label5", "Input Hours:"},
    {"Label6", "Input Current Exp:"}, {"Label7", "Input Desired level:"}, {"Label9", "level"},
    {"Label10", "You'd get to"},      {"Label12", "Egg to Hatch"},        {"Label13", "Select an Exp Category"},
    {"Label14", "600,000 EXP"},       {"Label15", "800,000 EXP"},         {"Label16", "1,250,000 EXP"},
    {"Label17", "1,000,000 EXP"},     {"Label18", "1,059,860 EXP"},       {"Label19", "1,640,000 EXP"},
    {"Label22", "to hatch, so"},      {"Label23", "it would take"},       {"Label33", "Tavrin  Version 1.0"},
};

constexpr int kHatchList = 13;

const char* labelOf(Control control) {
    for (const auto& [each, name] : kResultLabels) {
        if (each == control) {
            return name;
        }
    }
    return nullptr;
}

std::string utf8(const BoxText& box) {
    return box.text().toStdString();
}

std::size_t index(auto enumerator) {
    return static_cast<std::size_t>(enumerator);
}

}  // namespace

SessionModel::SessionModel(tavrin::NumberFormat format, int maxLength)
    : m_format(std::move(format)),
      m_boxes{BoxText("0", maxLength), BoxText("1", maxLength), BoxText("2", maxLength)},
      m_results(kStartResults) {}

void SessionModel::selectProgramOption(Panel panel) {
    if (panel == m_panel) {
        return;  // the option is already checked: clicking it again runs nothing
    }
    m_panel = panel;
    m_category.reset();
}

void SessionModel::selectCategory(int category) {
    m_category = category;
}

// A choice in list k checks category k; the name is used for nothing else.
void SessionModel::chooseSpecies(int category, const QString& name) {
    m_highlighted[category + 6] = name;
    selectCategory(category);
}

void SessionModel::chooseHatchSpecies(const QString& name) {
    m_highlighted[kHatchList] = name;
    for (const tavrin::HatchRow& row : tavrin::hatchTable()) {
        if (QString::fromUtf8(row.name) == name) {
            apply(tavrin::calculateHatching(row.name, std::to_string(row.steps), m_version, m_format));
            return;
        }
    }
    Q_ASSERT_X(false, "chooseHatchSpecies", "a name the hatch list does not hold");
}

// The results stay as they are, but the hatching ones go back to their start captions, also for the version
// already checked.
void SessionModel::selectGameVersion(GameVersion version) {
    m_version = version;
    for (const char* label : {"Label20", "Label21", "Label24"}) {
        m_results[label] = kStartResults.at(label);
    }
}

BoxText& SessionModel::box(InputBox box) {
    return m_boxes[index(box)];
}

const BoxText& SessionModel::box(InputBox box) const {
    return m_boxes[index(box)];
}

void SessionModel::edited(InputBox box) {
    if (box == InputBox::Text4) {
        tavrin::updateRequiredExp(m_requiredExp, utf8(m_boxes[index(box)]), m_format);
    }
}

void SessionModel::clickCalculate() {
    if (m_panel == Panel::ByHours) {
        apply(tavrin::calculateByHours(utf8(box(InputBox::Text1)), m_version, m_format));
        return;
    }
    Q_ASSERT(m_panel == Panel::ByLevel && m_category);
    // The category's value box, picked here and not by the window's own call.
    apply(tavrin::calculateByLevel(utf8(box(InputBox::Text3)), utf8(box(InputBox::Text4)),
                                   m_requiredExp.valueBoxes[static_cast<std::size_t>(*m_category - 1)], m_version,
                                   m_format));
}

void SessionModel::openPage(const QString& url, bool browserStarts) {
    m_openedPages << url;
    if (!browserStarts) {
        m_messages << "Tavrin could not open a web browser. The page is at " + url;
    }
}

// Built afresh at "General" when none is open; an open one keeps its topic. Either way it comes to the front.
void SessionModel::openHelp(HelpWindow window) {
    if (window == HelpWindow::Instructions && !helpOpen(window)) {
        m_topic = "general";
    }
    m_helpOpen[index(window)] = true;
    m_broughtToFront = window;
}

void SessionModel::showTopic(const QString& text) {
    m_topic = text;
}

void SessionModel::closeHelp(HelpWindow window) {
    m_helpOpen[index(window)] = false;
}

void SessionModel::exit() {
    m_mainWindowOpen = false;
}

QStringList SessionModel::visibleControls() const {
    QStringList names = kAlwaysShown;
    switch (m_panel) {
        case Panel::ByHours:
            names += kHoursGroup;
            break;
        case Panel::ByLevel:
            names += kLevelGroup + kSpeciesGroup;
            names += *calculateSpot();
            break;
        case Panel::Hatching:
            names += kHatchGroup;
            break;
    }
    names.sort();
    return names;
}

std::optional<QString> SessionModel::calculateSpot() const {
    switch (m_panel) {
        case Panel::ByHours:
            return "calhours";
        case Panel::ByLevel:
            return m_category ? QString("cat%1").arg(*m_category) : QString("Label13");
        case Panel::Hatching:
            break;
    }
    return std::nullopt;
}

std::optional<QString> SessionModel::caption(const QString& label) const {
    if (label == "themode") {
        return m_version == GameVersion::FireRedLeafGreen ? "FR/LG Mode" : "R/S Mode";
    }
    if (const auto result = m_results.find(label); result != m_results.end()) {
        return result->second;
    }
    if (const auto fixed = kFixedCaptions.find(label); fixed != kFixedCaptions.end()) {
        return fixed->second;
    }
    return std::nullopt;
}

QString SessionModel::highlighted(int list) const {
    const auto entry = m_highlighted.find(list);
    return entry == m_highlighted.end() ? QString() : entry->second;
}

bool SessionModel::helpOpen(HelpWindow window) const {
    return m_helpOpen[index(window)];
}

QStringList SessionModel::takeMessages() {
    return std::exchange(m_messages, {});
}

QStringList SessionModel::takeOpenedPages() {
    return std::exchange(m_openedPages, {});
}

std::optional<HelpWindow> SessionModel::takeBroughtToFront() {
    return std::exchange(m_broughtToFront, std::nullopt);
}

// Updates in order, then the message: a by-level result rejected at its last check still echoes the level.
void SessionModel::apply(const tavrin::CalcOutcome& outcome) {
    for (const tavrin::TextUpdate& update : outcome.updates) {
        if (const char* label = labelOf(update.control)) {
            m_results[label] = QString::fromStdString(tavrin::inEnglish(update));
        }
    }
    if (outcome.message) {
        m_messages << QString::fromStdString(tavrin::inEnglish(*outcome.message));
    }
}
