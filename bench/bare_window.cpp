// The floor that the main window's costs are measured against: a bare Qt program that draws the main window's first
// screen and its by-level panel pixel for pixel as Tavrin does, from the same rows, with plain widgets and nothing
// more: no screen-reader texts, tips, undo limits, Tab order, placement, finder or handlers but the one switch.
//
//   bare_window show         shows the window and waits, as the program does, to be counted and stopped
//   bare_window first|later  as switch_cost_bench: collects the instructions of one switch to by level
//   bare_window grab DIR     writes the first screen and the by-level panel to DIR/start.png and DIR/by-level.png

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "switch_harness.h"
#include "tavrin/species_data.h"
#include "ui/main/client_area.h"
#include "ui/main/control_content.h"
#include "ui/main/main_controls.h"
#include "ui/shared/artwork.h"
#include "ui/shared/look.h"
#include "ui/shared/site_settings.h"

namespace {

using tavrin::ui::ControlKind;
using tavrin::ui::ControlLook;
using tavrin::ui::ControlRow;
using tavrin::ui::ProgramOption;
using tavrin::ui::Role;

QString textOf(const ControlRow& row) {
    if (row.role == Role::VersionCaption) {
        return QStringLiteral("Tavrin  Version %1").arg(QLatin1String(tavrin::ui::kShortVersion));
    }
    return tavrin::ui::firstText(row);
}

QLabel* label(const QString& text) {
    auto* shown = new QLabel(text);
    shown->setAlignment(Qt::AlignCenter);
    shown->setTextFormat(Qt::PlainText);
    return shown;
}

QWidget* widgetOf(const ControlRow& row) {
    const QString text = textOf(row);
    switch (row.kind) {
        case ControlKind::Frame:
            return new QGroupBox(text);
        case ControlKind::Option:
            return new QRadioButton(text);
        case ControlKind::Label:
            return label(text);
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text);
            box->setAlignment(Qt::AlignCenter);
            return box;
        }
        case ControlKind::Button:
            return new QPushButton(text);
        case ControlKind::List: {
            auto* list = new QListWidget;
            list->setUniformItemSizes(true);
            if (row.role == Role::SpeciesList) {
                QStringList names;
                for (const std::string_view name : tavrin::categorySpecies(row.category)) {
                    names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
                }
                list->addItems(names);
            }
            return list;
        }
        case ControlKind::Logo: {
            auto* logo = new QLabel;
            logo->setPixmap(tavrin::ui::logoPixmap(qApp->devicePixelRatio()));
            logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return logo;
        }
        case ControlKind::SiteLink:
            return label(QUrl(QString::fromUtf8(tavrin::ui::homePageUrl)).host());
    }
    return nullptr;
}

bool paintsWhiteOnBlue(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::Option || kind == ControlKind::Label ||
           kind == ControlKind::SiteLink;
}

