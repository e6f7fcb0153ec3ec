#pragma once

// Builds the main window for a test and drives it as a user would, catching its messages.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ui/main/main_window.h"
#include "ui/shared/message_box.h"

class MainWindowDriver {
  public:
    /** The window reads and writes numbers in `format`, as under the regional settings it stands for. */
    explicit MainWindowDriver(const tavrin::NumberFormat& format = {})
        : window(std::make_unique<tavrin::ui::MainWindow>(format)) {
        m_previousSink = tavrin::ui::setMessageSink([this](QWidget*, const QString& text) { messages << text; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~MainWindowDriver() { tavrin::ui::setMessageSink(m_previousSink); }
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    template <class Object = QWidget>
    Object* find(const QString& name) const {
        auto* found = window->findChild<Object*>(name);
        if (!found) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }

    QString caption(const QString& label) const { return find<QLabel>(label)->text(); }

    void click(const QString& name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    /** Shows each calculator once, back to by hours, so that every control of the window is built. */
    void openEveryPanel() const {
        for (const char* option : {"Option2", "Option9", "Option1"}) {
            click(QString::fromLatin1(option));
        }
    }

    /** Replaces the text of a text box by typing, as after selecting all of it. */
    void retype(const QString& box, const QString& text) const {
        auto* edit = find<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void chooseEntry(const QString& list, const QString& entry) const {
        auto* view = find<QListWidget>(list);
        const QList<QListWidgetItem*> items = view->findItems(entry, Qt::MatchExactly);
        if (items.size() != 1) {
            qFatal("no single entry %s in %s", qPrintable(entry), qPrintable(list));
        }
        view->scrollToItem(items.front());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(items.front()).center());
    }

    void chooseMenuEntry(const QString& name) const { find<QAction>(name)->trigger(); }

    /** Ctrl+F where the main window has the focus, which opens the species finder on the lists' panels. */
    void pressFind() const {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F,
                        Qt::ControlModifier);
    }

    /** The names of the client area's controls that the user can see. */
    QStringList visibleControls() const {
        QStringList names;
        for (const QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
            if (widget->isVisible() && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                names << widget->objectName();
            }
        }
        names.sort();
        return names;
    }

    std::unique_ptr<tavrin::ui::MainWindow> window;
    QStringList messages;

  private:
    tavrin::ui::MessageSink m_previousSink;
};
