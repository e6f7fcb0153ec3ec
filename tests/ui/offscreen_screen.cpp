// Linked into every window test: run by hand with QT_QPA_PLATFORM=offscreen, a test gets the 1280 x 800 screen
// that CTest gives it, not the offscreen platform's own 800 x 800 one, so that it behaves as under CTest.
#include <QByteArray>
#include <QtGlobal>

namespace {

void useTheTestScreen() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TAVRIN_TEST_SCREEN);
    }
}

}  // namespace

Q_CONSTRUCTOR_FUNCTION(useTheTestScreen)