// The main window drawn with plain widgets: the client area's lines painted by a filter, its panels built as they
// are first shown.
class BareWindow : public QObject {
  public:
    BareWindow() {
        tavrin::ui::applyDesignedPalette(&m_window);
        m_window.setWindowIcon(tavrin::ui::appIcon());  // which an X11 window manager is sent in every size
        QMenu* file = m_window.menuBar()->addMenu(QStringLiteral("&File"));
        for (const char* version : {"FR / &LG", "&R / S"}) {
            file->addAction(QString::fromLatin1(version))->setCheckable(true);
        }
        file->actions().front()->setChecked(true);
        file->addAction(QStringLiteral("E&xit"));
        QMenu* help = m_window.menuBar()->addMenu(QStringLiteral("&Help"));
        for (const char* entry : {"&Instructions", "&Bug Report", "&About Tavrin"}) {
            help->addAction(QString::fromLatin1(entry));
        }
        m_client = new QWidget;
        tavrin::ui::applyWindowLook(m_client);
        m_client->installEventFilter(this);
        m_window.setCentralWidget(m_client);
        build(std::nullopt);
        build(ProgramOption::ByHours);
        m_byHours->setChecked(true);
        m_hours->setFocus();
        const QRect client = tavrin::ui::twipsRect(tavrin::ui::kMainClientTwips);
        m_window.setGeometry(client.adjusted(0, -m_window.menuBar()->sizeHint().height(), 0, 0));
        QObject::connect(m_byLevel, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked) {
                show(ProgramOption::ByLevel);
            }
        });
        QObject::connect(m_byHours, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked) {
                show(ProgramOption::ByHours);
            }
        });
    }

    QMainWindow& window() { return m_window; }
    QAbstractButton* byHours() const { return m_byHours; }
    QAbstractButton* byLevel() const { return m_byLevel; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_client && event->type() == QEvent::Paint) {
            tavrin::ui::paintDividingLines(m_client);
        }
        return false;
    }

  private:
    void build(std::optional<ProgramOption> panel) {
        QWidget* frame = nullptr;
        for (const ControlRow& row : tavrin::ui::mainControls()) {
            if (row.panel != panel) {
                continue;
            }
            QWidget* widget = widgetOf(row);
            widget->setParent(row.inFrame ? frame : m_client);
            widget->setGeometry(tavrin::ui::twipsRect(row.rect));
            if (paintsWhiteOnBlue(row.kind)) {
                tavrin::ui::applyLabelLook(widget);
                widget->setAutoFillBackground(row.isOpaque());
            } else if (row.kind != ControlKind::Logo) {
                tavrin::ui::keepToolkitLook(widget);
            }
            if (row.look != ControlLook::Plain) {
                widget->setFont(tavrin::ui::fontFor(row.look));
            }
            if (row.kind == ControlKind::Frame) {
                frame = widget;
            }
            if (row.role == Role::ProgramOption && row.selects == ProgramOption::ByHours) {
                m_byHours = static_cast<QAbstractButton*>(widget);
            } else if (row.role == Role::ProgramOption && row.selects == ProgramOption::ByLevel) {
                m_byLevel = static_cast<QAbstractButton*>(widget);
            } else if (row.role == Role::HoursInput) {
                m_hours = widget;
            }
            if (row.role == Role::CalculateByLevel) {
                widget->hide();  // the prompt stands in the Calculate spot until a category is chosen
            } else if (row.panel && !row.inFrame) {
                m_panels[static_cast<std::size_t>(*row.panel)].push_back(widget);
            }
        }
        if (panel) {
            m_built[static_cast<std::size_t>(*panel)] = true;
        }
    }

    void show(ProgramOption shown) {
        if (!m_built[static_cast<std::size_t>(shown)]) {
            build(shown);
        }
        for (std::size_t panel = 0; panel < m_panels.size(); ++panel) {
            for (QWidget* widget : m_panels[panel]) {
                widget->setVisible(panel == static_cast<std::size_t>(shown));
            }
        }
        // The shown and the hidden widgets' repaints in one pass, as Tavrin's panels do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }

    QMainWindow m_window;
    QWidget* m_client = nullptr;
    QAbstractButton* m_byHours = nullptr;
    QAbstractButton* m_byLevel = nullptr;
    QWidget* m_hours = nullptr;
    std::array<std::vector<QWidget*>, tavrin::ui::kProgramOptionCount> m_panels;
    std::array<bool, tavrin::ui::kProgramOptionCount> m_built{};
};

}  // namespace

int main(int argc, char* argv[]) {
    const char* mode = argc >= 2 ? argv[1] : "";
    const bool grab = std::strcmp(mode, "grab") == 0 && argc == 3;
    if (!grab && std::strcmp(mode, "show") != 0 && std::strcmp(mode, "first") != 0 && std::strcmp(mode, "later") != 0) {
        std::fprintf(stderr, "usage: %s show | first | later | grab DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    tavrin::ui::applyProgramStyle();
    BareWindow bare;
    bare.window().show();
    if (std::strcmp(mode, "show") == 0) {
        return QApplication::exec();
    }
    if (!QTest::qWaitForWindowExposed(&bare.window())) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    QCoreApplication::processEvents();
    if (grab) {
        grabStartAndByLevel(bare.window().centralWidget(), bare.byLevel(), argv[2]);
        return 0;
    }
    return countOneSwitch(bare.byHours(), bare.byLevel(), std::strcmp(mode, "later") == 0);
}
